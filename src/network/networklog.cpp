#include "networklog.h"

// Fatal only: a user sees nothing of it unless asked for, at any level.
Q_LOGGING_CATEGORY(lcNetwork, "namrix.network", QtFatalMsg)
