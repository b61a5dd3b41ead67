#pragma once

#include "candidatespace.h"
#include "namecheck.h"
#include "namesearch.h"

#include <QObject>

#include <memory>

class QThread;
class QTimer;

// Runs one search of the workbench on a thread of its own, so that the window keeps answering
// while a large space is counted, and tells how far it has come. One search at a time: starting
// another cancels the one under way, whose result is then dropped.
class SearchRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchRunner)

public:
    explicit SearchRunner(QObject *parent = nullptr);
    ~SearchRunner() override;

    void start(CandidateSpace space, const NameConditions &conditions, int wanted,
               std::uint64_t seed);
    void cancel();

Q_SIGNALS:
    // `done` of `total` steps; total is 0 until the search knows it.
    void progressed(qint64 done, qint64 total);
    void finished(const SearchOutcome &outcome);

private:
    struct Search;
    void stopCurrent();
    void publishProgress();
    void conclude(quint64 number);

    std::unique_ptr<Search> m_search;
    // Numbers the searches, so that the end of one already replaced is told from the one under way.
    quint64 m_searches = 0;
    QTimer *const m_progressTimer;
};
