#include "comparisonwindow.h"

#include "insightformat.h"
#include "namedescription.h"
#include "nameinsight.h"
#include "sourcetext.h"
#include "windowtitles.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList rowNames{u"读音"_s, u"寓意"_s, u"字义"_s, u"康熙笔画"_s, u"规范字表"_s,
                           u"天格"_s, u"人格"_s, u"地格"_s, u"外格"_s,     u"总格"_s,
                           u"三才"_s, u"提示"_s, u"出处"_s, u"备注"_s};
const QStringList levelNames{u"表外"_s, u"一级"_s, u"二级"_s, u"三级"_s};

QString gridText(const Grid &grid)
{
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
    QStringList strokes;
    QStringList levels;
    for (const CharacterInsight &character : insight.characters) {
        if (!character.gloss.isEmpty())
            meanings.append(character.character + u"："_s + character.gloss);
        levels.append(character.character + u' ' +
                      (character.isHan ? levelNames.value(character.standardLevel) : u"非汉字"_s));
        strokes.append(
            character.character + u' ' +
            (character.kangxiStrokes > 0 ? QString::number(character.kangxiStrokes) : u"不详"_s));
    }
    QStringList cells{insight.reading.text, meaningText(entry), meanings.join(u'\n'),
                      strokes.join(u"，"_s), levels.join(u"，"_s)};
    if (insight.grids) {
        const FiveGrids &grids = *insight.grids;
        for (const Grid *grid :
             {&grids.heaven, &grids.person, &grids.earth, &grids.outer, &grids.total})
            cells.append(gridText(*grid));
        cells.append(threeTalents(grids));
    } else {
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

} // namespace

ComparisonWindow::ComparisonWindow(const QList<ShortlistEntry> &names, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"comparison"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    QStringList shown;
    for (const ShortlistEntry &entry : names)
        shown.append(entry.name);
    WindowTitles::setShown(*this,
                           WindowTitles::program() + u" - 名字对比 - "_s + shown.join(u"、"_s));

    auto *table = new QTableWidget(int(rowNames.size()), int(names.size()), this);
    table->setObjectName(u"comparisonTable"_s);
    table->setAccessibleName(u"名字对比"_s);
    table->setHorizontalHeaderLabels(shown);
    table->setVerticalHeaderLabels(rowNames);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    // A column of some sixteen characters a name, its rows as tall as what they hold.
    const int em = fontMetrics().horizontalAdvance(u'字');
    table->horizontalHeader()->setDefaultSectionSize(16 * em);
    table->horizontalHeader()->setStretchLastSection(true);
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

    table->resizeRowsToContents();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(u"关闭"_s);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table);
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
