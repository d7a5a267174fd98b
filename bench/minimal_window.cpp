// The yardstick for otcalc's start-up: a Qt Widgets program showing one
// window of the start window's size with one line of text, as any
// application's first window has (fonts are loaded for it), or with
// --empty an empty window. With OTCALC_EXIT_AFTER_FIRST_FRAME set it quits
// once that window has been drawn, as otcalc does.

#include <QApplication>
#include <QLabel>
#include <cstring>

#include "app/first_frame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    otcalc::exitAfterFirstFrameIfAsked(app);
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    QLabel window(empty ? QString() : QStringLiteral("Hello"));
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(727, 598);
    window.show();
    return QApplication::exec();
}
