/*
 * Filters the watched object's key presses, runs the action for an unmodified Return or Enter, and
 * consumes that press.
 */
#include "enterkeyaction.h"

#include <QKeyEvent>

EnterKeyAction::EnterKeyAction(QObject *watched, QObject *parent, std::function<void()> action)
    : QObject(parent), m_action(std::move(action))
{
    watched->installEventFilter(this);
}

bool EnterKeyAction::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out so that the numeric keypad's Enter counts; with Shift,
        // Ctrl or any other modifier the press passes on.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_action();
            // Returning true keeps the watched object from also handling the press.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
