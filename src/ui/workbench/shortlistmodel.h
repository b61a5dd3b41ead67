#pragma once

#include "namedescription.h"
#include "shortlistchange.h"
#include "shortlistentry.h"

#include <QAbstractTableModel>
#include <QHash>

class ShortlistStore;

// The shortlist as a table: 姓名, 拼音, 寓意, 笔画, 总格, 提示, 备注, 加入时间 and 出处. Follows the store,
// whoever changed it; a note typed into 备注 goes to the store. What a row shows of its name is
// worked out when the row is first asked for, so that a long list shows at once.
class ShortlistModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortlistModel)

public:
    enum Column
    {
        Name,
        Reading,
        Meaning,
        Strokes,
        TotalGrid,
        Hints,
        Note,
        Added,
        Source,
        ColumnCount
    };
    // What a column sorts by: the reading for names, numbers and times as such.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit ShortlistModel(ShortlistStore &store, QObject *parent = nullptr);

    [[nodiscard]] const NameDescription &descriptionOf(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    void follow(const ShortlistChange &change);
    [[nodiscard]] int rowOf(const QString &name) const;

    ShortlistStore &m_store;
    // The rows as the views know them: the store's list, changed row by row as the store says, so
    // that selections and the scroll position survive another copy's change.
    QList<ShortlistEntry> m_entries;
    // By name, as rows are asked for; with the key sorting by 姓名 or 拼音 compares: the reading's
    // letters, its tones, then the name. Kept, as a sort asks for the key of a row many times.
    struct Described
    {
        NameDescription description;
        QString readingKey;
        QString meaning; // as the 寓意 column shows it
    };
    [[nodiscard]] const Described &describedAt(int row) const;
    mutable QHash<QString, Described> m_descriptions;
};
