#include "mainwindow.h"

#include "analysisrunner.h"
#include "decorativeframe.h"
#include "enterkeyaction.h"
#include "forcedcolours.h"
#include "listmenutrigger.h"
#include "mainwindowcommands.h"
#include "namedelegate.h"
#include "namegenerator.h"
#include "namelistmodel.h"
#include "namestextbox.h"
#include "savedialogsettings.h"
#include "textcodec.h"
#include "windowfonts.h"
#include "windowtitles.h"
#include "workbenchaccess.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include <algorithm>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// The window's client area; the layout is absolute, in pixels, as the window was designed.
constexpr QSize clientSize(407, 255);
// A run larger than this would hold the program for long, and its names take memory that the
// machine may not have.
constexpr int maxCount = 1'000'000;
constexpr qint64 maxNamesBytes = qint64(256) * 1024 * 1024;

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

// A caption for `buddy`, so that a screen reader names the box by it and Alt with the caption's
// place reaches the box. Aligned against its box: the rectangles of the row put the right edge of
// each caption at the next box, while the box before ends at its left edge.
QLabel *placeLabel(QWidget *parent, const QString &name, const QRect &rectangle,
                   const QString &caption, QWidget *buddy, Qt::Alignment alignment)
{
    auto *label = place<QLabel>(parent, name, rectangle);
    label->setText(caption);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QRect &rectangle,
                         const QString &caption)
{
    auto *button = place<QPushButton>(parent, name, rectangle);
    button->setText(caption);
    // Outside a dialog an auto-default button is simply one that Enter presses while it has the
    // focus, as Space does.
    button->setAutoDefault(true);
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
    forceColours(*box, QColor(0, 96, 192), Qt::white);
    return box;
}

QFrame *placeFrame(QWidget *parent, const QString &name, const QRect &rectangle)
{
    auto *frame = place<DecorativeFrame>(parent, name, rectangle);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Digits only, at most maxCount: what the box shows is the count that is generated. A validator
// for integers would keep "1,000", "+5" and, as "intermediate" input, counts past the top.
QValidator *countValidator(QObject *parent)
{
    static_assert(maxCount == 1'000'000);
    return new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,6}|0*1000000"_s), parent);
}

// The characters of a surname as the names list reads the names: white space counts as none.
qsizetype charactersOf(const QString &surname)
{
    const QList<uint> codePoints = surname.toUcs4();
    return std::count_if(codePoints.begin(), codePoints.end(),
                         [](uint codePoint) { return !QChar::isSpace(char32_t(codePoint)); });
}

} // namespace

MainWindow::MainWindow(AnalysisState &state, UserDialogs &dialogs,
                       AnalysisSettings analysisSettings, WorkbenchAccess &workbench,
                       QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_workbench(workbench)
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
    orderFocus();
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
    m_nameList->setItemDelegate(new NameDelegate(m_nameList));
    m_nameList->setUniformItemSizes(true);
    m_nameList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_nameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_nameList->setAccessibleName(u"名字列表"_s);
    // White as designed, whatever the colour scheme: the names in black, and the theme's selection.
    forceColours(*m_nameList, Qt::black, Qt::white);

    m_saveDialog = new SaveDialogSettings(
        {WindowTitles::program(), u"参考名字"_s, u"文本文件(*.TXT)"_s, u"TXT"_s}, this);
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
    m_length =
        placeDropDown(this, u"组合框1"_s, {250, 193, 48, 20}, {u"3"_s, u"2"_s, u"1"_s}, u"2"_s);
    m_count = placeInputBox(this, u"编辑框3"_s, {153, 192, 50, 22}, u"33"_s);
    m_count->setValidator(countValidator(m_count));
    m_surname = placeInputBox(this, u"编辑框1"_s, {57, 192, 50, 22}, u"陈"_s);
    m_genderLabel =
        placeLabel(this, u"标签4"_s, {298, 192, 50, 22}, u"性别"_s, m_gender, Qt::AlignRight);
    m_lengthLabel =
        placeLabel(this, u"标签3"_s, {200, 192, 50, 22}, u"长度"_s, m_length, Qt::AlignRight);
    m_countLabel =
        placeLabel(this, u"标签2"_s, {104, 192, 50, 22}, u"数量"_s, m_count, Qt::AlignRight);
    m_surnameLabel =
        placeLabel(this, u"标签1"_s, {8, 192, 50, 22}, u"贵姓"_s, m_surname, Qt::AlignLeft);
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
    // The workbench's entries come after the six of the menu as it always was.
    m_analysisMenu->addSeparator();
    addItem(u"加入候选名单"_s, [this] { addSelectedNameToShortlist(); });
    addItem(u"打开取名工作台"_s, [this] { openWorkbench(); });
}

void MainWindow::connectCommands()
{
    new ListMenuTrigger(m_nameList, m_analysisMenu, this);
    connect(m_nameList, &QListView::doubleClicked, this, &MainWindow::analyseSelectedName);
    // Enter on a name does what a double-click does. Not QListView::activated: a double-click
    // emits it as well, and some desktops emit it on a single click.
    new EnterKeyAction(m_nameList, this, [this] {
        if (m_nameList->selectionModel()->hasSelection())
            analyseSelectedName();
    });
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_surname, &QLineEdit::returnPressed, this, &MainWindow::generate);
    connect(m_count, &QLineEdit::returnPressed, this, &MainWindow::generate);
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { m_commands->saveAllNames(namesText()); });
    connect(m_aboutButton, &QPushButton::clicked, m_commands, &MainWindowCommands::showAbout);
    connect(m_tipsButton, &QPushButton::clicked, m_commands, &MainWindowCommands::showNamingTips);
    connect(m_homepageButton, &QPushButton::clicked, m_commands, &MainWindowCommands::openHomepage);
    // Anywhere in the window, before any name is generated too.
    auto *workbenchKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(workbenchKey, &QShortcut::activated, this, &MainWindow::openWorkbench);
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

void MainWindow::orderFocus()
{
    // As the eye reads the window: the inputs left to right, then what they make.
    QWidget *const chain[] = {m_surname,        m_count,     m_length,     m_gender,
                              m_generateButton, m_nameList,  m_tipsButton, m_aboutButton,
                              m_homepageButton, m_saveButton};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // A parent who starts typing types a surname, not into the list behind the welcome text.
    m_surname->setFocus();
}

void MainWindow::analyseSelectedName()
{
    m_analysis->runAnalysis(selectedNameText());
}

void MainWindow::openWorkbench()
{
    m_workbench.openWorkbench({m_surname->text(), m_gender->currentText(), m_length->currentText()});
}

void MainWindow::addSelectedNameToShortlist()
{
    const Text name = selectedNameText();
    if (!name.isEmpty())
        m_workbench.addToShortlist(toQString(name), m_names->surnameLength());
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
    const Text surname = toText(m_surname->text());
    const Text count = toText(m_count->text());
    const Text length = toText(m_length->currentText());
    if (const QString refusal = refusalOf(surname, count, length); !refusal.isEmpty()) {
        m_dialogs.showWarning(this, WindowTitles::shown(*this), refusal);
        return;
    }
    // Made before the list is emptied, so that a run that runs out of memory leaves it as it was.
    TextList names;
    Text namesText;
    try {
        names = generateNames(surname, count, length, toText(m_gender->currentText()));
        static const Text twoSpaces = Text::fromBytes("  ");
        namesText = names.joined(twoSpaces);
    } catch (const std::bad_alloc &) {
        m_dialogs.showWarning(this, WindowTitles::shown(*this),
                              u"内存不足，无法生成这么多名字。请减少数量后再试。"_s);
        return;
    }
    m_names->setNames({}, 0);
    m_namesText->hide();
    m_namesText->setContent(std::move(namesText));
    m_names->setNames(std::move(names), charactersOf(m_surname->text()));
    // Told to screen readers, which announce how many names the list now holds.
    m_nameList->setAccessibleDescription(u"共 %1 个名字"_s.arg(m_names->rowCount()));
    QAccessibleEvent announcement(m_nameList, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&announcement);
}

QString MainWindow::refusalOf(const Text &surname, const Text &count, const Text &length)
{
    // The box takes no more; a count set some other way is refused all the same.
    if (count.toInteger() > maxCount)
        return u"一次最多生成 %1 个名字，请减少数量。"_s.arg(maxCount);
    const qint64 bytes = namesBytesNeeded(surname, count, length);
    if (bytes > maxNamesBytes) {
        return u"这么多名字约需 %1 MB 内存，超过了 %2 MB 的上限，没有生成。请减少数量或缩短姓氏。"_s
            .arg(bytes / (1024 * 1024))
            .arg(maxNamesBytes / (1024 * 1024));
    }
    return {};
}
