#pragma once

#include <QStyledItemDelegate>

// Paints a names list row as the list always showed it, the name, and after it how the name
// sounds: its pinyin in a lighter colour, a red warning mark when it sounds like a word a child
// could be teased with, and a quieter mark when it does so only in other tones. Only painted: the
// row's text, what is copied and saved, is the name alone.
class NameDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDelegate)

public:
    explicit NameDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
