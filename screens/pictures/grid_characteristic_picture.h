#pragma once

#include <QSize>

#include "screens/pictures/canvas_picture.h"

namespace otcalc {

// The grid characteristic of the sample beam power valve at Ua = Uэ = 170 V
// with the construction that finds the grid bias: a straight line laid along
// the straight upper part of the curve meets the voltage axis at -Uc0.
// Painted on a logical 313 × 401 canvas that is scaled to fill the widget.
class GridCharacteristicPicture : public CanvasPicture {
    Q_OBJECT
public:
    explicit GridCharacteristicPicture(QWidget* parent = nullptr);

    static constexpr QSize kCanvas{313, 401};

protected:
    void paintCanvas(QPainter& p) const override;
};

}  // namespace otcalc
