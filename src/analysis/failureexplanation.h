#pragma once

#include <QString>

struct AnalysisAnswer;

// A short Chinese explanation of why an analysis could not be shown, for the user: plain text,
// empty when nothing failed.
[[nodiscard]] QString explainFailure(const AnalysisAnswer &answer);
