/*
 * Drives one name analysis from request to result window. runAnalysis() blocks in fetch(), which
 * runs a local event loop until the query's finished signal delivers an answer. The answer's page
 * fragment is stored in the shared AnalysisState and rewritten there, then shown in a
 * ResultWindow; when the fetch failed, the window also gets an explanation and the program's own
 * reading of the name. Around these steps the window's title moves from analysing to result and
 * back to the program's. m_running keeps a second run from starting while an earlier one waits
 * inside its event loop.
 */
#include "analysisrunner.h"

#include "analysispage.h"
#include "analysisstate.h"
#include "failureexplanation.h"
#include "insightformat.h"
#include "nameinsight.h"
#include "networkpagefetcher.h"
#include "resultwindow.h"
#include "textcodec.h"
#include "uilog.h"
#include "userdialogs.h"
#include "windowtitles.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

AnalysisRunner::AnalysisRunner(QWidget &window, AnalysisState &state, UserDialogs &dialogs,
                               AnalysisSettings settings, QObject *parent)
    : QObject(parent), m_window(window), m_state(state), m_dialogs(dialogs),
      m_settings(std::move(settings))
{}

AnalysisRunner::~AnalysisRunner() = default;

void AnalysisRunner::analyseEnteredName()
{
    const std::optional<QString> entered = m_dialogs.askText(
        &m_window, u"指定姓名分析"_s, u"请输入需要分析的姓名\r\n\r\n分析姓名功能需要联网"_s);
    if (entered)
        runAnalysis(toText(*entered));
}

void AnalysisRunner::runAnalysis(const Text &name, ResultShown shown)
{
    // A double-click queued behind a running analysis must not start a second one inside it.
    if (m_running)
        return;
    m_running = true;
    // The guard clears the flag on every return, including the early one after a window shown
    // beside.
    const auto finish = qScopeGuard([this] { m_running = false; });

    const QString shownName = toQString(name);
    WindowTitles::setShown(m_window, WindowTitles::analysing(shownName));
    AnalysisAnswer answer = fetch(name);
    // Stored first as fetched, then replaced by its rewritten form read back from the state, so
    // the result window is given the rewritten page.
    m_state.setCurrentAnalysisPage(answer.fragment);
    m_state.setCurrentAnalysisPage(rewriteAnalysisPage(*m_state.currentAnalysisPage()));
    qCDebug(lcUi) << "analysis of" << shownName << "ended, failure" << answer.failure;
    const QString resultTitle = WindowTitles::result(shownName);
    WindowTitles::setShown(m_window, resultTitle);

    std::optional<MissingAnalysis> missing;
    if (answer.failure != AnalysisFailure::None) {
        // The program's own reading of the name helps where the site cannot. It describes the
        // name without what an input method leaves around it; the site was asked, and the titles
        // show, the name as typed.
        const NameInsight insight = analyseName(nameForInsight(shownName));
        // Insight HTML is passed only when the reading found something; otherwise the string is
        // empty.
        const bool described = insight.tooLongLength > 0 || !insight.characters.isEmpty();
        missing =
            MissingAnalysis{explainFailure(answer), described ? insightHtml(insight) : QString()};
    }
    if (shown == ResultShown::Beside) {
        auto *result = new ResultWindow(m_window, resultTitle, m_state.currentAnalysisPage(),
                                        missing, m_dialogs, m_settings.siteBase);
        // Allocated on the heap and deleted on close, because this method returns while the window
        // stays open; the title goes back to the program's at once.
        result->setAttribute(Qt::WA_DeleteOnClose);
        result->setModal(false);
        result->show();
        WindowTitles::setShown(m_window, WindowTitles::program());
        return;
    }
    // On the stack, since exec() blocks until the window closes; only then is the title restored.
    ResultWindow result(m_window, resultTitle, m_state.currentAnalysisPage(), missing, m_dialogs,
                        m_settings.siteBase);
    result.exec();
    WindowTitles::setShown(m_window, WindowTitles::program());
}

AnalysisAnswer AnalysisRunner::fetch(const Text &name)
{
    // Built on first use and kept for every later analysis.
    if (!m_fetcher)
        m_fetcher = std::make_unique<NetworkPageFetcher>();
    NameAnalysisQuery query(*m_fetcher, m_settings);
    std::optional<AnalysisAnswer> answer;
    QEventLoop waiting;
    // Connected before the query starts; the check after queryNameAnalysis() covers an answer that
    // arrives during that call, in which case no dialog or loop is shown.
    connect(&query, &NameAnalysisQuery::finished, &waiting,
            [&answer, &waiting](const AnalysisAnswer &received) {
                answer = received;
                waiting.quit();
            });

    QProgressDialog progress(u"正在联网分析，请稍候……"_s, u"取消"_s, 0, 0, &m_window);
    progress.setObjectName(u"analysisProgress"_s);
    // The dialog takes the window's current title, which is the analysing one set by
    // runAnalysis().
    WindowTitles::setShown(progress, WindowTitles::shown(m_window));
    progress.setWindowModality(Qt::ApplicationModal);
    // With no auto close or reset, the dialog stays up until fetch() returns and destroys it.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    // Cancelling only reaches the query; the loop keeps waiting for finished, because only the
    // lambda quits it.
    connect(&progress, &QProgressDialog::canceled, &query, &NameAnalysisQuery::cancel);

    query.queryNameAnalysis(name);
    if (!answer) {
        progress.show();
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        waiting.exec();
        QGuiApplication::restoreOverrideCursor();
    }
    // answer is set here: either it arrived during queryNameAnalysis(), or the loop ended, and
    // only the lambda that sets answer ends it.
    return *answer;
}
