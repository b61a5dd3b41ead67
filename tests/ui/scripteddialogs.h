#pragma once

#include "userdialogs.h"

#include <QList>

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

    // Unscripted questions are answered with a cancel.
    QList<std::optional<QString>> saveAnswers;
    QList<std::optional<QString>> textAnswers;

    QList<SaveFileRequest> saveRequests;
    QList<TextRequest> textRequests;
    QList<Message> messages;

    std::optional<QString> askSaveFileName(QWidget *, const SaveFileRequest &request) override
    {
        saveRequests.append(request);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }
    std::optional<QString> askText(QWidget *, const QString &title, const QString &prompt) override
    {
        textRequests.append({title, prompt});
        return textAnswers.isEmpty() ? std::nullopt : textAnswers.takeFirst();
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
