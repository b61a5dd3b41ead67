#pragma once

#include "shortlistentry.h"

#include <QDialog>

// Two to four names of the shortlist side by side, a column each: reading, each character's
// meaning and Kangxi strokes, the five grids, 三才, warnings and registration notes, and where a
// name from the classics comes from.
class ComparisonWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComparisonWindow)

public:
    static constexpr int minNames = 2;
    static constexpr int maxNames = 4;

    ComparisonWindow(const QList<ShortlistEntry> &names, QWidget *parent);
};
