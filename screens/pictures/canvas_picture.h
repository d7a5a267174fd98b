#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

class QPainter;

namespace otcalc {

// A picture painted on a logical canvas of fixed size that is scaled to fill
// the widget, whatever its size and proportions. The canvas size is also the
// size the picture asks for.
//
// What paintCanvas() draws never changes, so on screen the picture is drawn
// once for each size and device pixel ratio the widget takes and kept as a
// pixmap: repaints, exposures and pictures of the window copy it. Painters
// that keep lines as lines (a vector picture of the window) get the drawing
// itself.
class CanvasPicture : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override;

protected:
    CanvasPicture(QSize canvas, QWidget* parent);

    // Paints the whole canvas, in canvas units.
    virtual void paintCanvas(QPainter& p) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    void paintScaled(QPainter& p) const;

    QSize canvas_;
    QPixmap drawn_;  // the canvas at the widget's size and pixel ratio
};

}  // namespace otcalc
