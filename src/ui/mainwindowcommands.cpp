/*
 * Carries out the main window's copying, saving, help boxes and homepage, each on data the window
 * passes in. The boxes and the save dialog open over the window it was built with.
 */
#include "mainwindowcommands.h"

#include "helptexts.h"
#include "savedialogsettings.h"
#include "textcodec.h"
#include "textfile.h"
#include "windowtitles.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

MainWindowCommands::MainWindowCommands(QWidget &window, SaveDialogSettings &saveDialog,
                                       UserDialogs &dialogs, QObject *parent)
    : QObject(parent), m_window(window), m_saveDialog(saveDialog), m_dialogs(dialogs)
{}

void MainWindowCommands::copySelectedName(const Text &name)
{
    // Replaces the clipboard's text with the name converted from its Text form.
    QGuiApplication::clipboard()->setText(toQString(name));
}

void MainWindowCommands::copyAllNames(const Text &names)
{
    QGuiApplication::clipboard()->setText(toQString(names));
}

void MainWindowCommands::saveAllNames(const Text &names)
{
    // An empty result means the user cancelled the dialog; nothing is written and nothing is
    // shown.
    const std::optional<QString> path = m_saveDialog.ask(&m_window, m_dialogs);
    if (!path)
        return;
    // A parent must not believe the list was kept when it was not.
    if (const std::optional<QString> failure = saveTextFile(*path, names)) {
        m_dialogs.showWarning(&m_window, WindowTitles::shown(m_window),
                              u"名字没有保存到 %1：\r\n%2"_s.arg(*path, *failure));
    }
}

void MainWindowCommands::showAbout()
{
    m_dialogs.showInformation(&m_window, WindowTitles::shown(m_window), aboutText());
}

void MainWindowCommands::showNamingTips()
{
    // This box has a title of its own, whereas the about box takes the window's shown title.
    m_dialogs.showInformation(&m_window, namingTipsTitle(), namingTipsText());
}

void MainWindowCommands::openHomepage()
{
    QDesktopServices::openUrl(QUrl(programHomepage()));
}
