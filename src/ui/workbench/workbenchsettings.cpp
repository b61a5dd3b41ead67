/*
 * Reads and writes the workbench's INI file, checking each remembered condition before it is used.
 * load returns only a problem sentence when QSettings reports an error, reads the two window blobs
 * unchecked, and reads conditions only when their group exists. A Reader records whether any value
 * had the wrong form or range, and one bad value drops all the conditions. save writes every
 * condition under the same keys and in the same forms that load accepts, then the window blobs.
 */
#include "workbenchsettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString conditionsGroup = u"conditions"_s;

// A value read as the type it was written as, or nothing (and `valid` false) for one of another
// type or out of range; an absent value is simply the default.
class Reader
{
public:
    explicit Reader(const QSettings &settings) : m_settings(settings) {}

    bool valid = true;

    bool flag(const QString &key, bool fallback)
    {
        const QVariant value = m_settings.value(key);
        if (!value.isValid())
            return fallback;
        const QString text = value.toString();
        // An INI file keeps booleans as text, so only "true" and "false" pass; "1" or "yes" makes
        // the reader invalid and gives the fallback.
        if (text == u"true"_s || text == u"false"_s)
            return text == u"true"_s;
        valid = false;
        return fallback;
    }

    int number(const QString &key, int lowest, int highest, int fallback)
    {
        const QVariant value = m_settings.value(key);
        if (!value.isValid())
            return fallback;
        bool ok = false;
        // The text form is parsed, so "abc" fails, and so does "16" for books, whose range is 0 to
        // 15.
        const int number = value.toString().toInt(&ok);
        if (ok && number >= lowest && number <= highest)
            return number;
        valid = false;
        return fallback;
    }

    QString text(const QString &key, qsizetype longest)
    {
        const QVariant value = m_settings.value(key);
        if (!value.isValid())
            return {};
        const QString text = value.toString();
        // A value that reads back as any type other than QString, or is longer than `longest`
        // UTF-16 units, is refused.
        if (value.typeId() == QMetaType::QString && text.size() <= longest)
            return text;
        valid = false;
        return {};
    }

private:
    const QSettings &m_settings;
};

} // namespace

WorkbenchSettings::WorkbenchSettings(QString path) : m_path(std::move(path)) {}

WorkbenchSettings::Remembered WorkbenchSettings::load() const
{
    Remembered remembered;
    const QSettings settings(m_path, QSettings::IniFormat);
    // An unreadable file keeps the defaults for everything, geometry included.
    if (settings.status() != QSettings::NoError) {
        remembered.problem = u"取名工作台记住的设置读不出来，这次按默认设置打开。"_s;
        return remembered;
    }
    remembered.geometry = settings.value(u"window/geometry"_s).toByteArray();
    remembered.splitter = settings.value(u"window/splitter"_s).toByteArray();
    // No conditions group is the first run: conditions stay empty so the window starts from the
    // main window's values, and no problem is reported.
    if (!settings.childGroups().contains(conditionsGroup))
        return remembered;

    Reader read(settings);
    ConditionsValues values;
    NameConditions &c = values.conditions;
    const auto key = [](const char16_t *name) {
        return conditionsGroup + u'/' + QString::fromUtf16(name);
    };
    values.fromClassics = read.flag(key(u"fromClassics"), false);
    // Books are a bit mask with one bit per book's index: the default 0b0011 picks books 0 and 1,
    // and 5 (0b101) picks books 0 and 2.
    const int books = read.number(key(u"books"), 0, 15, 0b0011);
    for (const ClassicBook book : allClassicBooks)
        if (books & (1 << int(book)))
            c.books.insert(book);
    c.surname = read.text(key(u"surname"), 20);
    // number keeps the index between 0 and 2, inside the array's three entries, with 0 for Boy and
    // 2 for Either.
    c.gender = std::array{GenderChoice::Boy, GenderChoice::Girl,
                          GenderChoice::Either}[std::size_t(read.number(key(u"gender"), 0, 2, 0))];
    c.givenLength = read.number(key(u"givenLength"), 1, 3, 2);
    c.generation = read.text(key(u"generation"), 4);
    c.generationPlace = read.number(key(u"generationPlace"), 0, 2, 0);
    c.excluded = read.text(key(u"excluded"), 1000);
    c.avoidHomophones = read.flag(key(u"avoidHomophones"), true);
    c.avoidNearHomophones = read.flag(key(u"avoidNearHomophones"), false);
    c.avoidBadGrids = read.flag(key(u"avoidBadGrids"), false);
    c.avoidSameTones = read.flag(key(u"avoidSameTones"), false);
    c.avoidRepeats = read.flag(key(u"avoidRepeats"), false);
    c.onlyStandard = read.flag(key(u"onlyStandard"), true);
    c.includeUnreviewed = read.flag(key(u"includeUnreviewed"), false);
    c.maxGivenStrokes = read.number(key(u"maxGivenStrokes"), 0, 60, 0);
    values.wanted = read.number(key(u"wanted"), 1, 1000, 30);
    // A single bad value discards every condition, so no mix of remembered and default conditions
    // is used.
    if (read.valid)
        remembered.conditions = values;
    else
        remembered.problem = u"取名工作台记住的条件有些读不出来，这次按默认条件打开。"_s;
    return remembered;
}

void WorkbenchSettings::save(const ConditionsValues &values, const QByteArray &geometry,
                             const QByteArray &splitter) const
{
    // QSettings writes its changes to the file later, at the latest when `settings` is destroyed
    // as save returns.
    QSettings settings(m_path, QSettings::IniFormat);
    const NameConditions &c = values.conditions;
    // The mask is built as load reads it: a book of index 2 sets the bit with value 4.
    int books = 0;
    for (const ClassicBook book : allClassicBooks)
        if (c.books.contains(book))
            books |= 1 << int(book);
    settings.beginGroup(conditionsGroup);
    settings.setValue(u"fromClassics"_s, values.fromClassics);
    settings.setValue(u"books"_s, books);
    settings.setValue(u"surname"_s, c.surname);
    // These numbers must match the order of the array load indexes: Boy 0, Girl 1, anything else
    // 2.
    settings.setValue(u"gender"_s, c.gender == GenderChoice::Boy    ? 0
                                   : c.gender == GenderChoice::Girl ? 1
                                                                    : 2);
    settings.setValue(u"givenLength"_s, c.givenLength);
    settings.setValue(u"generation"_s, c.generation);
    settings.setValue(u"generationPlace"_s, c.generationPlace);
    settings.setValue(u"excluded"_s, c.excluded);
    settings.setValue(u"avoidHomophones"_s, c.avoidHomophones);
    settings.setValue(u"avoidNearHomophones"_s, c.avoidNearHomophones);
    settings.setValue(u"avoidBadGrids"_s, c.avoidBadGrids);
    settings.setValue(u"avoidSameTones"_s, c.avoidSameTones);
    settings.setValue(u"avoidRepeats"_s, c.avoidRepeats);
    settings.setValue(u"onlyStandard"_s, c.onlyStandard);
    settings.setValue(u"includeUnreviewed"_s, c.includeUnreviewed);
    settings.setValue(u"maxGivenStrokes"_s, c.maxGivenStrokes);
    settings.setValue(u"wanted"_s, values.wanted);
    settings.endGroup();
    // The window keys are written after endGroup, outside conditions, where load reads them.
    settings.setValue(u"window/geometry"_s, geometry);
    settings.setValue(u"window/splitter"_s, splitter);
}
