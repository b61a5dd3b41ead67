#include "analysisrunner.h"

#include "analysispage.h"
#include "applicationstate.h"
#include "mainwindow.h"
#include "pageshape.h"
#include "resultwindow.h"
#include "textcodec.h"
#include "userdialogs.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

AnalysisRunner::AnalysisRunner(MainWindow &window, ApplicationState &state, UserDialogs &dialogs,
                               AnalysisSettings settings, QObject *parent)
    : QObject(parent), m_window(window), m_state(state), m_dialogs(dialogs),
      m_settings(std::move(settings))
{}

void AnalysisRunner::analyseSelectedName()
{
    runAnalysis(m_window.selectedNameText());
}

void AnalysisRunner::analyseEnteredName()
{
    const std::optional<QString> entered = m_dialogs.askText(
        &m_window, u"指定姓名分析"_s, u"请输入需要分析的姓名\r\n\r\n分析姓名功能需要联网"_s);
    if (entered)
        runAnalysis(toText(*entered));
}

void AnalysisRunner::runAnalysis(const Text &name)
{
    // A double-click queued behind a running analysis must not start a second one inside it.
    if (m_running)
        return;
    m_running = true;
    const auto finish = qScopeGuard([this] { m_running = false; });

    const QString shownName = toQString(name);
    m_window.setWindowTitle(u"正在分析 - ["_s + shownName + u"]"_s);
    AnalysisAnswer answer = fetch(name);
    m_state.setCurrentAnalysisPage(answer.fragment);
    m_state.setCurrentAnalysisPage(rewriteAnalysisPage(*m_state.currentAnalysisPage()));
    if (answer.failure == AnalysisFailure::None && !canShowSafely(*m_state.currentAnalysisPage()))
        answer.failure = AnalysisFailure::Unshowable;
    m_window.setWindowTitle(u"QuenloNamrix - 分析结果 - ["_s + shownName + u"]"_s);

    ResultWindow result(m_window, m_state.currentAnalysisPage(), explainFailure(answer), m_dialogs,
                        m_settings.siteBase);
    result.exec();
    m_window.setWindowTitle(u"QuenloNamrix"_s);
}

AnalysisAnswer AnalysisRunner::fetch(const Text &name)
{
    PageFetcher *const fetcher = pageFetcher();
    if (!fetcher)
        return AnalysisAnswer::failed(AnalysisFailure::Unavailable);
    NameAnalysisQuery query(*fetcher, m_settings);
    std::optional<AnalysisAnswer> answer;
    QEventLoop waiting;
    connect(&query, &NameAnalysisQuery::finished, &waiting,
            [&answer, &waiting](const AnalysisAnswer &received) {
                answer = received;
                waiting.quit();
            });

    QProgressDialog progress(u"正在联网分析，请稍候……"_s, u"取消"_s, 0, 0, &m_window);
    progress.setObjectName(u"analysisProgress"_s);
    progress.setWindowTitle(m_window.windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    connect(&progress, &QProgressDialog::canceled, &query, &NameAnalysisQuery::cancel);

    query.queryNameAnalysis(name);
    if (!answer) {
        progress.show();
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        waiting.exec();
        QGuiApplication::restoreOverrideCursor();
    }
    return *answer;
}

PageFetcher *AnalysisRunner::pageFetcher()
{
    if (!m_fetcher) {
        QString error;
        m_fetcher = loadPageFetcher(m_settings.networkModule, &error);
        if (!m_fetcher)
            qWarning("namrix: cannot load the network module: %s", qUtf8Printable(error));
    }
    return m_fetcher.get();
}
