#pragma once

#include <QString>

// What the workbench takes from the main window when it opens for the first time: 贵姓, 性别 and
// 长度 as the main window shows them ("陈", "女", "2").
struct WorkbenchStart
{
    QString surname;
    QString gender;
    QString givenLength;
};

// What the main window asks of the workbench, which lives in a window of its own and is built only
// when first wanted: the main window knows nothing more of it.
class WorkbenchAccess
{
public:
    WorkbenchAccess() = default;
    virtual ~WorkbenchAccess() = default;
    Q_DISABLE_COPY_MOVE(WorkbenchAccess)

    // Shows the workbench, its surname, gender and name length taken from `start` when it opens
    // for the first time and has no conditions of an earlier run to restore.
    virtual void openWorkbench(const WorkbenchStart &start) = 0;
    // Keeps `name`, whose surname is its first `surnameLength` characters, on the shortlist.
    virtual void addToShortlist(const QString &name, qsizetype surnameLength) = 0;
};
