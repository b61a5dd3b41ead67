#pragma once

#include "textlist.h"

#include <QAbstractListModel>

// The generated names, kept as Texts and converted for display only when a row is painted, so
// that a million names cost little more than their bytes. Each row shows the name alone; how it
// sounds (ReadingRole) and what it means and counts (the tooltip and the accessible description)
// are worked out offline for the rows that are asked about, never for the whole list.
class NameListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameListModel)

public:
    enum Role
    {
        // The NameReading of the row: its pinyin and the words it sounds like.
        ReadingRole = Qt::UserRole + 1,
    };

    explicit NameListModel(QObject *parent = nullptr);

    // `surnameLength`: how many characters of each name are the surname they were made with.
    void setNames(TextList names, qsizetype surnameLength);
    [[nodiscard]] Text nameAt(int row) const { return m_names.at(row); }
    [[nodiscard]] qsizetype surnameLength() const { return m_surnameLength; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    TextList m_names;
    qsizetype m_surnameLength = 0;
};
