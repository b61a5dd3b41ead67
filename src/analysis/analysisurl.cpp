#include "analysisurl.h"

QUrl analysisRequestUrl(const QUrl &siteBase, const Text &name)
{
    // The base may come from the environment with a trailing slash; the page path brings its own.
    QByteArray address =
        siteBase.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded(QUrl::FullyEncoded);
    while (address.endsWith('/'))
        address.chop(1);
    // toPercentEncoding() leaves exactly the unreserved characters as they are.
    address += QByteArrayLiteral("/xm/?q=") + name.toBytes().toPercentEncoding() +
               QByteArrayLiteral("&t=0");
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}
