#include "analysisview.h"

#include "weblink.h"

#include <QDesktopServices>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// "#name", or nothing at all: a link that stays within the page.
bool staysWithinPage(const QUrl &link)
{
    return link.scheme().isEmpty() && link.authority().isEmpty() && link.path().isEmpty() &&
           !link.hasQuery();
}

} // namespace

AnalysisView::AnalysisView(QUrl linkBase, QWidget *parent)
    : QTextBrowser(parent), m_linkBase(std::move(linkBase))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // An analysis page is nearly always taller than the view. With a bar shown only when needed,
    // Qt lays the page out at the full width, finds it too tall, and lays it all out again beside
    // the bar; and a page held in one table, as the site's are, is laid out whole each time, not a
    // screenful at a time. Always showing the bar halves the wait for the first paint.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QTextBrowser::anchorClicked, this, &AnalysisView::openLink);
}

QVariant AnalysisView::loadResource(int type, const QUrl &)
{
    // Never a null variant, nor an empty image: on either the document, or its image handler,
    // reads the resource's name as a file of its own, which could be any file, or a pipe that
    // blocks the program for good. A transparent pixel shows nothing and ends the search.
    if (type == QTextDocument::ImageResource) {
        static const QImage nothing = [] {
            QImage pixel(1, 1, QImage::Format_ARGB32);
            pixel.fill(Qt::transparent);
            return pixel;
        }();
        return nothing;
    }
    return QVariant(QByteArray());
}

QUrl AnalysisView::linkTarget(const QUrl &link) const
{
    if (staysWithinPage(link))
        return {};
    // As the page's writer resolves links, so that what is shown and what is saved lead alike.
    const std::optional<QString> address = absoluteWebLink(link.toString(), m_linkBase);
    if (!address)
        return {};
    const QUrl target(*address);
    const QString scheme = target.scheme();
    if (!target.isValid() || (scheme != u"http"_s && scheme != u"https"_s))
        return {};
    return target;
}

void AnalysisView::openLink(const QUrl &link)
{
    if (staysWithinPage(link)) {
        if (link.hasFragment() && !link.fragment().isEmpty())
            scrollToAnchor(link.fragment());
        return;
    }
    if (const QUrl target = linkTarget(link); !target.isEmpty())
        QDesktopServices::openUrl(target);
}
