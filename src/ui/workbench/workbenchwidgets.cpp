#include "workbenchwidgets.h"

#include "windowtitles.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString workbenchTitle()
{
    return WindowTitles::program() + u" - 取名工作台"_s;
}

QTableView *workbenchTable(const QString &objectName, const QString &accessibleName)
{
    auto *view = new QTableView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Tab leaves the table for the next control; the arrow keys move within it.
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// Not a group box's own title: styles draw that in bold, and a bold Chinese face is several
// megabytes more to load for three words.
QWidget *underHeading(const QString &heading, QChar key, QWidget *body, QWidget *first)
{
    body->setAccessibleName(heading);
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(heading + u"(&"_s + key + u')');
    label->setBuddy(first);
    layout->addWidget(label);
    layout->addWidget(body, 1);
    return section;
}

QPushButton *commandButton(const QString &objectName, const QString &caption,
                           const QString &explanation)
{
    auto *pushButton = new QPushButton(caption);
    pushButton->setObjectName(objectName);
    pushButton->setToolTip(explanation);
    pushButton->setAccessibleDescription(explanation);
    return pushButton;
}
