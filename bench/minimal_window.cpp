// The yardstick for the program's start-up: the least Qt Widgets window that shows Chinese text.
// bench/startup.sh starts it and the program side by side; whatever the program costs beyond
// this window is its own doing.

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(u"你好"_s);
    label.setWindowTitle(u"NamrixMinimal"_s);
    label.show();
    return QApplication::exec();
}
