#include "engine/design_record.h"
#include "screens/pictures/app_icon.h"
#include "screens/screen_flow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("otcalc"));
    QApplication::setWindowIcon(otcalc::appIcon());
    // Windows are hidden, not closed, as the design moves on; the program
    // ends only through "Выход", a close box that means it, or an end of the
    // flow.
    QApplication::setQuitOnLastWindowClosed(false);

    otcalc::DesignRecord record;
    otcalc::ScreenFlow flow(record);
    QObject::connect(&flow, &otcalc::ScreenFlow::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    flow.start();
    return QApplication::exec();
}
