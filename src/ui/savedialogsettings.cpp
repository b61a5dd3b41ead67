/*
 * Asks through the given UserDialogs. A confirmed save keeps the returned path as the next
 * proposal; a cancel leaves it.
 */
#include "savedialogsettings.h"

SaveDialogSettings::SaveDialogSettings(SaveFileRequest settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{}

std::optional<QString> SaveDialogSettings::ask(QWidget *parent, UserDialogs &dialogs)
{
    std::optional<QString> path = dialogs.askSaveFileName(parent, m_settings);
    if (path)
        m_settings.proposedName = *path;
    return path;
}
