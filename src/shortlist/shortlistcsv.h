#pragma once

#include "shortlistentry.h"
#include "shortlistimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The shortlist as a spreadsheet: CSV (see csv.h) with the columns
//   姓名, 拼音, 寓意, 字义, 笔画, 康熙笔画, 天格, 人格, 地格, 外格, 总格, 三才, 提示, 备注, 加入时间,
//   出处, 原句.
// From 拼音 to 提示 the columns follow from the name; the caller works them out, and an import
// leaves them out, to be worked out again. 寓意 reads 未审阅 for a name offered unread. A file of an
// earlier version, with fewer of these columns, reads the same. 加入时间 is local time, 2026-12-13 22:51:00. 原句 is the line
// with the name's characters in 〔〕: 晴窗细雨，〔清〕歌〔婉〕转.
//
// A spreadsheet program runs a cell that starts with =, +, -, @, a tab or a carriage return as
// a formula, so such a cell (a note, or a place from an imported file) is written after an
// apostrophe, as spreadsheet programs suggest; any run of apostrophes before such a character
// gets one more, which the import takes off again, so that every cell reads back as it was.

// The columns that follow from a name, as the window shows them.
struct ShortlistDerivedColumns
{
    QString reading;       // 拼音
    QString meaning;       // 寓意, or the unreviewed mark
    QString glosses;       // 字义
    QString strokes;       // 笔画: the given name's standard strokes, in all
    QString kangxiStrokes; // 康熙笔画: each character's, for 五格
    QStringList grids;     // 天格, 人格, 地格, 外格 and 总格, or none
    QString threeTalents;  // 三才
    QString hints;         // 提示
};
using ShortlistDeriver = std::function<ShortlistDerivedColumns(const ShortlistEntry &)>;

// The header row, then a row for each entry in order.
[[nodiscard]] QList<QStringList> shortlistCsvRows(const QList<ShortlistEntry> &entries,
                                                  const ShortlistDeriver &derive);
// The whole file, ready to be written.
[[nodiscard]] QByteArray shortlistCsv(const QList<ShortlistEntry> &entries,
                                      const ShortlistDeriver &derive);
// Writes the file atomically; gives the sentence to tell when it could not be written.
[[nodiscard]] std::optional<QString> exportShortlistCsv(const QString &path,
                                                        const QList<ShortlistEntry> &entries,
                                                        const ShortlistDeriver &derive);

// Reads 姓名 (needed), 备注, 加入时间, 出处 and 原句 by their header, in any order, and of 寓意
// only the mark 未审阅, other columns left out; rows without a name are skipped, and a name given
// twice is taken once. A 加入时间 that cannot be read, or none, is `now`. Any cell that cannot be
// taken, or more than maxImportNames names, refuses the whole file. The file may be UTF-8 or
// UTF-16, comma- or tab-separated (see decodeCsv()). Rows are read one at a time; `progress`, when
// given, is told how far the reading has come and can stop it.
[[nodiscard]] ShortlistImport readShortlistCsv(QByteArrayView bytes,
                                               const SurnameLengthOf &surnameLengthOf,
                                               const QDateTime &now,
                                               ImportProgress *progress = nullptr);
[[nodiscard]] ShortlistImport importShortlistCsv(const QString &path,
                                                 const SurnameLengthOf &surnameLengthOf,
                                                 ImportProgress *progress = nullptr);
