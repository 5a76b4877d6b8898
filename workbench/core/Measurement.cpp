/*
 * Geometry behind the measuring tools. Distances become millimetres through the sensor's pixel
 * pitch, the calibration factor and the display scale. Angles between rays come with the arc that
 * marks them, and the implant outline is built around its axis. Results are numbers and shapes in
 * QPainter's terms, with arc angles in sixteenths of a degree.
 */
#include "Measurement.h"

#include <cmath>
#include <cstdlib>

namespace Measurement
{

namespace
{

constexpr double kPi = 3.141592653589793;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Screen direction of an angle (y grows downward).
QPointF dir(double degrees)
{
    // The sine is negated so that angles grow counter-clockwise on a screen whose y runs down.
    return QPointF(std::cos(radians(degrees)), -std::sin(radians(degrees)));
}

int sixteenths(double degrees)
{
    return static_cast<int>(degrees * 16);
}

} // namespace

int orientedImageWidth(const QSize &original, const QSize &current)
{
    const double w = original.width(), h = original.height();
    const double cw = current.width(), ch = current.height();
    // Cross products avoid dividing by a zero side.
    const double kept = std::abs(cw * h - ch * w);
    const double turned = std::abs(cw * w - ch * h);
    // Example: an original 400 x 300 shown as 300 x 400 gives kept 70000 and turned 0, so the
    // width is 300. A tie, as with a square, keeps the original width.
    return turned < kept ? original.height() : original.width();
}

double distanceMm(const QPointF &from, const QPointF &to, double factor, int imageWidth, int drawnWidth)
{
    if (imageWidth <= 0 || drawnWidth <= 0)
        return 0.0;
    const double dx = (to.x() - from.x()) * kFieldMm / kSensorWidthPx;
    const double dy = (to.y() - from.y()) * kFieldMm / kSensorHeightPx;
    return std::sqrt(dx * dx + dy * dy) * factor * imageWidth / drawnWidth;
}

QString lengthText(double mm)
{
    return QString::number(mm, 'f', 1) + "mm";
}

Angle angleBetween(double firstRay, double secondRay)
{
    const double d = secondRay - firstRay;
    const double size = std::abs(d);
    if (size <= 180)
        return {size, firstRay, d};
    // Past 180 degrees the other side is shorter: rays at 10 and 350 give 20 degrees, with an arc
    // starting at 350 and spanning 20 through 0.
    return {360 - size, d < 0 ? firstRay : secondRay, 360 - size};
}

Angle angleAt(const QPointF &vertex, const QPointF &first, const QPointF &second)
{
    return angleBetween(QLineF(vertex, first).angle(), QLineF(vertex, second).angle());
}

QString angleText(double degrees)
{
    return QString::number(degrees, 'f', 1) + QChar(0x00B0);
}

Arc angleArc(const QPointF &vertex, const Angle &angle)
{
    return {QRectF(static_cast<int>(vertex.x() - 15), static_cast<int>(vertex.y() - 15), 30, 30),
            sixteenths(angle.arcStart), sixteenths(angle.arcSpan)};
}

Implant implantOutline(const QPointF &s, const QPointF &e)
{
    const double a = QLineF(s, e).angle();
    Implant out;
    out.axis = QLineF(s, e);
    const double c = std::cos(radians(a)), sn = std::sin(radians(a));
    // The tip circle is centred 30 px back from e along the axis, so the half starting at a - 90
    // spans toward e.
    out.tip.rect =
        QRectF(static_cast<int>(e.x() - 30 - 30 * c), static_cast<int>(e.y() - 30 + 30 * sn), 60, 60);
    out.tip.start16 = sixteenths(a - 90);
    out.tip.span16 = 180 * 16;

    const double r = 30 * std::sqrt(2.0);
    const QPointF p1 = e + r * dir(a + 135);
    const QPointF p2 = e + r * dir(a - 135);
    const QPointF p3 = s + 45 * dir(a + 90);
    const QPointF p4 = s + 45 * dir(a - 90);
    out.body << p1 << p2 << p4 << p3;
    for (int i = 1; i <= 16; ++i)
        out.thread << QLineF(p3 + i * (p1 - p3) / 17, p4 + i * (p2 - p4) / 17);
    return out;
}

std::optional<double> calibrationFactor(double realMm, double rawMm)
{
    if (rawMm == 0.0 || realMm == 0.0)
        return std::nullopt;
    // Example: a line that measured 20 mm but is really 25 mm gives a factor of 1.25.
    return realMm / rawMm;
}

QString lengthPattern()
{
    return QStringLiteral("^(([0](\\.\\d{1,4})?)|[1-9][0-9]{0,4}(\\.\\d{1,4})?)$");
}

} // namespace Measurement
