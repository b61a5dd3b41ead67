#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// Restores an environment variable when the test is done with it.
class EnvironmentGuard
{
    Q_DISABLE_COPY_MOVE(EnvironmentGuard)

public:
    explicit EnvironmentGuard(const char *name) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};
