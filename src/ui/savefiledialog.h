#pragma once

#include "userdialogs.h"

#include <QObject>

// A save-file dialog as a window keeps it: the settings live as long as the window, and the
// file name it reports after a confirmed save is the one it proposes the next time.
class SaveFileDialog final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaveFileDialog)

public:
    SaveFileDialog(SaveFileRequest settings, QObject *parent);

    [[nodiscard]] const SaveFileRequest &settings() const { return m_settings; }
    void setProposedName(const QString &name) { m_settings.proposedName = name; }

    // The chosen path, or nothing when the user cancels.
    std::optional<QString> ask(QWidget *parent, UserDialogs &dialogs);

private:
    SaveFileRequest m_settings;
};
