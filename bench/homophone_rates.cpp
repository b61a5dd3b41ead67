// How often the names list marks a name as sounding like a teasing word, over the names a
// parent is most likely to meet: each of the 20 commonest surnames with every one- and
// two-character given name drawn from one pool (its distinct characters, a character twice
// allowed). Prints the share of names with a red mark (谐音) and with a note (近音), and the
// words that fire most in each tier, for reviewing data/homophones.txt.
//
//     namrix_homophone_rates [number of words to list per tier]

#include "namepools.h"
#include "namereading.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QStringList distinctCharacters(const Text &pool)
{
    QStringList characters;
    for (const QString &entry : toQString(pool).split(toQString(poolSeparator()))) {
        if (!characters.contains(entry))
            characters.append(entry);
    }
    return characters;
}

struct Tally
{
    qsizetype names = 0;
    qsizetype red = 0;
    qsizetype noted = 0;     // a note, with or without a red mark
    qsizetype onlyNoted = 0; // a note and no red mark
    QHash<QString, qsizetype> exactWords;
    QHash<QString, QStringList> exactExamples;
    QHash<QString, qsizetype> nearWords;
    QHash<QString, QStringList> nearExamples;

    void count(const QString &name)
    {
        ++names;
        const NameReading reading = readName(name, 1);
        bool exact = false;
        bool near = false;
        for (const HomophoneWarning &warning : reading.warnings) {
            const bool isExact = warning.tier == HomophoneTier::Exact;
            (isExact ? exact : near) = true;
            auto &words = isExact ? exactWords : nearWords;
            auto &examples = isExact ? exactExamples : nearExamples;
            ++words[warning.word];
            if (examples[warning.word].size() < 4)
                examples[warning.word].append(name);
        }
        red += exact ? 1 : 0;
        noted += near ? 1 : 0;
        onlyNoted += near && !exact ? 1 : 0;
    }
};

void printTop(const char *title, const QHash<QString, qsizetype> &words,
              const QHash<QString, QStringList> &examples, qsizetype shown)
{
    QList<std::pair<qsizetype, QString>> ranked;
    for (auto it = words.begin(); it != words.end(); ++it)
        ranked.append({it.value(), it.key()});
    std::ranges::sort(ranked, std::greater{});
    std::printf("%s: %lld words fire\n", title, static_cast<long long>(ranked.size()));
    for (qsizetype i = 0; i < std::min(shown, ranked.size()); ++i) {
        const QString &word = ranked[i].second;
        std::printf("  %-8s %7lld  %s\n", qPrintable(word), static_cast<long long>(ranked[i].first),
                    qPrintable(examples[word].join(u' ')));
    }
}

double percent(qsizetype part, qsizetype whole)
{
    return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const qsizetype shown = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 25;
    const QStringList surnames{u"陈"_s, u"李"_s, u"王"_s, u"张"_s, u"刘"_s, u"杨"_s, u"黄"_s,
                               u"赵"_s, u"吴"_s, u"周"_s, u"徐"_s, u"孙"_s, u"马"_s, u"朱"_s,
                               u"胡"_s, u"郭"_s, u"何"_s, u"林"_s, u"罗"_s, u"高"_s};
    Tally all;
    Tally common; // 陈 李 王 张
    for (const Text *pool : {&femalePool(), &malePool()}) {
        const QStringList characters = distinctCharacters(*pool);
        for (const QString &surname : surnames) {
            const bool isCommon = surnames.indexOf(surname) < 4;
            const auto count = [&](const QString &name) {
                all.count(name);
                if (isCommon)
                    common.count(name);
            };
            for (const QString &first : characters) {
                count(surname + first);
                for (const QString &second : characters)
                    count(surname + first + second);
            }
        }
    }
    std::printf("%lld names: %.2f %% red (谐音), %.2f %% with a note (近音), %.2f %% a note only\n",
                static_cast<long long>(all.names), percent(all.red, all.names),
                percent(all.noted, all.names), percent(all.onlyNoted, all.names));
    std::printf("with 陈 李 王 张: %.2f %% red, %.2f %% with a note\n",
                percent(common.red, common.names), percent(common.noted, common.names));
    printTop("谐音 (red)", all.exactWords, all.exactExamples, shown);
    printTop("近音 (note)", all.nearWords, all.nearExamples, shown);
    return 0;
}
