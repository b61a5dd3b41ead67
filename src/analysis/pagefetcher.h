#pragma once

#include "analysisfailure.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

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

// Fetches pages over HTTP. The implementation lives in a module of its own (see
// loadPageFetcher()), so that the network libraries are loaded on the first analysis and cost the
// program's start nothing.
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

// What the network module provides.
class PageFetcherFactory
{
    Q_DISABLE_COPY_MOVE(PageFetcherFactory)

public:
    PageFetcherFactory() = default;
    virtual ~PageFetcherFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<PageFetcher> createPageFetcher() = 0;
};

#define NAMRIX_PAGE_FETCHER_FACTORY_IID "io.github.quenlo.namrix.PageFetcherFactory/1.0"
Q_DECLARE_INTERFACE(PageFetcherFactory, NAMRIX_PAGE_FETCHER_FACTORY_IID)

// Loads the network module at modulePath and makes a fetcher with it. Returns null when the
// module is missing or is not one, and then says why in *error. The module stays loaded for the
// rest of the program, so fetchers may outlive this call.
[[nodiscard]] std::unique_ptr<PageFetcher> loadPageFetcher(const QString &modulePath,
                                                           QString *error);
