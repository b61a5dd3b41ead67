#pragma once

#include "namedescription.h"
#include "shortlistentry.h"

#include <QAbstractTableModel>

#include <functional>

// The names a search drew, a row each: a star for whether the name is on the shortlist, the name,
// its reading, its 寓意 (or the mark of a name nobody has read), its characters' meanings, 总格,
// the hints, and where a name from the classics comes from.
class DrawnNamesModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawnNamesModel)

public:
    enum Column
    {
        Kept,
        Name,
        Reading,
        Meaning,
        Glosses,
        Strokes,
        TotalGrid,
        Hints,
        Source,
        ColumnCount
    };

    // `isKept` tells whether a name is on the shortlist.
    DrawnNamesModel(std::function<bool(const QString &)> isKept, QObject *parent = nullptr);

    void setNames(QList<ShortlistEntry> names);
    [[nodiscard]] const ShortlistEntry &nameAt(int row) const { return m_names.at(row); }
    // The shortlist changed: the stars may have.
    void refreshStars();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    std::function<bool(const QString &)> m_isKept;
    QList<ShortlistEntry> m_names;
    QList<NameDescription> m_descriptions;
    QStringList m_meanings;
};
