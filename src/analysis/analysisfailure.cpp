/*
 * Writes each analysis failure's enumerator name, unquoted and unspaced, to debug logs.
 */
#include "analysisfailure.h"

#include <QDebug>

QDebug operator<<(QDebug debug, AnalysisFailure failure)
{
    // Kept for a value outside the listed enumerators.
    const char *name = "?";
    switch (failure) {
    case AnalysisFailure::None:
        name = "None";
        break;
    case AnalysisFailure::Network:
        name = "Network";
        break;
    case AnalysisFailure::Timeout:
        name = "Timeout";
        break;
    case AnalysisFailure::Cancelled:
        name = "Cancelled";
        break;
    case AnalysisFailure::TooLarge:
        name = "TooLarge";
        break;
    case AnalysisFailure::HttpStatus:
        name = "HttpStatus";
        break;
    case AnalysisFailure::NoAnalysis:
        name = "NoAnalysis";
        break;
    case AnalysisFailure::Undecodable:
        name = "Undecodable";
        break;
    }
    // Restores the caller's quoting and spacing on return, so later items on the log line keep
    // theirs.
    const QDebugStateSaver saver(debug);
    debug.noquote().nospace() << name;
    return debug;
}
