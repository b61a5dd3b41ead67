#pragma once

#include "text.h"

#include <QDialog>
#include <QUrl>

#include <optional>

// What the window shows when the site gave no analysis: why, and what the program can tell of
// the name by itself.
struct MissingAnalysis
{
    QString explanation;    // plain text
    QString offlineInsight; // an HTML fragment the program wrote; empty when there is none
};

class AnalysisView;
class QPushButton;
class SaveDialogSettings;
class UserDialogs;

// Shows one name's analysis page, saves what it shows as a web page file, and returns to the
// main window. Opened modally by the analysis run.
class ResultWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultWindow)

public:
    // Shows `title`, the main window's title at the moment it opens. When the analysis is
    // `missing`, that is shown instead of the page, so that a failed analysis does not look like
    // an empty one.
    ResultWindow(QWidget &mainWindow, const QString &title, const std::optional<Text> &page,
                 const std::optional<MissingAnalysis> &missing, UserDialogs &dialogs,
                 const QUrl &linkBase);

    void saveAnalysisPage();
    void closeResultWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeControls();
    void showPage(const std::optional<Text> &page, const std::optional<MissingAnalysis> &missing,
                  const QUrl &linkBase);

    UserDialogs &m_dialogs;
    const QString m_title;
    AnalysisView *m_view = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_backButton = nullptr;
    SaveDialogSettings *m_saveDialog = nullptr;
};
