#pragma once

#include "analysisfailure.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class QUrl;

// How one GET ended, as far as the transfer goes; what the page says is for the caller to judge.
struct FetchedPage
{
    QByteArray body;        // empty unless the transfer succeeded
    QByteArray contentType; // the Content-Type header as it came
    int httpStatus = 0;     // the last status, 0 when none came
    // None, Network, HttpStatus or TooLarge.
    AnalysisFailure failure = AnalysisFailure::None;
};

// Fetches pages over HTTP. An interface, so that this library stays free of QtNetwork (the fuzz
// targets link it alone) and a test can count what a query asks of its fetcher.
class PageFetcher
{
    Q_DISABLE_COPY_MOVE(PageFetcher)

public:
    using Done = std::function<void(const FetchedPage &)>;

    PageFetcher() = default;
    virtual ~PageFetcher() = default;

    // Starts a GET of url, abandoning any fetch under way first. Redirects are followed unless
    // they lead from https to http; a body larger than maxBodyBytes is refused as TooLarge. done
    // is called exactly once, later, from the event loop, unless abandon() or the destructor comes
    // first; it may start the next fetch or destroy the fetcher.
    virtual void fetch(const QUrl &url, qint64 maxBodyBytes, Done done) = 0;
    // Drops the fetch under way without calling its done; does nothing when none is under way.
    virtual void abandon() = 0;
};
