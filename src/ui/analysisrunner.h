#pragma once

#include "analysisquery.h"
#include "pagefetcher.h"
#include "text.h"

#include <QObject>

#include <memory>

class ApplicationState;
class MainWindow;
class UserDialogs;

// An analysis run: fetch one name's page, keep it as the current analysis page, and show it in
// the result window, while the main window's title tells the user what is happening.
class AnalysisRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalysisRunner)

public:
    AnalysisRunner(MainWindow &window, ApplicationState &state, UserDialogs &dialogs,
                   AnalysisSettings settings, QObject *parent);

    void analyseSelectedName();
    void analyseEnteredName();
    void runAnalysis(const Text &name);

private:
    // Waits for the site while the program keeps painting; the user may cancel.
    AnalysisAnswer fetch(const Text &name);
    // Null when the network module cannot be loaded.
    PageFetcher *pageFetcher();

    MainWindow &m_window;
    ApplicationState &m_state;
    UserDialogs &m_dialogs;
    AnalysisSettings m_settings;
    // Loaded on the first analysis: start-up does not need the network.
    std::unique_ptr<PageFetcher> m_fetcher;
    bool m_running = false;
};
