#include "namegenerator.h"

#include "namepools.h"
#include "textcodec.h"

#include <algorithm>
#include <chrono>

namespace {

const Text &femaleGender()
{
    static const Text gender = toText(u"女");
    return gender;
}

const Text &maleGender()
{
    static const Text gender = toText(u"男");
    return gender;
}

QList<Text> workingPoolFor(const Text &genderText)
{
    QList<Text> pool;
    // Two independent tests, as in the original: whichever matches last wins.
    if (genderText == femaleGender())
        pool = femalePool().split(poolSeparator());
    if (genderText == maleGender())
        pool = malePool().split(poolSeparator());
    return pool;
}

// How many characters a length text asks for; 0 when it is none of "1", "2", "3".
int characterCountFor(const Text &lengthText)
{
    const QByteArray &bytes = lengthText.toBytes();
    if (bytes.size() == 1 && bytes[0] >= '1' && bytes[0] <= '3')
        return bytes[0] - '0';
    return 0;
}

} // namespace

qint64 namesBytesNeeded(const Text &surname, const Text &countText, const Text &lengthText)
{
    constexpr qint64 givenNameCharacterBytes = 2;
    // Each name is kept once with its offset in the list, and once with two spaces in the text.
    constexpr qint64 perNameOverhead = qint64(sizeof(qsizetype)) + 2;
    const qint64 count = std::max(0, countText.toInteger());
    const qint64 nameBytes =
        surname.size() + characterCountFor(lengthText) * givenNameCharacterBytes;
    return count * (2 * nameBytes + perNameOverhead);
}

TextList generateNames(const Text &surname, const Text &countText, const Text &lengthText,
                       const Text &genderText)
{
    NameRandomEngine engine(static_cast<NameRandomEngine::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generateNames(surname, countText, lengthText, genderText, engine);
}

TextList generateNames(const Text &surname, const Text &countText, const Text &lengthText,
                       const Text &genderText, NameRandomEngine &engine)
{
    const QList<Text> pool = workingPoolFor(genderText);
    const int count = countText.toInteger();
    if (pool.isEmpty() || count <= 0)
        return {};

    const int characters = characterCountFor(lengthText);
    TextList names;
    const qsizetype entryBytes = pool.constFirst().size();
    names.reserve(count, count * (surname.size() + characters * entryBytes));
    // The given name starts empty and a length other than "1", "2", "3" keeps the previous one,
    // so such a run repeats the surname alone.
    if (characters == 0) {
        for (int i = 1; i <= count; ++i)
            names.append(surname);
        return names;
    }
    std::uniform_int_distribution<qsizetype> position(1, pool.size());
    const auto draw = [&]() -> const Text & {
        return pool.at(position(engine) - 1);
    };
    for (int i = 1; i <= count; ++i) {
        // Sequenced draws: the first one gives the first character.
        const Text &first = draw();
        if (characters == 1) {
            names.append({surname, first});
            continue;
        }
        const Text &second = draw();
        if (characters == 2) {
            names.append({surname, first, second});
            continue;
        }
        const Text &third = draw();
        names.append({surname, first, second, third});
    }
    return names;
}
