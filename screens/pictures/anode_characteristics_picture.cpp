#include "screens/pictures/anode_characteristics_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "screens/pictures/canvas_drawing.h"

namespace otcalc {

// ---------------------------------------------------------------------------
// The sample valve

namespace {

// Width of the soft knee of the grid characteristic near cut-off, V.
constexpr double kCutoffSoftness = 1.4;
// Rise of the current past the anode knee: the current grows by Ua / this.
constexpr double kFlatRise = 900.0;

double softplus(double x)
{
    return x > 30.0 ? x : std::log1p(std::exp(x));
}

// Anode current at Ua = Uэ, mA.
double currentAtScreenVoltage(double uc)
{
    return SampleBeamValve::kSlope * kCutoffSoftness *
           softplus((uc - SampleBeamValve::kBias) / kCutoffSoftness);
}

// The anode knee: the larger the current, the higher the anode voltage at
// which the curve bends over into its flat part.
double kneeFactor(double ua, double current)
{
    const double kneeVoltage = 6.0 + 0.30 * current;
    return std::tanh(std::pow(ua / kneeVoltage, 1.3));
}

double flatFactor(double ua)
{
    return 1.0 + ua / kFlatRise;
}

}  // namespace

double SampleBeamValve::anodeCurrent(double ua, double uc)
{
    if (ua <= 0.0) return 0.0;
    const double i = currentAtScreenVoltage(uc);
    const double norm = flatFactor(kScreenVoltage) * kneeFactor(kScreenVoltage, i);
    return i * flatFactor(ua) * kneeFactor(ua, i) / norm;
}

// ---------------------------------------------------------------------------
// The construction

namespace {

// Quiescent anode voltage and the load of one valve (kΩ, so V / kΩ = mA).
constexpr double kUa0 = 250.0;
constexpr double kLoad = 1.8;
// Anode voltages of the two points for the internal resistance.
constexpr double kU1 = 100.0;
constexpr double kU2 = 300.0;
// Allowed anode dissipation of the sample valve, W, and the curve whose
// crossing with the dissipation hyperbola is marked O.
constexpr double kAllowedDissipation = 12.0;
constexpr double kCurveThroughO = -2.0;

double loadLine(double ua)
{
    return (kUa0 - ua) / kLoad;
}

// The root of f on [lo, hi], where f(lo) and f(hi) differ in sign.
double bisect(const std::function<double(double)>& f, double lo, double hi)
{
    const bool rising = f(lo) < 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((f(mid) < 0.0) == rising)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

}  // namespace

AnodeConstruction AnodeCharacteristicsPicture::construction()
{
    AnodeConstruction c;
    c.halfBias = SampleBeamValve::kBias / 2.0;
    const auto current = [](double ua, double uc) { return SampleBeamValve::anodeCurrent(ua, uc); };

    const double uaMin = bisect([&](double ua) { return current(ua, 0.0) - loadLine(ua); }, 1.0, kUa0);
    c.pointA = QPointF(uaMin, loadLine(uaMin));
    c.pointB = QPointF(kUa0, 0.0);
    c.quiescent = QPointF(kUa0, current(kUa0, SampleBeamValve::kBias));

    const double uaHalf =
        bisect([&](double ua) { return current(ua, c.halfBias) - loadLine(ua); }, uaMin, kUa0);
    c.halfDriveDot = QPointF(uaHalf, loadLine(uaHalf));

    c.point1 = QPointF(kU1, current(kU1, c.halfBias));
    c.point2 = QPointF(kU2, current(kU2, c.halfBias));

    c.allowedDissipation = kAllowedDissipation;
    const double milliwatts = kAllowedDissipation * 1000.0;
    const double uaO =
        bisect([&](double ua) { return current(ua, kCurveThroughO) - milliwatts / ua; }, 40.0, 350.0);
    c.pointO = QPointF(uaO, milliwatts / uaO);
    return c;
}

// ---------------------------------------------------------------------------
// The drawing

namespace {

constexpr double kUaMax = 350.0;  // V, right end of the voltage axis
constexpr double kIaMax = 150.0;  // mA, top of the current axis

// The plot area on the 633 × 497 canvas.
constexpr double kLeft = 62.0;
constexpr double kRight = 560.0;
constexpr double kTop = 30.0;
constexpr double kBottom = 418.0;

// The sheet's colours; the construction colour marks the load line, its
// points and its arrows.
using namespace sheet;
const QColor kReadingLines(0, 100, 0);  // the heavy I1/U1, I2/U2 lines
const QColor kDissipation(0, 40, 160);

QPointF toCanvas(double ua, double ia)
{
    return QPointF(kLeft + ua / kUaMax * (kRight - kLeft), kBottom - ia / kIaMax * (kBottom - kTop));
}
QPointF toCanvas(QPointF p)
{
    return toCanvas(p.x(), p.y());
}

QString gridVoltageText(double uc)
{
    // A real minus sign and a decimal comma, as on a printed sheet.
    QString t = QString::number(std::fabs(uc), 'f', std::fabs(uc - std::round(uc)) > 1e-9 ? 1 : 0);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (uc < 0.0) t.prepend(QChar(0x2212));
    return t + QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", " В");
}

QPainterPath curvePath(double uc, double uaFrom = 0.0)
{
    QPainterPath path(toCanvas(uaFrom, SampleBeamValve::anodeCurrent(uaFrom, uc)));
    for (double ua = uaFrom + 1.0; ua <= kUaMax + 1e-9; ua += 1.0)
        path.lineTo(toCanvas(ua, SampleBeamValve::anodeCurrent(ua, uc)));
    return path;
}

void drawGridAndAxes(QPainter& p)
{
    p.setPen(QPen(kMinorGrid, 0.8));
    for (int ua = 10; ua <= kUaMax; ua += 10)
        if (ua % 50 != 0) p.drawLine(toCanvas(ua, 0), toCanvas(ua, kIaMax));
    for (int ia = 10; ia <= kIaMax; ia += 10)
        if (ia % 50 != 0) p.drawLine(toCanvas(0, ia), toCanvas(kUaMax, ia));
    p.setPen(QPen(kMajorGrid, 1.0));
    for (int ua = 50; ua <= kUaMax; ua += 50) p.drawLine(toCanvas(ua, 0), toCanvas(ua, kIaMax));
    for (int ia = 50; ia <= kIaMax; ia += 50) p.drawLine(toCanvas(0, ia), toCanvas(kUaMax, ia));

    p.setPen(QPen(kInk, 1.6));
    p.drawLine(toCanvas(0, 0), toCanvas(kUaMax, 0));
    p.drawLine(toCanvas(0, 0), toCanvas(0, kIaMax));
    drawArrowHead(p, toCanvas(0, kIaMax) + QPointF(0, -12), toCanvas(0, kIaMax));
    p.drawLine(toCanvas(0, kIaMax), toCanvas(0, kIaMax) + QPointF(0, -8));
    drawArrowHead(p, toCanvas(kUaMax, 0) + QPointF(12, 0), toCanvas(kUaMax, 0));
    p.drawLine(toCanvas(kUaMax, 0), toCanvas(kUaMax, 0) + QPointF(8, 0));

    p.setPen(kInk);
    p.setFont(pictureFont(11));
    const QFontMetricsF fm(p.font());
    for (int ua = 0; ua <= kUaMax; ua += 50) {
        const QString t = QString::number(ua);
        const QPointF at = toCanvas(ua, 0);
        p.drawLine(at, at + QPointF(0, 4));
        if (ua == 0) continue;  // the zero is written once, at the corner
        p.drawText(QPointF(at.x() - fm.horizontalAdvance(t) / 2.0, at.y() + 5.0 + fm.ascent()), t);
    }
    for (int ia = 0; ia <= kIaMax; ia += 50) {
        const QString t = QString::number(ia);
        const QPointF at = toCanvas(0, ia);
        p.drawLine(at, at + QPointF(-4, 0));
        p.drawText(
            QPointF(at.x() - 7.0 - fm.horizontalAdvance(t), at.y() + (fm.ascent() - fm.descent()) / 2.0), t);
    }
    drawLabel(p, QPointF(kLeft - 7, kTop - 18), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("I"),
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "a, мА"), 12);
    drawLabel(p, toCanvas(kUaMax, 0) + QPointF(20, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U"),
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "a, В"), 12);
}

void drawCurves(QPainter& p, double halfBias)
{
    p.setBrush(Qt::NoBrush);
    for (int uc = 0; uc >= -12; uc -= 2) {
        p.setPen(QPen(kInk, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curvePath(uc));
        const QPointF end = toCanvas(kUaMax, SampleBeamValve::anodeCurrent(kUaMax, uc));
        if (uc == 0) {
            drawLabel(p, end + QPointF(6, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U"),
                      QStringLiteral("c"), 11, false,
                      QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "\u2009= 0 В"));
        } else {
            drawLabel(p, end + QPointF(6, 0), Qt::AlignLeft | Qt::AlignVCenter, gridVoltageText(uc),
                      QString(), 11);
        }
    }
    // The half-bias curve is not one of the drawn curves: it is read between
    // its neighbours, so it is drawn dashed.
    QPen dashed(kInk, 1.4, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    dashed.setDashPattern({5.0, 3.0});
    p.setPen(dashed);
    p.drawPath(curvePath(halfBias, 2.0));
    const QPointF end = toCanvas(kUaMax, SampleBeamValve::anodeCurrent(kUaMax, halfBias));
    p.setPen(kInk);
    drawLabel(p, end + QPointF(6, 0), Qt::AlignLeft | Qt::AlignVCenter, gridVoltageText(halfBias), QString(),
              11, true);
}

void drawDissipation(QPainter& p, const AnodeConstruction& c)
{
    const double mw = c.allowedDissipation * 1000.0;
    const double uaStart = mw / kIaMax;
    QPainterPath path(toCanvas(uaStart, kIaMax));
    for (double ua = uaStart + 1.0; ua <= kUaMax + 1e-9; ua += 1.0) path.lineTo(toCanvas(ua, mw / ua));
    QPen pen(kDissipation, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({7.0, 3.0, 1.5, 3.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    p.setPen(kDissipation);
    drawLabel(p, toCanvas(uaStart, kIaMax) + QPointF(7, 4), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("P"),
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "a доп"), 11);
    drawDot(p, toCanvas(c.pointO), 3.0);
    drawLabel(p, toCanvas(c.pointO) + QPointF(4, -5), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("O"),
              QString(), 12, true);
}

void drawConstruction(QPainter& p, const AnodeConstruction& c)
{
    const QPointF a = toCanvas(c.pointA);
    const QPointF b = toCanvas(c.pointB);
    const QPointF q = toCanvas(c.quiescent);
    const QPointF half = toCanvas(c.halfDriveDot);
    const QPointF p1 = toCanvas(c.point1);
    const QPointF p2 = toCanvas(c.point2);
    const QPointF origin = toCanvas(0, 0);

    // The heavy reading lines of the two points for the internal resistance.
    p.setPen(QPen(kReadingLines, 3.0, Qt::SolidLine, Qt::FlatCap));
    for (const QPointF& pt : {p1, p2}) {
        p.drawLine(pt, QPointF(origin.x(), pt.y()));
        p.drawLine(pt, QPointF(pt.x(), origin.y()));
    }
    p.setPen(kReadingLines);
    drawDot(p, p1, 3.0);
    drawDot(p, p2, 3.0);
    drawLabel(p, QPointF(origin.x() + 4, p1.y() + 3), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("I"),
              QStringLiteral("1"), 12, true);
    drawLabel(p, QPointF(origin.x() + 4, p2.y() - 3), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("I"),
              QStringLiteral("2"), 12, true);
    // U1 and U2 sit in the gap between the two lowest curves.
    const double lowGap = toCanvas(0, 10.0).y();
    drawLabel(p, QPointF(p1.x() + 4, lowGap), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U"),
              QStringLiteral("1"), 12, true);
    drawLabel(p, QPointF(p2.x() + 4, lowGap), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U"),
              QStringLiteral("2"), 12, true);

    // The load line, from B through the half-drive dot up to A and a little on.
    p.setPen(QPen(kConstruction, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF beyond = a + (a - b) * 0.06;
    p.drawLine(b, beyond);

    p.setPen(kConstruction);
    drawDot(p, a);
    drawDot(p, b);
    drawDot(p, half);
    drawDot(p, q, 2.6);
    drawLabel(p, a + QPointF(4, -13), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"), QString(), 13,
              true);
    drawLabel(p, b + QPointF(13, 2), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("B"), QString(), 13, true);

    // Vertical arrows from the voltage axis up to the currents read.
    p.setPen(QPen(kConstruction, 1.2));
    drawDimension(p, QPointF(a.x(), origin.y()), a);
    drawDimension(p, QPointF(half.x(), origin.y()), half);
    drawDimension(p, QPointF(q.x(), origin.y()), q);
    p.setPen(kConstruction);
    drawLabel(p, QPointF(a.x() + 4, toCanvas(0, c.pointA.y() * 0.72).y()), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("I"), QStringLiteral("am"), 13, true);
    drawLabel(p, QPointF(half.x() + 4, toCanvas(0, c.halfDriveDot.y() * 0.72).y()),
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("I′"), QStringLiteral("a"), 13, true);
    drawLabel(p, QPointF(q.x() + 5, toCanvas(0, 10.0).y()), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("I"), QStringLiteral("ao"), 13, true);

    // Horizontal arrows under the axis, from zero to Ua min and to Uao, with
    // thin extension lines down from A and B.
    const double rowUaMin = origin.y() + 36.0;
    const double rowUa0 = origin.y() + 62.0;
    QPen extension(kConstruction, 0.8, Qt::DashLine);
    p.setPen(extension);
    p.drawLine(QPointF(a.x(), origin.y()), QPointF(a.x(), rowUaMin + 5));
    p.drawLine(QPointF(b.x(), origin.y()), QPointF(b.x(), rowUa0 + 5));
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(origin.x(), origin.y() + 4), QPointF(origin.x(), rowUa0 + 5));
    p.setPen(QPen(kConstruction, 1.2));
    drawDimension(p, QPointF(origin.x(), rowUaMin), QPointF(a.x(), rowUaMin));
    drawDimension(p, QPointF(origin.x(), rowUa0), QPointF(b.x(), rowUa0));
    p.setPen(kConstruction);
    drawLabel(p, QPointF(a.x() + 6, rowUaMin), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U"),
              QStringLiteral("a min"), 13, true);
    drawLabel(p, QPointF((origin.x() + b.x()) / 2.0, rowUa0 - 2), Qt::AlignHCenter | Qt::AlignBottom,
              QStringLiteral("U"), QStringLiteral("ao"), 13, true);
}

void drawLegend(QPainter& p)
{
    const QPointF at = toCanvas(6, kIaMax - 3);
    p.setPen(kInk);
    drawLabel(p, at, Qt::AlignLeft | Qt::AlignTop,
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "6П1П"), QString(), 14,
              true);
    drawLabel(p, at + QPointF(0, 19), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("U"),
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "э"), 12, false,
              QCoreApplication::translate("otcalc::AnodeCharacteristicsPicture", "\u2009= 170 В"));
}

void paintSheet(QPainter& p)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(AnodeCharacteristicsPicture::kCanvas)), Qt::white);
    const AnodeConstruction c = AnodeCharacteristicsPicture::construction();
    drawGridAndAxes(p);
    drawDissipation(p, c);
    drawCurves(p, c.halfBias);
    drawConstruction(p, c);
    drawLegend(p);
}

}  // namespace

AnodeCharacteristicsPicture::AnodeCharacteristicsPicture(QWidget* parent) : CanvasPicture(kCanvas, parent) {}

void AnodeCharacteristicsPicture::paintCanvas(QPainter& p) const
{
    paintSheet(p);
}

}  // namespace otcalc
