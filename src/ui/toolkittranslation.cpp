#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool loadToolkitTranslation(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    // A direct file name: QTranslator::load(QLocale, ...) would probe the file system for every
    // variant of every UI language of the desktop.
    if (!translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
