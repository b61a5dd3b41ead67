#include "resultwindow.h"

#include "analysisview.h"
#include "savedialogsettings.h"
#include "savedpage.h"
#include "textcodec.h"
#include "textfile.h"
#include "userdialogs.h"
#include "windowtitles.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize clientSize(583, 533);

QPushButton *placeButton(QWidget *parent, const QString &name, const QRect &rectangle,
                         const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rectangle);
    button->setAutoDefault(false);
    return button;
}

QString explanationPage(const QString &explanation)
{
    return u"<html><body><h3>没有得到分析结果</h3><p>%1</p></body></html>"_s.arg(
        explanation.toHtmlEscaped().replace(u"\n"_s, u"<br />"_s));
}

} // namespace

ResultWindow::ResultWindow(QWidget &mainWindow, const QString &title,
                           const std::optional<Text> &page, const QString &failureExplanation,
                           UserDialogs &dialogs, const QUrl &linkBase)
    : QDialog(&mainWindow), m_dialogs(dialogs), m_title(title)
{
    setObjectName(u"ResultWindow"_s);
    WindowTitles::setShown(*this, m_title);
    setFixedSize(clientSize);
    setModal(true);

    m_saveDialog =
        new SaveDialogSettings({u"分析结果"_s, {}, u"网页文件(*.htm)"_s, u"htm"_s}, this);
    m_saveDialog->setObjectName(u"通用对话框1"_s);
    // Created back to front, so that each control lies over the ones made before it.
    m_view = new AnalysisView(linkBase, this);
    m_view->setObjectName(u"超文本浏览框1"_s);
    m_view->setGeometry(8, 8, 565, 488);
    auto *save = placeButton(this, u"按钮1"_s, {184, 504, 96, 24}, u"保存分析结果"_s);
    auto *back = placeButton(this, u"按钮2"_s, {304, 504, 96, 24}, u"返回主菜单"_s);
    connect(back, &QPushButton::clicked, this, &ResultWindow::closeResultWindow);
    connect(save, &QPushButton::clicked, this, &ResultWindow::saveAnalysisPage);

    showPage(page, failureExplanation);
}

void ResultWindow::showPage(const std::optional<Text> &page, const QString &failureExplanation)
{
    if (!failureExplanation.isEmpty())
        m_view->setHtml(explanationPage(failureExplanation));
    else
        m_view->setHtml(page ? toQString(*page) : QString());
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
