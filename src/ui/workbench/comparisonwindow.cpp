/*
 * Shows shortlisted names side by side in a table, one column per name and one row per entry in
 * rowNames. Each column's cells come from columnOf, which analyses the name afresh.
 * comparisonTable builds the same table for the window and for picture(). picture() lays out an
 * unseen copy at pictureWidth in a large font and renders it to an image. savePicture asks for a
 * path, encodes that image as PNG in memory and writes it in one go, warning on any failure.
 */
#include "comparisonwindow.h"

#include "insightformat.h"
#include "shortlistdisk.h"
#include "userdialogs.h"
#include "namedescription.h"
#include "nameinsight.h"
#include "sourcetext.h"
#include "windowtitles.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order must match what columnOf appends. That is six character rows, five grids, the
// three-talents row, then warnings, source and note: fifteen in all.
const QStringList rowNames{u"读音"_s,   u"寓意"_s, u"字义"_s, u"笔画"_s, u"康熙笔画（用于五格）"_s,
                           u"规范字表"_s, u"天格"_s, u"人格"_s, u"地格"_s, u"外格"_s,
                           u"总格"_s,     u"三才"_s, u"提示"_s, u"出处"_s, u"备注"_s};
// Indexed by standardLevel. value() gives an empty string for an index outside 0 to 3.
const QStringList levelNames{u"表外"_s, u"一级"_s, u"二级"_s, u"三级"_s};

QString gridText(const Grid &grid)
{
    // Number first, then element and verdict in brackets. A grid's description, when there is one,
    // goes on a second line of the same cell.
    QString text = u"%1（%2，%3）"_s.arg(grid.number)
                       .arg(elementName(grid.element), verdictName(grid.verdict));
    if (!grid.description.isEmpty())
        text += u'\n' + grid.description;
    return text;
}

// The cells of one name's column, in the order of rowNames.
QStringList columnOf(const ShortlistEntry &entry)
{
    const NameInsight insight = analyseName(entry.name, entry.surnameLength);
    QStringList meanings;
    QStringList written;
    QStringList strokes;
    QStringList levels;
    for (const CharacterInsight &character : insight.characters) {
        if (!character.gloss.isEmpty())
            meanings.append(character.character + u"："_s + character.gloss);
        // A non-Han character gets a fixed marker in place of a level.
        levels.append(character.character + u' ' +
                      (character.isHan ? levelNames.value(character.standardLevel) : u"非汉字"_s));
        // A stroke count of zero or less is shown as unknown rather than as a number.
        strokes.append(
            character.character + u' ' +
            (character.kangxiStrokes > 0 ? QString::number(character.kangxiStrokes) : u"不详"_s));
        // Only given-name characters are listed here. givenNameStrokes adds a total only when it
        // is above zero.
        if (!character.inSurname)
            written.append(character.character + u' ' +
                           (character.strokes > 0 ? QString::number(character.strokes) : u"不详"_s));
    }
    const int given = givenNameStrokes(insight);
    QStringList cells{insight.reading.text, meaningText(entry), meanings.join(u'\n'),
                      written.join(u"，"_s) + (given > 0 ? u"（共 %1 画）"_s.arg(given) : QString()),
                      strokes.join(u"，"_s), levels.join(u"，"_s)};
    if (insight.grids) {
        const FiveGrids &grids = *insight.grids;
        for (const Grid *grid :
             {&grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total})
            cells.append(gridText(*grid));
        cells.append(threeTalents(grids));
    } else {
        // Without grids, the reason goes in the first grid row and the other five stay empty.
        // Every column then still has fifteen cells.
        const QString why = noGridsReason(insight);
        for (int i = 0; i < 6; ++i)
            cells.append(i == 0 ? why : QString());
    }
    const QStringList warnings = warningLines(insight);
    cells.append(warnings.isEmpty() ? u"无"_s : warnings.join(u'\n'));
    cells.append(entry.source ? sourcePlaceAndLine(*entry.source) : QString());
    cells.append(entry.note);
    return cells;
}

// The table of the names, a column each, its rows as tall as what they hold.
QTableWidget *comparisonTable(const QList<ShortlistEntry> &names, QWidget *parent)
{
    QStringList shown;
    for (const ShortlistEntry &entry : names)
        shown.append(entry.name);
    // An empty list gives a table with no columns.
    auto *table = new QTableWidget(int(rowNames.size()), int(names.size()), parent);
    table->setObjectName(u"comparisonTable"_s);
    table->setAccessibleName(u"名字对比"_s);
    table->setHorizontalHeaderLabels(shown);
    table->setVerticalHeaderLabels(rowNames);
    // The cells are read-only. Word wrap, together with resizeRowsToContents later, lets
    // multi-line cells show in full.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    for (int column = 0; column < names.size(); ++column) {
        const QStringList cells = columnOf(names[column]);
        for (int row = 0; row < cells.size(); ++row) {
            auto *item = new QTableWidgetItem(cells[row]);
            // Heard with its row and its name, as the eye reads it from the headers.
            item->setData(Qt::AccessibleTextRole,
                          shown[column] + u' ' + rowNames[row] + u' ' + cells[row]);
            table->setItem(row, column, item);
        }
    }
    return table;
}

QLabel *caveatLabel(QWidget *parent)
{
    auto *caveat = new QLabel(fiveGridsCaveat(), parent);
    caveat->setObjectName(u"fiveGridsCaveat"_s);
    caveat->setWordWrap(true);
    return caveat;
}

} // namespace

ComparisonWindow::ComparisonWindow(const QList<ShortlistEntry> &names, UserDialogs &dialogs,
                                   QWidget *parent)
    : QDialog(parent), m_names(names), m_dialogs(dialogs)
{
    setObjectName(u"comparison"_s);
    // The dialog deletes itself when closed, so a caller must not keep its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    QStringList shown;
    for (const ShortlistEntry &entry : names)
        shown.append(entry.name);
    WindowTitles::setShown(*this,
                           WindowTitles::program() + u" - 名字对比 - "_s + shown.join(u"、"_s));

    auto *table = comparisonTable(names, this);
    // A column of some sixteen characters a name, its rows as tall as what they hold.
    const int em = fontMetrics().horizontalAdvance(u'字');
    table->horizontalHeader()->setDefaultSectionSize(16 * em);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeRowsToContents();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(u"关闭"_s);
    QPushButton *save = buttons->addButton(u"保存为图片…"_s, QDialogButtonBox::ActionRole);
    save->setObjectName(u"savePicture"_s);
    save->setToolTip(u"把这张对比存成图片，方便发到家人的手机上"_s);
    connect(save, &QPushButton::clicked, this, &ComparisonWindow::savePicture);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(caveatLabel(this));
    layout->addWidget(buttons);
    // The whole table where the screen allows.
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    const int width = table->verticalHeader()->sizeHint().width() + 16 * em * int(names.size()) +
                      table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
    QSize size(width + 2 * em, height + buttons->sizeHint().height() + 3 * em);
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

QImage ComparisonWindow::picture() const
{
    // Laid out afresh at the picture's width, in a face a phone shows well at its size.
    QWidget page;
    // Kept off screen; it exists only to be rendered.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    QFont face = font();
    face.setPixelSize(34);
    page.setFont(face);
    page.setAutoFillBackground(true);
    auto *table = comparisonTable(m_names, &page);
    table->setFrameShape(QFrame::NoFrame);
    // No frame and no scrollbars, so the image holds only the cells.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *caveat = caveatLabel(&page);
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(table);
    layout->addWidget(caveat);
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    const int header = table->verticalHeader()->sizeHint().width();
    // The max keeps an empty list from dividing by zero.
    const int columnWidth = (pictureWidth - margins - header) / std::max<int>(1, int(m_names.size()));
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, columnWidth);
    // Rows are measured only after the column widths are set, since wrapping depends on width.
    table->resizeRowsToContents();
    int tableHeight = table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < table->rowCount(); ++row)
        tableHeight += table->rowHeight(row);
    // A fixed height stops the layout from shrinking the table into a scrolling one.
    table->setFixedHeight(tableHeight);
    caveat->setFixedWidth(pictureWidth - margins);
    // Table, the caveat wrapped at the content width, one spacing between the two widgets, and the
    // top and bottom margins.
    const int height = tableHeight + caveat->heightForWidth(pictureWidth - margins) +
                       layout->spacing() + layout->contentsMargins().top() +
                       layout->contentsMargins().bottom();
    page.resize(pictureWidth, height);
    // Polishing and activating the layout applies the geometry before rendering. Without it, the
    // widgets could still have their initial sizes.
    page.ensurePolished();
    layout->activate();
    QImage image(pictureWidth, height, QImage::Format_RGB32);
    // Filled with the window colour first; RGB32 has no alpha, so any unpainted pixels are not
    // left undefined.
    image.fill(page.palette().color(QPalette::Window));
    page.render(&image);
    return image;
}

void ComparisonWindow::savePicture()
{
    QStringList shown;
    for (const ShortlistEntry &entry : std::as_const(m_names))
        shown.append(entry.name);
    const std::optional<QString> path = m_dialogs.askSaveFileName(
        this, {u"保存对比图片"_s, u"名字对比 "_s + shown.join(u"、"_s), u"PNG 图片(*.png)"_s,
               u"png"_s});
    if (!path)
        return;
    // The PNG is built in memory, so a failed encode writes nothing to disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Short-circuit: a failed encode skips the write. A true result from writeFileAtomically
    // counts as failure here. Either case shows the warning.
    if (!picture().save(&buffer, "PNG") || writeFileAtomically(*path, bytes))
        m_dialogs.showWarning(this, windowTitle(),
                              u"无法把图片保存到“%1”，请换一个位置再试。"_s.arg(*path));
}
