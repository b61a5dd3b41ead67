#include "reportpdf.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Twenty names as a family's shortlist gives them: each with its meaning, a source line for
// every other one, the characters' meanings and strokes, the five grids, 三才, a warning and a
// note.
QList<ReportName> shortlistOfTwenty()
{
    const QStringList given{u"思彤"_s, u"清扬"_s, u"子墨"_s, u"雨桐"_s, u"嘉懿"_s,
                            u"沐宸"_s, u"若汐"_s, u"景行"_s, u"书瑶"_s, u"一诺"_s};
    QList<ReportName> names;
    for (int index = 0; index < 20; ++index) {
        const QString first = given[index % given.size()].left(1);
        const QString second = given[index % given.size()].mid(1);
        ReportName name;
        name.name = (index < 10 ? u"陈"_s : u"林"_s) + first + second;
        name.reading = u"chén sī tóng"_s;
        name.meaning = u"心思细密，如朝霞明艳，寓意聪慧而温暖"_s;
        if (index % 2 == 0) {
            name.place = u"《诗经·卫风·淇奥》"_s;
            name.line = u"有匪君子，如切如磋，如琢如磨。瑟兮僩兮，赫兮咺兮。"_s;
            name.marks = {5, 9};
        }
        name.characters = {{name.name.left(1), u"chén"_s, {}, 7, 16, true},
                           {first, u"sī"_s, u"想，思念；心情"_s, 9, 9, false},
                           {second, u"tóng"_s, u"红色；以红色涂饰"_s, 7, 7, false}};
        name.grids = {u"天格 17（金，吉）"_s, u"人格 25（土，吉）"_s, u"地格 16（土，吉）"_s,
                      u"外格 8（金，吉）"_s, u"总格 34（火，凶）破家之数，多有波折"_s};
        name.threeTalents = u"金土土（吉）"_s;
        name.warnings = {u"“%1”与“%2”读音相近"_s.arg(first + second, first + u"同"_s)};
        name.note = u"奶奶喜欢这个。\n爸爸觉得第二个字笔画多了些，要再想想。"_s;
        names.append(name);
    }
    return names;
}

// The shortlist's twenty names written as a PDF report: laid out, printed page by page, the
// text layer's shared glyphs put right, and saved through the atomic save.
void BM_ReportPdf(benchmark::State &state)
{
    const QList<ReportName> names = shortlistOfTwenty();
    ReportOptions options;
    options.date = QDate(2025, 3, 8);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"起名报告.pdf"_s);
    for (auto _ : state) {
        if (const std::optional<QString> error = writeNameReportPdf(names, options, path))
            state.SkipWithError(qPrintable(*error));
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

} // namespace
