#include "resultwindow.h"

#include "analysisview.h"
#include "enterkeyaction.h"
#include "safepage.h"
#include "savedialogsettings.h"
#include "savedpage.h"
#include "textcodec.h"
#include "textfile.h"
#include "userdialogs.h"
#include "windowfonts.h"
#include "windowtitles.h"

#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// The designed client area, and the rectangles in it; the window may be resized, and the view
// then grows with it while the buttons stay centred below.
constexpr QSize clientSize(583, 533);
constexpr QRect viewRectangle(8, 8, 565, 488);
constexpr QRect saveRectangle(184, 504, 96, 24);
constexpr QRect backRectangle(304, 504, 96, 24);
constexpr QSize minimumClientSize(360, 240);

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Not auto-default: in a dialog that would make Enter in the page press the first button.
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(false);
    new EnterKeyAction(button, button, [button] { button->click(); });
    return button;
}

QString missingAnalysisPage(const MissingAnalysis &missing)
{
    QString page = u"<html><body><h3>没有得到分析结果</h3><p>%1</p>"_s.arg(
        missing.explanation.toHtmlEscaped().replace(u"\n"_s, u"<br />"_s));
    if (!missing.offlineInsight.isEmpty())
        page += u"<h3>本程序自带的分析（无需联网）</h3>"_s + missing.offlineInsight;
    return page + u"</body></html>"_s;
}

} // namespace

ResultWindow::ResultWindow(QWidget &mainWindow, const QString &title,
                           const std::optional<Text> &page,
                           const std::optional<MissingAnalysis> &missing, UserDialogs &dialogs,
                           const QUrl &linkBase)
    : QDialog(&mainWindow), m_dialogs(dialogs), m_title(title)
{
    setObjectName(u"ResultWindow"_s);
    WindowTitles::setShown(*this, m_title);
    setFont(windowFont(font()));
    setModal(true);
    setMinimumSize(minimumClientSize);
    // At a large scale the designed size may not fit the screen.
    QSize size = clientSize;
    if (const QScreen *shownOn = mainWindow.screen())
        size = size.boundedTo(shownOn->availableSize().expandedTo(minimumClientSize));
    resize(size);

    m_saveDialog =
        new SaveDialogSettings({u"分析结果"_s, {}, u"网页文件(*.htm)"_s, u"htm"_s}, this);
    m_saveDialog->setObjectName(u"通用对话框1"_s);
    // Created back to front, so that each control lies over the ones made before it.
    m_view = new AnalysisView(linkBase, this);
    m_view->setObjectName(u"超文本浏览框1"_s);
    m_saveButton = placeButton(this, u"按钮1"_s, u"保存分析结果"_s);
    m_backButton = placeButton(this, u"按钮2"_s, u"返回主菜单"_s);
    connect(m_backButton, &QPushButton::clicked, this, &ResultWindow::closeResultWindow);
    connect(m_saveButton, &QPushButton::clicked, this, &ResultWindow::saveAnalysisPage);
    placeControls();

    showPage(page, missing, linkBase);
}

void ResultWindow::showPage(const std::optional<Text> &page,
                            const std::optional<MissingAnalysis> &missing, const QUrl &linkBase)
{
    if (missing)
        m_view->setHtml(missingAnalysisPage(*missing));
    else
        // The site's page is never given to the view as it came: only a page written anew from
        // what it holds, which the view can lay out quickly, which loads nothing, and whose links
        // lead, shown or saved, to web addresses only.
        m_view->setHtml(page ? safeAnalysisPage(*page, linkBase) : QString());
}

void ResultWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

void ResultWindow::placeControls()
{
    // The view keeps its margins to the window's edges; the buttons keep theirs to the bottom
    // edge and to the window's middle.
    const QSize growth = size() - clientSize;
    m_view->setGeometry(viewRectangle.adjusted(0, 0, growth.width(), growth.height()));
    const QPoint shift(growth.width() / 2, growth.height());
    m_saveButton->setGeometry(saveRectangle.translated(shift));
    m_backButton->setGeometry(backRectangle.translated(shift));
}

void ResultWindow::closeResultWindow()
{
    close();
}

void ResultWindow::saveAnalysisPage()
{
    m_saveDialog->setProposedName(QString(m_title).remove(WindowTitles::resultPrefix()));
    const std::optional<QString> path = m_saveDialog->ask(this, m_dialogs);
    if (!path)
        return;
    if (const std::optional<QString> failure = saveTextFile(*path, pageForSaving(m_view->toHtml())))
        m_dialogs.showWarning(this, m_title,
                              u"分析结果没有保存到 %1：\r\n%2"_s.arg(*path, *failure));
}
