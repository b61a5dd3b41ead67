#include "importrunner.h"

#include "namecharacters.h"
#include "namesfile.h"
#include "shortlistcsv.h"

#include <QThread>
#include <QTimer>

namespace {

// Often enough for the bar to move smoothly, seldom enough to cost the reader nothing.
constexpr int progressIntervalMs = 50;

} // namespace

// What one import owns; the thread reads the file and writes the result, until it ends.
struct ImportRunner::Import
{
    Import(quint64 importNumber, QString importedPath, Format importedFormat)
        : number(importNumber), path(std::move(importedPath)), format(importedFormat)
    {}

    const quint64 number;
    const QString path;
    const Format format;
    ImportProgress progress;
    ShortlistImport result;
    QThread *thread = nullptr;
};

ImportRunner::ImportRunner(QObject *parent) : QObject(parent), m_progressTimer(new QTimer(this))
{
    m_progressTimer->setInterval(progressIntervalMs);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (m_import)
            Q_EMIT progressed(m_import->progress.done, m_import->progress.total);
    });
}

ImportRunner::~ImportRunner()
{
    stopCurrent();
}

void ImportRunner::start(const QString &path, Format format)
{
    stopCurrent();
    auto import = std::make_unique<Import>(++m_imports, path, format);
    Import *const running = import.get();
    const quint64 number = running->number;
    running->thread = QThread::create([running] {
        const SurnameLengthOf surnameLength = [](QStringView name) {
            return detectSurnameLength(name);
        };
        running->result =
            running->format == Format::NamesFile
                ? importNamesFile(running->path, surnameLength, &running->progress)
                : importShortlistCsv(running->path, surnameLength, &running->progress);
    });
    // Queued to this object's thread, so the result is read after the reader has written it.
    connect(running->thread, &QThread::finished, this, [this, number] { conclude(number); });
    m_import = std::move(import);
    m_progressTimer->start();
    running->thread->start();
}

void ImportRunner::cancel()
{
    if (m_import)
        m_import->progress.cancelled = true;
}

void ImportRunner::stopCurrent()
{
    if (!m_import)
        return;
    m_progressTimer->stop();
    m_import->progress.cancelled = true;
    m_import->thread->disconnect(this);
    m_import->thread->wait();
    delete m_import->thread;
    m_import.reset();
}

void ImportRunner::conclude(quint64 number)
{
    // The end of an import already replaced may still be queued.
    if (!m_import || m_import->number != number)
        return;
    m_progressTimer->stop();
    m_import->thread->wait();
    const std::unique_ptr<Import> ended = std::move(m_import);
    delete ended->thread;
    // A cancel that came after the reader's last look at it still counts.
    if (ended->progress.cancelled)
        ended->result = {{}, std::nullopt, true};
    // Last: a receiver may start the next import.
    Q_EMIT finished(ended->result);
}
