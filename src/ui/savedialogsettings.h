#pragma once

#include "userdialogs.h"

#include <QObject>

// What a window's save-file dialog shows, remembered for as long as the window lives: the file
// name it reports after a confirmed save is the one it proposes the next time.
class SaveDialogSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveDialogSettings)

public:
    SaveDialogSettings(SaveFileRequest settings, QObject *parent);

    void setProposedName(const QString &name) { m_settings.proposedName = name; }

    // Shows the dialog; the chosen path, or nothing when the user cancels.
    std::optional<QString> ask(QWidget *parent, UserDialogs &dialogs);

private:
    SaveFileRequest m_settings;
};
