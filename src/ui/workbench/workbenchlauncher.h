#pragma once

#include "analysissettings.h"
#include "workbenchaccess.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AnalysisRunner;
class AnalysisState;
class ShortlistStore;
class UserDialogs;
class WorkbenchWindow;
class QWidget;

// Builds the workbench and its shortlist when they are first wanted, so that a parent who never
// opens it pays nothing for it at start and leaves no file behind. The window belongs to the main
// window: it closes with it, and the program still ends when the main window closes.
class WorkbenchLauncher final : public QObject, public WorkbenchAccess
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkbenchLauncher)

public:
    // The shortlist is kept at `shortlistPath`, and what the workbench remembers between runs
    // (its conditions, size and layout) at `settingsPath`; analyses run as the main window's do.
    WorkbenchLauncher(AnalysisState &state, UserDialogs &dialogs, AnalysisSettings settings,
                      QString shortlistPath, QString settingsPath, QObject *parent = nullptr);
    // Where the workbench remembers its settings unless told otherwise.
    [[nodiscard]] static QString defaultSettingsPath();
    ~WorkbenchLauncher() override;

    // The main window: the workbench's parent, and the window whose title an analysis shows.
    void attachTo(QWidget &mainWindow);

    void openWorkbench(const WorkbenchStart &start) override;
    void addToShortlist(const QString &name, qsizetype surnameLength) override;

    // The workbench, once it has been opened and while it lives.
    [[nodiscard]] WorkbenchWindow *window() const;

private:
    ShortlistStore &store();
    [[nodiscard]] bool isWorkbenchShown() const;
    // What loading the shortlist had to say, once, over `parent`.
    void tellLoadNote(QWidget &parent);

    AnalysisState &m_state;
    UserDialogs &m_dialogs;
    const AnalysisSettings m_settings;
    const QString m_shortlistPath;
    const QString m_settingsPath;
    QWidget *m_mainWindow = nullptr;
    std::unique_ptr<ShortlistStore> m_store;
    std::unique_ptr<AnalysisRunner> m_analysis;
    QPointer<WorkbenchWindow> m_window;
    // Why the shortlist file was not read as it was, told when the workbench first shows.
    QString m_loadNote;
};
