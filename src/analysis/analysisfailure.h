#pragma once

class QDebug;

// Why a name's analysis could not be shown.
enum class AnalysisFailure
{
    None,
    Network, // refused, unreachable, closed early, bad redirect
    Timeout,
    Cancelled,
    TooLarge,
    HttpStatus,  // a status outside 2xx
    NoAnalysis,  // the answer came, but holds no analysis (a marker is missing)
    Undecodable, // the answer's compression could not be undone: broken, or inflating past reason
};

// The failure by its name, for the logs.
QDebug operator<<(QDebug debug, AnalysisFailure failure);
