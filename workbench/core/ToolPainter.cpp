/*
 * Paints each drawing tool's figure onto a QImage. A shared helper opens a painter on the image,
 * scales it from display-copy units to image pixels and sets the tool pen, and each paint function
 * draws its shape through it. Measurement supplies the angle arc and the implant outline,
 * ToolGeometry the text boxes. The loupe alone works in image pixels with its own pen.
 */
#include "ToolPainter.h"

#include "Measurement.h"
#include "ToolGeometry.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace ToolPainter
{

namespace
{

QPen toolPen(const QColor &colour, qreal width)
{
    // The width is in display-copy units, so at a scale of 2 a width of 2 covers 4 image pixels.
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

QFont textFont()
{
    return QFont(QStringLiteral("宋体"), 14, 75, false);
}

// A painter on the image in display-copy units with the tool's pen; false
// when the image is null.
bool begin(QPainter &painter, QImage &image, const std::optional<QColor> &colour, qreal width, Scale scale)
{
    // A null image or a painter that cannot start gives false, and every caller then draws
    // nothing.
    if (image.isNull() || !painter.begin(&image))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling before any drawing makes later coordinates, pen widths and font sizes display-copy
    // units: at scale (2, 2) display point (10, 5) lands on image pixel (20, 10).
    painter.scale(scale.width(), scale.height());
    // Without a colour the painter keeps its default pen.
    if (colour)
        painter.setPen(toolPen(*colour, width));
    return true;
}

// The image's size in display-copy units.
QSizeF drawnSize(const QImage &image, Scale scale)
{
    // A 1600 x 1200 image at scale 2 gives 800 x 600, the box that text placement works in.
    return QSizeF(image.width() / scale.width(), image.height() / scale.height());
}

} // namespace

void paintPolyline(QImage &image, const QVector<QPointF> &points, const QColor &colour, Scale scale)
{
    QPainter painter;
    if (begin(painter, image, colour, 2, scale))
        painter.drawPolyline(points.constData(), points.size());
}

void paintRect(QImage &image, const QRect &rect, const QColor &colour, Scale scale)
{
    QPainter painter;
    if (begin(painter, image, colour, 2, scale))
        painter.drawRects(&rect, 1);
}

void paintEllipse(QImage &image, const QRect &rect, const QColor &colour, Scale scale)
{
    QPainter painter;
    if (begin(painter, image, colour, 2, scale))
        painter.drawEllipse(rect);
}

void paintLine(QImage &image, const QLineF &line, const QColor &colour, Scale scale)
{
    QPainter painter;
    if (begin(painter, image, colour, 2, scale))
        painter.drawLine(line);
}

void paintText(QImage &image, const QPointF &press, const QString &text, const std::optional<QColor> &colour,
               Scale scale)
{
    QPainter painter;
    if (!begin(painter, image, colour, 2, scale))
        return;
    painter.setFont(textFont());
    const QSizeF drawn = drawnSize(image, scale);
    // Rounded to whole display pixels because textRect takes a QSize; the box runs from the press
    // point to the image's bottom-right corner.
    painter.drawText(ToolGeometry::textRect(press, QSize(qRound(drawn.width()), qRound(drawn.height()))),
                     Qt::TextWordWrap, text);
}

void paintAngle(QImage &image, const QPointF &vertex, const QPointF &first, const QPointF &second,
                const QColor &colour, Scale scale)
{
    const Measurement::Angle angle = Measurement::angleAt(vertex, first, second);
    const Measurement::Arc arc = Measurement::angleArc(vertex, angle);
    {
        QPainter painter;
        if (!begin(painter, image, colour, 2, scale))
            return;
        // Only the second ray is drawn here; ToolSession commits the first ray as a stroke of its
        // own.
        painter.drawLine(QLineF(vertex, second));
        painter.drawArc(arc.rect, arc.start16, arc.span16);
    }
    // The degree text starts at the vertex and takes the same colour and scale.
    paintText(image, vertex, Measurement::angleText(angle.degrees), colour, scale);
}

void paintImplant(QImage &image, const QPointF &s, const QPointF &e, const QColor &colour, Scale scale)
{
    const Measurement::Implant implant = Measurement::implantOutline(s, e);
    QPainter painter;
    // Implant strokes use a 1 px pen, half the width the other tools use.
    if (!begin(painter, image, colour, 1, scale))
        return;
    painter.drawLine(implant.axis);
    painter.drawArc(implant.tip.rect, implant.tip.start16, implant.tip.span16);
    painter.drawConvexPolygon(implant.body);
    painter.drawLines(implant.thread);
}

void paintDistance(QImage &image, const QLineF &line, const QString &text, const QColor &colour, Scale scale)
{
    QPainter painter;
    if (!begin(painter, image, colour, 2, scale))
        return;
    painter.drawLine(line);
    painter.setFont(textFont());
    // Measured after setFont and in the scaled painter's units, so the size matches the box that
    // drawText fills.
    const QSizeF textSize = painter.boundingRect(QRectF(), Qt::AlignCenter, text).size();
    painter.drawText(ToolGeometry::distanceLabelRect(line, textSize, drawnSize(image, scale)),
                     Qt::AlignCenter, text);
}

void paintLoupe(QImage &image, const QImage &source, const QPoint &c)
{
    if (image.isNull() || source.isNull())
        return;
    // No scale here: c and every size are pixels of image itself.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The brush holds the 90 px square and maps it, doubled, onto the circle.
    QBrush brush(source.copy(QRect(c.x() - 45, c.y() - 45, 90, 90)));
    // The translation puts the copied square's corner on the circle box's corner, and the doubling
    // stretches 90 px over 180. At c (200, 150) the square starts at (155, 105) and the circle's
    // box at (110, 60).
    brush.setTransform(QTransform().translate(c.x() - 90, c.y() - 90).scale(2, 2));
    painter.setBrush(brush);
    painter.drawEllipse(QRect(c.x() - 90, c.y() - 90, 180, 180));
}

} // namespace ToolPainter
