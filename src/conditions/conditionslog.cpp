#include "conditionslog.h"

// Fatal only: a user sees nothing of it unless asked for, at any level.
Q_LOGGING_CATEGORY(lcConditions, "namrix.conditions", QtFatalMsg)
