#include "applicationstate.h"
#include "mainwindow.h"
#include "processsetup.h"
#include "qtuserdialogs.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

QIcon programIcon()
{
    // Window managers draw a window's own icon at 16 to 64 pixels; desktops that show it larger
    // take the themed icon the desktop file names. Every size given here is decoded at start.
    // Read as PNG outright: a reader left to detect the format loads every image format plugin
    // to ask whether it knows the file.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(u":/icons/namrix-%1.png"_s.arg(size), "png");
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

    ApplicationState state;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application,
                     [&state] { state.releaseAnalysisPage(); });

    QtUserDialogs dialogs;
    MainWindow window(state, dialogs, AnalysisSettings::fromEnvironment());
    window.show();
    return QApplication::exec();
}
