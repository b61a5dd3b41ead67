#include "namesfile.h"

#include "shortlistmessages.h"
#include "textbytes.h"
#include "textcodec.h"
#include "textfile.h"
#include "textlist.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A file saved as UTF-8 often reads as GBK too, as other characters, and would import as
// nonsense. Chinese in UTF-8 is three bytes a character; GBK text hardly ever forms such
// sequences, though a few GBK names are well-formed UTF-8 of two-byte sequences (某 is C4 B3, as
// ĳ is), which must still read as GBK.
bool looksLikeUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    const bool beyondTwoBytes = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0xE0;
    });
    return beyondTwoBytes && bytes.isValidUtf8();
}

// Whether the word holds a private-use character. GB18030 gives those for GBK's user-defined
// areas, where Big5 puts many common characters: a Big5 file read as GBK, not a name.
bool holdsPrivateUse(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t codePoint = word[i].unicode();
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(word[i], word[i + 1]);
            ++i;
        }
        if (QChar::category(codePoint) == QChar::Other_PrivateUse)
            return true;
    }
    return false;
}

} // namespace

Text namesFileText(const QList<ShortlistEntry> &entries)
{
    TextList names;
    for (const ShortlistEntry &entry : entries)
        names.append(toText(entry.name));
    return names.joined(Text::fromBytes("  "));
}

std::optional<QString> exportNamesFile(const QString &path, const QList<ShortlistEntry> &entries)
{
    if (saveTextFile(path, namesFileText(entries)))
        return exportFailedMessage(path);
    return std::nullopt;
}

ShortlistImport readNamesFile(QByteArrayView bytes, const SurnameLengthOf &surnameLengthOf,
                              const QDateTime &now, ImportProgress *progress)
{
    if (bytes.size() > maxImportFileSize)
        return {{}, importTooLargeMessage()};
    if (hasControlBytes(bytes))
        return {{}, importNotTextMessage()};
    if (looksLikeUtf8(bytes))
        return {{}, importNotGbkMessage()};
    // Stateless, so that a character cut off at the end counts as an error too.
    QStringDecoder gbk("GB18030", QStringDecoder::Flag::Stateless);
    const QString text = gbk.decode(bytes);
    if (gbk.hasError())
        return {{}, importNotGbkMessage()};
    if (progress)
        progress->total = text.size();

    ShortlistImport result;
    // Views into the text, which outlives them: a name given again costs no copy.
    QSet<QStringView> seen;
    // The runs of text between white space, one at a time: the spaces the file puts after each
    // name, and line breaks of a file written by hand.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (progress && i % 4096 == 0) {
            if (progress->cancelled.load(std::memory_order_relaxed))
                return {{}, std::nullopt, true};
            progress->done.store(i, std::memory_order_relaxed);
        }
        const bool space = i == text.size() || text[i].isSpace();
        if (!space && start < 0)
            start = i;
        if (!space || start < 0)
            continue;
        const QStringView word = QStringView(text).sliced(start, i - start);
        start = -1;
        if (seen.contains(word))
            continue;
        if (holdsPrivateUse(word))
            return {{}, importPrivateUseMessage()};
        const qsizetype length = codePointCount(word);
        ShortlistEntry entry{word.toString(),
                             std::clamp<qsizetype>(surnameLengthOf(word), 0, length),
                             {},
                             now,
                             std::nullopt};
        if (!isValidShortlistEntry(entry))
            return {{}, importBadNameMessage(entry.name)};
        if (result.entries.size() == maxImportNames)
            return {{}, importTooManyNamesMessage()};
        seen.insert(word);
        result.entries.append(std::move(entry));
    }
    if (result.entries.isEmpty())
        return {{}, importNoNamesMessage()};
    return result;
}

ShortlistImport importNamesFile(const QString &path, const SurnameLengthOf &surnameLengthOf,
                                ImportProgress *progress)
{
    const ImportFileBytes file = readImportFile(path);
    if (file.failure)
        return {{}, file.failure};
    return readNamesFile(file.bytes, surnameLengthOf, QDateTime::currentDateTimeUtc(), progress);
}
