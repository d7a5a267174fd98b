#include "app/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace otcalc {

namespace {

// Quits once the first paint of a window has run through, which is when
// its picture reaches the window system.
class FirstFrameWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->isVisible()) {
                seen_ = true;
                // After the paint and the flush that follows it.
                QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void exitAfterFirstFrameIfAsked(QApplication& app)
{
    const QByteArray asked = qgetenv("OTCALC_EXIT_AFTER_FIRST_FRAME");
    if (asked.isEmpty() || asked == "0") return;
    app.installEventFilter(new FirstFrameWatcher(&app));
}

}  // namespace otcalc
