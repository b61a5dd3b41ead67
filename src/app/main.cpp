#include "analysisstate.h"
#include "mainwindow.h"
#include "processsetup.h"
#include "qtuserdialogs.h"
#include "shortliststore.h"
#include "toolkittranslation.h"
#include "workbenchlauncher.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

QIcon programIcon()
{
    // Every size compiled in is decoded at start. Read as PNG outright: a reader left to detect
    // the format loads every image format plugin to ask whether it knows the file.
    QIcon icon;
    const QDir icons(u":/icons"_s);
    const QStringList files = icons.entryList(QDir::Files);
    for (const QString &file : files) {
        QImageReader reader(icons.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication application(argc, argv);
    // The X11 window class "namrix" and the desktop file name tie the window to its menu entry.
    QApplication::setApplicationName(u"namrix"_s);
    QGuiApplication::setDesktopFileName(u"io.github.quenlo.namrix"_s);
    QApplication::setWindowIcon(programIcon());
    loadToolkitTranslation(application);

    AnalysisState state;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application,
                     [&state] { state.releaseAnalysisPage(); });

    QtUserDialogs dialogs;
    const AnalysisSettings settings = AnalysisSettings::fromEnvironment();
    WorkbenchLauncher workbench(state, dialogs, settings, ShortlistStore::defaultPath(),
                                WorkbenchLauncher::defaultSettingsPath());
    MainWindow window(state, dialogs, settings, workbench);
    workbench.attachTo(window);
    window.show();
    // The desktop entry's second action starts the program with the workbench open.
    if (QApplication::arguments().contains(u"--workbench"_s))
        window.openWorkbench();
    return QApplication::exec();
}
