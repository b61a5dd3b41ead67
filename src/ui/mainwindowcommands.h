#pragma once

#include <QObject>

class MainWindow;
class SaveFileDialog;
class UserDialogs;

// What the main window offers besides generating and analysing: copying, saving the names,
// the about and naming-tips boxes, and the homepage.
class MainWindowCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindowCommands)

public:
    MainWindowCommands(MainWindow &window, SaveFileDialog &saveDialog, UserDialogs &dialogs,
                       QObject *parent);

    void copySelectedName();
    void copyAllNames();
    void saveAllNames();
    void showAbout();
    void showNamingTips();
    void openHomepage();

private:
    MainWindow &m_window;
    SaveFileDialog &m_saveDialog;
    UserDialogs &m_dialogs;
};
