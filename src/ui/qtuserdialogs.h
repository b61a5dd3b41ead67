/*
 * Declares the class that opens real, blocking Qt dialogs for the UserDialogs interface. Like its
 * base, it cannot be copied or moved. It holds no state, so one instance can serve every window.
 */
#pragma once

#include "userdialogs.h"

// The real dialogs: Qt's save-file dialog, input dialog and message boxes, all modal.
class QtUserDialogs final : public UserDialogs
{
public:
    QtUserDialogs() = default;
    Q_DISABLE_COPY_MOVE(QtUserDialogs)

    std::optional<QString> askSaveFileName(QWidget *parent,
                                           const SaveFileRequest &request) override;
    std::optional<QString> askOpenFileName(QWidget *parent, const QString &title,
                                           const QString &filter) override;
    bool askConfirmation(QWidget *parent, const QString &title, const QString &question) override;
    std::optional<QString> askText(QWidget *parent, const QString &title,
                                   const QString &prompt) override;
    // The dialog writes the user's printer, page and paper choices straight into the given
    // printer.
    bool askPrint(QWidget *parent, QPrinter &printer) override;
    void showInformation(QWidget *parent, const QString &title, const QString &text) override;
    void showWarning(QWidget *parent, const QString &title, const QString &text) override;
};
