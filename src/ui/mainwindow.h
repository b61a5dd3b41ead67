#pragma once

#include "analysisquery.h"
#include "text.h"

#include <QWidget>

class ApplicationState;
class AnalysisRunner;
class MainWindowCommands;
class NameListModel;
class NamesTextBox;
class SaveFileDialog;
class UserDialogs;
class QComboBox;
class QLineEdit;
class QListView;
class QMenu;

// The first and main window: surname, count, length and gender in, generated names out.
// The commands of its buttons and of the names list's menu live in MainWindowCommands and
// AnalysisRunner; this class lays out the controls and wires them.
class MainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(ApplicationState &state, UserDialogs &dialogs, AnalysisSettings analysisSettings,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The text of the selected list item; empty when none is selected.
    [[nodiscard]] Text selectedNameText() const;
    [[nodiscard]] bool hasSelectedName() const;
    // The generated names, each followed by two spaces; the welcome text before the first run.
    [[nodiscard]] const Text &namesText() const;
    [[nodiscard]] QMenu *analysisMenu() const { return m_analysisMenu; }

    void generate();

private:
    void createControls();
    void createInputRow();
    void createButtons();
    void createAnalysisMenu();
    void connectCommands();
    void stackControls();

    UserDialogs &m_dialogs;
    NameListModel *m_names = nullptr;
    QListView *m_nameList = nullptr;
    NamesTextBox *m_namesText = nullptr;
    QLineEdit *m_surname = nullptr;
    QLineEdit *m_count = nullptr;
    QComboBox *m_length = nullptr;
    QComboBox *m_gender = nullptr;
    QMenu *m_analysisMenu = nullptr;
    SaveFileDialog *m_saveDialog = nullptr;
    AnalysisRunner *m_analysis = nullptr;
    MainWindowCommands *m_commands = nullptr;
};
