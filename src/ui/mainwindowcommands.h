#pragma once

#include "text.h"

#include <QObject>

class SaveDialogSettings;
class UserDialogs;
class QWidget;

// What the main window offers besides generating and analysing: copying, saving the names,
// the about and naming-tips boxes, and the homepage. Boxes open over `window` and the about box
// takes its title.
class MainWindowCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindowCommands)

public:
    MainWindowCommands(QWidget &window, SaveDialogSettings &saveDialog, UserDialogs &dialogs,
                       QObject *parent);

    void copySelectedName(const Text &name);
    void copyAllNames(const Text &names);
    void saveAllNames(const Text &names);
    void showAbout();
    void showNamingTips();
    void openHomepage();

private:
    QWidget &m_window;
    SaveDialogSettings &m_saveDialog;
    UserDialogs &m_dialogs;
};
