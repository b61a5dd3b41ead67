#include "analysisview.h"

#include <QDesktopServices>

using namespace Qt::StringLiterals;

AnalysisView::AnalysisView(QUrl linkBase, QWidget *parent)
    : QTextBrowser(parent), m_linkBase(std::move(linkBase))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &AnalysisView::openLink);
}

QVariant AnalysisView::loadResource(int, const QUrl &)
{
    // Not an invalid QVariant: the document would then read local files on its own.
    return QVariant(QByteArray());
}

QUrl AnalysisView::linkTarget(const QUrl &link) const
{
    const QUrl target = m_linkBase.resolved(link);
    const QString scheme = target.scheme();
    if (!target.isValid() || (scheme != u"http"_s && scheme != u"https"_s))
        return {};
    return target;
}

void AnalysisView::openLink(const QUrl &link)
{
    if (const QUrl target = linkTarget(link); !target.isEmpty())
        QDesktopServices::openUrl(target);
}
