/*
 * Loads the network module as a Qt plugin and asks its root object, which must be a
 * PageFetcherFactory, for a fetcher. On every failure it writes a reason through error, which must
 * not be null, and returns null.
 */
#include "pagefetcher.h"

#include <QPluginLoader>

using namespace Qt::StringLiterals;

std::unique_ptr<PageFetcher> loadPageFetcher(const QString &modulePath, QString *error)
{
    if (modulePath.isEmpty()) {
        *error = u"no network module is configured"_s;
        return {};
    }
    QPluginLoader loader(modulePath);
    QObject *const root = loader.instance();
    if (!root) {
        *error = loader.errorString();
        return {};
    }
    auto *const factory = qobject_cast<PageFetcherFactory *>(root);
    if (!factory) {
        // Unloaded only when the root has the wrong type; a module that loaded correctly stays
        // loaded.
        loader.unload();
        *error = u"%1 is not the program's network module"_s.arg(modulePath);
        return {};
    }
    return factory->createPageFetcher();
}
