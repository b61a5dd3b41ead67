// The entry point of the network module, which the program loads on its first analysis.

#include "networkpagefetcher.h"

#include <QObject>
#include <QtPlugin>

class NetworkModule final : public QObject, public PageFetcherFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NAMRIX_PAGE_FETCHER_FACTORY_IID)
    Q_INTERFACES(PageFetcherFactory)

public:
    std::unique_ptr<PageFetcher> createPageFetcher() override
    {
        return std::make_unique<NetworkPageFetcher>();
    }
};

#include "networkmodule.moc"
