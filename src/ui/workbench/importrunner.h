#pragma once

#include "shortlistimport.h"

#include <QObject>
#include <QString>

#include <memory>

class QTimer;

// Reads a file to import into the shortlist on a thread of its own, so that the window answers
// however long the file takes, and tells how far it has come. One import at a time: starting
// another cancels the one under way, whose result is then dropped.
class ImportRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportRunner)

public:
    enum class Format
    {
        Csv,
        NamesFile,
    };

    explicit ImportRunner(QObject *parent = nullptr);
    // Stops the import under way and waits for its thread, which stops within a row.
    ~ImportRunner() override;

    void start(const QString &path, Format format);
    // The import ends with nothing taken; finished() says it was cancelled.
    void cancel();
    [[nodiscard]] bool isRunning() const { return m_import != nullptr; }

Q_SIGNALS:
    // `done` of `total` characters read; total is 0 until the file is decoded.
    void progressed(qint64 done, qint64 total);
    void finished(const ShortlistImport &result);

private:
    struct Import;
    void stopCurrent();
    void conclude(quint64 number);

    std::unique_ptr<Import> m_import;
    // Numbers the imports, so that the end of one already replaced is told from the one under way.
    quint64 m_imports = 0;
    QTimer *const m_progressTimer;
};
