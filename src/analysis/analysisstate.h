#pragma once

#include "text.h"

#include <optional>

// The one piece of state that outlives a single handler: the prepared page of the last analysis,
// which the result window shows. Absent until the first analysis. The program owns it for its
// whole run and releases the page when it ends.
class AnalysisState
{
public:
    AnalysisState() = default;
    Q_DISABLE_COPY_MOVE(AnalysisState)

    [[nodiscard]] const std::optional<Text> &currentAnalysisPage() const
    {
        return m_currentAnalysisPage;
    }
    void setCurrentAnalysisPage(Text page) { m_currentAnalysisPage = std::move(page); }
    void releaseAnalysisPage() { m_currentAnalysisPage.reset(); }

private:
    std::optional<Text> m_currentAnalysisPage;
};
