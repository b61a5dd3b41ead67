#include "mainwindowcommands.h"

#include "helptexts.h"
#include "mainwindow.h"
#include "programinfo.h"
#include "savefiledialog.h"
#include "textcodec.h"
#include "textfile.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

MainWindowCommands::MainWindowCommands(MainWindow &window, SaveFileDialog &saveDialog,
                                       UserDialogs &dialogs, QObject *parent)
    : QObject(parent), m_window(window), m_saveDialog(saveDialog), m_dialogs(dialogs)
{}

void MainWindowCommands::copySelectedName()
{
    QGuiApplication::clipboard()->setText(toQString(m_window.selectedNameText()));
}

void MainWindowCommands::copyAllNames()
{
    QGuiApplication::clipboard()->setText(toQString(m_window.namesText()));
}

void MainWindowCommands::saveAllNames()
{
    const std::optional<QString> path = m_saveDialog.ask(&m_window, m_dialogs);
    if (!path)
        return;
    // A parent must not believe the list was kept when it was not.
    if (const std::optional<QString> failure = saveTextFile(*path, m_window.namesText())) {
        m_dialogs.showWarning(&m_window, m_window.windowTitle(),
                              u"名字没有保存到 %1：\r\n%2"_s.arg(*path, *failure));
    }
}

void MainWindowCommands::showAbout()
{
    m_dialogs.showInformation(&m_window, m_window.windowTitle(), aboutText());
}

void MainWindowCommands::showNamingTips()
{
    m_dialogs.showInformation(&m_window, namingTipsTitle(), namingTipsText());
}

void MainWindowCommands::openHomepage()
{
    QDesktopServices::openUrl(QUrl(ProgramInfo::homepage()));
}
