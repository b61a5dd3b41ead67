/*
 * Builds the form a parent fills in to ask for names and reads it back. Each control is created
 * with an object name and an accessible name, laid out in a scrolling form, and placed above the
 * generate button and the label for problems with the conditions as a whole. Enter in every field
 * emits generateRequested, as the button's click does. conditions() reads the controls into a
 * NameConditions; values() also keeps the book ticks that the 字库 source leaves out, and
 * setValues() puts such a record back. showProblems() fills the problem labels, and
 * firstFieldWithProblem() later reads which of them are shown.
 */
#include "conditionspanel.h"

#include "enterkeyaction.h"
#include "warningcolour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Equal to the default of ConditionsValues::wanted, so a fresh panel and a fresh remembered record
// agree.
constexpr int defaultWanted = 30;
// The top of the count spin box's range; setValues skips a remembered count above it rather than
// clamping it.
constexpr int maxWanted = 1000;

// updateGenerationPlaces offers the first givenLength of these, so there is one for each place in
// the longest given name the length box offers (3).
const QStringList placeNames{u"第一个字"_s, u"第二个字"_s, u"第三个字"_s};

// Returns the control with its own type, so a widget can be created, named and stored in one
// expression.
template<typename Control>
Control *named(Control *control, const QString &objectName, const QString &accessibleName)
{
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    return control;
}

// The caption doubles as the accessible name; the explanation is both the hover text and what a
// screen reader adds after the name.
QCheckBox *switchBox(const QString &objectName, const QString &caption, const QString &explanation)
{
    auto *box = named(new QCheckBox(caption), objectName, caption);
    box->setToolTip(explanation);
    box->setAccessibleDescription(explanation);
    return box;
}

} // namespace

ConditionsPanel::ConditionsPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(u"conditions"_s);
    setAccessibleName(u"条件"_s);

    m_surname = named(new QLineEdit, u"surname"_s, u"姓氏"_s);
    m_surname->setMaxLength(20);
    m_gender = named(new QComboBox, u"gender"_s, u"性别"_s);
    m_gender->addItems({u"男"_s, u"女"_s, u"不限"_s});
    m_length = named(new QComboBox, u"givenLength"_s, u"名字字数"_s);
    m_length->addItems({u"1"_s, u"2"_s, u"3"_s});
    // Index 1 is "2": two-character given names by default. conditions() reads the length as the
    // index plus one.
    m_length->setCurrentIndex(1);
    m_generation = named(new QLineEdit, u"generation"_s, u"字辈"_s);
    m_generation->setMaxLength(4);
    m_generation->setPlaceholderText(u"可不填"_s);
    m_generationPlace = named(new QComboBox, u"generationPlace"_s, u"字辈位置"_s);
    m_excluded = named(new QLineEdit, u"excluded"_s, u"排除用字"_s);
    m_excluded->setPlaceholderText(u"如：伟 刚"_s);
    // Easy to write: the given name's strokes as a child writes them, 不限 (0) by default.
    m_maxStrokes = named(new QSpinBox, u"maxStrokes"_s, u"名字笔画不超过"_s);
    m_maxStrokes->setRange(0, 60);
    // The range's minimum, 0, shows as 不限 instead of "0 画". conditions() passes that 0 on as
    // maxGivenStrokes.
    m_maxStrokes->setSpecialValueText(u"不限"_s);
    m_maxStrokes->setSuffix(u" 画"_s);
    m_maxStrokes->setToolTip(u"名字（不含姓）按现在的写法一共不超过多少画，方便孩子书写"_s);
    m_maxStrokes->setAccessibleDescription(m_maxStrokes->toolTip());
    m_wanted = named(new QSpinBox, u"wanted"_s, u"生成数量"_s);
    // At least one name is always asked for.
    m_wanted->setRange(1, maxWanted);
    m_wanted->setValue(defaultWanted);

    m_avoidHomophones = switchBox(u"avoidHomophones"_s, u"避开谐音"_s,
                                  u"不要读音（连声调）像骂人、不吉利等词语的名字"_s);
    m_avoidNearHomophones =
        switchBox(u"avoidNearHomophones"_s, u"避开近音"_s, u"不要不论声调读音就像这类词语的名字"_s);
    m_avoidBadGrids =
        switchBox(u"avoidBadGrids"_s, u"避开五格凶数"_s, u"不要人格、地格或总格为凶数的名字"_s);
    m_avoidSameTones =
        switchBox(u"avoidSameTones"_s, u"避开三字同调"_s, u"不要连续三个字声调相同的名字"_s);
    m_avoidRepeats =
        switchBox(u"avoidRepeats"_s, u"避开叠字"_s, u"名字里不要有重复的字（如“婷婷”）"_s);
    m_onlyStandard = switchBox(u"onlyStandard"_s, u"只用规范汉字"_s,
                               u"名字只用《通用规范汉字表》里的字，上户口、办银行卡不会遇到麻烦"_s);
    // What nearly every family wants, on until the parent says otherwise.
    m_avoidHomophones->setChecked(true);
    m_onlyStandard->setChecked(true);

    m_includeUnreviewed = switchBox(
        u"includeUnreviewed"_s, u"也列出未经审阅的组合"_s,
        u"除了逐一读过、附有寓意的名字，也列出按规则组合、还没有人读过的名字（三个字的名字只有"
        u"这样才列出）；这些名字都标着“未审阅”，请自己斟酌"_s);

    m_fromPools = named(new QRadioButton(u"字库(&P)"_s), u"fromPools"_s, u"来源：字库"_s);
    m_fromPools->setToolTip(u"从本程序的两组取名用字里组合名字"_s);
    m_fromClassics =
        named(new QRadioButton(u"诗文典籍(&D)"_s), u"fromClassics"_s, u"来源：诗文典籍"_s);
    m_fromClassics->setToolTip(u"从诗文的句子里取名，每个名字附上它的出处"_s);
    m_fromPools->setChecked(true);
    // One box per book, in the order of allClassicBooks. conditions(), values() and setValues()
    // rely on m_books[i] standing for allClassicBooks[i].
    for (const ClassicBook book : allClassicBooks) {
        auto *box =
            named(new QCheckBox(bookName(book)), u"book%1"_s.arg(int(book)), bookName(book));
        // "女诗经，男楚辞": the two books parents take names from most.
        box->setChecked(book == ClassicBook::Shijing || book == ClassicBook::Chuci);
        // Disabled while the source is 字库. Checking the classics button, including from setValues,
        // enables them through the toggled connection below.
        box->setEnabled(false);
        m_books.append(box);
    }
    // toggled fires on both check and uncheck, so the boxes follow the classics button both ways.
    connect(m_fromClassics, &QRadioButton::toggled, this, [this](bool on) {
        for (QCheckBox *box : std::as_const(m_books))
            box->setEnabled(on);
    });

    m_generate = named(new QPushButton(u"按条件生成"_s), u"generate"_s, u"按条件生成"_s);
    m_generate->setDefault(true);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Returns the label so that a caller can point its buddy elsewhere, as the source row does.
    const auto addRow = [form](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
        return label;
    };
    auto *sourceRow = new QWidget;
    auto *sourceLayout = new QGridLayout(sourceRow);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    sourceLayout->addWidget(m_fromPools, 0, 0);
    sourceLayout->addWidget(m_fromClassics, 0, 1);
    // Two books per row under the radio buttons: books 0 and 1 on row 1, books 2 and 3 on row 2,
    // and so on.
    for (qsizetype i = 0; i < m_books.size(); ++i)
        sourceLayout->addWidget(m_books[i], 1 + int(i / 2), int(i % 2));
    // The row is a plain container that takes no focus, so the mnemonic goes to the 字库 button
    // instead.
    addRow(u"来源(&Y)"_s, sourceRow)->setBuddy(m_fromPools);
    // Each problem label gets an empty-caption row right under its field.
    m_sourceProblem = addProblemLabel(u"sourceProblem"_s);
    form->addRow(QString(), m_sourceProblem);
    addRow(u"姓氏(&S)"_s, m_surname);
    m_surnameProblem = addProblemLabel(u"surnameProblem"_s);
    form->addRow(QString(), m_surnameProblem);
    addRow(u"性别(&G)"_s, m_gender);
    addRow(u"名字字数(&L)"_s, m_length);
    addRow(u"字辈(&Z)"_s, m_generation);
    // What is wrong with the 字辈 shows under it, not under its place.
    m_generationProblem = addProblemLabel(u"generationProblem"_s);
    form->addRow(QString(), m_generationProblem);
    addRow(u"字辈位置(&W)"_s, m_generationPlace);
    addRow(u"排除用字(&X)"_s, m_excluded);
    m_excludedProblem = addProblemLabel(u"excludedProblem"_s);
    form->addRow(QString(), m_excludedProblem);
    addRow(u"名字笔画不超过(&B)"_s, m_maxStrokes);

    auto *switches = new QGridLayout;
    const QList<QCheckBox *> boxes{m_avoidHomophones, m_avoidNearHomophones, m_avoidBadGrids,
                                   m_avoidSameTones,  m_avoidRepeats,        m_onlyStandard};
    // Six switches, two per row, fill rows 0 to 2.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        switches->addWidget(boxes[i], int(i / 2), int(i % 2));
    // A row of its own: its caption is long, and it widens what is offered rather than narrowing.
    switches->addWidget(m_includeUnreviewed, int(boxes.size() / 2), 0, 1, 2);
    form->addRow(switches);
    addRow(u"生成数量(&N)"_s, m_wanted);

    m_wholeProblem = addProblemLabel(u"wholeProblem"_s);
    // The fields scroll where the window is too short for them, at a large font; the button and
    // what is wrong with the conditions together stay in sight under them.
    auto *fieldArea = new QWidget;
    auto *fieldsLayout = new QVBoxLayout(fieldArea);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addLayout(form);
    fieldsLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"conditionFields"_s);
    scroll->setWidget(fieldArea);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form's own width plus a vertical scroll bar. With horizontal scrolling off, this keeps
    // fields from being cut when the scroll bar appears.
    scroll->setMinimumWidth(fieldArea->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_generate);
    layout->addWidget(m_wholeProblem);

    // Called once before connecting, so the place box starts filled for the default length of 2.
    // From then on the connection rebuilds it on each change of length.
    updateGenerationPlaces();
    connect(m_length, &QComboBox::currentIndexChanged, this,
            &ConditionsPanel::updateGenerationPlaces);
    connect(m_generate, &QPushButton::clicked, this, &ConditionsPanel::generateRequested);
    // This list sets both the tab order and which widgets get the Enter action. The order follows
    // the form from top to bottom, except that the strokes and count fields come after the
    // switches.
    QList<QWidget *> fields{m_fromPools, m_fromClassics};
    fields += QList<QWidget *>(m_books.begin(), m_books.end());
    fields += QList<QWidget *>{
        m_surname,         m_gender,         m_length,          m_generation,
        m_generationPlace, m_excluded,       m_avoidHomophones, m_avoidNearHomophones,
        m_avoidBadGrids,   m_avoidSameTones, m_avoidRepeats,    m_onlyStandard,
        m_includeUnreviewed, m_maxStrokes, m_wanted};
    for (QWidget *field : fields)
        new EnterKeyAction(field, this, [this] { Q_EMIT generateRequested(); });
    for (qsizetype i = 1; i < fields.size(); ++i)
        setTabOrder(fields[i - 1], fields[i]);
    // The tab chain ends on the button, which lastField() returns.
    setTabOrder(fields.back(), m_generate);
}

QLabel *ConditionsPanel::addProblemLabel(const QString &name)
{
    // Parented to the panel at once, so it is owned even before a form row takes it.
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, warningTextColour(colours));
    label->setPalette(colours);
    // Hidden until showProblems gives it text, so an empty label takes no space in the form.
    label->hide();
    return label;
}

void ConditionsPanel::updateGenerationPlaces()
{
    // The length box's index plus one gives the given name's length, 1 to 3.
    const int length = m_length->currentIndex() + 1;
    // Read before clear() resets the selection. The chosen place is kept if it still exists,
    // otherwise the last place is chosen. For example, with place 3 (index 2) chosen and the
    // length set to 2, min(2, 1) selects index 1. On the first call the box is empty, so its index
    // is −1, and max(−1, 0) selects the first place.
    const int kept = std::min(m_generationPlace->currentIndex(), length - 1);
    m_generationPlace->clear();
    m_generationPlace->addItems(placeNames.first(length));
    m_generationPlace->setCurrentIndex(std::max(kept, 0));
}

NameConditions ConditionsPanel::conditions() const
{
    NameConditions conditions;
    conditions.surname = m_surname->text();
    // Books are passed only for the classics source; under 字库 the set stays empty.
    if (fromClassics()) {
        for (qsizetype i = 0; i < m_books.size(); ++i)
            if (m_books[i]->isChecked())
                conditions.books.insert(allClassicBooks[std::size_t(i)]);
    }
    // Indices 0, 1 and 2 follow the gender items 男, 女 and 不限. setValues maps back the same way.
    conditions.gender = std::array{GenderChoice::Boy, GenderChoice::Girl,
                                   GenderChoice::Either}[std::size_t(m_gender->currentIndex())];
    conditions.givenLength = m_length->currentIndex() + 1;
    conditions.generation = m_generation->text();
    // The place is 0-based: 0 is the first character of the given name.
    conditions.generationPlace = m_generationPlace->currentIndex();
    conditions.excluded = m_excluded->text();
    conditions.avoidHomophones = m_avoidHomophones->isChecked();
    conditions.avoidNearHomophones = m_avoidNearHomophones->isChecked();
    conditions.avoidBadGrids = m_avoidBadGrids->isChecked();
    conditions.avoidSameTones = m_avoidSameTones->isChecked();
    conditions.avoidRepeats = m_avoidRepeats->isChecked();
    conditions.onlyStandard = m_onlyStandard->isChecked();
    conditions.includeUnreviewed = m_includeUnreviewed->isChecked();
    conditions.maxGivenStrokes = m_maxStrokes->value();
    return conditions;
}

bool ConditionsPanel::fromClassics() const
{
    return m_fromClassics->isChecked();
}

int ConditionsPanel::wantedCount() const
{
    return m_wanted->value();
}

ConditionsValues ConditionsPanel::values() const
{
    ConditionsValues values;
    values.conditions = conditions();
    // conditions() leaves the set empty under 字库; it is refilled here whatever the source, so that
    // ticks survive a run spent on 字库.
    values.conditions.books = {};
    for (qsizetype i = 0; i < m_books.size(); ++i)
        if (m_books[i]->isChecked())
            values.conditions.books.insert(allClassicBooks[std::size_t(i)]);
    values.fromClassics = fromClassics();
    values.wanted = wantedCount();
    return values;
}

void ConditionsPanel::setValues(const ConditionsValues &values)
{
    const NameConditions &c = values.conditions;
    (values.fromClassics ? m_fromClassics : m_fromPools)->setChecked(true);
    for (qsizetype i = 0; i < m_books.size(); ++i)
        m_books[i]->setChecked(c.books.contains(allClassicBooks[std::size_t(i)]));
    m_surname->setText(c.surname);
    m_gender->setCurrentIndex(c.gender == GenderChoice::Boy    ? 0
                              : c.gender == GenderChoice::Girl ? 1
                                                               : 2);
    // The length is set before the place. A change of index rebuilds the place box through
    // updateGenerationPlaces, so the count checked for the place already fits the new length. A
    // length outside 1 to 3 leaves the box as it was.
    if (c.givenLength >= 1 && c.givenLength <= 3)
        m_length->setCurrentIndex(c.givenLength - 1);
    m_generation->setText(c.generation);
    if (c.generationPlace >= 0 && c.generationPlace < m_generationPlace->count())
        m_generationPlace->setCurrentIndex(c.generationPlace);
    m_excluded->setText(c.excluded);
    m_avoidHomophones->setChecked(c.avoidHomophones);
    m_avoidNearHomophones->setChecked(c.avoidNearHomophones);
    m_avoidBadGrids->setChecked(c.avoidBadGrids);
    m_avoidSameTones->setChecked(c.avoidSameTones);
    m_avoidRepeats->setChecked(c.avoidRepeats);
    m_onlyStandard->setChecked(c.onlyStandard);
    m_includeUnreviewed->setChecked(c.includeUnreviewed);
    // The bounds come from the spin box itself, so 0, which shows as 不限, is accepted.
    if (c.maxGivenStrokes >= m_maxStrokes->minimum() && c.maxGivenStrokes <= m_maxStrokes->maximum())
        m_maxStrokes->setValue(c.maxGivenStrokes);
    if (values.wanted >= m_wanted->minimum() && values.wanted <= m_wanted->maximum())
        m_wanted->setValue(values.wanted);
}

void ConditionsPanel::showProblems(const QList<ConditionProblem> &problems)
{
    // Several problems for one field are joined one per line. No problem empties and hides the
    // label, and clears the field's accessible description.
    const auto show = [&problems](ConditionField field, QLabel *label, QWidget *input) {
        QString text;
        for (const ConditionProblem &problem : problems)
            if (problem.field == field)
                text += (text.isEmpty() ? QString() : u"\n"_s) + problem.message;
        label->setText(text);
        label->setVisible(!text.isEmpty());
        // Heard with the field, so that a screen reader tells what is wrong where it is.
        if (input)
            input->setAccessibleDescription(text);
    };
    // The source problem is announced on the classics button. Whole problems have no single field,
    // so nothing but the label under the button carries them.
    show(ConditionField::Source, m_sourceProblem, m_fromClassics);
    show(ConditionField::Surname, m_surnameProblem, m_surname);
    show(ConditionField::Generation, m_generationProblem, m_generation);
    show(ConditionField::Excluded, m_excludedProblem, m_excluded);
    show(ConditionField::Whole, m_wholeProblem, nullptr);
}

QWidget *ConditionsPanel::firstFieldWithProblem() const
{
    // isVisibleTo(this) rather than isVisible(), so the answer holds while the panel itself is
    // hidden. The checks follow the form from top to bottom. For a source problem, the focus goes
    // to the first book box.
    if (m_sourceProblem->isVisibleTo(this))
        return m_books.front();
    if (m_surnameProblem->isVisibleTo(this))
        return m_surname;
    if (m_generationProblem->isVisibleTo(this))
        return m_generation;
    if (m_excludedProblem->isVisibleTo(this))
        return m_excluded;
    // A problem with the conditions as a whole points at no field.
    return nullptr;
}

QWidget *ConditionsPanel::firstField() const
{
    return m_surname;
}

QWidget *ConditionsPanel::lastField() const
{
    return m_generate;
}
