#include "mainwindow.h"

#include "analysisrunner.h"
#include "listmenutrigger.h"
#include "mainwindowcommands.h"
#include "namegenerator.h"
#include "namelistmodel.h"
#include "namestextbox.h"
#include "savedialogsettings.h"
#include "textcodec.h"
#include "windowfonts.h"
#include "windowtitles.h"

#include <QComboBox>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The window's client area; the layout is absolute, in pixels, as the window was designed.
constexpr QSize clientSize(407, 255);
constexpr int maxCount = 1'000'000;

const QString welcomeText = u"\r\n欢迎使用[Namrix]\r\n\r\n请输入姓氏,生成的名字数量,\r\n\r\n"
                            u"以及名字长度,宝宝性别"_s;

template<typename Widget>
Widget *place(QWidget *parent, const QString &name, const QRect &rectangle)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(rectangle);
    return widget;
}

QLabel *placeLabel(QWidget *parent, const QString &name, const QRect &rectangle,
                   const QString &caption)
{
    auto *label = place<QLabel>(parent, name, rectangle);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QRect &rectangle,
                         const QString &caption)
{
    auto *button = place<QPushButton>(parent, name, rectangle);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QComboBox *placeDropDown(QWidget *parent, const QString &name, const QRect &rectangle,
                         const QStringList &items, const QString &selected)
{
    auto *dropDown = place<QComboBox>(parent, name, rectangle);
    dropDown->addItems(items);
    dropDown->setCurrentText(selected);
    return dropDown;
}

QLineEdit *placeInputBox(QWidget *parent, const QString &name, const QRect &rectangle,
                         const QString &content)
{
    auto *box = place<QLineEdit>(parent, name, rectangle);
    box->setText(content);
    box->setAlignment(Qt::AlignCenter);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, QColor(0, 96, 192));
    colours.setColor(QPalette::Base, Qt::white);
    box->setPalette(colours);
    return box;
}

QFrame *placeFrame(QWidget *parent, const QString &name, const QRect &rectangle)
{
    auto *frame = place<QFrame>(parent, name, rectangle);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

MainWindow::MainWindow(AnalysisState &state, UserDialogs &dialogs,
                       AnalysisSettings analysisSettings, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"MainWindow"_s);
    WindowTitles::setShown(*this, WindowTitles::program());
    setFixedSize(clientSize);
    setFont(windowFont(font()));

    createControls();
    m_analysis = new AnalysisRunner(*this, state, dialogs, std::move(analysisSettings), this);
    m_commands = new MainWindowCommands(*this, *m_saveDialog, dialogs, this);
    createAnalysisMenu();
    connectCommands();
    stackControls();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    m_namesText = place<NamesTextBox>(this, u"编辑框2"_s, {15, 15, 380, 160});
    m_namesText->setFont(welcomeFont());
    m_namesText->setShownText(welcomeText);

    m_names = new NameListModel(this);
    m_nameList = place<QListView>(this, u"列表框1"_s, {11, 11, 386, 165});
    m_nameList->setModel(m_names);
    m_nameList->setUniformItemSizes(true);
    m_nameList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_nameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette colours = m_nameList->palette();
    colours.setColor(QPalette::Base, Qt::white);
    m_nameList->setPalette(colours);

    m_saveDialog = new SaveDialogSettings(
        {u"QuenloNamrix"_s, u"参考名字"_s, u"文本文件(*.TXT)"_s, u"TXT"_s}, this);
    m_saveDialog->setObjectName(u"通用对话框1"_s);

    createButtons();
    createInputRow();
    m_genderFrame = placeFrame(this, u"外形框1"_s, {347, 192, 50, 22});
    m_lengthFrame = placeFrame(this, u"外形框2"_s, {249, 192, 50, 22});
    m_listFrame = placeFrame(this, u"外形框3"_s, {8, 8, 392, 170});
}

void MainWindow::createButtons()
{
    m_saveButton = placeButton(this, u"按钮5"_s, {312, 224, 70, 24}, u"保存名字"_s);
    m_homepageButton = placeButton(this, u"按钮3"_s, {240, 224, 70, 24}, u"程序主页"_s);
    m_aboutButton = placeButton(this, u"按钮4"_s, {168, 224, 70, 24}, u"关于作者"_s);
    m_tipsButton = placeButton(this, u"按钮2"_s, {96, 224, 70, 24}, u"取名问题"_s);
    m_generateButton = placeButton(this, u"按钮1"_s, {24, 224, 70, 24}, u"生成名字"_s);
}

void MainWindow::createInputRow()
{
    m_gender = placeDropDown(this, u"组合框2"_s, {348, 193, 48, 20}, {u"男"_s, u"女"_s}, u"男"_s);
    m_genderLabel = placeLabel(this, u"标签4"_s, {298, 192, 50, 22}, u"性别"_s);
    m_length =
        placeDropDown(this, u"组合框1"_s, {250, 193, 48, 20}, {u"3"_s, u"2"_s, u"1"_s}, u"2"_s);
    m_lengthLabel = placeLabel(this, u"标签3"_s, {200, 192, 50, 22}, u"长度"_s);
    m_countLabel = placeLabel(this, u"标签2"_s, {104, 192, 50, 22}, u"数量"_s);
    m_surnameLabel = placeLabel(this, u"标签1"_s, {8, 192, 50, 22}, u"贵姓"_s);
    m_count = placeInputBox(this, u"编辑框3"_s, {153, 192, 50, 22}, u"33"_s);
    m_count->setValidator(new QIntValidator(0, maxCount, m_count));
    m_surname = placeInputBox(this, u"编辑框1"_s, {57, 192, 50, 22}, u"陈"_s);
}

void MainWindow::createAnalysisMenu()
{
    m_analysisMenu = new QMenu(u"分析"_s, this);
    m_analysisMenu->setObjectName(u"分析"_s);
    const auto addItem = [this](const QString &caption, auto handler) {
        m_analysisMenu->addAction(caption, handler);
    };
    addItem(u"分析所选名称"_s, [this] { analyseSelectedName(); });
    m_analysisMenu->addSeparator();
    addItem(u"分析指定姓名"_s, [this] { m_analysis->analyseEnteredName(); });
    m_analysisMenu->addSeparator();
    addItem(u"复制所选姓名"_s, [this] { m_commands->copySelectedName(selectedNameText()); });
    m_analysisMenu->addSeparator();
    addItem(u"复制全部姓名"_s, [this] { m_commands->copyAllNames(namesText()); });
    m_analysisMenu->addSeparator();
    addItem(u"保存全部姓名"_s, [this] { m_commands->saveAllNames(namesText()); });
    m_analysisMenu->addSeparator();
    addItem(u"关于取名程序"_s, [this] { m_commands->showAbout(); });
}

void MainWindow::connectCommands()
{
    new ListMenuTrigger(m_nameList, m_analysisMenu, this);
    connect(m_nameList, &QListView::doubleClicked, this, &MainWindow::analyseSelectedName);
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { m_commands->saveAllNames(namesText()); });
    connect(m_aboutButton, &QPushButton::clicked, m_commands, &MainWindowCommands::showAbout);
    connect(m_tipsButton, &QPushButton::clicked, m_commands, &MainWindowCommands::showNamingTips);
    connect(m_homepageButton, &QPushButton::clicked, m_commands, &MainWindowCommands::openHomepage);
}

void MainWindow::stackControls()
{
    // Front to back, as the controls overlap: the welcome text covers the list.
    QWidget *const frontToBack[] = {
        m_namesText,   m_nameList,     m_saveButton,  m_homepageButton, m_aboutButton,
        m_tipsButton,  m_gender,       m_genderLabel, m_length,         m_lengthLabel,
        m_countLabel,  m_surnameLabel, m_count,       m_surname,        m_generateButton,
        m_genderFrame, m_lengthFrame,  m_listFrame,
    };
    for (auto control = std::rbegin(frontToBack); control != std::rend(frontToBack); ++control)
        (*control)->raise();
}

void MainWindow::analyseSelectedName()
{
    m_analysis->runAnalysis(selectedNameText());
}

Text MainWindow::selectedNameText() const
{
    const QModelIndexList selected = m_nameList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    return m_names->nameAt(selected.constFirst().row());
}

const Text &MainWindow::namesText() const
{
    return m_namesText->content();
}

void MainWindow::generate()
{
    m_names->setNames({});
    m_namesText->hide();
    m_namesText->setContent({});

    TextList names =
        generateNames(toText(m_surname->text()), toText(m_count->text()),
                      toText(m_length->currentText()), toText(m_gender->currentText()));
    static const Text twoSpaces = Text::fromBytes("  ");
    m_namesText->setContent(names.joined(twoSpaces));
    m_names->setNames(std::move(names));
}
