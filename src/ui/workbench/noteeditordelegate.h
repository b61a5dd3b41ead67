#pragma once

#include <QStyledItemDelegate>

// The editor of a shortlist note (备注): a line that stops at the store's limit on a note's length
// and says so when more is typed or pasted, rather than let the store refuse the whole note when
// it is given back.
class NoteEditorDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoteEditorDelegate)

public:
    explicit NoteEditorDelegate(QObject *parent = nullptr);

    [[nodiscard]] QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
