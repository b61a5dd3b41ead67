/*
 * Data-driven QTest cases for the name-reading code: readName turns a name and a surname length
 * into a NameReading whose text is space-separated pinyin with tone marks and whose warnings list
 * HomophoneWarning entries, detectSurnameLength guesses that length from a typed name, and
 * hasExactHomophone tells whether any warning is of the Exact tier. Each slot named X has an
 * X_data partner that declares columns and adds rows, and QTest runs X once per row, fetching the
 * row's values with QFETCH. The homophone cases compare whole warning lists, so the order and
 * number of warnings readName yields are part of what is tested. A factory at the end builds the
 * test object as a QObject.
 */
#include "insighttests.h"
#include "namereading.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "阳痿 谐音" for an Exact warning, "眼屎 近音" for a Near one.
QStringList warnedWords(const NameReading &reading)
{
    // Built in the order readName produced the warnings, because the homophone rows compare these
    // lists exactly, order and count included.
    QStringList words;
    // An empty warnings list gives an empty QStringList, which is what rows written with
    // QStringList{} expect.
    for (const HomophoneWarning &warning : reading.warnings)
        words.append(warning.word +
                     (warning.tier == HomophoneTier::Exact ? u" 谐音"_s : u" 近音"_s));
    return words;
}

} // namespace

// QTest calls each _data slot before its partner and runs the partner once per row added there.
class NameReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void surnameReadings_data();
    void surnameReadings();
    void surnameLengthOfTypedName_data();
    void surnameLengthOfTypedName();
    void toneMarks_data();
    void toneMarks();
    void nameCharactersShowNameReadings_data();
    void nameCharactersShowNameReadings();
    void charactersWithoutReading_data();
    void charactersWithoutReading();
    void homophones_data();
    void homophones();
    void ordinaryNamesAreNotFlagged_data();
    void ordinaryNamesAreNotFlagged();
};

// The surname length is given explicitly here, so these rows test only how readName reads
// characters inside and outside the surname, not how the length is found.
void NameReadingTest::surnameReadings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");
    QTest::addColumn<QString>("reading");

    QTest::newRow("ordinary surname") << u"陈明"_s << qsizetype{1} << u"chén míng"_s;
    QTest::newRow("单 as surname") << u"单明"_s << qsizetype{1} << u"shàn míng"_s;
    QTest::newRow("曾 as surname") << u"曾明"_s << qsizetype{1} << u"zēng míng"_s;
    QTest::newRow("仇 as surname") << u"仇明"_s << qsizetype{1} << u"qiú míng"_s;
    QTest::newRow("解 as surname") << u"解明"_s << qsizetype{1} << u"xiè míng"_s;
    QTest::newRow("区 as surname") << u"区明"_s << qsizetype{1} << u"ōu míng"_s;
    QTest::newRow("查 as surname") << u"查明"_s << qsizetype{1} << u"zhā míng"_s;
    QTest::newRow("朴 as surname") << u"朴明"_s << qsizetype{1} << u"piáo míng"_s;
    QTest::newRow("欧阳") << u"欧阳明"_s << qsizetype{2} << u"ōu yáng míng"_s;
    QTest::newRow("诸葛") << u"诸葛明"_s << qsizetype{2} << u"zhū gě míng"_s;
    QTest::newRow("尉迟") << u"尉迟明"_s << qsizetype{2} << u"yù chí míng"_s;
    QTest::newRow("万俟") << u"万俟明"_s << qsizetype{2} << u"mò qí míng"_s;
    QTest::newRow("长孙") << u"长孙明"_s << qsizetype{2} << u"zhǎng sūn míng"_s;
    QTest::newRow("澹台") << u"澹台明"_s << qsizetype{2} << u"tán tái míng"_s;
    // Outside the surname the same characters read as they ordinarily do.
    QTest::newRow("单 in a given name") << u"陈单"_s << qsizetype{1} << u"chén dān"_s;
    QTest::newRow("曾 in a given name") << u"陈曾"_s << qsizetype{1} << u"chén céng"_s;
    // With a surname length of 1 only 陈 is the surname, so 万俟 gets its ordinary wàn qí rather than
    // the compound surname's mò qí.
    QTest::newRow("万俟 in a given name") << u"陈万俟"_s << qsizetype{1} << u"chén wàn qí"_s;
    // Only 单 falls inside the length-1 surname and reads shàn; 于 and 飞 read as they ordinarily do.
    QTest::newRow("单于 is no compound surname") << u"单于飞"_s << qsizetype{1} << u"shàn yú fēi"_s;
    QTest::newRow("surname alone") << u"单"_s << qsizetype{1} << u"shàn"_s;
    // A surname length of 2 on a one-character name must be tolerated: the one character still
    // gets its surname reading ōu and nothing more is added.
    QTest::newRow("surname length beyond the name") << u"区"_s << qsizetype{2} << u"ōu"_s;
}

void NameReadingTest::surnameReadings()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(QString, reading);
    // Only the text is compared; whatever warnings the reading carries are not checked in this
    // test.
    QCOMPARE(readName(name, surnameLength).text, reading);
}

// detectSurnameLength on its own; the expected value is 2 only where a known compound surname is
// followed by at least one more character.
void NameReadingTest::surnameLengthOfTypedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");

    QTest::newRow("single") << u"陈思彤"_s << qsizetype{1};
    QTest::newRow("polyphonic single") << u"单田芳"_s << qsizetype{1};
    QTest::newRow("compound") << u"欧阳明"_s << qsizetype{2};
    QTest::newRow("compound, long given name") << u"司马相如"_s << qsizetype{2};
    // Leading, trailing and inner spaces are not counted, so 欧 阳明 is still found as the compound
    // 欧阳 followed by 明.
    QTest::newRow("compound with spaces") << u" 欧 阳明 "_s << qsizetype{2};
    // Nothing after it: a single surname and a given name that happen to spell one.
    QTest::newRow("compound alone") << u"欧阳"_s << qsizetype{1};
    QTest::newRow("单于 is no compound surname") << u"单于飞"_s << qsizetype{1};
    // The U+202E override and the U+0001 control are skipped as well, leaving 欧阳 followed by 明.
    QTest::newRow("controls left out") << u"\u202E欧\u0001阳明"_s << qsizetype{2};
    QTest::newRow("one character") << u"陈"_s << qsizetype{1};
    // A name without Han characters still gets a surname length of 1.
    QTest::newRow("Latin") << u"Anna"_s << qsizetype{1};
    // Empty and white-space-only names are the only rows here that expect 0.
    QTest::newRow("empty") << QString() << qsizetype{0};
    QTest::newRow("white space") << u" \t"_s << qsizetype{0};
}

void NameReadingTest::surnameLengthOfTypedName()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QCOMPARE(detectSurnameLength(name), surnameLength);
}

// Each character is read as the given name after the surname 陈, so what is tested is its reading
// outside a surname.
void NameReadingTest::toneMarks_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("reading");

    QTest::newRow("ü with falling tone") << u"绿"_s << u"lǜ"_s;
    QTest::newRow("ü with dipping tone") << u"女"_s << u"nǚ"_s;
    QTest::newRow("rising tone on o") << u"国"_s << u"guó"_s;
    QTest::newRow("rising tone on u") << u"刘"_s << u"liú"_s;
    // kMandarin alone would give the neutral "zi".
    QTest::newRow("子 from the dictionaries") << u"子"_s << u"zǐ"_s;
    // The dictionaries list these readings in page order; the customary one comes first.
    QTest::newRow("叶 yè before xié") << u"叶"_s << u"yè"_s;
    QTest::newRow("石 shí before dàn") << u"石"_s << u"shí"_s;
    QTest::newRow("陆 lù before liù") << u"陆"_s << u"lù"_s;
    QTest::newRow("露 lù before lòu") << u"露"_s << u"lù"_s;
    QTest::newRow("强 qiáng before jiàng") << u"强"_s << u"qiáng"_s;
    QTest::newRow("伯 bó before bǎi") << u"伯"_s << u"bó"_s;
    QTest::newRow("奇 qí before jī") << u"奇"_s << u"qí"_s;
    QTest::newRow("盛 shèng before chéng") << u"盛"_s << u"shèng"_s;
    // U+20164 lies outside the BMP and takes a surrogate pair in a QString, so the reading must be
    // looked up by code point rather than by UTF-16 unit.
    QTest::newRow("beyond the BMP") << u"\U00020164"_s << u"xí"_s;
}

void NameReadingTest::toneMarks()
{
    QFETCH(QString, character);
    QFETCH(QString, reading);
    // The fixed prefix chén plus one space precedes the row's reading, e.g. 陈绿 must read chén lǜ.
    QCOMPARE(readName(u"陈"_s + character, 1).text, u"chén "_s + reading);
}

// Polyphones from the pools show every name reading joined by a slash; other characters show a
// single reading.
void NameReadingTest::nameCharactersShowNameReadings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reading");

    QTest::newRow("乐") << u"陈乐"_s << u"chén lè/yuè"_s;
    // Each pool polyphone gets its own slash-joined group, separated from the next syllable by a
    // space.
    QTest::newRow("two of them") << u"陈乐冠"_s << u"chén lè/yuè guàn/guān"_s;
    // Names read them one way only.
    QTest::newRow("华 huá") << u"陈华"_s << u"chén huá"_s;
    QTest::newRow("行 xíng") << u"陈行"_s << u"chén xíng"_s;
    // 华 huà as a surname.
    QTest::newRow("华 the surname") << u"华明"_s << u"huà míng"_s;
    // Not a pool polyphone: its first reading alone.
    QTest::newRow("长, not in the pools") << u"陈长"_s << u"chén zhǎng"_s;
    // Characters of the classics' list show the reading of the sense their names mean, where
    // the customary one is another word's.
    QTest::newRow("朝 zhāo (朝气), not the cháo of 朝代") << u"陈朝"_s << u"chén zhāo"_s;
    QTest::newRow("翘 qiáo (翘楚), not qiào") << u"陈翘"_s << u"chén qiáo"_s;
    QTest::newRow("莞 wǎn (莞尔), not the guǎn of 东莞") << u"陈莞"_s << u"chén wǎn"_s;
    QTest::newRow("鹄 hú (鸿鹄), not the gǔ of 鹄的") << u"陈鹄"_s << u"chén hú"_s;
    QTest::newRow("泊 bó (淡泊), not the pō of 湖泊") << u"陈泊"_s << u"chén bó"_s;
    QTest::newRow("曲 qǔ (乐曲), not the qū of 弯曲") << u"陈曲"_s << u"chén qǔ"_s;
    QTest::newRow("琢 zhuó (雕琢), not zuó") << u"陈琢"_s << u"chén zhuó"_s;
    // As surnames they keep their surname readings.
    QTest::newRow("曲 the surname") << u"曲明"_s << u"qū míng"_s;
    QTest::newRow("朝 the surname") << u"朝明"_s << u"cháo míng"_s;
}

void NameReadingTest::nameCharactersShowNameReadings()
{
    QFETCH(QString, name);
    QFETCH(QString, reading);
    // The surname length is always 1, so the first character of each row is read as a surname,
    // which is what the 华明, 曲明 and 朝明 rows rely on.
    QCOMPARE(readName(name, 1).text, reading);
}

// Characters with no pinyin pass through unchanged as tokens of their own, and none of these names
// may raise a warning.
void NameReadingTest::charactersWithoutReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reading");

    QTest::newRow("Latin given name") << u"陈Anna"_s << u"chén Anna"_s;
    QTest::newRow("Latin surname") << u"Li明"_s << u"Li míng"_s;
    // A run of Latin letters stays one token, and the single space between two such runs is kept.
    QTest::newRow("Latin words apart") << u"Anna Li"_s << u"Anna Li"_s;
    // Surrounding and repeated spaces are dropped; syllables are joined by exactly one space.
    QTest::newRow("white space") << u" 陈  明 "_s << u"chén míng"_s;
    // Direction controls neither take effect nor stand for a character.
    QTest::newRow("right-to-left override") << u"\u202E陈明"_s << u"chén míng"_s;
    QTest::newRow("isolates and embeddings") << u"\u2067陈\u202B明\u202C\u2069"_s << u"chén míng"_s;
    QTest::newRow("C0 controls") << u"陈\u0001明\u001F"_s << u"chén míng"_s;
    // A control inside a Latin run is removed without splitting the run, giving Anna.
    QTest::newRow("controls between letters") << u"An\u200Fna"_s << u"Anna"_s;
    // The middle dot gets no reading but is kept as a token between the syllables.
    QTest::newRow("middle dot") << u"阿依·明"_s << u"ā yī · míng"_s;
    // A private-use character is kept as itself, spaced like any other token.
    QTest::newRow("private use") << u"陈\uE000明"_s << u"chén \uE000 míng"_s;
    QTest::newRow("emoji") << u"陈\U0001F600"_s << u"chén \U0001F600"_s;
    // An unpaired surrogate is kept as its own token rather than dropped or merged with a
    // neighbour.
    QTest::newRow("lone high surrogate")
        << u"陈"_s + QChar(0xD800) + u"明"_s << u"chén "_s + QChar(0xD800) + u" míng"_s;
    QTest::newRow("lone low surrogate at the end")
        << u"陈"_s + QChar(0xDC00) << u"chén "_s + QChar(0xDC00);
    // An empty name gives empty text.
    QTest::newRow("empty") << QString() << QString();
}

void NameReadingTest::charactersWithoutReading()
{
    QFETCH(QString, name);
    QFETCH(QString, reading);
    // The surname length comes from detectSurnameLength here, so each row also passes through
    // detection before reading.
    const NameReading result = readName(name, detectSurnameLength(name));
    QCOMPARE(result.text, reading);
    QVERIFY(result.warnings.isEmpty());
}

// Rows expect warnings in the order readName yields them; 谐音 marks an Exact warning and 近音 a Near
// one, as warnedWords renders them.
void NameReadingTest::homophones_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("surnameLength");
    QTest::addColumn<QStringList>("words");

    // Matches can span the surname and the given name, e.g. 史珍香 is heard as a three-character
    // word.
    QTest::newRow("across the surname, three characters")
        << u"史珍香"_s << qsizetype{1} << QStringList{u"屎真香 谐音"_s};
    QTest::newRow("across the surname, two characters")
        << u"杨伟"_s << qsizetype{1} << QStringList{u"阳痿 谐音"_s};
    // 肚子疼 dù zi téng: the neutral zi matches 子 zǐ.
    QTest::newRow("a neutral tone matches any")
        << u"杜子腾"_s << qsizetype{1} << QStringList{u"肚子疼 谐音"_s};
    QTest::newRow("犯贱") << u"范建"_s << qsizetype{1} << QStringList{u"犯贱 谐音"_s};
    QTest::newRow("膀胱 páng") << u"庞光"_s << qsizetype{1} << QStringList{u"膀胱 谐音"_s};
    QTest::newRow("无德") << u"吴德"_s << qsizetype{1} << QStringList{u"无德 谐音"_s};
    QTest::newRow("无才") << u"吴才绍"_s << qsizetype{1} << QStringList{u"无才 谐音"_s};
    QTest::newRow("inside the given name")
        << u"陈阳伟"_s << qsizetype{1} << QStringList{u"阳痿 谐音"_s};
    QTest::newRow("after a compound surname")
        << u"欧阳伟"_s << qsizetype{2} << QStringList{u"阳痿 谐音"_s};
    // The given name says the surname again, too: a note of its own.
    QTest::newRow("the same word twice, reported once")
        << u"杨伟杨伟"_s << qsizetype{1} << QStringList{u"阳痿 谐音"_s, u"杨杨 近音"_s};
    // Other tones: a note. 严世 yán shì, 眼屎 yǎn shǐ.
    QTest::newRow("严世") << u"严世"_s << qsizetype{1} << QStringList{u"眼屎 近音"_s};
    QTest::newRow("姚静") << u"姚静"_s << qsizetype{1} << QStringList{u"妖精 近音"_s};
    QTest::newRow("钟峰") << u"钟峰"_s << qsizetype{1} << QStringList{u"中风 近音"_s};
    QTest::newRow("胡硕") << u"胡硕"_s << qsizetype{1} << QStringList{u"胡说 近音"_s};
    QTest::newRow("姚思") << u"姚思"_s << qsizetype{1} << QStringList{u"要死 近音"_s};
    // 乐 lè/yuè, 冠 guàn/guān: the second name reading matches.
    QTest::newRow("pool polyphone, second reading, other tone")
        << u"陈乐静"_s << qsizetype{1} << QStringList{u"月经 近音"_s};
    QTest::newRow("pool polyphone, second reading, same tones")
        << u"陈冠才"_s << qsizetype{1} << QStringList{u"棺材 谐音"_s};
    // 仇 qiú and 解 xiè as surnames, chóu and jiě elsewhere.
    QTest::newRow("surname reading") << u"仇梵"_s << qsizetype{1} << QStringList{u"囚犯 谐音"_s};
    QTest::newRow("surname reading, 解")
        << u"解耀"_s << qsizetype{1} << QStringList{u"泻药 谐音"_s};
    // Outside the surname 仇 reads chóu, which does not match 囚 qiú, so no warning is expected.
    QTest::newRow("the same character outside the surname")
        << u"陈仇梵"_s << qsizetype{1} << QStringList{};
    // A name that holds the word in its own characters.
    QTest::newRow("王八一") << u"王八一"_s << qsizetype{1} << QStringList{u"王八 谐音"_s};
    QTest::newRow("王八妹") << u"王八妹"_s << qsizetype{1} << QStringList{u"王八 谐音"_s};
    QTest::newRow("the word itself") << u"陈阳痿"_s << qsizetype{1} << QStringList{u"阳痿 谐音"_s};
    // 孙子 is also an ordinary name.
    QTest::newRow("孙子涵") << u"孙子涵"_s << qsizetype{1} << QStringList{};
    // Each added word with its example, and names a tone or a syllable away.
    QTest::newRow("狐狸, 胡莉") << u"胡莉"_s << qsizetype{1} << QStringList{u"狐狸 谐音"_s};
    QTest::newRow("狐狸, the neutral li after any tone")
        << u"胡力"_s << qsizetype{1} << QStringList{u"狐狸 谐音"_s};
    // Both words are reported, the two-character one before the three-character one that contains
    // it.
    QTest::newRow("狐狸 and 狐狸精")
        << u"胡丽晶"_s << qsizetype{1} << QStringList{u"狐狸 谐音"_s, u"狐狸精 谐音"_s};
    QTest::newRow("狐狸, a syllable away") << u"胡兰"_s << qsizetype{1} << QStringList{};
    QTest::newRow("杀猪, 莎珠") << u"陈莎珠"_s << qsizetype{1} << QStringList{u"杀猪 谐音"_s};
    QTest::newRow("杀猪, a tone away")
        << u"陈莎竹"_s << qsizetype{1} << QStringList{u"杀猪 近音"_s};
    QTest::newRow("屎蛋, 始旦") << u"陈始旦"_s << qsizetype{1} << QStringList{u"屎蛋 谐音"_s};
    QTest::newRow("屎蛋, a tone away") << u"史丹"_s << qsizetype{1} << QStringList{u"屎蛋 近音"_s};
    QTest::newRow("屎蛋, a syllable away") << u"史明"_s << qsizetype{1} << QStringList{};
    QTest::newRow("猪肉, 朱柔 a tone away")
        << u"朱柔"_s << qsizetype{1} << QStringList{u"猪肉 近音"_s};
    QTest::newRow("猪肉, a syllable away") << u"朱蓉"_s << qsizetype{1} << QStringList{};
    QTest::newRow("菊花, 菊华 a tone away")
        << u"陈菊华"_s << qsizetype{1} << QStringList{u"菊花 近音"_s};
    QTest::newRow("菊花 written so") << u"陈菊花"_s << qsizetype{1} << QStringList{u"菊花 谐音"_s};
    QTest::newRow("菊花, a syllable away") << u"陈菊英"_s << qsizetype{1} << QStringList{};
    QTest::newRow("菜花, 蔡华 a tone away")
        << u"蔡华"_s << qsizetype{1} << QStringList{u"菜花 近音"_s};
    QTest::newRow("菜花, a syllable away") << u"蔡明"_s << qsizetype{1} << QStringList{};
    QTest::newRow("没戏, 眉希 a tone away")
        << u"陈眉希"_s << qsizetype{1} << QStringList{u"没戏 近音"_s};
    QTest::newRow("没戏, a syllable away") << u"陈美琪"_s << qsizetype{1} << QStringList{};
    QTest::newRow("真蠢, 真春 a tone away")
        << u"陈真春"_s << qsizetype{1} << QStringList{u"真蠢 近音"_s};
    QTest::newRow("真蠢, a syllable away") << u"陈真秀"_s << qsizetype{1} << QStringList{};
    // 无良, 无义, 无信, 无情 and 无礼 mark only a name said exactly so.
    QTest::newRow("无良, 吴良") << u"吴良"_s << qsizetype{1} << QStringList{u"无良 谐音"_s};
    QTest::newRow("无良, 吴亮 a tone away") << u"吴亮"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无义, 吴毅") << u"吴毅"_s << qsizetype{1} << QStringList{u"无义 谐音"_s};
    QTest::newRow("无义, 吴怡 a tone away") << u"吴怡"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无信, 吴信") << u"吴信"_s << qsizetype{1} << QStringList{u"无信 谐音"_s};
    QTest::newRow("无信, 吴馨 a tone away") << u"吴馨"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无情, 吴晴") << u"吴晴"_s << qsizetype{1} << QStringList{u"无情 谐音"_s};
    QTest::newRow("无情, 吴青 a tone away") << u"吴青"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无礼, 吴礼") << u"吴礼"_s << qsizetype{1} << QStringList{u"无礼 谐音"_s};
    QTest::newRow("无礼, 吴莉 a tone away") << u"吴莉"_s << qsizetype{1} << QStringList{};
    // 无知 is never more than a note.
    QTest::newRow("无知, 吴芝 in its tones")
        << u"吴芝"_s << qsizetype{1} << QStringList{u"无知 近音"_s};
    QTest::newRow("无知, 吴志 a tone away")
        << u"吴志"_s << qsizetype{1} << QStringList{u"无知 近音"_s};
    // Even written with the word's own characters, 无知 yields only a Near warning.
    QTest::newRow("无知 written so") << u"陈无知"_s << qsizetype{1} << QStringList{u"无知 近音"_s};
    QTest::newRow("无知, a syllable away") << u"吴明"_s << qsizetype{1} << QStringList{};
    // The notorious: a name written or said as one of them.
    QTest::newRow("黄世仁") << u"黄世仁"_s << qsizetype{1} << QStringList{u"黄世仁 谐音"_s};
    QTest::newRow("黄世仁, said so")
        << u"黄士仁"_s << qsizetype{1} << QStringList{u"黄世仁 谐音"_s};
    QTest::newRow("黄世仁, a tone away")
        << u"黄时仁"_s << qsizetype{1} << QStringList{u"黄世仁 近音"_s};
    QTest::newRow("黄世仁, a syllable away") << u"黄世龙"_s << qsizetype{1} << QStringList{};
    QTest::newRow("李莲英") << u"李莲英"_s << qsizetype{1} << QStringList{u"李莲英 谐音"_s};
    QTest::newRow("李莲英, a tone away")
        << u"李莲颖"_s << qsizetype{1} << QStringList{u"李莲英 近音"_s};
    QTest::newRow("李莲英, a syllable away") << u"李莲花"_s << qsizetype{1} << QStringList{};
    // A name written with the word's characters matches Exact even though 桧 itself reads
    // differently.
    QTest::newRow("秦桧 written so, though 桧 reads guì")
        << u"秦桧"_s << qsizetype{1} << QStringList{u"秦桧 谐音"_s};
    QTest::newRow("秦桧, said so") << u"秦慧"_s << qsizetype{1} << QStringList{u"秦桧 谐音"_s};
    QTest::newRow("秦桧, a tone away") << u"秦辉"_s << qsizetype{1} << QStringList{u"秦桧 近音"_s};
    QTest::newRow("秦桧, a syllable away") << u"秦明"_s << qsizetype{1} << QStringList{};
    QTest::newRow("陈世美") << u"陈世美"_s << qsizetype{1} << QStringList{u"陈世美 谐音"_s};
    QTest::newRow("陈世美, a tone away")
        << u"陈世梅"_s << qsizetype{1} << QStringList{u"陈世美 近音"_s};
    QTest::newRow("陈世美, a syllable away") << u"陈世明"_s << qsizetype{1} << QStringList{};
    QTest::newRow("潘金莲") << u"潘金莲"_s << qsizetype{1} << QStringList{u"潘金莲 谐音"_s};
    QTest::newRow("潘金莲, a tone away")
        << u"潘锦莲"_s << qsizetype{1} << QStringList{u"潘金莲 近音"_s};
    QTest::newRow("潘金莲, a syllable away") << u"潘金凤"_s << qsizetype{1} << QStringList{};
    // Ordinary words a name is heard as: a note at most.
    QTest::newRow("行政, 兴政 a tone away")
        << u"陈兴政"_s << qsizetype{1} << QStringList{u"行政 近音"_s};
    QTest::newRow("行政, a syllable away") << u"陈兴国"_s << qsizetype{1} << QStringList{};
    QTest::newRow("冰镇, 冰珍 a tone away")
        << u"陈冰珍"_s << qsizetype{1} << QStringList{u"冰镇 近音"_s};
    QTest::newRow("冰镇, in its tones")
        << u"陈冰振"_s << qsizetype{1} << QStringList{u"冰镇 近音"_s};
    QTest::newRow("冰镇, a syllable away") << u"陈冰清"_s << qsizetype{1} << QStringList{};
    QTest::newRow("晕晕, 韵韵 in other tones")
        << u"陈韵韵"_s << qsizetype{1} << QStringList{u"晕晕 近音"_s};
    QTest::newRow("晕晕, a syllable away") << u"陈韵文"_s << qsizetype{1} << QStringList{};
    QTest::newRow("太子, 泰子 in its tones")
        << u"陈泰子"_s << qsizetype{1} << QStringList{u"太子 近音"_s};
    // Unlike 泰子, a tone change on the second syllable here yields no warning at all.
    QTest::newRow("太子 in other tones is not heard as it")
        << u"陈泰姿"_s << qsizetype{1} << QStringList{};
    QTest::newRow("馋馋, 婵婵 in its tones")
        << u"陈婵婵"_s << qsizetype{1} << QStringList{u"馋馋 近音"_s};
    QTest::newRow("馋馋, a syllable away") << u"陈婵娟"_s << qsizetype{1} << QStringList{};
    QTest::newRow("利乐, 力乐 in its tones")
        << u"陈力乐"_s << qsizetype{1} << QStringList{u"利乐 近音"_s};
    QTest::newRow("利乐 written so") << u"陈利乐"_s << qsizetype{1} << QStringList{u"利乐 近音"_s};
    QTest::newRow("利乐 in other tones is not heard as it")
        << u"李乐"_s << qsizetype{1} << QStringList{};
    // Kept to the red mark: an ordinary name in other tones gets no note.
    QTest::newRow("痢疾, said so") << u"陈莉姬"_s << qsizetype{1} << QStringList{u"痢疾 谐音"_s};
    QTest::newRow("痢疾, 李姬 in other tones") << u"李姬"_s << qsizetype{1} << QStringList{};
    QTest::newRow("黄疸, 黄丹 in another tone") << u"黄丹"_s << qsizetype{1} << QStringList{};
    QTest::newRow("尸骨, 世固 in other tones") << u"陈世固"_s << qsizetype{1} << QStringList{};
    QTest::newRow("胃癌, 薇爱 in other tones") << u"陈薇爱"_s << qsizetype{1} << QStringList{};
    QTest::newRow("死囚, 思秋 in other tones") << u"陈思秋"_s << qsizetype{1} << QStringList{};
    QTest::newRow("死刑, 思行 in other tones") << u"陈思行"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无福, 吴馥 in another tone") << u"吴馥"_s << qsizetype{1} << QStringList{};
    QTest::newRow("无德, 武德 in another tone") << u"陈武德"_s << qsizetype{1} << QStringList{};
    // The notes that stay.
    QTest::newRow("淋病, 琳冰 in another tone")
        << u"陈琳冰"_s << qsizetype{1} << QStringList{u"淋病 近音"_s};
    QTest::newRow("死人, 思仁 in another tone")
        << u"陈思仁"_s << qsizetype{1} << QStringList{u"死人 近音"_s};
}

// The rendered list must equal the expected one in full, so an extra, missing or reordered warning
// fails the row.
void NameReadingTest::homophones()
{
    QFETCH(QString, name);
    QFETCH(qsizetype, surnameLength);
    QFETCH(QStringList, words);
    QCOMPARE(warnedWords(readName(name, surnameLength)), words);
}

// Common names that must never get an Exact warning; each name is also used as its row's tag.
void NameReadingTest::ordinaryNamesAreNotFlagged_data()
{
    QTest::addColumn<QString>("name");

    for (const QString &name :
         {u"陈刚"_s, u"李明"_s, u"王静"_s, u"张伟"_s, u"陈思彤"_s, u"李秀英"_s, u"王建国"_s,
          u"张欣怡"_s, u"刘洋"_s, u"陈乐"_s, u"欧阳明"_s, u"陈华"_s, u"李子涵"_s, u"王淑芬"_s})
        QTest::newRow(qPrintable(name)) << name;
}

void NameReadingTest::ordinaryNamesAreNotFlagged()
{
    QFETCH(QString, name);
    const NameReading reading = readName(name, detectSurnameLength(name));
    // Only Exact warnings fail a row; Near warnings are allowed here, and the failure message
    // lists every warning joined by spaces.
    QVERIFY2(!hasExactHomophone(reading.warnings), qPrintable(warnedWords(reading).join(u' ')));
}

// Hands back the test object as a QObject whose ownership passes to the caller through the
// unique_ptr.
std::unique_ptr<QObject> makeNameReadingTest()
{
    return std::make_unique<NameReadingTest>();
}

#include "tst_namereading.moc"
