#include "searchrunner.h"

#include <QThread>
#include <QTimer>

namespace {

// Often enough for the bar to move smoothly, seldom enough to cost the search nothing.
constexpr int progressIntervalMs = 50;

} // namespace

// What one search owns; the thread reads the space and the check, and writes the outcome, until
// it ends.
struct SearchRunner::Search
{
    Search(quint64 searchNumber, CandidateSpace searched, const NameConditions &conditions)
        : number(searchNumber), space(std::move(searched)), check(conditions)
    {}

    const quint64 number;
    CandidateSpace space;
    NameCheck check;
    SearchProgress progress;
    SearchOutcome outcome;
    QThread *thread = nullptr;
};

SearchRunner::SearchRunner(QObject *parent) : QObject(parent), m_progressTimer(new QTimer(this))
{
    m_progressTimer->setInterval(progressIntervalMs);
    connect(m_progressTimer, &QTimer::timeout, this, &SearchRunner::publishProgress);
}

SearchRunner::~SearchRunner()
{
    stopCurrent();
}

void SearchRunner::start(CandidateSpace space, const NameConditions &conditions, int wanted,
                         std::uint64_t seed)
{
    stopCurrent();
    auto search = std::make_unique<Search>(++m_searches, std::move(space), conditions);
    Search *const running = search.get();
    const quint64 number = running->number;
    running->thread = QThread::create([running, wanted, seed] {
        running->outcome =
            searchNames(running->space, running->check, wanted, seed, running->progress);
    });
    // Queued to this object's thread, so the outcome is read after the search has written it.
    connect(running->thread, &QThread::finished, this, [this, number] { conclude(number); });
    m_search = std::move(search);
    m_progressTimer->start();
    running->thread->start();
}

void SearchRunner::cancel()
{
    if (m_search)
        m_search->progress.cancelled = true;
}

void SearchRunner::stopCurrent()
{
    if (!m_search)
        return;
    m_progressTimer->stop();
    m_search->progress.cancelled = true;
    m_search->thread->disconnect(this);
    m_search->thread->wait();
    delete m_search->thread;
    m_search.reset();
}

void SearchRunner::publishProgress()
{
    if (m_search)
        Q_EMIT progressed(m_search->progress.done, m_search->progress.total);
}

void SearchRunner::conclude(quint64 number)
{
    // The end of a search already replaced may still be queued.
    if (!m_search || m_search->number != number)
        return;
    m_progressTimer->stop();
    m_search->thread->wait();
    const std::unique_ptr<Search> ended = std::move(m_search);
    delete ended->thread;
    // Last: a receiver may start the next search.
    Q_EMIT finished(ended->outcome);
}
