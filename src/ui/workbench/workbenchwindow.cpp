#include "workbenchwindow.h"

#include "classicsource.h"
#include "classicspace.h"
#include "comparisonwindow.h"
#include "conditionspanel.h"
#include "drawnnamesmodel.h"
#include "hancharacters.h"
#include "namecharacters.h"
#include "namedescription.h"
#include "nameinsight.h"
#include "namesfile.h"
#include "poolspace.h"
#include "searchrunner.h"
#include "shortlistpanel.h"
#include "shortlistcsv.h"
#include "shortlistmodel.h"
#include "shortliststore.h"
#include "userdialogs.h"
#include "windowfonts.h"
#include "windowtitles.h"
#include "workbenchwidgets.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The name as the workbench keeps it: the surname as written, then the given name.
ShortlistEntry entryFor(const QString &surname, qsizetype surnameLength, const GivenName &given)
{
    ShortlistEntry entry;
    entry.name = surname;
    for (int i = 0; i < given.length; ++i)
        entry.name += characterText(given.characters[std::size_t(i)]);
    entry.surnameLength = surnameLength;
    return entry;
}

// Where a name of the classics comes from, as the shortlist keeps it: its places counted in
// characters, not in the UTF-16 units of the line.
ShortlistSource shortlistSource(const ClassicName &name)
{
    const ClassicSource source = sourceOf(name);
    ShortlistSource kept{source.place, source.line, {}};
    for (const int unit : source.marks)
        kept.marks.append(QStringView(source.line).first(unit).toUcs4().size());
    return kept;
}

// An estimate to its three leading digits: 27,364,112 as 27,400,000.
qint64 roundedEstimate(qint64 count)
{
    qint64 unit = 1;
    while (count / unit >= 1000)
        unit *= 10;
    return (count + unit / 2) / unit * unit;
}

} // namespace

WorkbenchWindow::WorkbenchWindow(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse,
                                 const QString &settingsPath, const WorkbenchStart &start,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window), m_store(store), m_dialogs(dialogs), m_settings(settingsPath)
{
    setObjectName(u"workbench"_s);
    WindowTitles::setShown(*this, workbenchTitle());
    // The desktop's size and scale, in a Simplified Chinese face.
    QFont chinese = font();
    chinese.setFamilies(windowFont(font()).families());
    // Bold, where a style asks for it (table headers measure their sections in bold), is drawn
    // from the regular face: the bold Chinese face would be several megabytes more to load.
    chinese.setStyleName(u"Regular"_s);
    setFont(chinese);

    m_conditions = new ConditionsPanel;
    m_search = new SearchRunner(this);
    // The conditions down the left; what they give above what the parent keeps on the right, the
    // two sharing the height as the parent drags their border.
    m_tables = new QSplitter(Qt::Vertical);
    m_tables->setObjectName(u"tables"_s);
    m_tables->setChildrenCollapsible(false);
    m_tables->addWidget(createResults());
    m_shortlist = new ShortlistPanel(m_store, m_dialogs, std::move(analyse), this);
    m_tables->addWidget(underHeading(u"候选名单"_s, u'K', m_shortlist, m_shortlist->view()));
    m_tables->setStretchFactor(0, 1);
    m_tables->setStretchFactor(1, 1);
    // At a large font on a small screen the tables and their commands may need more height than
    // there is: they scroll, so that the window fits the screen and 按条件生成 stays in sight.
    auto *tablesArea = new QScrollArea;
    tablesArea->setObjectName(u"tablesArea"_s);
    tablesArea->setWidget(m_tables);
    tablesArea->setWidgetResizable(true);
    tablesArea->setFrameShape(QFrame::NoFrame);
    tablesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(underHeading(u"条件"_s, u'C', m_conditions, m_conditions->firstField()));
    layout->addWidget(tablesArea, 1);

    connect(m_conditions, &ConditionsPanel::generateRequested, this, &WorkbenchWindow::generate);
    connect(m_search, &SearchRunner::finished, this, &WorkbenchWindow::showOutcome);
    connect(m_search, &SearchRunner::progressed, this, &WorkbenchWindow::showProgress);
    connect(&m_store, &ShortlistStore::changed, this, [this] {
        m_drawn->refreshStars();
        m_shortlist->showStoreState();
    });
    // Closed, the workbench is only hidden: then the main window tells the parent.
    connect(&m_store, &ShortlistStore::failed, this, [this](const QString &sentence) {
        if (isVisible())
            m_shortlist->tell(sentence);
        else
            m_shortlist->showStoreState();
    });
    orderFocus();
    restore(start);
}

WorkbenchWindow::~WorkbenchWindow()
{
    remember();
}

void WorkbenchWindow::restore(const WorkbenchStart &start)
{
    const WorkbenchSettings::Remembered remembered = m_settings.load();
    m_settingsProblem = remembered.problem;
    if (remembered.conditions) {
        m_conditions->setValues(*remembered.conditions);
    } else {
        // The first time: what the main window shows.
        ConditionsValues values = m_conditions->values();
        values.conditions.surname = start.surname.trimmed();
        if (start.gender == u"女"_s)
            values.conditions.gender = GenderChoice::Girl;
        else if (start.gender == u"男"_s)
            values.conditions.gender = GenderChoice::Boy;
        values.conditions.givenLength = start.givenLength.toInt();
        m_conditions->setValues(values);
    }

    // A size that shows the conditions, results and at least eight kept names with every column
    // up to the time added and the start of the source line, within the screen.
    const int em = fontMetrics().horizontalAdvance(u'字');
    const int shortlistHeight = m_shortlist->heightForRows(10);
    const int headings = 2 * (fontMetrics().height() + em);
    QSize size(std::max(em * 72, m_conditions->minimumSizeHint().width() +
                                     m_shortlist->preferredWidth() + 4 * em),
               std::max(em * 52, 2 * shortlistHeight + headings + 4 * em));
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableSize());
    resize(size);
    m_tables->setSizes({size.height() - shortlistHeight, shortlistHeight});
    if (!remembered.geometry.isEmpty())
        restoreGeometry(remembered.geometry);
    if (!remembered.splitter.isEmpty())
        m_tables->restoreState(remembered.splitter);
}

void WorkbenchWindow::remember() const
{
    m_settings.save(m_conditions->values(), saveGeometry(), m_tables->saveState());
}

void WorkbenchWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Told once, when the parent first sees the workbench.
    if (!m_settingsProblem.isEmpty())
        QTimer::singleShot(0, this, [this] {
            m_dialogs.showWarning(this, workbenchTitle(), std::exchange(m_settingsProblem, {}));
        });
}

void WorkbenchWindow::hideEvent(QHideEvent *event)
{
    remember();
    QWidget::hideEvent(event);
}

QWidget *WorkbenchWindow::createResults()
{
    auto *group = new QGroupBox;
    m_count = new QLabel(u"设好条件后，点“按条件生成”。"_s);
    m_count->setObjectName(u"count"_s);
    m_count->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"progress"_s);
    m_progress->setAccessibleName(u"生成进度"_s);
    m_cancel = commandButton(u"cancelSearch"_s, u"取消"_s, u"停止这次生成"_s);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();

    m_drawn =
        new DrawnNamesModel([this](const QString &name) { return m_store.contains(name); }, this);
    m_results = workbenchTable(u"results"_s, u"生成结果"_s);
    m_results->setModel(m_drawn);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->horizontalHeader()->setSectionResizeMode(DrawnNamesModel::Kept,
                                                        QHeaderView::ResizeToContents);
    m_results->horizontalHeader()->setStretchLastSection(true);
    m_results->setColumnHidden(DrawnNamesModel::Source, true);
    m_keep = commandButton(u"keep"_s, u"加入候选名单"_s, u"把选中的名字加入候选名单（空格键）"_s);

    auto *layout = new QVBoxLayout(group);
    layout->addWidget(m_count);
    layout->addLayout(progressRow);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_keep, 0, Qt::AlignLeft);

    connect(m_cancel, &QPushButton::clicked, m_search, &SearchRunner::cancel);
    connect(m_keep, &QPushButton::clicked, this, &WorkbenchWindow::keepSelectedResults);
    connect(m_results, &QTableView::clicked, this, &WorkbenchWindow::toggleKept);
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), m_results);
    space->setContext(Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, &WorkbenchWindow::keepSelectedResults);
    return underHeading(u"生成结果"_s, u'R', group, m_results);
}

void WorkbenchWindow::orderFocus()
{
    QList<QWidget *> chain{m_conditions->lastField(), m_cancel, m_results, m_keep,
                           m_shortlist->view()};
    chain += m_shortlist->commands();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    m_conditions->firstField()->setFocus();
}

void WorkbenchWindow::generate()
{
    const NameConditions conditions = m_conditions->conditions();
    QList<ConditionProblem> problems = conditionProblems(conditions);
    if (m_conditions->fromClassics() && conditions.books.isEmpty())
        problems.prepend({ConditionField::Source, u"请至少勾选一部典籍。"_s});
    CandidateSpace space;
    std::vector<ClassicName> classicNames;
    QStringList poolMeanings;
    if (problems.isEmpty() && !conditions.books.isEmpty()) {
        ClassicCandidates candidates = classicCandidates(conditions);
        space = std::move(candidates.space);
        classicNames = std::move(candidates.names);
        if (space.isEmpty())
            problems.append(
                {ConditionField::Whole,
                 conditions.includeUnreviewed
                     ? u"所选典籍里没有这样的名字，请换一个字辈、少排除一些字，或多选几部典籍。"_s
                     : conditions.givenLength > 2
                     ? u"三个字的名字没有经过审阅的，要列出请勾选“也列出未经审阅的组合”。"_s
                     : u"所选典籍里经过审阅的名字没有这样的，请换一个字辈、少排除一些字、多选几部"
                       u"典籍，或勾选“也列出未经审阅的组合”。"_s});
    } else if (problems.isEmpty()) {
        PoolCandidates candidates = poolCandidates(conditions);
        space = std::move(candidates.space);
        poolMeanings = std::move(candidates.meanings);
        if (space.isEmpty() && conditions.givenLength > 2 && !conditions.includeUnreviewed)
            problems.append({ConditionField::Whole,
                             u"三个字的名字没有经过审阅的，要列出请勾选“也列出未经审阅的组合”。"_s});
        else if (space.isEmpty() && !conditions.includeUnreviewed)
            problems.append({ConditionField::Whole,
                             u"经过审阅的名字里没有这样的，请换一个字辈、少排除一些字，或勾选“也列出"
                             u"未经审阅的组合”。"_s});
        else if (space.isEmpty())
            problems.append(
                {ConditionField::Whole, u"排除这些字后已没有可用的字，请少排除一些。"_s});
    }
    m_conditions->showProblems(problems);
    if (!problems.isEmpty()) {
        m_count->setText(u"条件还有问题，请按红字提示修改。"_s);
        if (QWidget *field = m_conditions->firstFieldWithProblem())
            field->setFocus();
        return;
    }
    // A search under way ends here: its outcome, with the names it chose among, is dropped.
    m_searched = conditions;
    m_searchedCount = m_conditions->wantedCount();
    m_classicNames = std::move(classicNames);
    m_poolMeanings = std::move(poolMeanings);
    m_count->setText(u"正在查找符合条件的名字……"_s);
    m_progress->setRange(0, 0);
    m_progress->show();
    m_cancel->show();
    std::random_device entropy;
    m_search->start(std::move(space), conditions, m_searchedCount,
                    (std::uint64_t(entropy()) << 32) | entropy());
}

void WorkbenchWindow::showProgress(qint64 done, qint64 total)
{
    if (total <= 0)
        return;
    // Shown in thousandths, as a bar counts in int.
    m_progress->setRange(0, 1000);
    m_progress->setValue(int(done * 1000 / total));
}

void WorkbenchWindow::showOutcome(const SearchOutcome &outcome)
{
    m_progress->hide();
    m_cancel->hide();
    if (outcome.cancelled) {
        m_count->setText(u"已取消这次生成。"_s);
        return;
    }
    const QString surname = surnameText(m_searched);
    const qsizetype surnameLength = surnameCharacters(m_searched).size();
    QList<ShortlistEntry> names;
    names.reserve(outcome.drawn.size());
    for (const GivenName &given : outcome.drawn) {
        ShortlistEntry entry = entryFor(surname, surnameLength, given);
        if (!m_searched.books.isEmpty()) {
            const ClassicName &name = m_classicNames.at(given.origin);
            entry.source = shortlistSource(name);
            entry.unreviewed = name.reviewed < 0;
        } else {
            // A space of every combination lists no meanings: all its names are unread.
            entry.unreviewed = m_poolMeanings.value(given.origin).isEmpty();
        }
        names.append(entry);
    }
    m_drawn->setNames(std::move(names));
    m_results->setColumnHidden(DrawnNamesModel::Source, m_searched.books.isEmpty());
    if (outcome.count.count == 0 && outcome.drawn.isEmpty()) {
        m_count->setText(u"符合条件的名字共 0 个。"_s);
        m_conditions->showProblems(
            {{ConditionField::Whole, u"没有名字能同时满足这些条件，请放宽一些（例如少排除几个字，"
                                     u"或少选几项“避开”）。"_s}});
        return;
    }
    // A count from a sample is rounded to what it can tell, and said to be one.
    QString text = outcome.count.estimated
                       ? u"符合条件的名字共约 %1 个"_s.arg(roundedEstimate(outcome.count.count))
                       : u"符合条件的名字共 %1 个"_s.arg(outcome.count.count);
    if (outcome.drawn.size() < m_searchedCount)
        text += u"，这里列出 %1 个"_s.arg(outcome.drawn.size());
    else
        text += u"，这里随机列出 %1 个"_s.arg(outcome.drawn.size());
    text += u"。"_s;
    // Fewer reviewed names than asked for (a 字辈 often leaves few): the switch can add more.
    if (!m_searched.includeUnreviewed && outcome.drawn.size() < m_searchedCount)
        text += u"经过审阅的名字只有这些；勾选“也列出未经审阅的组合”可以再列出按规则从句子里取出、"
                u"还没有人读过的名字。"_s;
    m_count->setText(text);
    m_conditions->showProblems({});
    m_results->resizeColumnsToContents();
    // Meanings can be long: a column wide enough to read, the whole in the row's tooltip.
    const int em = fontMetrics().horizontalAdvance(u'字');
    for (const int column : {int(DrawnNamesModel::Meaning), int(DrawnNamesModel::Glosses)})
        m_results->setColumnWidth(column, std::min(m_results->columnWidth(column), 16 * em));
    if (m_drawn->rowCount() > 0)
        m_results->selectRow(0);
}

void WorkbenchWindow::keepSelectedResults()
{
    QList<ShortlistEntry> chosen;
    const QModelIndexList rows = m_results->selectionModel()->selectedRows();
    for (const QModelIndex &row : rows)
        chosen.append(m_drawn->nameAt(row.row()));
    keep(chosen);
}

void WorkbenchWindow::toggleKept(const QModelIndex &index)
{
    if (index.column() != DrawnNamesModel::Kept)
        return;
    const ShortlistEntry &name = m_drawn->nameAt(index.row());
    if (m_store.contains(name.name))
        m_store.remove({name.name});
    else
        keep({name});
}

void WorkbenchWindow::keep(const QList<ShortlistEntry> &entries)
{
    if (entries.isEmpty())
        return;
    const ShortlistAddition addition = m_store.add(entries);
    if (!addition.refused.isEmpty() && !addition.told)
        m_shortlist->tell(u"这些名字无法加入候选名单：%1。"_s.arg(addition.refused.join(u"、"_s)));
}
