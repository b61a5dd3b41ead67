#pragma once

#include "conditionspanel.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the workbench remembers between runs, in an INI file of its own (QSettings): its
// conditions, its size and place, and where the parent left the border between its tables. A file
// that cannot be read, or a value that is not one the workbench could have written, gives way to
// the defaults, and the workbench says so once; nothing else is lost.
class WorkbenchSettings
{
public:
    struct Remembered
    {
        std::optional<ConditionsValues> conditions; // none before the first run ends
        QByteArray geometry;                        // QWidget::saveGeometry()
        QByteArray splitter;                        // QSplitter::saveState()
        // What to tell the parent: empty when the file read as written.
        QString problem;
    };

    explicit WorkbenchSettings(QString path);

    [[nodiscard]] Remembered load() const;
    void save(const ConditionsValues &conditions, const QByteArray &geometry,
              const QByteArray &splitter) const;

private:
    QString m_path;
};
