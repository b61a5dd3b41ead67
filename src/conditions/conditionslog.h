#pragma once

#include <QLoggingCategory>

// What the conditions library does, silent unless QT_LOGGING_RULES turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcConditions)
