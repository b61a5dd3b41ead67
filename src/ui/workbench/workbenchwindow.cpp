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
#include "shortlistcsv.h"
#include "shortlistmodel.h"
#include "shortliststore.h"
#include "userdialogs.h"
#include "windowfonts.h"
#include "windowtitles.h"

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
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

const QString csvFilter = u"CSV 表格文件(*.csv)"_s;
const QString namesFilter = u"名字文本文件(*.txt *.TXT)"_s;

QString title()
{
    return WindowTitles::program() + u" - 取名工作台"_s;
}

QTableView *tableView(const QString &objectName, const QString &accessibleName)
{
    auto *view = new QTableView;
    view->setObjectName(objectName);
    view->setAccessibleName(accessibleName);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Tab leaves the table for the next control; the arrow keys move within it.
    view->setTabKeyNavigation(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// A part of the window under a plain heading, whose mnemonic (Alt with `key`) takes the keyboard
// to `first`. Not a group box's own title: styles draw that in bold, and a bold Chinese face is
// several megabytes more to load for three words.
QWidget *underHeading(const QString &heading, QChar key, QWidget *body, QWidget *first)
{
    body->setAccessibleName(heading);
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(heading + u"(&"_s + key + u')');
    label->setBuddy(first);
    layout->addWidget(label);
    layout->addWidget(body, 1);
    return section;
}

QPushButton *button(const QString &objectName, const QString &caption, const QString &explanation)
{
    auto *pushButton = new QPushButton(caption);
    pushButton->setObjectName(objectName);
    pushButton->setToolTip(explanation);
    pushButton->setAccessibleDescription(explanation);
    return pushButton;
}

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

ShortlistDerivedColumns derivedColumns(const ShortlistEntry &entry)
{
    const NameDescription description = describeName(entry.name, entry.surnameLength);
    return {description.reading, meaningText(entry), description.totalText, description.hints};
}

// An estimate to its three leading digits: 27,364,112 as 27,400,000.
qint64 roundedEstimate(qint64 count)
{
    qint64 unit = 1;
    while (count / unit >= 1000)
        unit *= 10;
    return (count + unit / 2) / unit * unit;
}

bool isNamesFile(const QString &path)
{
    return path.endsWith(u".txt"_s, Qt::CaseInsensitive);
}

} // namespace

WorkbenchWindow::WorkbenchWindow(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window), m_store(store), m_dialogs(dialogs), m_analyse(std::move(analyse))
{
    setObjectName(u"workbench"_s);
    WindowTitles::setShown(*this, title());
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
    auto *tables = new QSplitter(Qt::Vertical);
    tables->setChildrenCollapsible(false);
    tables->addWidget(createResults());
    tables->addWidget(createShortlist());
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 2);
    // The conditions scroll where the window is too short for them, at a large font.
    auto *conditions = new QScrollArea;
    conditions->setWidget(m_conditions);
    conditions->setWidgetResizable(true);
    conditions->setFrameShape(QFrame::NoFrame);
    conditions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    conditions->setMinimumWidth(m_conditions->sizeHint().width() +
                                conditions->verticalScrollBar()->sizeHint().width());
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(underHeading(u"条件"_s, u'C', conditions, m_conditions->firstField()));
    layout->addWidget(tables, 1);

    connect(m_conditions, &ConditionsPanel::generateRequested, this, &WorkbenchWindow::generate);
    connect(m_search, &SearchRunner::finished, this, &WorkbenchWindow::showOutcome);
    connect(m_search, &SearchRunner::progressed, this, &WorkbenchWindow::showProgress);
    connect(&m_store, &ShortlistStore::changed, this, [this] {
        m_drawn->refreshStars();
        showStoreState();
    });
    // Closed, the workbench is only hidden: then the main window tells the parent.
    connect(&m_store, &ShortlistStore::failed, this, [this](const QString &sentence) {
        if (isVisible())
            tell(sentence);
        else
            showStoreState();
    });
    orderFocus();
    showStoreState();

    // A size that shows the conditions, a dozen results and as many kept names with every column
    // up to the time added and the start of the source line, within the screen.
    const int em = fontMetrics().horizontalAdvance(u'字');
    const int shortlistWidth =
        m_shortlistView->horizontalHeader()->sectionPosition(ShortlistModel::Source) + 12 * em +
        m_shortlistView->verticalScrollBar()->sizeHint().width() +
        2 * m_shortlistView->frameWidth();
    QSize size(std::max(em * 72, conditions->minimumWidth() + shortlistWidth + 4 * em), em * 52);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

WorkbenchWindow::~WorkbenchWindow() = default;

QWidget *WorkbenchWindow::createResults()
{
    auto *group = new QGroupBox;
    m_count = new QLabel(u"设好条件后，点“按条件生成”。"_s);
    m_count->setObjectName(u"count"_s);
    m_count->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"progress"_s);
    m_progress->setAccessibleName(u"生成进度"_s);
    m_cancel = button(u"cancelSearch"_s, u"取消"_s, u"停止这次生成"_s);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    m_progress->hide();
    m_cancel->hide();

    m_drawn =
        new DrawnNamesModel([this](const QString &name) { return m_store.contains(name); }, this);
    m_results = tableView(u"results"_s, u"生成结果"_s);
    m_results->setModel(m_drawn);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->horizontalHeader()->setSectionResizeMode(DrawnNamesModel::Kept,
                                                        QHeaderView::ResizeToContents);
    m_results->horizontalHeader()->setStretchLastSection(true);
    m_results->setColumnHidden(DrawnNamesModel::Source, true);
    m_keep = button(u"keep"_s, u"加入候选名单"_s, u"把选中的名字加入候选名单（空格键）"_s);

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

QWidget *WorkbenchWindow::createShortlist()
{
    auto *group = new QGroupBox;
    m_shortlist = new ShortlistModel(m_store, this);
    m_sortedShortlist = new QSortFilterProxyModel(this);
    m_sortedShortlist->setSourceModel(m_shortlist);
    m_sortedShortlist->setSortRole(ShortlistModel::SortRole);
    m_shortlistView = tableView(u"shortlist"_s, u"候选名单"_s);
    m_shortlistView->setModel(m_sortedShortlist);
    // In the order the names were added until the parent sorts: sorting by name at once would
    // describe every name of a long list before the window shows.
    m_shortlistView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_shortlistView->setSortingEnabled(true);
    m_shortlistView->setEditTriggers(QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed);
    m_shortlistView->horizontalHeader()->setStretchLastSection(true);
    // Widths for what the columns hold, from the font: measuring the rows would describe every
    // name of a long list before it shows.
    const QFontMetrics metrics(font());
    const auto width = [&metrics](const QString &sample) {
        return metrics.horizontalAdvance(sample) + 2 * metrics.horizontalAdvance(u'字');
    };
    const QList<std::pair<int, QString>> widths{{ShortlistModel::Name, u"欧阳明月"_s},
                                                {ShortlistModel::Reading, u"ōu yáng míng yuè"_s},
                                                {ShortlistModel::TotalGrid, u"48（半吉）"_s},
                                                {ShortlistModel::Hints, u"谐音「阳痿」"_s},
                                                {ShortlistModel::Note, u"奶奶最喜欢的"_s},
                                                {ShortlistModel::Added, u"2026-12-31 23:59"_s}};
    for (const auto &[column, sample] : widths)
        m_shortlistView->setColumnWidth(column, width(sample));

    m_storeState = new QLabel;
    m_storeState->setObjectName(u"storeState"_s);
    m_storeState->setWordWrap(true);
    m_retry = button(u"retrySave"_s, u"重试保存"_s, u"再试一次把候选名单写到磁盘上"_s);

    struct Command
    {
        const char16_t *objectName;
        const char16_t *caption;
        const char16_t *explanation;
        void (WorkbenchWindow::*run)();
    };
    static constexpr Command commands[] = {
        {u"addTyped", u"添加…", u"自己输入一个姓名加入候选名单", &WorkbenchWindow::addTypedName},
        {u"remove", u"删除", u"从候选名单删除选中的名字（Delete 键）",
         &WorkbenchWindow::removeSelected},
        {u"clear", u"清空…", u"删除候选名单里的全部名字", &WorkbenchWindow::clearShortlist},
        {u"analyse", u"分析", u"联网分析选中的名字", &WorkbenchWindow::analyseSelected},
        {u"compare", u"对比", u"把选中的两到四个名字并排对比", &WorkbenchWindow::compareSelected},
        {u"copy", u"复制", u"把选中的名字连同拼音复制到剪贴板（Ctrl+C）",
         &WorkbenchWindow::copySelected},
        {u"export", u"导出…", u"把候选名单存为 CSV 表格或名字文本文件",
         &WorkbenchWindow::exportShortlist},
        {u"import", u"导入…", u"从 CSV 表格或名字文本文件读入名字",
         &WorkbenchWindow::importShortlist},
    };
    // Two rows of four: the window stays narrow enough for a large font on a small screen.
    auto *buttons = new QGridLayout;
    constexpr int buttonsPerRow = 4;
    for (const Command &command : commands) {
        QPushButton *pushButton =
            button(QString::fromUtf16(command.objectName), QString::fromUtf16(command.caption),
                   QString::fromUtf16(command.explanation));
        connect(pushButton, &QPushButton::clicked, this, command.run);
        const auto place = int(m_shortlistButtons.size());
        buttons->addWidget(pushButton, place / buttonsPerRow, place % buttonsPerRow);
        m_shortlistButtons.append(pushButton);
    }
    buttons->setColumnStretch(buttonsPerRow, 1);

    auto *stateRow = new QHBoxLayout;
    stateRow->addWidget(m_storeState, 1);
    stateRow->addWidget(m_retry);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(m_shortlistView, 1);
    layout->addLayout(stateRow);
    layout->addLayout(buttons);

    connect(m_retry, &QPushButton::clicked, this, [this] {
        m_store.retry();
        showStoreState();
    });
    connect(m_shortlistView, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() != ShortlistModel::Note)
            analyseSelected();
    });
    for (const auto &[keys, run] :
         {std::pair{QKeySequence(QKeySequence::Delete), &WorkbenchWindow::removeSelected},
          std::pair{QKeySequence(QKeySequence::Copy), &WorkbenchWindow::copySelected}}) {
        auto *shortcut = new QShortcut(keys, m_shortlistView);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, run);
    }
    return underHeading(u"候选名单"_s, u'K', group, m_shortlistView);
}

void WorkbenchWindow::orderFocus()
{
    QList<QWidget *> chain{m_conditions->lastField(), m_cancel, m_results, m_keep, m_shortlistView};
    chain += QList<QWidget *>(m_shortlistButtons.begin(), m_shortlistButtons.end());
    chain.append(m_retry);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    m_conditions->firstField()->setFocus();
}

void WorkbenchWindow::setSurname(const QString &surname)
{
    m_conditions->setSurname(surname);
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
    if (!addition.refused.isEmpty() && !m_store.isReadOnly())
        tell(u"这些名字无法加入候选名单：%1。"_s.arg(addition.refused.join(u"、"_s)));
}

QList<ShortlistEntry> WorkbenchWindow::selectedShortlist() const
{
    QList<ShortlistEntry> entries;
    QModelIndexList rows = m_shortlistView->selectionModel()->selectedRows();
    // In the order the parent sees them.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : std::as_const(rows)) {
        const int source = m_sortedShortlist->mapToSource(row).row();
        entries.append(m_store.entries().at(source));
    }
    return entries;
}

void WorkbenchWindow::addTypedName()
{
    const std::optional<QString> typed =
        m_dialogs.askText(this, u"添加名字"_s, u"请输入要加入候选名单的姓名（姓和名连写）"_s);
    if (!typed)
        return;
    // What an input method leaves around the name ("欧阳明月。") is dropped, as when the name is
    // described; spaces inside it too. Anything else that is no Han character refuses the name.
    QString name;
    for (const char32_t c : codePointsOf(nameForInsight(*typed))) {
        if (QChar::isSpace(c))
            continue;
        if (!isHanCharacter(c)) {
            tell(u"姓名只能由汉字组成，“%1”没有加入候选名单。"_s.arg(typed->trimmed()));
            return;
        }
        name += characterText(c);
    }
    const qsizetype length = codePointCount(name);
    if (length < 2 || length > 6) {
        tell(u"请输入两到六个字的完整姓名（姓和名连写）。"_s);
        return;
    }
    ShortlistEntry entry;
    entry.name = name;
    entry.surnameLength = detectSurnameLength(name);
    const ShortlistAddition addition = m_store.add({entry});
    if (!addition.alreadyThere.isEmpty())
        tell(u"“%1”已经在候选名单里了。"_s.arg(name));
}

void WorkbenchWindow::removeSelected()
{
    QStringList names;
    for (const ShortlistEntry &entry : selectedShortlist())
        names.append(entry.name);
    if (!names.isEmpty())
        m_store.remove(names);
}

void WorkbenchWindow::clearShortlist()
{
    const qsizetype count = m_store.entries().size();
    if (count == 0)
        return;
    if (m_dialogs.askConfirmation(
            this, title(),
            u"确定要清空候选名单里的全部 %1 个名字吗？清空后无法恢复。"_s.arg(count)))
        m_store.clear();
}

void WorkbenchWindow::analyseSelected()
{
    const QList<ShortlistEntry> selected = selectedShortlist();
    if (selected.size() != 1) {
        tell(u"请先在候选名单里选中一个名字，再点“分析”。"_s);
        return;
    }
    m_analyse(selected.front().name);
}

void WorkbenchWindow::compareSelected()
{
    const QList<ShortlistEntry> selected = selectedShortlist();
    if (selected.size() < ComparisonWindow::minNames ||
        selected.size() > ComparisonWindow::maxNames) {
        tell(u"请在候选名单里选中两到四个名字（按住 Ctrl 点选），再点“对比”。"_s);
        return;
    }
    auto *comparison = new ComparisonWindow(selected, this);
    comparison->show();
}

void WorkbenchWindow::copySelected()
{
    QStringList lines;
    for (const ShortlistEntry &entry : selectedShortlist())
        lines.append(entry.name + u' ' + describeName(entry.name, entry.surnameLength).reading);
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void WorkbenchWindow::exportShortlist()
{
    if (m_store.entries().isEmpty()) {
        tell(u"候选名单还是空的，没有可导出的名字。"_s);
        return;
    }
    const std::optional<QString> path = m_dialogs.askSaveFileName(
        this, {u"导出候选名单"_s, u"候选名单"_s, csvFilter + u";;"_s + namesFilter, u"csv"_s});
    if (!path)
        return;
    const std::optional<QString> failure =
        isNamesFile(*path) ? exportNamesFile(*path, m_store.entries())
                           : exportShortlistCsv(*path, m_store.entries(), derivedColumns);
    if (failure)
        tell(*failure);
}

void WorkbenchWindow::importShortlist()
{
    const std::optional<QString> path = m_dialogs.askOpenFileName(
        this, u"导入候选名单"_s,
        u"候选名单文件(*.csv *.txt *.TXT);;"_s + csvFilter + u";;"_s + namesFilter);
    if (!path)
        return;
    const SurnameLengthOf surnameLength = [](QStringView name) {
        return detectSurnameLength(name);
    };
    const ShortlistImport imported = isNamesFile(*path) ? importNamesFile(*path, surnameLength)
                                                        : importShortlistCsv(*path, surnameLength);
    if (imported.failure) {
        tell(*imported.failure);
        return;
    }
    const ShortlistAddition addition = m_store.add(imported.entries);
    QString text = u"读入了 %1 个名字"_s.arg(addition.added.size());
    if (!addition.alreadyThere.isEmpty())
        text += u"，另有 %1 个已在候选名单里"_s.arg(addition.alreadyThere.size());
    m_dialogs.showInformation(this, title(), text + u"。"_s);
}

void WorkbenchWindow::showStoreState()
{
    QString state;
    if (m_store.isReadOnly())
        state = u"候选名单文件读不出来，现在不能改动候选名单。"_s;
    else if (m_store.hasUnsavedChanges())
        state = u"有改动还没能保存到磁盘，程序会在下次改动时再试。"_s;
    m_storeState->setText(state);
    m_storeState->setVisible(!state.isEmpty());
    m_retry->setVisible(!state.isEmpty());
}

void WorkbenchWindow::tell(const QString &sentence)
{
    showStoreState();
    m_dialogs.showWarning(this, title(), sentence);
}
