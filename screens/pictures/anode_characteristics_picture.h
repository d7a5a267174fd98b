#pragma once

#include <QPointF>
#include <QSize>

#include "screens/pictures/canvas_picture.h"

namespace otcalc {

// The sample beam power valve both teaching pictures are drawn from (the
// grid characteristic of the start screen and the anode characteristics of
// the input screen), at a screen-grid voltage of 170 V.
//
// The anode current rises with the control-grid voltage along a soft knee
// near cut-off into a straight line whose extension meets the voltage axis
// at the bias voltage; over the anode voltage it climbs steeply up to a knee
// that moves right with the current, and above the knee it is almost flat.
struct SampleBeamValve {
    static constexpr double kScreenVoltage = 170.0;  // V
    // Where the straight part of the grid characteristic at Ua = Uэ,
    // extended, meets the voltage axis: the class-B grid bias, V.
    static constexpr double kBias = -11.0;
    // Steepness of that straight part, mA/V.
    static constexpr double kSlope = 10.0;

    // Anode current in mA at anode voltage ua (V) and control-grid voltage
    // uc (V); zero for ua <= 0.
    static double anodeCurrent(double ua, double uc);
};

// The construction on the sheet of anode characteristics, in anode volts
// (x) and milliamperes (y). Every point lies on the curves of the sample
// valve; the load line runs from B through the half-bias dot up to A.
struct AnodeConstruction {
    double halfBias = 0;            // V: control-grid voltage of the dashed curve
    QPointF pointA;                 // load line on the 0 V curve: (Ua min, Iam)
    QPointF pointB;                 // load line on the voltage axis: (Uao, 0)
    QPointF quiescent;              // bias curve at Uao: (Uao, Iao)
    QPointF halfDriveDot;           // load line on the half-bias curve: (., I'a)
    QPointF point1;                 // (U1, I1) on the half-bias curve
    QPointF point2;                 // (U2, I2) on the half-bias curve
    double allowedDissipation = 0;  // W: Ia·Ua of the dashed hyperbola
    QPointF pointO;                 // on that hyperbola
};

// A sheet of anode characteristics of the sample valve with the marks that
// show where each value of the input screen is read. Painted on a logical
// 633 × 497 canvas that is scaled to fill the widget.
class AnodeCharacteristicsPicture : public CanvasPicture {
    Q_OBJECT
public:
    explicit AnodeCharacteristicsPicture(QWidget* parent = nullptr);

    static constexpr QSize kCanvas{633, 497};

    static AnodeConstruction construction();

protected:
    void paintCanvas(QPainter& p) const override;
};

}  // namespace otcalc
