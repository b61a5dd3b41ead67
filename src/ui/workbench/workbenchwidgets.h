#pragma once

#include <QChar>
#include <QString>

class QPushButton;
class QTableView;
class QWidget;

// Pieces the workbench's parts are built of, so that they look and behave alike.

// The workbench's title, "QuenloNamrix - 取名工作台", for its dialogs too.
[[nodiscard]] QString workbenchTitle();

// A table of rows to select, whole rows at a time, several with Ctrl and Shift; Tab leaves it.
[[nodiscard]] QTableView *workbenchTable(const QString &objectName, const QString &accessibleName);

// A part of the window under a plain heading, whose mnemonic (Alt with `key`) takes the keyboard
// to `first`.
[[nodiscard]] QWidget *underHeading(const QString &heading, QChar key, QWidget *body,
                                    QWidget *first);

// A push button whose tooltip and accessible description say what it does.
[[nodiscard]] QPushButton *commandButton(const QString &objectName, const QString &caption,
                                         const QString &explanation);
