#include "applicationstate.h"
#include "mainwindow.h"
#include "qtuserdialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("namrix"));

    ApplicationState state;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application,
                     [&state] { state.releaseAnalysisPage(); });

    QtUserDialogs dialogs;
    MainWindow window(state, dialogs, AnalysisSettings::fromEnvironment());
    window.show();
    return QApplication::exec();
}
