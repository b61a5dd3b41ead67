/*
 * Implements UserDialogs with answers fixed in advance. Every save, open or text request returns
 * nullopt, and confirmation and printing return false. Information and warning calls return at
 * once, so no benchmark ever waits on a person.
 */
#pragma once

#include "userdialogs.h"

// Benchmarks never open a dialog: every question is answered with a cancel.
class NoDialogs final : public UserDialogs
{
public:
    NoDialogs() = default;
    Q_DISABLE_COPY_MOVE(NoDialogs)

    std::optional<QString> askSaveFileName(QWidget *, const SaveFileRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> askOpenFileName(QWidget *, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    // False here reads as a refusal.
    bool askConfirmation(QWidget *, const QString &, const QString &) override { return false; }
    std::optional<QString> askText(QWidget *, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    bool askPrint(QWidget *, QPrinter &) override { return false; }
    void showInformation(QWidget *, const QString &, const QString &) override {}
    void showWarning(QWidget *, const QString &, const QString &) override {}
};
