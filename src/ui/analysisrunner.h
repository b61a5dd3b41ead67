#pragma once

#include "analysisquery.h"
#include "text.h"

#include <QObject>

#include <memory>

class AnalysisState;
class NetworkPageFetcher;
class UserDialogs;
class QWidget;

// An analysis run: fetch one name's page, keep it as the current analysis page, and show it in
// the result window, while the title of `window` tells the user what is happening.
class AnalysisRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalysisRunner)

public:
    AnalysisRunner(QWidget &window, AnalysisState &state, UserDialogs &dialogs,
                   AnalysisSettings settings, QObject *parent);
    ~AnalysisRunner() override;

    // How the result window shows: over the window, which waits for it to close (the main
    // window's own analysis), or beside it, leaving every window free (the workbench's).
    enum class ResultShown
    {
        Modal,
        Beside,
    };

    // Asks for a name and analyses it, unless the user cancels.
    void analyseEnteredName();
    void runAnalysis(const Text &name, ResultShown shown = ResultShown::Modal);

private:
    // Waits for the site while the program keeps painting; the user may cancel.
    AnalysisAnswer fetch(const Text &name);

    QWidget &m_window;
    AnalysisState &m_state;
    UserDialogs &m_dialogs;
    const AnalysisSettings m_settings;
    // Built on the first analysis, which loads libcurl: most runs of the program never analyse a
    // name.
    std::unique_ptr<NetworkPageFetcher> m_fetcher;
    bool m_running = false;
};
