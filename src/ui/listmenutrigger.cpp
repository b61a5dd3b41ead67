/*
 * Opens the given menu over the list, for a right-button press or a keyboard menu request, by
 * filtering events before the list and its viewport see them. Right presses and double-clicks are
 * consumed, so the selection stays as it was, and every context-menu event is consumed too. A
 * keyboard request places the menu at the centre of the first selected item, scrolled into view.
 * Both paths end in showAt, which does nothing while the selection model is missing or empty.
 */
#include "listmenutrigger.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>

ListMenuTrigger::ListMenuTrigger(QListView *list, QMenu *menu, QObject *parent)
    : QObject(parent), m_list(list), m_menu(menu)
{
    // Both are watched because the list's mouse events arrive at its viewport, while key and
    // keyboard menu events arrive at the list itself.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
}

bool ListMenuTrigger::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::RightButton)
            break;
        showAt(press->globalPosition().toPoint());
        return true; // the view would otherwise select the item under the pointer
    }
    case QEvent::ContextMenu: {
        // A mouse's menu request follows the press handled above.
        auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Keyboard)
            showOverSelection();
        // Consumed even when nothing opens, so no other handler acts on the request.
        return true;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu;
        // Modifiers are compared for equality, so Ctrl+Shift+F10 does not count.
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10)
            break;
        showOverSelection();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ListMenuTrigger::hasSelection() const
{
    return m_list->selectionModel() && m_list->selectionModel()->hasSelection();
}

void ListMenuTrigger::showAt(const QPoint &globalPosition)
{
    if (hasSelection())
        m_menu->popup(globalPosition);
}

void ListMenuTrigger::showOverSelection()
{
    if (!hasSelection())
        return;
    // The list is in single selection, so the first index is the selected item.
    const QModelIndex selected = m_list->selectionModel()->selectedIndexes().value(0);
    m_list->scrollTo(selected);
    // visualRect is in viewport coordinates, hence the mapping through the viewport rather than
    // the list.
    const QPoint centre = m_list->visualRect(selected).center();
    showAt(m_list->viewport()->mapToGlobal(centre));
}
