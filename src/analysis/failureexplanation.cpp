/*
 * Maps each AnalysisFailure to a Chinese message for the user. Every failure except cancellation
 * gets the note about needing the network, and None gives an empty string.
 */
#include "failureexplanation.h"

#include "analysisquery.h"

using namespace Qt::StringLiterals;

namespace {

QString withNetworkNote(const QString &what)
{
    return what + u"分析姓名功能需要联网，请确认网络可用后再试。"_s;
}

} // namespace

QString explainFailure(const AnalysisAnswer &answer)
{
    switch (answer.failure) {
    case AnalysisFailure::None:
        return {};
    case AnalysisFailure::Network:
        return withNetworkNote(u"无法连接到姓名分析网站。"_s);
    case AnalysisFailure::Timeout:
        return withNetworkNote(u"姓名分析网站长时间没有回应，已放弃等待。"_s);
    case AnalysisFailure::Cancelled:
        return u"已取消本次姓名分析。"_s;
    case AnalysisFailure::TooLarge:
        return withNetworkNote(u"姓名分析网站的回答过大，已停止接收。"_s);
    case AnalysisFailure::HttpStatus:
        return withNetworkNote(
            u"姓名分析网站返回了错误（HTTP 状态 %1）。"_s.arg(answer.httpStatus));
    case AnalysisFailure::Undecodable:
        return withNetworkNote(u"姓名分析网站的回答无法解压（数据损坏，或解压后远超应有的大小），"
                               u"已停止接收。"_s);
    case AnalysisFailure::NoAnalysis:
        return withNetworkNote(u"姓名分析网站的回答中没有找到分析结果，网站可能已经改版。"_s);
    }
    // Reached only for a failure value that no case above names.
    return withNetworkNote(u"姓名分析失败。"_s);
}
