// The yardstick for otcalc's start-up: a Qt Widgets program showing one
// empty window of the start window's size. With OTCALC_EXIT_AFTER_FIRST_FRAME
// set it quits once that window has been drawn, as otcalc does.

#include <QApplication>
#include <QWidget>

#include "app/first_frame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    otcalc::exitAfterFirstFrameIfAsked(app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(727, 598);
    window.show();
    return QApplication::exec();
}
