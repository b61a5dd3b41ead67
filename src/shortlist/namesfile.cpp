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

// The runs of text between white space: the spaces the file puts after each name, and line breaks
// of a file written by hand.
QStringList words(QStringView text)
{
    QStringList found;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text[i].isSpace();
        if (space && start >= 0) {
            found.append(text.sliced(start, i - start).toString());
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return found;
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
                              const QDateTime &now)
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

    ShortlistImport result;
    QSet<QString> seen;
    for (const QString &word : words(text)) {
        if (seen.contains(word))
            continue;
        const qsizetype length = codePointCount(word);
        ShortlistEntry entry{
            word, std::clamp<qsizetype>(surnameLengthOf(word), 0, length), {}, now, std::nullopt};
        if (!isValidShortlistEntry(entry))
            return {{}, importBadNameMessage(word)};
        seen.insert(word);
        result.entries.append(std::move(entry));
    }
    if (result.entries.isEmpty())
        return {{}, importNoNamesMessage()};
    return result;
}

ShortlistImport importNamesFile(const QString &path, const SurnameLengthOf &surnameLengthOf)
{
    const ImportFileBytes file = readImportFile(path);
    if (file.failure)
        return {{}, file.failure};
    return readNamesFile(file.bytes, surnameLengthOf, QDateTime::currentDateTimeUtc());
}
