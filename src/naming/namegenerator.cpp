#include "namegenerator.h"

#include "namepools.h"
#include "textcodec.h"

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

QList<Text> generateNames(const Text &surname, const Text &countText, const Text &lengthText,
                          const Text &genderText)
{
    NameRandomEngine engine(static_cast<NameRandomEngine::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generateNames(surname, countText, lengthText, genderText, engine);
}

QList<Text> generateNames(const Text &surname, const Text &countText, const Text &lengthText,
                          const Text &genderText, NameRandomEngine &engine)
{
    const QList<Text> pool = workingPoolFor(genderText);
    const int count = countText.toInteger();
    if (pool.isEmpty() || count <= 0)
        return {};

    const int characters = characterCountFor(lengthText);
    QList<Text> names;
    names.reserve(count);
    // The given name starts empty and a length other than "1", "2", "3" keeps the previous one,
    // so such a run repeats the surname alone.
    if (characters == 0) {
        names.fill(surname, count);
        return names;
    }
    std::uniform_int_distribution<qsizetype> position(1, pool.size());
    const qsizetype entryBytes = pool.first().size();
    for (int i = 1; i <= count; ++i) {
        Text name;
        name.reserve(surname.size() + characters * entryBytes);
        name.append(surname);
        for (int c = 0; c < characters; ++c)
            name.append(pool.at(position(engine) - 1));
        names.append(std::move(name));
    }
    return names;
}
