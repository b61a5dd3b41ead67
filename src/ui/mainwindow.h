#pragma once

#include "analysissettings.h"
#include "text.h"

#include <QWidget>

class AnalysisState;
class AnalysisRunner;
class MainWindowCommands;
class NameListModel;
class NamesTextBox;
class SaveDialogSettings;
class UserDialogs;
class WorkbenchAccess;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;

// The first and main window: surname, count, length and gender in, generated names out.
// The commands of its buttons and of the names list's menu live in MainWindowCommands and
// AnalysisRunner, which get what they act on from here; this class lays out the controls and
// wires them.
class MainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    MainWindow(AnalysisState &state, UserDialogs &dialogs, AnalysisSettings analysisSettings,
               WorkbenchAccess &workbench, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens the workbench with the surname of the surname box, as Ctrl+B does.
    void openWorkbench();

private:
    void createControls();
    void createInputRow();
    void createButtons();
    void createAnalysisMenu();
    void connectCommands();
    void stackControls();
    void orderFocus();

    void generate();
    // Why a run with these inputs is not made, or nothing when it may be.
    [[nodiscard]] static QString refusalOf(const Text &surname, const Text &count,
                                           const Text &length);
    void analyseSelectedName();
    void addSelectedNameToShortlist();
    // The text of the selected list item; empty when none is selected.
    [[nodiscard]] Text selectedNameText() const;
    // The generated names, each followed by two spaces; the welcome text before the first run.
    [[nodiscard]] const Text &namesText() const;

    UserDialogs &m_dialogs;
    WorkbenchAccess &m_workbench;
    NameListModel *m_names = nullptr;
    NamesTextBox *m_namesText = nullptr;
    QListView *m_nameList = nullptr;
    QLineEdit *m_surname = nullptr;
    QLineEdit *m_count = nullptr;
    QComboBox *m_length = nullptr;
    QComboBox *m_gender = nullptr;
    QLabel *m_surnameLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QLabel *m_genderLabel = nullptr;
    QFrame *m_genderFrame = nullptr;
    QFrame *m_lengthFrame = nullptr;
    QFrame *m_listFrame = nullptr;
    QPushButton *m_generateButton = nullptr;
    QPushButton *m_tipsButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    QPushButton *m_homepageButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QMenu *m_analysisMenu = nullptr;
    SaveDialogSettings *m_saveDialog = nullptr;
    AnalysisRunner *m_analysis = nullptr;
    MainWindowCommands *m_commands = nullptr;
};
