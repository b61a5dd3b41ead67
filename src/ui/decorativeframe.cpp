/*
 * Gives DecorativeFrame an accessible interface with no role, through a factory Qt consults when
 * it builds an interface for an object.
 */
#include "decorativeframe.h"

#include <QAccessibleWidget>

namespace {

// Objects of any other type get nullptr, which leaves them to other factories and Qt's default.
QAccessibleInterface *decorationAccessibility(const QString &, QObject *object)
{
    if (auto *frame = qobject_cast<DecorativeFrame *>(object))
        return new QAccessibleWidget(frame, QAccessible::NoRole);
    return nullptr;
}

} // namespace

DecorativeFrame::DecorativeFrame(QWidget *parent) : QFrame(parent)
{
    // A function-local static installs the factory once per process, when the first frame is
    // built.
    static const bool installed = [] {
        QAccessible::installFactory(decorationAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}
