#pragma once

#include <QLoggingCategory>

// What the insight library does, silent unless QT_LOGGING_RULES turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcInsight)
