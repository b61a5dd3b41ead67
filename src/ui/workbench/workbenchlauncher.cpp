/*
 * Creates the shortlist store and the workbench window only when first needed, and routes
 * additions and load warnings through them. store() builds and loads the store once, keeps any
 * load note for tellLoadNote to show a single time, and shows the store's failures over the main
 * window only while the workbench is hidden. openWorkbench reuses one window, built with a
 * callback that makes the analysis runner on first use. attachTo must come before openWorkbench or
 * addToShortlist, which dereference the main window.
 */
#include "workbenchlauncher.h"

#include "analysisrunner.h"
#include "shortliststore.h"
#include "textcodec.h"
#include "userdialogs.h"
#include "windowtitles.h"
#include "workbenchwindow.h"

#include <QStandardPaths>
#include <QToolTip>
#include <QWidget>

using namespace Qt::StringLiterals;

WorkbenchLauncher::WorkbenchLauncher(AnalysisState &state, UserDialogs &dialogs,
                                     AnalysisSettings settings, QString shortlistPath,
                                     QString settingsPath, QObject *parent)
    : QObject(parent), m_state(state), m_dialogs(dialogs), m_settings(std::move(settings)),
      m_shortlistPath(std::move(shortlistPath)), m_settingsPath(std::move(settingsPath))
{}

QString WorkbenchLauncher::defaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           u"/workbench.ini"_s;
}

// Deleting in the body runs before the members are destroyed, so the window, which holds a
// reference to the store, goes while m_store still exists; the QPointer then reads null.
WorkbenchLauncher::~WorkbenchLauncher()
{
    // The window goes first: it follows the store.
    delete m_window.get();
}

WorkbenchWindow *WorkbenchLauncher::window() const
{
    return m_window;
}

void WorkbenchLauncher::attachTo(QWidget &mainWindow)
{
    m_mainWindow = &mainWindow;
}

ShortlistStore &WorkbenchLauncher::store()
{
    if (!m_store) {
        m_store = std::make_unique<ShortlistStore>(m_shortlistPath);
        // Only a present note is kept; an empty optional means the file read as written.
        if (const std::optional<QString> note = m_store->load())
            m_loadNote = *note;
        // While the workbench is open it tells the parent itself.
        connect(m_store.get(), &ShortlistStore::failed, this, [this](const QString &sentence) {
            if (!isWorkbenchShown() && m_mainWindow)
                m_dialogs.showWarning(m_mainWindow, WindowTitles::shown(*m_mainWindow), sentence);
        });
    }
    return *m_store;
}

void WorkbenchLauncher::openWorkbench(const WorkbenchStart &start)
{
    if (!m_window) {
        ShortlistStore &shortlist = store();
        m_window = new WorkbenchWindow(
            shortlist, m_dialogs,
            [this](const QString &name) {
                // The runner is made on the first analysis and reused after that, always over the
                // attached main window.
                if (!m_analysis)
                    m_analysis = std::make_unique<AnalysisRunner>(*m_mainWindow, m_state, m_dialogs,
                                                                  m_settings, nullptr);
                // The result shows beside the workbench, which stays free to use.
                m_analysis->runAnalysis(toText(name), AnalysisRunner::ResultShown::Beside);
            },
            m_settingsPath, start, m_mainWindow);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // The note is told after the window shows, so its warning sits over the visible workbench.
    tellLoadNote(*m_window);
}

bool WorkbenchLauncher::isWorkbenchShown() const
{
    // A closed workbench is only hidden, kept for its conditions and results.
    return m_window && m_window->isVisible();
}

void WorkbenchLauncher::tellLoadNote(QWidget &parent)
{
    // std::exchange empties m_loadNote as it is shown, so later calls say nothing.
    if (!m_loadNote.isEmpty())
        m_dialogs.showWarning(&parent, WindowTitles::shown(parent),
                              std::exchange(m_loadNote, QString()));
}

void WorkbenchLauncher::addToShortlist(const QString &name, qsizetype surnameLength)
{
    ShortlistEntry entry;
    entry.name = name;
    entry.surnameLength = surnameLength;
    // An open workbench takes the entry itself and reports any refusal in its own panel.
    if (isWorkbenchShown()) {
        m_window->keep({entry});
        return;
    }
    ShortlistStore &shortlist = store();
    // store() may have just loaded the file, so its note is told over the main window before the
    // add.
    tellLoadNote(*m_mainWindow);
    const ShortlistAddition addition = shortlist.add({entry});
    // The workbench is not open to show the list: say briefly where the name went.
    QString said;
    // When the entry is in neither list, no tooltip is shown.
    if (!addition.added.isEmpty())
        said = u"「%1」已加入候选名单（Ctrl+B 打开取名工作台查看）"_s.arg(name);
    else if (!addition.alreadyThere.isEmpty())
        said = u"「%1」已经在候选名单里了"_s.arg(name);
    // The tooltip sits at the centre of the main window, mapped to screen coordinates.
    if (!said.isEmpty() && m_mainWindow)
        QToolTip::showText(m_mainWindow->mapToGlobal(m_mainWindow->rect().center()), said,
                           m_mainWindow);
}
