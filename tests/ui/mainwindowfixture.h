#pragma once

#include "analysisstate.h"
#include "mainwindow.h"
#include "scripteddialogs.h"
#include "textcodec.h"
#include "workbenchlauncher.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The bytes the program keeps for a string.
inline QByteArray toGb18030(const QString &text)
{
    return toText(text).toBytes();
}

// A shown main window with scripted dialogs, and short ways to its controls.
struct MainWindowFixture
{
    // The workbench keeps its shortlist at `shortlistPath`, by default in a folder of the fixture's
    // own: two fixtures given one path are two copies of the program open at once.
    // The workbench's settings likewise, at `settingsPath`.
    explicit MainWindowFixture(AnalysisSettings settings = unreachableSite(),
                               const QString &shortlistPath = {}, const QString &settingsPath = {})
        : workbench(state, dialogs, settings,
                    shortlistPath.isEmpty() ? dataFolder.filePath(QStringLiteral("shortlist.json"))
                                            : shortlistPath,
                    settingsPath.isEmpty() ? dataFolder.filePath(QStringLiteral("workbench.ini"))
                                           : settingsPath),
          window(std::make_unique<MainWindow>(state, dialogs, std::move(settings), workbench))
    {
        workbench.attachTo(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    static AnalysisSettings unreachableSite()
    {
        AnalysisSettings settings;
        settings.siteBase = QUrl(QStringLiteral("http://127.0.0.1:9"));
        return settings;
    }

    template<typename Control> Control *control(const QString &name) const
    {
        auto *found = window->findChild<Control *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    QMenu *analysisMenu() const { return control<QMenu>(QStringLiteral("分析")); }
    QListView *list() const { return control<QListView>(QStringLiteral("列表框1")); }
    QLineEdit *surnameBox() const { return control<QLineEdit>(QStringLiteral("编辑框1")); }
    QLineEdit *countBox() const { return control<QLineEdit>(QStringLiteral("编辑框3")); }
    QComboBox *lengthBox() const { return control<QComboBox>(QStringLiteral("组合框1")); }
    QComboBox *genderBox() const { return control<QComboBox>(QStringLiteral("组合框2")); }

    QAction *menuItem(const QString &caption) const
    {
        const QList<QAction *> items = analysisMenu()->actions();
        for (QAction *item : items) {
            if (item->text() == caption)
                return item;
        }
        qFatal("no menu item %s", qPrintable(caption));
    }

    void clickButton(const QString &name) const
    {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }
    void generate(const QString &count) const
    {
        countBox()->setText(count);
        clickButton(QStringLiteral("按钮1"));
    }
    // The text of the selected item, as the menu's commands take it; empty when none is.
    QString selectedName() const
    {
        const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QString() : selected.constFirst().data().toString();
    }
    // The names text that copy-all and save take: the welcome text until the first run.
    QString namesText() const
    {
        return control<QWidget>(QStringLiteral("编辑框2"))->property("text").toString();
    }
    QString row(int index) const { return list()->model()->index(index, 0).data().toString(); }
    QPoint rowCentre(int index) const
    {
        return list()->visualRect(list()->model()->index(index, 0)).center();
    }
    void leftClickRow(int index) const
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCentre(index));
    }

    AnalysisState state;
    ScriptedDialogs dialogs;
    // The shortlist of the workbench the window opens lives here, never in the user's files.
    QTemporaryDir dataFolder;
    WorkbenchLauncher workbench;
    std::unique_ptr<MainWindow> window;
};
