#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>

// Measuring rules of the distance, angle and implant tools and of the length
// calibration. Pure functions of points and factors; angles are in degrees,
// counter-clockwise, as QLineF::angle gives them (y grows downward).
namespace Measurement
{

// The nominal sensor: 26.5993 mm across 1370 x 1360 pixels.
constexpr double kFieldMm = 26.5993;
constexpr double kSensorWidthPx = 1370.0;
constexpr double kSensorHeightPx = 1360.0;

// Width of the image in its current orientation: the original width, or its
// height when the shown image is turned by 90 degrees (told by which of the
// two aspect ratios the current step is closer to).
int orientedImageWidth(const QSize &original, const QSize &current);

// Millimetres of the line from..to drawn on a display copy drawnWidth pixels
// wide of an image imageWidth pixels wide (both in the current orientation),
// times the calibration factor. Zero when either width is not positive.
double distanceMm(const QPointF &from, const QPointF &to, double factor, int imageWidth, int drawnWidth);
// One decimal and "mm".
QString lengthText(double mm);

// The smaller angle between two rays and the arc that covers it.
struct Angle {
    double degrees = 0; // 0..180
    double arcStart = 0;
    double arcSpan = 0; // signed
};
Angle angleBetween(double firstRay, double secondRay);
// Rays from the vertex through first and through second.
Angle angleAt(const QPointF &vertex, const QPointF &first, const QPointF &second);
// One decimal and the degree sign.
QString angleText(double degrees);

// The arc as QPainter::drawArc takes it: a 30 px box around the vertex
// (corner cut toward zero), angles in sixteenths of a degree.
struct Arc {
    QRectF rect;
    int start16 = 0;
    int span16 = 0;
};
Arc angleArc(const QPointF &vertex, const Angle &angle);

// Outline of an implant placed from s (its neck) to e (its tip): the axis,
// a half-circle tip through e, a body 90 px wide at s narrowing to 60 px
// where the tip begins, and 16 thread lines across the body.
struct Implant {
    QLineF axis;
    Arc tip;
    QPolygonF body; // P1, P2, P4, P3
    QVector<QLineF> thread;
};
Implant implantOutline(const QPointF &s, const QPointF &e);

// The factor that makes a distance measured rawMm (at factor 1) read realMm.
// No factor when nothing was measured or the real length is zero.
std::optional<double> calibrationFactor(double realMm, double rawMm);

// What the calibration window accepts: 0, or one to five digits not starting
// with 0, either with up to four decimals.
QString lengthPattern();

} // namespace Measurement
