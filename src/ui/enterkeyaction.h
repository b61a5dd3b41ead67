#pragma once

#include <QObject>

#include <functional>

// Runs an action when Return or Enter is pressed while `watched` has the focus: the keyboard's
// way to what a control does with the mouse.
class EnterKeyAction final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnterKeyAction)

public:
    EnterKeyAction(QObject *watched, QObject *parent, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
};
