#pragma once

#include "importrunner.h"

#include <QWidget>

#include <functional>

class ShortlistStore;
class UserDialogs;
class QLabel;
class QProgressBar;
class QPushButton;

// Imports a file into the shortlist beside the window: while the file is read, a row says so,
// shows how far the reading has come and offers to cancel; the window goes on answering. The
// names read go to the store at the end, and the parent is told how many, or why none.
class ShortlistImporter final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortlistImporter)

public:
    using Tell = std::function<void(const QString &sentence)>;

    // `tell` says why a file was refused.
    ShortlistImporter(ShortlistStore &store, UserDialogs &dialogs, Tell tell,
                      QWidget *parent = nullptr);

    // Starts reading the file; an import under way is cancelled.
    void start(const QString &path, ImportRunner::Format format);

private:
    void showProgress(qint64 done, qint64 total);
    void finish(const ShortlistImport &result);

    ShortlistStore &m_store;
    UserDialogs &m_dialogs;
    Tell m_tell;
    ImportRunner *m_runner = nullptr;
    QLabel *m_label = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
};
