#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// What a save-file dialog is asked to show.
struct SaveFileRequest
{
    QString title;
    QString proposedName; // a bare file name or a full path
    QString filter;       // e.g. "文本文件(*.TXT)"; several are separated by ";;"
    // Added when the user gives none; with several filters, that of the filter chosen instead.
    QString defaultSuffix;
};

// Every dialog the windows open goes through this, so that a test can script the user's
// answers instead of blocking on a real dialog.
class UserDialogs
{
public:
    UserDialogs() = default;
    virtual ~UserDialogs() = default;
    Q_DISABLE_COPY_MOVE(UserDialogs)

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> askSaveFileName(QWidget *parent,
                                                   const SaveFileRequest &request) = 0;
    // The chosen existing file, or nothing when the user cancels.
    virtual std::optional<QString> askOpenFileName(QWidget *parent, const QString &title,
                                                   const QString &filter) = 0;
    // Whether the user confirms what the question asks.
    virtual bool askConfirmation(QWidget *parent, const QString &title,
                                 const QString &question) = 0;
    // The entered text, or nothing when the user cancels.
    virtual std::optional<QString> askText(QWidget *parent, const QString &title,
                                           const QString &prompt) = 0;
    // Whether the user chose to print, having set up `printer` (which printer, pages, paper).
    virtual bool askPrint(QWidget *parent, QPrinter &printer) = 0;
    virtual void showInformation(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void showWarning(QWidget *parent, const QString &title, const QString &text) = 0;
};
