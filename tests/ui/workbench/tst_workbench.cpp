#include "comparisonwindow.h"
#include "drawnnamesmodel.h"
#include "mainwindowfixture.h"
#include "resultwindow.h"
#include "shortlistmodel.h"
#include "workbenchwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Whether a screen reader hears `name` for the control: as its name, or, for a drop-down list
// (whose name on Linux is its current item), from the label that names it, less the label's
// keyboard mnemonic "(L)".
bool isHeardAs(QWidget *control, const QString &name)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return false;
    if (accessible->text(QAccessible::Name) == name)
        return true;
    const auto labels = accessible->relations(QAccessible::Label);
    return std::any_of(labels.begin(), labels.end(), [&name](const auto &label) {
        static const QRegularExpression mnemonic(u"\\([A-Z]\\)$"_s);
        return label.first->text(QAccessible::Name).remove(mnemonic) == name;
    });
}

// A control of the workbench found as a screen reader finds it: by its accessible name, which the
// accessibility layer must report as well.
template<typename Control> Control *byName(QWidget *window, const QString &name)
{
    const QList<Control *> controls = window->findChildren<Control *>();
    for (Control *control : controls) {
        if (control->accessibleName() != name)
            continue;
        if (!isHeardAs(control, name))
            qFatal("%s is not told to screen readers", qPrintable(name));
        return control;
    }
    qFatal("no control named %s", qPrintable(name));
}

QLabel *problemLabel(QWidget *window, const QString &objectName)
{
    return window->findChild<QLabel *>(objectName);
}

QPushButton *command(QWidget *window, const QString &caption)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        if (button->text() == caption)
            return button;
    qFatal("no button %s", qPrintable(caption));
}

QStringList column(QAbstractItemModel *model, int column, int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells.append(model->index(row, column).data(role).toString());
    return cells;
}

// The given name of a full name whose surname is one character.
QString givenOf(const QString &name)
{
    return name.mid(1);
}

// Closes each result window as soon as it shows, noting what the windows' titles were then.
class ResultWindowCloser : public QObject
{
public:
    explicit ResultWindowCloser(QWidget *mainWindow) : m_mainWindow(mainWindow)
    {
        qApp->installEventFilter(this);
    }
    ~ResultWindowCloser() override { qApp->removeEventFilter(this); }

    QStringList mainTitles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<ResultWindow *>(watched);
        if (window && event->type() == QEvent::Show) {
            QTimer::singleShot(0, window, [this, window] {
                mainTitles.append(m_mainWindow->windowTitle());
                window->close();
            });
        }
        return false;
    }

private:
    QWidget *m_mainWindow;
};

} // namespace

// The workbench driven as a parent drives it, by keyboard and mouse, finding its controls by the
// names a screen reader hears.
class WorkbenchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opens_byItsKey_beforeAnyName_leavingTheMainWindowAsItIs();
    void badConditions_areToldBesideTheirField_data();
    void badConditions_areToldBesideTheirField();
    void generate_drawsNamesThatMeetEveryCondition();
    void generate_countsALargeSpaceFromASample();
    void classics_drawFromShijingWithAGenerationCharacter();
    void classics_offersReviewedNamesUnlessAsked_data();
    void classics_offersReviewedNamesUnlessAsked();
    void shortlist_keepsRemovesAndClears();
    void shortlist_isSharedByTwoCopies();
    void mainWindow_keepsItsSelectedName();
    void typedName_isKeptWithItsSurname();
    void shortlist_sortsByEachColumn_data();
    void shortlist_sortsByEachColumn();
    void compare_showsNamesSideBySide();
    void copy_putsNamesWithTheirReadings();
    void exportAndImport_bothFormats();
    void analyse_runsTheSiteAnalysisOfAKeptName();
    void report_printsAndExportsTheChosenNames();
    void generate_keepsToTheStrokeLimit();
    void settings_startFromTheMainWindowThenAreRemembered();
    void settings_damagedGiveDefaultsAndOneSentence_data();
    void settings_damagedGiveDefaultsAndOneSentence();
    void shortlist_typingStartsTheNote_homeSelectsTheFirstAlone();
    void shortlist_longNoteStopsAtTheLimitAndSaysSo_data();
    void shortlist_longNoteStopsAtTheLimitAndSaysSo();
    void import_runsBesideTheWindowAndCanBeCancelled();

private:
    WorkbenchWindow *openWorkbench();
    void generate(WorkbenchWindow *workbench);
    void keepTyped(WorkbenchWindow *workbench, const QStringList &names);

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void WorkbenchTest::init()
{
    m_fixture = std::make_unique<MainWindowFixture>();
}

void WorkbenchTest::cleanup()
{
    m_fixture.reset();
}

WorkbenchWindow *WorkbenchTest::openWorkbench()
{
    // The key works where the main window is the active one.
    m_fixture->window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_fixture->window.get()))
        return nullptr;
    QTest::keyClick(m_fixture->window.get(), Qt::Key_B, Qt::ControlModifier);
    WorkbenchWindow *workbench = m_fixture->workbench.window();
    if (workbench && !QTest::qWaitForWindowExposed(workbench))
        return nullptr;
    return workbench;
}

// Asks for names with Enter in the surname box, as a parent would after typing it, and waits for
// the search.
void WorkbenchTest::generate(WorkbenchWindow *workbench)
{
    auto *count = workbench->findChild<QLabel *>(u"count"_s);
    count->clear();
    QTest::keyClick(byName<QLineEdit>(workbench, u"姓氏"_s), Qt::Key_Return);
    QTRY_VERIFY2(!count->text().isEmpty() && !count->text().startsWith(u"正在"_s),
                 qPrintable(count->text()));
}

void WorkbenchTest::keepTyped(WorkbenchWindow *workbench, const QStringList &names)
{
    for (const QString &name : names) {
        m_fixture->dialogs.textAnswers.append(name);
        command(workbench, u"添加…"_s)->click();
    }
}

void WorkbenchTest::opens_byItsKey_beforeAnyName_leavingTheMainWindowAsItIs()
{
    MainWindow *main = m_fixture->window.get();
    m_fixture->surnameBox()->setText(u"欧阳"_s);
    WorkbenchWindow *workbench = openWorkbench();
    QVERIFY(workbench);
    QCOMPARE(workbench->windowTitle(), u"QuenloNamrix - 取名工作台"_s);
    QVERIFY(workbench->isWindow());
    // It closes with the main window, and does not keep the program running after it: Qt ends
    // the program when no window is left open but those that belong to another.
    QCOMPARE(workbench->parentWidget(), main);
    QCOMPARE(workbench->windowHandle()->transientParent(), main->windowHandle());
    QCOMPARE(byName<QLineEdit>(workbench, u"姓氏"_s)->text(), u"欧阳"_s);
    QCOMPARE(QApplication::focusWidget(), byName<QLineEdit>(workbench, u"姓氏"_s));

    // The main window is as it was: title, welcome text, empty list, nothing written.
    QCOMPARE(main->windowTitle(), u"QuenloNamrix"_s);
    QVERIFY(m_fixture->control<QWidget>(u"编辑框2"_s)->isVisible());
    QCOMPARE(m_fixture->list()->model()->rowCount(), 0);
    QCOMPARE(m_fixture->surnameBox()->text(), u"欧阳"_s);
    QVERIFY(!QFile::exists(m_fixture->dataFolder.filePath(u"shortlist.json"_s)));

    // The menu's entry opens the same window again.
    workbench->hide();
    m_fixture->menuItem(u"打开取名工作台"_s)->trigger();
    QCOMPARE(m_fixture->workbench.window(), workbench);
    QVERIFY(workbench->isVisible());
}

void WorkbenchTest::badConditions_areToldBesideTheirField_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("generation");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<bool>("classicsWithoutBooks");
    QTest::addColumn<bool>("unread"); // 也列出未经审阅的组合
    QTest::addColumn<QString>("problemLabel");
    QTest::addColumn<QString>("problem");

    QTest::newRow("latin surname")
        << u"Chen"_s << 2 << QString() << QString() << false << false << u"surnameProblem"_s
        << u"姓氏只能由汉字组成，不能含有字母、数字或符号。"_s;
    QTest::newRow("no surname") << QString() << 2 << QString() << QString() << false << false
                                << u"surnameProblem"_s << u"请填写姓氏。"_s;
    QTest::newRow("generation not Han") << u"陈"_s << 2 << u"a"_s << QString() << false
                                        << false << u"generationProblem"_s << u"字辈请填一个汉字。"_s;
    QTest::newRow("exclusions not Han")
        << u"陈"_s << 2 << QString() << u"伟x"_s << false << false << u"excludedProblem"_s
        << u"排除用字只能填汉字，字与字之间可以用空格或顿号隔开。"_s;
    QTest::newRow("classics without a book") << u"陈"_s << 2 << QString() << QString() << true
                                             << false << u"sourceProblem"_s << u"请至少勾选一部典籍。"_s;
    QTest::newRow("no reviewed name") << u"杨"_s << 1 << u"伟"_s << QString() << false << false
                                      << u"wholeProblem"_s
                                      << u"经过审阅的名字里没有这样的，请换一个字辈、少排除一些字，"
                                         u"或勾选“也列出未经审阅的组合”。"_s;
    QTest::newRow("no name meets them")
        << u"杨"_s << 1 << u"伟"_s << QString() << false << true << u"wholeProblem"_s
        << u"没有名字能同时满足这些条件，请放宽一些（例如少排除几个字，或少选几项“避开”）。"_s;
}

void WorkbenchTest::badConditions_areToldBesideTheirField()
{
    QFETCH(QString, surname);
    QFETCH(int, length);
    QFETCH(QString, generation);
    QFETCH(QString, excluded);
    QFETCH(bool, classicsWithoutBooks);
    QFETCH(bool, unread);
    QFETCH(QString, problemLabel);
    QFETCH(QString, problem);

    WorkbenchWindow *workbench = openWorkbench();
    byName<QLineEdit>(workbench, u"姓氏"_s)->setText(surname);
    byName<QComboBox>(workbench, u"名字字数"_s)->setCurrentText(QString::number(length));
    byName<QLineEdit>(workbench, u"字辈"_s)->setText(generation);
    byName<QLineEdit>(workbench, u"排除用字"_s)->setText(excluded);
    byName<QCheckBox>(workbench, u"避开谐音"_s)->setChecked(true); // 杨伟 sounds like 阳痿
    byName<QCheckBox>(workbench, u"也列出未经审阅的组合"_s)->setChecked(unread);
    if (classicsWithoutBooks) {
        byName<QRadioButton>(workbench, u"来源：诗文典籍"_s)->setChecked(true);
        for (const QString &book : {u"诗经"_s, u"楚辞"_s, u"唐诗三百首"_s, u"宋词三百首"_s})
            byName<QCheckBox>(workbench, book)->setChecked(false);
    }
    generate(workbench);

    QLabel *label = ::problemLabel(workbench, problemLabel);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), problem);
    // Never an empty table without a word: the others are clear, and the table is empty.
    for (const QString &other : {u"sourceProblem"_s, u"surnameProblem"_s, u"generationProblem"_s,
                                 u"excludedProblem"_s, u"wholeProblem"_s}) {
        if (other != problemLabel)
            QVERIFY2(!::problemLabel(workbench, other)->isVisible(), qPrintable(other));
    }
    QCOMPARE(byName<QTableView>(workbench, u"生成结果"_s)->model()->rowCount(), 0);

    // Fixing the field clears its word.
    byName<QLineEdit>(workbench, u"姓氏"_s)->setText(u"陈"_s);
    byName<QLineEdit>(workbench, u"字辈"_s)->clear();
    byName<QLineEdit>(workbench, u"排除用字"_s)->clear();
    byName<QRadioButton>(workbench, u"来源：字库"_s)->setChecked(true);
    generate(workbench);
    QVERIFY(!label->isVisible());
    QVERIFY(byName<QTableView>(workbench, u"生成结果"_s)->model()->rowCount() > 0);
}

void WorkbenchTest::generate_drawsNamesThatMeetEveryCondition()
{
    WorkbenchWindow *workbench = openWorkbench();
    byName<QLineEdit>(workbench, u"姓氏"_s)->setText(u"王"_s);
    byName<QComboBox>(workbench, u"性别"_s)->setCurrentText(u"女"_s);
    byName<QComboBox>(workbench, u"名字字数"_s)->setCurrentText(u"3"_s);
    byName<QLineEdit>(workbench, u"字辈"_s)->setText(u"思"_s);
    byName<QComboBox>(workbench, u"字辈位置"_s)->setCurrentIndex(1);
    byName<QLineEdit>(workbench, u"排除用字"_s)->setText(u"美 丽"_s);
    for (const QString &name : {u"避开谐音"_s, u"避开近音"_s, u"避开五格凶数"_s, u"避开三字同调"_s,
                                u"避开叠字"_s, u"只用规范汉字"_s, u"也列出未经审阅的组合"_s})
        byName<QCheckBox>(workbench, name)->setChecked(true);
    byName<QSpinBox>(workbench, u"生成数量"_s)->setValue(40);
    generate(workbench);

    const QRegularExpression countText(u"^符合条件的名字共 (\\d+) 个，这里随机列出 40 个。$"_s);
    const QRegularExpressionMatch count =
        countText.match(workbench->findChild<QLabel *>(u"count"_s)->text());
    QVERIFY2(count.hasMatch(), qPrintable(workbench->findChild<QLabel *>(u"count"_s)->text()));
    QVERIFY(count.captured(1).toInt() > 40);

    QAbstractItemModel *results = byName<QTableView>(workbench, u"生成结果"_s)->model();
    QCOMPARE(results->rowCount(), 40);
    const QStringList names = column(results, 1);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 40);
    for (int row = 0; row < results->rowCount(); ++row) {
        const QString name = names[row];
        QCOMPARE(name.size(), 4);
        QVERIFY(name.startsWith(u"王"_s));
        QCOMPARE(name[2], u'思');
        QVERIFY(!name.contains(u'美') && !name.contains(u'丽'));
        // No teasing sound of either tier, and 总格 never 凶.
        QCOMPARE(results->index(row, DrawnNamesModel::Hints).data().toString(), QString());
        QVERIFY(!results->index(row, DrawnNamesModel::TotalGrid).data().toString().contains(u"凶"_s));
        // The row tells the whole insight, to the eye and to a screen reader.
        const QString details =
            results->index(row, 1).data(Qt::AccessibleDescriptionRole).toString();
        QVERIFY(details.startsWith(name + u'\n'));
        QVERIFY(details.contains(u"总格"_s) && details.contains(u"三才"_s));
        QCOMPARE(results->index(row, 1).data(Qt::ToolTipRole).toString(), details);
    }
}

void WorkbenchTest::generate_countsALargeSpaceFromASample()
{
    // Three free characters of both pools: some 27 million candidates, counted from a sample.
    WorkbenchWindow *workbench = openWorkbench();
    byName<QComboBox>(workbench, u"性别"_s)->setCurrentText(u"不限"_s);
    byName<QComboBox>(workbench, u"名字字数"_s)->setCurrentText(u"3"_s);
    byName<QCheckBox>(workbench, u"避开谐音"_s)->setChecked(true);
    // Three-character names are all unread: only with the switch.
    generate(workbench);
    QCOMPARE(workbench->findChild<QLabel *>(u"wholeProblem"_s)->text(),
             u"三个字的名字没有经过审阅的，要列出请勾选“也列出未经审阅的组合”。"_s);
    byName<QCheckBox>(workbench, u"也列出未经审阅的组合"_s)->setChecked(true);
    generate(workbench);
    const QString text = workbench->findChild<QLabel *>(u"count"_s)->text();
    const QRegularExpressionMatch count =
        QRegularExpression(u"^符合条件的名字共约 (\\d+) 个，这里随机列出 30 个。$"_s).match(text);
    QVERIFY2(count.hasMatch(), qPrintable(text));
    // Rounded to what a sample can tell: three digits, then zeros.
    QVERIFY2(count.captured(1).size() > 3 &&
                 count.captured(1).mid(3).count(u'0') == count.captured(1).size() - 3,
             qPrintable(text));
    QCOMPARE(byName<QTableView>(workbench, u"生成结果"_s)->model()->rowCount(), 30);
}

void WorkbenchTest::classics_offersReviewedNamesUnlessAsked_data()
{
    QTest::addColumn<bool>("unread");
    QTest::newRow("reviewed names only") << false;
    QTest::newRow("unread names too") << true;
}

// Asked for more names than the collection holds, the workbench lists the reviewed ones, each
// with its 寓意, and says how to see more; with the switch on, the names nobody has read come
// too, each with its mark, in the table and in the CSV.
void WorkbenchTest::classics_offersReviewedNamesUnlessAsked()
{
    QFETCH(bool, unread);
    WorkbenchWindow *workbench = openWorkbench();
    byName<QRadioButton>(workbench, u"来源：诗文典籍"_s)->setChecked(true);
    byName<QComboBox>(workbench, u"性别"_s)->setCurrentText(u"女"_s);
    byName<QCheckBox>(workbench, u"也列出未经审阅的组合"_s)->setChecked(unread);
    byName<QSpinBox>(workbench, u"生成数量"_s)->setValue(1000);
    generate(workbench);

    const QString count = workbench->findChild<QLabel *>(u"count"_s)->text();
    QCOMPARE(count.contains(u"勾选“也列出未经审阅的组合”"_s), !unread);
    QAbstractItemModel *results = byName<QTableView>(workbench, u"生成结果"_s)->model();
    QVERIFY(results->rowCount() > 50);
    int marked = 0;
    for (int row = 0; row < results->rowCount(); ++row) {
        const QString meaning = results->index(row, DrawnNamesModel::Meaning).data().toString();
        QVERIFY(!meaning.isEmpty());
        if (meaning == u"未审阅"_s)
            ++marked;
        else
            QVERIFY(meaning.size() <= 20);
    }
    QCOMPARE(marked > 0, unread);

    // Kept and exported, every name carries its 寓意 or its mark.
    auto *view = byName<QTableView>(workbench, u"生成结果"_s);
    view->selectAll();
    command(workbench, u"加入候选名单"_s)->click();
    QTRY_COMPARE(byName<QTableView>(workbench, u"候选名单"_s)->model()->rowCount(),
                 results->rowCount());
    const QString path = m_fixture->dataFolder.filePath(u"names.csv"_s);
    m_fixture->dialogs.saveAnswers.append(path);
    command(workbench, u"导出…"_s)->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), results->rowCount() + 1);
    for (const QString &line : lines.sliced(1)) {
        const QString meaning = line.section(u',', 2, 2);
        QVERIFY2(!meaning.isEmpty(), qPrintable(line));
    }
    QCOMPARE(lines.join(u'\n').contains(u",未审阅,"_s), unread);
}

void WorkbenchTest::classics_drawFromShijingWithAGenerationCharacter()
{
    WorkbenchWindow *workbench = openWorkbench();
    byName<QRadioButton>(workbench, u"来源：诗文典籍"_s)->setChecked(true);
    byName<QCheckBox>(workbench, u"诗经"_s)->setChecked(true);
    byName<QCheckBox>(workbench, u"楚辞"_s)->setChecked(false);
    byName<QComboBox>(workbench, u"性别"_s)->setCurrentText(u"不限"_s);
    byName<QLineEdit>(workbench, u"字辈"_s)->setText(u"子"_s);
    byName<QCheckBox>(workbench, u"避开谐音"_s)->setChecked(true);
    // A 字辈 leaves few reviewed names: the names nobody has read are asked for too.
    byName<QCheckBox>(workbench, u"也列出未经审阅的组合"_s)->setChecked(true);
    generate(workbench);

    auto *view = byName<QTableView>(workbench, u"生成结果"_s);
    QAbstractItemModel *results = view->model();
    QVERIFY(results->rowCount() > 0);
    QVERIFY(!view->isColumnHidden(DrawnNamesModel::Source));
    int unread = 0;
    for (int row = 0; row < results->rowCount(); ++row) {
        const QString name = results->index(row, 1).data().toString();
        QCOMPARE(givenOf(name).front(), u'子');
        // Every row has its 寓意 or its mark, in the table and in the tooltip.
        const QString meaning = results->index(row, DrawnNamesModel::Meaning).data().toString();
        QVERIFY2(!meaning.isEmpty(), qPrintable(name));
        const QString tooltip = results->index(row, 1).data(Qt::ToolTipRole).toString();
        if (meaning == u"未审阅"_s) {
            ++unread;
            QVERIFY2(tooltip.contains(u"\n未审阅："_s), qPrintable(tooltip));
        } else {
            QVERIFY2(tooltip.contains(u"\n寓意 "_s + meaning), qPrintable(tooltip));
        }
        QVERIFY2(results->index(row, DrawnNamesModel::Source).data().toString().startsWith(u"《诗经·"_s),
                 qPrintable(name));
        // The tooltip carries the line, the name's characters marked in it.
        const QString details = results->index(row, 1).data(Qt::ToolTipRole).toString();
        QVERIFY2(details.contains(u"\n出处 《诗经·"_s), qPrintable(details));
        for (const QChar character : givenOf(name))
            QVERIFY2(details.contains(u"〔"_s + character + u"〕"_s), qPrintable(details));
    }
    QVERIFY(unread > 0);

    // Kept, the name keeps its source.
    view->setFocus();
    view->selectRow(0);
    QTest::keyClick(view, Qt::Key_Space);
    QAbstractItemModel *shortlist = byName<QTableView>(workbench, u"候选名单"_s)->model();
    QTRY_COMPARE(shortlist->rowCount(), 1);
    QVERIFY(shortlist->index(0, ShortlistModel::Source).data().toString().startsWith(u"《诗经·"_s));
    QCOMPARE(shortlist->index(0, ShortlistModel::Meaning).data().toString(),
             results->index(0, DrawnNamesModel::Meaning).data().toString());
}

void WorkbenchTest::shortlist_keepsRemovesAndClears()
{
    WorkbenchWindow *workbench = openWorkbench();
    generate(workbench);
    auto *results = byName<QTableView>(workbench, u"生成结果"_s);
    auto *shortlistView = byName<QTableView>(workbench, u"候选名单"_s);
    QAbstractItemModel *shortlist = shortlistView->model();

    // Space keeps the selected name; its star fills.
    results->setFocus();
    results->selectRow(0);
    QTest::keyClick(results, Qt::Key_Space);
    QCOMPARE(shortlist->rowCount(), 1);
    QCOMPARE(results->model()->index(0, 0).data().toString(), u"★"_s);
    // A click on a star keeps that name; a click on a filled one lets it go.
    const QModelIndex star = results->model()->index(1, 0);
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(star).center());
    QCOMPARE(shortlist->rowCount(), 2);
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(star).center());
    QCOMPARE(shortlist->rowCount(), 1);
    // The button keeps every selected name.
    results->selectionModel()->select(
        QItemSelection(results->model()->index(2, 0), results->model()->index(4, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    command(workbench, u"加入候选名单"_s)->click();
    QCOMPARE(shortlist->rowCount(), 4);
    const QString file = m_fixture->dataFolder.filePath(u"shortlist.json"_s);
    QVERIFY(QFile::exists(file));

    // Delete removes the selected ones.
    shortlistView->setFocus();
    shortlistView->selectRow(0);
    QTest::keyClick(shortlistView, Qt::Key_Delete);
    QCOMPARE(shortlist->rowCount(), 3);

    // A note typed into 备注 is kept.
    QVERIFY(shortlist->setData(shortlist->index(0, ShortlistModel::Note), u"外婆喜欢"_s, Qt::EditRole));
    QCOMPARE(shortlist->index(0, ShortlistModel::Note).data().toString(), u"外婆喜欢"_s);

    // Clearing asks first; no leaves the list.
    command(workbench, u"清空…"_s)->click();
    QCOMPARE(m_fixture->dialogs.questions.size(), 1);
    QCOMPARE(m_fixture->dialogs.questions.front().prompt,
             u"确定要清空候选名单里的全部 3 个名字吗？清空后无法恢复。"_s);
    QCOMPARE(shortlist->rowCount(), 3);
    m_fixture->dialogs.confirmations.append(true);
    command(workbench, u"清空…"_s)->click();
    QCOMPARE(shortlist->rowCount(), 0);
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void WorkbenchTest::shortlist_isSharedByTwoCopies()
{
    // A second copy of the program on the same shortlist file.
    const QString file = m_fixture->dataFolder.filePath(u"shortlist.json"_s);
    MainWindowFixture other(MainWindowFixture::unreachableSite(), file);
    WorkbenchWindow *first = openWorkbench();
    keepTyped(first, {u"陈思彤"_s, u"陈嘉怡"_s});

    other.window->openWorkbench();
    WorkbenchWindow *second = other.workbench.window();
    QAbstractItemModel *secondList = byName<QTableView>(second, u"候选名单"_s)->model();
    QCOMPARE(column(secondList, 0), QStringList({u"陈思彤"_s, u"陈嘉怡"_s}));

    // What one adds or removes, the other shows, and both changes stay.
    other.dialogs.textAnswers.append(u"陈可馨"_s);
    command(second, u"添加…"_s)->click();
    keepTyped(first, {u"陈雨桐"_s});
    QAbstractItemModel *firstList = byName<QTableView>(first, u"候选名单"_s)->model();
    QTRY_COMPARE(firstList->rowCount(), 4);
    QTRY_COMPARE(secondList->rowCount(), 4);
    byName<QTableView>(second, u"候选名单"_s)->selectRow(0);
    command(second, u"删除"_s)->click();
    QTRY_COMPARE(column(firstList, 0), QStringList({u"陈嘉怡"_s, u"陈可馨"_s, u"陈雨桐"_s}));

    // A name kept anew with another surname is described anew: 尉迟恭 with the surname 尉.
    keepTyped(first, {u"尉迟恭"_s});
    QTRY_COMPARE(column(secondList, 1).constLast(), u"yù chí gōng"_s);
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QByteArray bytes = kept.readAll();
    kept.close();
    const QByteArray compound = u"\"尉迟恭\", \"surnameLength\": 2"_s.toUtf8();
    QVERIFY(bytes.contains(compound));
    bytes.replace(compound, u"\"尉迟恭\", \"surnameLength\": 1"_s.toUtf8());
    QSaveFile rewritten(file);
    QVERIFY(rewritten.open(QIODevice::WriteOnly));
    rewritten.write(bytes);
    QVERIFY(rewritten.commit());
    QTRY_COMPARE(column(firstList, 1).constLast(), u"wèi chí gōng"_s);
    QTRY_COMPARE(column(secondList, 1).constLast(), u"wèi chí gōng"_s);
}

void WorkbenchTest::mainWindow_keepsItsSelectedName()
{
    m_fixture->generate(u"4"_s);
    m_fixture->leftClickRow(2);
    const QString name = m_fixture->row(2);
    // Kept while the workbench is closed: it shows there when it opens.
    m_fixture->menuItem(u"加入候选名单"_s)->trigger();
    QVERIFY(m_fixture->workbench.window() == nullptr);
    QCOMPARE(QToolTip::text(), u"「%1」已加入候选名单（Ctrl+B 打开取名工作台查看）"_s.arg(name));
    WorkbenchWindow *workbench = openWorkbench();
    QAbstractItemModel *shortlist = byName<QTableView>(workbench, u"候选名单"_s)->model();
    QCOMPARE(column(shortlist, 0), QStringList{name});
    // Kept again while it is open: no second row.
    m_fixture->menuItem(u"加入候选名单"_s)->trigger();
    QCOMPARE(shortlist->rowCount(), 1);

    // Closed again, the main window says where the name went, as before it was ever opened.
    workbench->close();
    QToolTip::hideText();
    m_fixture->leftClickRow(3);
    m_fixture->menuItem(u"加入候选名单"_s)->trigger();
    QCOMPARE(shortlist->rowCount(), 2);
    QCOMPARE(QToolTip::text(),
             u"「%1」已加入候选名单（Ctrl+B 打开取名工作台查看）"_s.arg(m_fixture->row(3)));
}

void WorkbenchTest::typedName_isKeptWithItsSurname()
{
    WorkbenchWindow *workbench = openWorkbench();
    // What an input method leaves around it is no part of the name.
    keepTyped(workbench, {u"欧阳明月。"_s, u" 单 雨桐 "_s});
    QAbstractItemModel *shortlist = byName<QTableView>(workbench, u"候选名单"_s)->model();
    QCOMPARE(column(shortlist, 0), QStringList({u"欧阳明月"_s, u"单雨桐"_s}));
    QCOMPARE(column(shortlist, 1), QStringList({u"ōu yáng míng yuè"_s, u"shàn yǔ tóng"_s}));

    // What is no name is refused with a word, and nothing is kept.
    keepTyped(workbench, {u"Anna"_s, u"陈"_s, u"欧阳·明月"_s});
    QCOMPARE(shortlist->rowCount(), 2);
    QCOMPARE(m_fixture->dialogs.messages.size(), 3);
    QCOMPARE(m_fixture->dialogs.messages[0].text,
             u"姓名只能由汉字组成，“Anna”没有加入候选名单。"_s);
    QCOMPARE(m_fixture->dialogs.messages[1].text, u"请输入两到六个字的完整姓名（姓和名连写）。"_s);
    QCOMPARE(m_fixture->dialogs.messages[2].text,
             u"姓名只能由汉字组成，“欧阳·明月”没有加入候选名单。"_s);
}

void WorkbenchTest::shortlist_sortsByEachColumn_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("order");
    // Added in the order 王一, 陈思彤, 欧阳明月, 王石.
    QTest::newRow("姓名, as pinyin")
        << int(ShortlistModel::Name)
        << QStringList{u"陈思彤"_s, u"欧阳明月"_s, u"王石"_s, u"王一"_s};
    QTest::newRow("拼音, ō with o")
        << int(ShortlistModel::Reading)
        << QStringList{u"陈思彤"_s, u"欧阳明月"_s, u"王石"_s, u"王一"_s};
    // 总格 5 吉, 32 吉, 44 凶 and 9 凶: 吉 first, then by number; as text, "5" would come last.
    QTest::newRow("总格, 吉 before 凶")
        << int(ShortlistModel::TotalGrid)
        << QStringList{u"王一"_s, u"陈思彤"_s, u"王石"_s, u"欧阳明月"_s};
    QTest::newRow("加入时间") << int(ShortlistModel::Added)
                              << QStringList{u"王一"_s, u"陈思彤"_s, u"欧阳明月"_s, u"王石"_s};
}

void WorkbenchTest::shortlist_sortsByEachColumn()
{
    QFETCH(int, section);
    QFETCH(QStringList, order);
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"王一"_s, u"陈思彤"_s, u"欧阳明月"_s, u"王石"_s});
    auto *view = byName<QTableView>(workbench, u"候选名单"_s);
    QCOMPARE(view->model()->index(3, ShortlistModel::TotalGrid).data().toString(), u"9（凶）"_s);
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(view->horizontalHeader()->sectionViewportPosition(section) + 5,
                             view->horizontalHeader()->height() / 2));
    QCOMPARE(column(view->model(), 0), order);
}

void WorkbenchTest::compare_showsNamesSideBySide()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s, u"于谦"_s, u"杨伟"_s});
    auto *shortlistView = byName<QTableView>(workbench, u"候选名单"_s);

    // One name is no comparison.
    shortlistView->selectRow(0);
    command(workbench, u"对比"_s)->click();
    QCOMPARE(m_fixture->dialogs.messages.size(), 1);
    QVERIFY(!workbench->findChild<ComparisonWindow *>());

    shortlistView->selectAll();
    command(workbench, u"对比"_s)->click();
    auto *comparison = workbench->findChild<ComparisonWindow *>();
    QVERIFY(comparison);
    QVERIFY(QTest::qWaitForWindowExposed(comparison));
    auto *table = comparison->findChild<QTableWidget *>();
    QCOMPARE(table->columnCount(), 3);
    QStringList headers;
    QStringList rows;
    for (int i = 0; i < table->columnCount(); ++i)
        headers.append(table->horizontalHeaderItem(i)->text());
    for (int i = 0; i < table->rowCount(); ++i)
        rows.append(table->verticalHeaderItem(i)->text());
    QCOMPARE(headers, QStringList({u"陈思彤"_s, u"于谦"_s, u"杨伟"_s}));
    const auto cell = [&](const QString &row, int name) {
        return table->item(int(rows.indexOf(row)), name)->text();
    };
    QCOMPARE(cell(u"读音"_s, 1), u"yú qiān"_s);
    // 于 counts 3 strokes as a surname: 于谦's 总格 is 20.
    QVERIFY(cell(u"总格"_s, 1).startsWith(u"20（"_s));
    QVERIFY(cell(u"康熙笔画（用于五格）"_s, 0).contains(u"陈 16"_s));
    // As a child writes them: 思 9, 彤 7.
    QCOMPARE(cell(u"笔画"_s, 0), u"思 9，彤 7（共 16 画）"_s);
    QVERIFY(cell(u"字义"_s, 0).contains(u"思："_s));
    QVERIFY(cell(u"提示"_s, 2).contains(u"阳痿"_s));
    QCOMPARE(cell(u"提示"_s, 0), u"无"_s);
    QCOMPARE(cell(u"三才"_s, 0).size(), 3);
    // 五格 goes with the word on what it is worth.
    QCOMPARE(comparison->findChild<QLabel *>(u"fiveGridsCaveat"_s)->text(),
             u"五格数理是民间说法，各家算法不一，仅供参考"_s);

    // Saved as a picture for the family's phones: as wide as a phone's screen, taller than wide.
    const QString picture = m_fixture->dataFolder.filePath(u"对比.png"_s);
    m_fixture->dialogs.saveAnswers.append(picture);
    comparison->findChild<QPushButton *>(u"savePicture"_s)->click();
    QImage saved;
    QVERIFY(saved.load(picture, "PNG"));
    QCOMPARE(saved.width(), ComparisonWindow::pictureWidth);
    QVERIFY(saved.height() > saved.width());
    // Not a blank page: the table's text is drawn on it.
    QSet<QRgb> colours;
    for (int y = 0; y < saved.height(); y += 3)
        for (int x = 0; x < saved.width(); x += 3)
            colours.insert(saved.pixel(x, y));
    QVERIFY(colours.size() > 10);
    // A place that cannot be written is said in one sentence, and nothing is left there.
    const QString nowhere = m_fixture->dataFolder.filePath(u"no/such/folder/对比.png"_s);
    m_fixture->dialogs.saveAnswers.append(nowhere);
    const qsizetype messages = m_fixture->dialogs.messages.size();
    comparison->findChild<QPushButton *>(u"savePicture"_s)->click();
    QCOMPARE(m_fixture->dialogs.messages.size(), messages + 1);
    QVERIFY(!QFile::exists(nowhere));
}

void WorkbenchTest::copy_putsNamesWithTheirReadings()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s, u"欧阳明月"_s});
    byName<QTableView>(workbench, u"候选名单"_s)->selectAll();
    command(workbench, u"复制"_s)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"陈思彤 chén sī tóng\n欧阳明月 ōu yáng míng yuè"_s);
}

void WorkbenchTest::exportAndImport_bothFormats()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s, u"欧阳明月"_s});
    QAbstractItemModel *shortlist = byName<QTableView>(workbench, u"候选名单"_s)->model();
    QVERIFY(shortlist->setData(shortlist->index(0, ShortlistModel::Note), u"第一个, \"最爱\""_s, Qt::EditRole));

    const QString csv = m_fixture->dataFolder.filePath(u"候选.csv"_s);
    const QString text = m_fixture->dataFolder.filePath(u"候选.txt"_s);
    m_fixture->dialogs.saveAnswers = {csv, text};
    command(workbench, u"导出…"_s)->click();
    command(workbench, u"导出…"_s)->click();
    QCOMPARE(m_fixture->dialogs.saveRequests.front().filter,
             u"CSV 表格文件(*.csv);;名字文本文件(*.txt *.TXT)"_s);

    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray csvBytes = csvFile.readAll();
    QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF"));
    const QString csvText = QString::fromUtf8(csvBytes.mid(3));
    QVERIFY(csvText.startsWith(u"姓名,拼音,寓意,字义,笔画,康熙笔画,天格,人格,地格,外格,总格,三才,提示,"
                               u"备注,加入时间,出处,原句\r\n"_s));
    QVERIFY(csvText.contains(u"陈思彤,chén sī tóng,"_s));
    QVERIFY(csvText.contains(u"\"第一个, \"\"最爱\"\"\""_s));

    QFile textFile(text);
    QVERIFY(textFile.open(QIODevice::ReadOnly));
    QCOMPARE(textFile.readAll(), toGb18030(u"陈思彤  欧阳明月  "_s));

    // Read back into an empty list, each format gives the names again; the table its note too.
    for (const QString &path : {csv, text}) {
        m_fixture->dialogs.confirmations.append(true);
        command(workbench, u"清空…"_s)->click();
        QCOMPARE(shortlist->rowCount(), 0);
        m_fixture->dialogs.openAnswers.append(path);
        command(workbench, u"导入…"_s)->click();
        QTRY_COMPARE(column(shortlist, 0), QStringList({u"陈思彤"_s, u"欧阳明月"_s}));
        QCOMPARE(m_fixture->dialogs.messages.last().text, u"读入了 2 个名字。"_s);
    }
    m_fixture->dialogs.confirmations.append(true);
    command(workbench, u"清空…"_s)->click();
    m_fixture->dialogs.openAnswers.append(csv);
    command(workbench, u"导入…"_s)->click();
    QTRY_COMPARE(shortlist->rowCount(), 2);
    QCOMPARE(shortlist->index(0, ShortlistModel::Note).data(Qt::EditRole).toString(), u"第一个, \"最爱\""_s);

    // A file that is no list of names is refused, and the list stays as it was.
    const QString binary = m_fixture->dataFolder.filePath(u"图片.txt"_s);
    QFile binaryFile(binary);
    QVERIFY(binaryFile.open(QIODevice::WriteOnly));
    binaryFile.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    binaryFile.close();
    const qsizetype messages = m_fixture->dialogs.messages.size();
    m_fixture->dialogs.openAnswers.append(binary);
    command(workbench, u"导入…"_s)->click();
    QTRY_COMPARE(m_fixture->dialogs.messages.size(), messages + 1);
    QVERIFY(m_fixture->dialogs.messages.last().warning);
    QCOMPARE(shortlist->rowCount(), 2);
}

void WorkbenchTest::analyse_runsTheSiteAnalysisOfAKeptName()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s, u"陈嘉怡"_s});
    auto *shortlistView = byName<QTableView>(workbench, u"候选名单"_s);
    shortlistView->selectRow(0);
    command(workbench, u"分析"_s)->click();
    // The main window's analysis run, its result beside the workbench: nothing waits for it.
    ResultWindow *result = nullptr;
    QTRY_VERIFY((result = m_fixture->window->findChild<ResultWindow *>()) && result->isVisible());
    QCOMPARE(result->windowTitle(), u"QuenloNamrix - 分析结果 - [陈思彤]"_s);
    QVERIFY(!result->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(m_fixture->window->windowTitle(), u"QuenloNamrix"_s);
    QCOMPARE(workbench->windowTitle(), u"QuenloNamrix - 取名工作台"_s);
    // The workbench goes on while the result shows: another name, another window.
    shortlistView->selectionModel()->select(shortlistView->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    command(workbench, u"分析"_s)->click();
    QTRY_COMPARE(m_fixture->window->findChildren<ResultWindow *>().size(), 2);
    for (ResultWindow *window : m_fixture->window->findChildren<ResultWindow *>())
        window->close();
    QTRY_VERIFY(m_fixture->window->findChildren<ResultWindow *>().isEmpty());
}

// 名字笔画不超过: every name drawn is written in that many strokes or fewer, as its column says.
void WorkbenchTest::generate_keepsToTheStrokeLimit()
{
    WorkbenchWindow *workbench = openWorkbench();
    byName<QComboBox>(workbench, u"性别"_s)->setCurrentText(u"女"_s);
    byName<QSpinBox>(workbench, u"名字笔画不超过"_s)->setValue(14);
    generate(workbench);
    QAbstractItemModel *results = byName<QTableView>(workbench, u"生成结果"_s)->model();
    QVERIFY(results->rowCount() > 0);
    for (int row = 0; row < results->rowCount(); ++row) {
        const int strokes = results->index(row, DrawnNamesModel::Strokes).data().toInt();
        QVERIFY2(strokes > 0 && strokes <= 14,
                 qPrintable(results->index(row, DrawnNamesModel::Name).data().toString()));
    }
}

// The report takes the selected names, or all of them; printing goes through the print dialog,
// and nothing is written before the parent chooses where.
void WorkbenchTest::report_printsAndExportsTheChosenNames()
{
    WorkbenchWindow *workbench = openWorkbench();
    // Nothing kept: one sentence, no dialog.
    command(workbench, u"打印…"_s)->click();
    QCOMPARE(m_fixture->dialogs.printRequests, 0);
    QCOMPARE(m_fixture->dialogs.messages.size(), 1);

    keepTyped(workbench, {u"陈思彤"_s, u"陈淑慎"_s, u"陈嘉怡"_s});
    auto *view = byName<QTableView>(workbench, u"候选名单"_s);
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
    // Cancelled: nothing printed, nothing said.
    command(workbench, u"打印…"_s)->click();
    QCOMPARE(m_fixture->dialogs.printRequests, 1);
    const QString printed = m_fixture->dataFolder.filePath(u"printed.pdf"_s);
    m_fixture->dialogs.printAnswers = {std::nullopt, printed};
    command(workbench, u"打印…"_s)->click();
    QVERIFY(!QFile::exists(printed));
    command(workbench, u"打印…"_s)->click();
    QFile paper(printed);
    QVERIFY(paper.open(QIODevice::ReadOnly));
    QVERIFY(paper.read(5) == "%PDF-");

    // 导出 PDF… with no name selected: all three, at the place chosen.
    view->clearSelection();
    const QString pdf = m_fixture->dataFolder.filePath(u"起名报告.pdf"_s);
    command(workbench, u"导出 PDF…"_s)->click(); // cancelled: nothing written
    QVERIFY(!QFile::exists(pdf));
    m_fixture->dialogs.saveAnswers.append(pdf);
    command(workbench, u"导出 PDF…"_s)->click();
    QCOMPARE(m_fixture->dialogs.saveRequests.last().defaultSuffix, u"pdf"_s);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(m_fixture->dialogs.messages.size(), 1);
}

// The first time, the workbench takes 贵姓, 性别 and 长度 from the main window, with the switches
// most families want on; what the parent then sets is there again in the next run.
void WorkbenchTest::settings_startFromTheMainWindowThenAreRemembered()
{
    m_fixture->surnameBox()->setText(u"欧阳"_s);
    m_fixture->genderBox()->setCurrentText(u"女"_s);
    m_fixture->lengthBox()->setCurrentText(u"1"_s);
    WorkbenchWindow *workbench = openWorkbench();
    QCOMPARE(byName<QLineEdit>(workbench, u"姓氏"_s)->text(), u"欧阳"_s);
    QCOMPARE(byName<QComboBox>(workbench, u"性别"_s)->currentText(), u"女"_s);
    QCOMPARE(byName<QComboBox>(workbench, u"名字字数"_s)->currentText(), u"1"_s);
    QVERIFY(byName<QCheckBox>(workbench, u"避开谐音"_s)->isChecked());
    QVERIFY(byName<QCheckBox>(workbench, u"只用规范汉字"_s)->isChecked());
    QVERIFY(!byName<QCheckBox>(workbench, u"避开近音"_s)->isChecked());

    byName<QRadioButton>(workbench, u"来源：诗文典籍"_s)->setChecked(true);
    byName<QCheckBox>(workbench, u"唐诗三百首"_s)->setChecked(true);
    byName<QLineEdit>(workbench, u"字辈"_s)->setText(u"思"_s);
    byName<QCheckBox>(workbench, u"避开近音"_s)->setChecked(true);
    byName<QCheckBox>(workbench, u"只用规范汉字"_s)->setChecked(false);
    byName<QSpinBox>(workbench, u"生成数量"_s)->setValue(12);
    workbench->resize(900, 700);
    workbench->close();

    // The next run: another main window over the same settings file.
    const QString settings = m_fixture->dataFolder.filePath(u"workbench.ini"_s);
    QVERIFY(QFile::exists(settings));
    MainWindowFixture next(MainWindowFixture::unreachableSite(),
                           m_fixture->dataFolder.filePath(u"shortlist.json"_s), settings);
    next.surnameBox()->setText(u"王"_s);
    next.window->openWorkbench();
    WorkbenchWindow *again = next.workbench.window();
    QVERIFY(again && QTest::qWaitForWindowExposed(again));
    QCOMPARE(byName<QLineEdit>(again, u"姓氏"_s)->text(), u"欧阳"_s);
    QCOMPARE(byName<QComboBox>(again, u"性别"_s)->currentText(), u"女"_s);
    QVERIFY(byName<QRadioButton>(again, u"来源：诗文典籍"_s)->isChecked());
    QVERIFY(byName<QCheckBox>(again, u"唐诗三百首"_s)->isChecked());
    QCOMPARE(byName<QLineEdit>(again, u"字辈"_s)->text(), u"思"_s);
    QVERIFY(byName<QCheckBox>(again, u"避开近音"_s)->isChecked());
    QVERIFY(!byName<QCheckBox>(again, u"只用规范汉字"_s)->isChecked());
    QCOMPARE(byName<QSpinBox>(again, u"生成数量"_s)->value(), 12);
    QCOMPARE(again->size(), QSize(900, 700));
    QVERIFY(next.dialogs.messages.isEmpty());
}

void WorkbenchTest::settings_damagedGiveDefaultsAndOneSentence_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("a value of another kind")
        << QByteArray("[conditions]\ngender=7\ngivenLength=abc\nwanted=-5\n");
    QTest::newRow("a flag that is no flag") << QByteArray("[conditions]\navoidHomophones=maybe\n");
    QTest::newRow("a surname far too long")
        << (QByteArray("[conditions]\nsurname=") + QByteArray(500, 'x') + "\n");
}

// Settings the workbench could not have written give way to the defaults, said once; the
// shortlist is untouched.
void WorkbenchTest::settings_damagedGiveDefaultsAndOneSentence()
{
    QFETCH(QByteArray, contents);
    QFile file(m_fixture->dataFolder.filePath(u"workbench.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    m_fixture->surnameBox()->setText(u"李"_s);
    WorkbenchWindow *workbench = openWorkbench();
    QTRY_COMPARE(m_fixture->dialogs.messages.size(), 1);
    QCOMPARE(m_fixture->dialogs.messages.front().text,
             u"取名工作台记住的条件有些读不出来，这次按默认条件打开。"_s);
    QCOMPARE(byName<QLineEdit>(workbench, u"姓氏"_s)->text(), u"李"_s);
    QCOMPARE(byName<QComboBox>(workbench, u"名字字数"_s)->currentText(), u"2"_s);
    QVERIFY(byName<QCheckBox>(workbench, u"避开谐音"_s)->isChecked());
    keepTyped(workbench, {u"李思彤"_s});
    QCOMPARE(byName<QTableView>(workbench, u"候选名单"_s)->model()->rowCount(), 1);
}

void WorkbenchTest::shortlist_typingStartsTheNote_homeSelectsTheFirstAlone()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s, u"陈嘉怡"_s, u"陈雨桐"_s});
    auto *view = byName<QTableView>(workbench, u"候选名单"_s);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(1, ShortlistModel::Name));
    // The first key opens the note's editor with it; the rest go where the keyboard now is.
    QTest::keyClick(view, Qt::Key_O, Qt::NoModifier);
    QVERIFY(QApplication::focusWidget() != view);
    QTest::keyClicks(QApplication::focusWidget(), u"k"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(view->model()->index(1, ShortlistModel::Note).data().toString(), u"ok"_s);

    view->selectAll();
    QCOMPARE(view->selectionModel()->selectedRows().size(), 3);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().front().row(), 0);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->selectionModel()->selectedRows().front().row(), 2);
}

void WorkbenchTest::shortlist_longNoteStopsAtTheLimitAndSaysSo_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("kept");

    QTest::newRow("twice the limit") << QString(20'000, u'好') << 10'000;
    // Cut at the limit, the character of two units would leave half of itself.
    QTest::newRow("a character of two units across the limit")
        << QString(9'999, u'好') + u"𠀀"_s << 9'999;
}

void WorkbenchTest::shortlist_longNoteStopsAtTheLimitAndSaysSo()
{
    QFETCH(QString, pasted);
    QFETCH(int, kept);
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s});
    auto *view = byName<QTableView>(workbench, u"候选名单"_s);
    const QModelIndex note = view->model()->index(0, ShortlistModel::Note);
    view->setFocus();
    view->setCurrentIndex(note);
    QTest::keyClick(view, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);

    // As a paste puts it.
    editor->insert(pasted);
    QCOMPARE(QToolTip::text(), u"备注最多 10,000 个字，多出的部分没有写进去。"_s);
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_COMPARE(note.data(Qt::EditRole).toString(), pasted.first(kept));
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

// A file of 16 MB is read beside the window, which says so and can stop it.
void WorkbenchTest::import_runsBesideTheWindowAndCanBeCancelled()
{
    WorkbenchWindow *workbench = openWorkbench();
    keepTyped(workbench, {u"陈思彤"_s});
    const QString path = m_fixture->dataFolder.filePath(u"空行.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF姓名\r\n" + QByteArray(16 * 1024 * 1024 - 16, '\n'));
    file.close();
    auto *progress = workbench->findChild<QProgressBar *>(u"importProgress"_s);
    QVERIFY(progress);
    QVERIFY(!progress->isVisible());

    m_fixture->dialogs.openAnswers.append(path);
    command(workbench, u"导入…"_s)->click();
    QVERIFY(progress->isVisible());
    workbench->findChild<QPushButton *>(u"cancelImport"_s)->click();
    QTRY_VERIFY(!progress->isVisible());
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
    QCOMPARE(byName<QTableView>(workbench, u"候选名单"_s)->model()->rowCount(), 1);

    // Left to finish, it says what it found.
    m_fixture->dialogs.openAnswers.append(path);
    command(workbench, u"导入…"_s)->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->dialogs.messages.size(), 1, 60'000);
    QCOMPARE(m_fixture->dialogs.messages.front().text, u"文件里没有名字，没有导入任何名字。"_s);
    QVERIFY(!progress->isVisible());
}

QTEST_MAIN(WorkbenchTest)
#include "tst_workbench.moc"
