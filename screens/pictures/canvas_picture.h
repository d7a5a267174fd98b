#pragma once

#include <QSize>
#include <QWidget>

class QPainter;

namespace otcalc {

// A picture painted on a logical canvas of fixed size that is scaled to fill
// the widget, whatever its size and proportions. The canvas size is also the
// size the picture asks for.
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
    QSize canvas_;
};

}  // namespace otcalc
