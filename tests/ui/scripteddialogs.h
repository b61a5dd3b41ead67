#pragma once

#include "userdialogs.h"

#include <QList>
#include <QPrinter>

// Answers the windows' dialogs from a script and records what they were asked.
class ScriptedDialogs final : public UserDialogs
{
public:
    struct Message
    {
        QString title;
        QString text;
        bool warning = false;
    };
    struct TextRequest
    {
        QString title;
        QString prompt;
    };

    ScriptedDialogs() = default;
    Q_DISABLE_COPY_MOVE(ScriptedDialogs)

    // Unscripted questions are answered with a cancel, or a no.
    QList<std::optional<QString>> saveAnswers;
    QList<std::optional<QString>> textAnswers;
    QList<std::optional<QString>> openAnswers;
    QList<bool> confirmations;
    // Each print asked for is answered with the next of these: nothing cancels; a path prints
    // to that PDF file.
    QList<std::optional<QString>> printAnswers;
    int printRequests = 0;

    QList<SaveFileRequest> saveRequests;
    QList<TextRequest> textRequests;
    QList<TextRequest> openRequests; // title and filter
    QList<TextRequest> questions;    // title and question
    QList<Message> messages;

    std::optional<QString> askSaveFileName(QWidget *, const SaveFileRequest &request) override
    {
        saveRequests.append(request);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }
    std::optional<QString> askOpenFileName(QWidget *, const QString &title,
                                           const QString &filter) override
    {
        openRequests.append({title, filter});
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }
    bool askConfirmation(QWidget *, const QString &title, const QString &question) override
    {
        questions.append({title, question});
        return !confirmations.isEmpty() && confirmations.takeFirst();
    }
    std::optional<QString> askText(QWidget *, const QString &title, const QString &prompt) override
    {
        textRequests.append({title, prompt});
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
    }
    bool askPrint(QWidget *, QPrinter &printer) override
    {
        ++printRequests;
        const std::optional<QString> answer =
            printAnswers.isEmpty() ? std::nullopt : printAnswers.takeFirst();
        if (!answer)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer);
        return true;
    }
    void showInformation(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({title, text, false});
    }
    void showWarning(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({title, text, true});
    }
};
