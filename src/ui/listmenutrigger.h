#pragma once

#include <QObject>

class QListView;
class QMenu;

// Pops the names list's menu up over the item selected before: on a right-button press anywhere
// in the list, or from the keyboard (the menu key, Shift+F10). Nothing shows while no item is
// selected, and the press never changes the selection.
class ListMenuTrigger final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListMenuTrigger)

public:
    ListMenuTrigger(QListView *list, QMenu *menu, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool hasSelection() const;
    void showAt(const QPoint &globalPosition);
    void showOverSelection();

    QListView *m_list;
    QMenu *m_menu;
};
