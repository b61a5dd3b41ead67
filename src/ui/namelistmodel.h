#pragma once

#include "textlist.h"

#include <QAbstractListModel>

// The generated names, kept as Texts and converted for display only when a row is painted, so
// that a million names cost little more than their bytes.
class NameListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameListModel)

public:
    explicit NameListModel(QObject *parent = nullptr);

    void setNames(TextList names);
    [[nodiscard]] Text nameAt(int row) const { return m_names.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    TextList m_names;
};
