#pragma once

#include <QTextBrowser>
#include <QUrl>

// Shows an analysis page. It runs no script and loads nothing, neither remote nor local: the
// page comes from the network and may name any file. A link to another place of the page scrolls
// there; any other opens in the user's web browser, resolved against the site as a browser
// resolves it (see absoluteWebLink()), and only when it is an http or https address.
class AnalysisView final : public QTextBrowser
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnalysisView)

public:
    AnalysisView(QUrl linkBase, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

    // Where a link of the page leads outside the view, or an empty address when it must not be
    // opened: an empty link, or one to a place of the page itself.
    [[nodiscard]] QUrl linkTarget(const QUrl &link) const;

private:
    void openLink(const QUrl &link);

    QUrl m_linkBase;
};
