#pragma once

class QCoreApplication;

// Loads Qt's own Simplified Chinese texts (the buttons and labels of the standard dialogs), so
// that they speak the language of every caption of the program, whatever the locale. Without the
// translation installed the dialogs stay as Qt ships them. Returns whether it was loaded.
bool loadToolkitTranslation(QCoreApplication &application);
