#include "screens/pictures/canvas_picture.h"

#include <QPainter>

namespace otcalc {

CanvasPicture::CanvasPicture(QSize canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CanvasPicture::sizeHint() const {
    return canvas_;
}

void CanvasPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(width() / double(canvas_.width()), height() / double(canvas_.height()));
    paintCanvas(p);
}

}  // namespace otcalc
