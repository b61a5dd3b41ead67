#pragma once

#include <QString>

// What the main window asks of the workbench, which lives in a window of its own and is built only
// when first wanted: the main window knows nothing more of it.
class WorkbenchAccess
{
public:
    WorkbenchAccess() = default;
    virtual ~WorkbenchAccess() = default;
    Q_DISABLE_COPY_MOVE(WorkbenchAccess)

    // Shows the workbench, its surname taken from `surname` when it opens for the first time.
    virtual void openWorkbench(const QString &surname) = 0;
    // Keeps `name`, whose surname is its first `surnameLength` characters, on the shortlist.
    virtual void addToShortlist(const QString &name, qsizetype surnameLength) = 0;
};
