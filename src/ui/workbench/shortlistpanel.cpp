/*
 * Builds the shortlist panel: a sortable table over ShortlistModel through a proxy, a store-state
 * row with a retry button, the importer row and ten command buttons. Each command reads the
 * selection through selected(), which maps the rows in view back to store entries in the order
 * shown. Refusals and failures go through tell(), which first refreshes the store-state row and
 * then shows a warning. CSV export, copying and the reports use what describeName, analyseName and
 * reportNames work out per name. Analysis goes out through the Analyse callback, and comparing
 * opens a ComparisonWindow.
 */
#include "shortlistpanel.h"

#include "comparisonwindow.h"
#include "hancharacters.h"
#include "namecharacters.h"
#include "namedescription.h"
#include "nameinsight.h"
#include "fivegrids.h"
#include "namesfile.h"
#include "noteeditordelegate.h"
#include "reportnames.h"
#include "reportpdf.h"
#include "reportprinting.h"
#include "windowfonts.h"
#include "shortlistcsv.h"
#include "shortlistimporter.h"
#include "shortlistmodel.h"
#include "shortliststore.h"
#include "userdialogs.h"
#include "workbenchwidgets.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString csvFilter = u"CSV 表格文件(*.csv)"_s;
const QString namesFilter = u"名字文本文件(*.txt *.TXT)"_s;

// The format is chosen by the extension alone: any path not ending in .txt, in any case, is taken
// as CSV, including a path with no extension.
bool isNamesFile(const QString &path)
{
    return path.endsWith(u".txt"_s, Qt::CaseInsensitive);
}

// What a row of the CSV says of a name beside what the parent chose: the window's columns, and
// the characters' meanings and strokes and the five grids a family compares on paper.
ShortlistDerivedColumns derivedColumns(const ShortlistEntry &entry)
{
    // Both are worked out: the description for the window's own columns, the insight for each
    // character's Kangxi strokes and the grids.
    const NameDescription description = describeName(entry.name, entry.surnameLength);
    const NameInsight insight = analyseName(entry.name, entry.surnameLength);
    ShortlistDerivedColumns columns;
    columns.reading = description.reading;
    columns.meaning = meaningText(entry);
    columns.glosses = description.glosses;
    // Unknown strokes (0) leave the cell empty rather than showing the table's dash.
    columns.strokes = description.strokes > 0 ? QString::number(description.strokes) : QString();
    QStringList kangxi;
    // Each character as "字 12", or as "字 不详" when its Kangxi count is 0 or less, joined with
    // full-width commas.
    for (const CharacterInsight &character : insight.characters)
        kangxi.append(character.character + u' ' +
                      (character.kangxiStrokes > 0 ? QString::number(character.kangxiStrokes)
                                                   : u"不详"_s));
    columns.kangxiStrokes = kangxi.join(u"，"_s);
    // A name whose grids cannot be reckoned leaves the grid and 三才 columns empty.
    if (insight.grids) {
        const FiveGrids &grids = *insight.grids;
        // Heaven, person, earth, outer and total in that order, each as its number and verdict,
        // such as "24（吉）".
        for (const Grid *grid :
             {&grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total})
            columns.grids.append(
                u"%1（%2）"_s.arg(grid->number).arg(verdictName(grid->verdict)));
        columns.threeTalents = threeTalents(grids);
    }
    columns.hints = description.hints;
    return columns;
}

} // namespace

ShortlistPanel::ShortlistPanel(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse,
                               QWidget *parent)
    : QGroupBox(parent), m_store(store), m_dialogs(dialogs), m_analyse(std::move(analyse))
{
    m_model = new ShortlistModel(m_store, this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(ShortlistModel::SortRole);
    m_view = workbenchTable(u"shortlist"_s, u"候选名单"_s);
    m_view->setModel(m_sorted);
    // In the order the names were added until the parent sorts: sorting by name at once would
    // describe every name of a long list before the window shows.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    // A key typed on a name starts its note (eventFilter() moves to the note first).
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // The delegate is owned by the view and stops a note at the store's length.
    m_view->setItemDelegateForColumn(ShortlistModel::Note, new NoteEditorDelegate(m_view));
    // Widths for what the columns hold, from the font: measuring the rows would describe every
    // name of a long list before it shows.
    const QFontMetrics metrics(m_view->font());
    // Each column gets its sample's width plus the width of two 字 as room.
    const auto width = [&metrics](const QString &sample) {
        return metrics.horizontalAdvance(sample) + 2 * metrics.horizontalAdvance(u'字');
    };
    const QList<std::pair<int, QString>> widths{{ShortlistModel::Name, u"欧阳明月"_s},
                                                {ShortlistModel::Reading, u"ōu yáng míng yuè"_s},
                                                {ShortlistModel::Strokes, u"笔画"_s},
                                                {ShortlistModel::TotalGrid, u"48（半吉）"_s},
                                                {ShortlistModel::Hints, u"谐音「阳痿」"_s},
                                                {ShortlistModel::Meaning, u"善良温和，谨慎自持"_s},
                                                {ShortlistModel::Note, u"奶奶喜欢，读起来响亮好听"_s},
                                                {ShortlistModel::Added, u"2026-12-31 23:59"_s}};
    // 出处 has no sample and keeps the view's default width; as the last section, it stretches
    // anyway.
    for (const auto &[column, sample] : widths)
        m_view->setColumnWidth(column, width(sample));

    m_storeState = new QLabel;
    m_storeState->setObjectName(u"storeState"_s);
    m_storeState->setWordWrap(true);
    m_retry = commandButton(u"retrySave"_s, u"重试保存"_s, u"再试一次把候选名单写到磁盘上"_s);

    // The commands as a table, so each button's object name, caption, explanation and slot are
    // declared together.
    struct Command
    {
        const char16_t *objectName;
        const char16_t *caption;
        const char16_t *explanation;
        void (ShortlistPanel::*run)();
    };
    static constexpr Command commands[] = {
        {u"addTyped", u"添加…", u"自己输入一个姓名加入候选名单", &ShortlistPanel::addTypedName},
        {u"remove", u"删除", u"从候选名单删除选中的名字（Delete 键）",
         &ShortlistPanel::removeSelected},
        {u"clear", u"清空…", u"删除候选名单里的全部名字", &ShortlistPanel::clearShortlist},
        {u"analyse", u"分析", u"联网分析选中的名字", &ShortlistPanel::analyseSelected},
        {u"compare", u"对比", u"把选中的两到四个名字并排对比", &ShortlistPanel::compareSelected},
        {u"copy", u"复制", u"把选中的名字连同拼音复制到剪贴板（Ctrl+C）",
         &ShortlistPanel::copySelected},
        {u"export", u"导出…", u"把候选名单存为 CSV 表格或名字文本文件",
         &ShortlistPanel::exportShortlist},
        {u"import", u"导入…", u"从 CSV 表格或名字文本文件读入名字",
         &ShortlistPanel::importShortlist},
        {u"print", u"打印…", u"把选中的名字（没有选中就是全部）打印成起名报告，每个名字一页",
         &ShortlistPanel::printReport},
        {u"exportPdf", u"导出 PDF…",
         u"把选中的名字（没有选中就是全部）存成 PDF 起名报告，方便发给家人",
         &ShortlistPanel::exportReportPdf},
    };
    // Two rows of four: the window stays narrow enough for a large font on a small screen.
    auto *buttons = new QGridLayout;
    constexpr int buttonsPerRow = 4;
    for (const Command &command : commands) {
        QPushButton *pushButton =
            commandButton(QString::fromUtf16(command.objectName), QString::fromUtf16(command.caption),
                   QString::fromUtf16(command.explanation));
        connect(pushButton, &QPushButton::clicked, this, command.run);
        const auto place = int(m_buttons.size());
        // Buttons fill the grid left to right: place 4 goes to row 1, column 0, so the ten
        // commands leave their last two in a third row.
        buttons->addWidget(pushButton, place / buttonsPerRow, place % buttonsPerRow);
        m_buttons.append(pushButton);
    }
    // Stretch in the column after the last button keeps the buttons at their own width, pushed to
    // the left.
    buttons->setColumnStretch(buttonsPerRow, 1);

    auto *stateRow = new QHBoxLayout;
    stateRow->addWidget(m_storeState, 1);
    stateRow->addWidget(m_retry);
    // Refusals from the importer go through this panel's tell(), so the store-state row is
    // refreshed too.
    m_importer = new ShortlistImporter(m_store, m_dialogs,
                                       [this](const QString &sentence) { tell(sentence); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(stateRow);
    layout->addWidget(m_importer);
    layout->addLayout(buttons);

    // A retry may clear the unsaved state or leave it, so the row is redrawn afterwards.
    connect(m_retry, &QPushButton::clicked, this, [this] {
        m_store.retry();
        showStoreState();
    });
    // A double-click on 备注 opens its editor; elsewhere it analyses the selection, which must then
    // be a single name.
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.column() != ShortlistModel::Note)
            analyseSelected();
    });
    for (const auto &[keys, run] :
         {std::pair{QKeySequence(QKeySequence::Delete), &ShortlistPanel::removeSelected},
          std::pair{QKeySequence(QKeySequence::Copy), &ShortlistPanel::copySelected}}) {
        // Shortcuts on the view act only while the table itself has focus, which leaves Delete and
        // copy to a note editor that has the focus.
        auto *shortcut = new QShortcut(keys, m_view);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, run);
    }
    // The filter sees the view's key presses before the view handles them.
    m_view->installEventFilter(this);
    // The row shows at once if the store opened read-only or with unsaved changes.
    showStoreState();
}

QList<QWidget *> ShortlistPanel::commands() const
{
    // The ten command buttons in table order, then the retry button.
    QList<QWidget *> widgets(m_buttons.begin(), m_buttons.end());
    widgets.append(m_retry);
    return widgets;
}

int ShortlistPanel::preferredWidth() const
{
    const int em = fontMetrics().horizontalAdvance(u'字');
    // Wide enough for every column up to 出处, twelve characters of 出处 itself, the vertical scroll
    // bar and both frame edges.
    return m_view->horizontalHeader()->sectionPosition(ShortlistModel::Source) + 12 * em +
           m_view->verticalScrollBar()->sizeHint().width() + 2 * m_view->frameWidth();
}

int ShortlistPanel::heightForRows(int rows) const
{
    const int margins = contentsMargins().top() + contentsMargins().bottom();
    // The panel's height outside the view (its own size hint less the view's) is added to a view
    // sized for exactly `rows` rows plus header, frame and horizontal scroll bar.
    return m_view->horizontalHeader()->sizeHint().height() +
           rows * m_view->verticalHeader()->defaultSectionSize() + 2 * m_view->frameWidth() +
           m_view->horizontalScrollBar()->sizeHint().height() + sizeHint().height() -
           m_view->sizeHint().height() + margins;
}

bool ShortlistPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QModelIndex current = m_view->currentIndex();
    // Keypad keys count as plain keys, so the keypad's Home and End work like the main ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Home and End go to the first and last name, which alone is then selected: a selection of
    // many rows would otherwise stay as it was.
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && modifiers == Qt::NoModifier &&
        m_sorted->rowCount() > 0) {
        const int row = key->key() == Qt::Key_Home ? 0 : m_sorted->rowCount() - 1;
        // Keeps the current column, or column 0 when nothing is current and the column is -1.
        const QModelIndex target = m_sorted->index(row, std::max(current.column(), 0));
        m_view->selectionModel()->setCurrentIndex(
            target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(target);
        return true;
    }
    // Typing on a selected name starts its note, with what was typed.
    const QString text = key->text();
    // Only printable text typed with no modifier other than Shift moves to the note; Ctrl or Alt
    // keys, spaces on their own and control keys pass on untouched.
    if (current.isValid() && current.column() != ShortlistModel::Note && !text.trimmed().isEmpty() &&
        text.front().isPrint() && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const QModelIndex note = m_sorted->index(current.row(), ShortlistModel::Note);
        // The note is chosen only when it is editable; with a read-only store, the key reaches the
        // view as it was.
        if (note.flags() & Qt::ItemIsEditable)
            m_view->selectionModel()->setCurrentIndex(note, QItemSelectionModel::NoUpdate);
    }
    // Not consumed: the view then gets the key on the note cell, and AnyKeyPressed opens the
    // editor with that key.
    return QGroupBox::eventFilter(watched, event);
}

QList<ShortlistEntry> ShortlistPanel::selected() const
{
    QList<ShortlistEntry> entries;
    // selectedRows() lists only rows whose every column is selected; sorting puts them in view
    // order.
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // In the order the parent sees them.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &row : std::as_const(rows)) {
        // The view row is mapped back to the model's row and read from the store's list, which the
        // model's follow() makes equal to its own after each change.
        const int source = m_sorted->mapToSource(row).row();
        entries.append(m_store.entries().at(source));
    }
    return entries;
}

void ShortlistPanel::addTypedName()
{
    const std::optional<QString> typed =
        m_dialogs.askText(this, u"添加名字"_s, u"请输入要加入候选名单的姓名（姓和名连写）"_s);
    if (!typed)
        return;
    // What an input method leaves around the name ("欧阳明月。") is dropped, as when the name is
    // described; spaces inside it too. Anything else that is no Han character refuses the name.
    QString name;
    // Whatever an input method leaves around the name is stripped, then each code point is
    // checked, so a character of two UTF-16 units counts as one.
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
    // "欧阳明月" passes with four characters; one character, or seven, is refused.
    if (length < 2 || length > 6) {
        tell(u"请输入两到六个字的完整姓名（姓和名连写）。"_s);
        return;
    }
    ShortlistEntry entry;
    entry.name = name;
    // Worked out from the name alone, since no split between surname and given name is typed.
    entry.surnameLength = detectSurnameLength(name);
    const ShortlistAddition addition = m_store.add({entry});
    // A name already on the list is not added again, and the parent is told so.
    if (!addition.alreadyThere.isEmpty())
        tell(u"“%1”已经在候选名单里了。"_s.arg(name));
}

void ShortlistPanel::removeSelected()
{
    QStringList names;
    for (const ShortlistEntry &entry : selected())
        names.append(entry.name);
    // An empty selection does nothing and gives no warning.
    if (!names.isEmpty())
        m_store.remove(names);
}

void ShortlistPanel::clearShortlist()
{
    const qsizetype count = m_store.entries().size();
    // No question is asked when the list is empty.
    if (count == 0)
        return;
    if (m_dialogs.askConfirmation(
            this, workbenchTitle(),
            u"确定要清空候选名单里的全部 %1 个名字吗？清空后无法恢复。"_s.arg(count)))
        m_store.clear();
}

void ShortlistPanel::analyseSelected()
{
    const QList<ShortlistEntry> names = selected();
    // Exactly one name is needed; none or several are refused with the same sentence.
    if (names.size() != 1) {
        tell(u"请先在候选名单里选中一个名字，再点“分析”。"_s);
        return;
    }
    m_analyse(names.front().name);
}

void ShortlistPanel::compareSelected()
{
    const QList<ShortlistEntry> names = selected();
    // The bounds are ComparisonWindow's own; the sentence gives them as two to four.
    if (names.size() < ComparisonWindow::minNames || names.size() > ComparisonWindow::maxNames) {
        tell(u"请在候选名单里选中两到四个名字（按住 Ctrl 点选），再点“对比”。"_s);
        return;
    }
    // Parented to the panel and shown without waiting, so several comparisons may be open at once.
    auto *comparison = new ComparisonWindow(names, m_dialogs, this);
    comparison->show();
}

void ShortlistPanel::copySelected()
{
    QStringList lines;
    for (const ShortlistEntry &entry : selected())
        lines.append(entry.name + u' ' + describeName(entry.name, entry.surnameLength).reading);
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
}

void ShortlistPanel::exportShortlist()
{
    if (m_store.entries().isEmpty()) {
        tell(u"候选名单还是空的，没有可导出的名字。"_s);
        return;
    }
    const std::optional<QString> path = m_dialogs.askSaveFileName(
        this, {u"导出候选名单"_s, u"候选名单"_s, csvFilter + u";;"_s + namesFilter, u"csv"_s});
    if (!path)
        return;
    // The export functions return a sentence only on failure, so nothing is said on success.
    const std::optional<QString> failure =
        isNamesFile(*path) ? exportNamesFile(*path, m_store.entries())
                           : exportShortlistCsv(*path, m_store.entries(), derivedColumns);
    if (failure)
        tell(*failure);
}

void ShortlistPanel::importShortlist()
{
    const std::optional<QString> path = m_dialogs.askOpenFileName(
        this, u"导入候选名单"_s,
        u"候选名单文件(*.csv *.txt *.TXT);;"_s + csvFilter + u";;"_s + namesFilter);
    if (!path)
        return;
    // The format again follows the extension.
    m_importer->start(*path, isNamesFile(*path) ? ImportRunner::Format::NamesFile
                                                : ImportRunner::Format::Csv);
}

QList<ShortlistEntry> ShortlistPanel::reportEntries()
{
    // The selected names, or the whole list when none are selected.
    QList<ShortlistEntry> entries = selected();
    if (entries.isEmpty())
        entries = m_store.entries();
    // Callers stop on an empty result, because the warning has already been shown here.
    if (entries.isEmpty())
        tell(u"候选名单还是空的，没有可以写进报告的名字。"_s);
    return entries;
}

namespace {

ReportOptions reportOptions(const QFont &font)
{
    ReportOptions options;
    // The report carries the date it is made on.
    options.date = QDate::currentDate();
    options.fontFamily = windowFont(font).family();
    return options;
}

} // namespace

void ShortlistPanel::printReport()
{
    const QList<ShortlistEntry> entries = reportEntries();
    if (entries.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog, which may still change it.
    printer.setPageLayout(nameReportPageLayout());
    printer.setDocName(u"起名报告"_s);
    if (!m_dialogs.askPrint(this, printer))
        return;
    // A false return from printing is the only failure told; cancelling the dialog says nothing.
    if (!printNameReport(reportNames(entries), reportOptions(font()), printer))
        tell(u"报告没能打印出来，请检查打印机后再试。"_s);
}

void ShortlistPanel::exportReportPdf()
{
    const QList<ShortlistEntry> entries = reportEntries();
    if (entries.isEmpty())
        return;
    const std::optional<QString> path = m_dialogs.askSaveFileName(
        this, {u"导出起名报告"_s, u"起名报告"_s, u"PDF 文件(*.pdf)"_s, u"pdf"_s});
    if (!path)
        return;
    if (const std::optional<QString> failure =
            writeNameReportPdf(reportNames(entries), reportOptions(font()), *path))
        tell(*failure);
}

void ShortlistPanel::showStoreState()
{
    QString state;
    // Read-only takes precedence over unsaved changes; with neither, both the state row and the
    // retry button hide.
    if (m_store.isReadOnly())
        state = u"候选名单文件读不出来，现在不能改动候选名单。"_s;
    else if (m_store.hasUnsavedChanges())
        state = u"有改动还没能保存到磁盘，程序会在下次改动时再试。"_s;
    m_storeState->setText(state);
    m_storeState->setVisible(!state.isEmpty());
    m_retry->setVisible(!state.isEmpty());
}

void ShortlistPanel::tell(const QString &sentence)
{
    // Refreshed first, since the action that failed may have left the store with unsaved changes.
    showStoreState();
    m_dialogs.showWarning(this, workbenchTitle(), sentence);
}
