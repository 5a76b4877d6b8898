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
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

QFont textFont()
{
    return QFont(QStringLiteral("宋体"), 14, 75, false);
}

// A painter on the image with the tool's pen; false when the image is null.
bool begin(QPainter &painter, QImage &image, const QColor &colour, qreal width)
{
    if (image.isNull() || !painter.begin(&image))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(toolPen(colour, width));
    return true;
}

} // namespace

void paintPolyline(QImage &image, const QVector<QPointF> &points, const QColor &colour)
{
    QPainter painter;
    if (begin(painter, image, colour, 2))
        painter.drawPolyline(points.constData(), points.size());
}

void paintRect(QImage &image, const QRect &rect, const QColor &colour)
{
    QPainter painter;
    if (begin(painter, image, colour, 2))
        painter.drawRects(&rect, 1);
}

void paintEllipse(QImage &image, const QRect &rect, const QColor &colour)
{
    QPainter painter;
    if (begin(painter, image, colour, 2))
        painter.drawEllipse(rect);
}

void paintLine(QImage &image, const QLineF &line, const QColor &colour)
{
    QPainter painter;
    if (begin(painter, image, colour, 2))
        painter.drawLine(line);
}

void paintText(QImage &image, const QPointF &press, const QString &text, const std::optional<QColor> &colour)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (colour)
        painter.setPen(toolPen(*colour, 2));
    painter.setFont(textFont());
    painter.drawText(ToolGeometry::textRect(press, image.size()), Qt::TextWordWrap, text);
}

void paintAngle(QImage &image, const QPointF &vertex, const QPointF &first, const QPointF &second,
                const QColor &colour)
{
    const Measurement::Angle angle = Measurement::angleAt(vertex, first, second);
    const Measurement::Arc arc = Measurement::angleArc(vertex, angle);
    {
        QPainter painter;
        if (!begin(painter, image, colour, 2))
            return;
        painter.drawLine(QLineF(vertex, second));
        painter.drawArc(arc.rect, arc.start16, arc.span16);
    }
    paintText(image, vertex, Measurement::angleText(angle.degrees), colour);
}

void paintImplant(QImage &image, const QPointF &s, const QPointF &e, const QColor &colour)
{
    const Measurement::Implant implant = Measurement::implantOutline(s, e);
    QPainter painter;
    if (!begin(painter, image, colour, 1))
        return;
    painter.drawLine(implant.axis);
    painter.drawArc(implant.tip.rect, implant.tip.start16, implant.tip.span16);
    painter.drawConvexPolygon(implant.body);
    painter.drawLines(implant.thread);
}

void paintDistanceLabel(QImage &image, const QLineF &line, const QString &text, const QColor &colour)
{
    QPainter painter;
    if (!begin(painter, image, colour, 2))
        return;
    painter.drawLine(line);
    painter.setFont(textFont());
    painter.drawText(line.p1(), text);
}

void paintLoupe(QImage &image, const QImage &source, const QPoint &c)
{
    if (image.isNull() || source.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The brush holds the 90 px square and maps it, doubled, onto the circle.
    QBrush brush(source.copy(QRect(c.x() - 45, c.y() - 45, 90, 90)));
    brush.setTransform(QTransform().translate(c.x() - 90, c.y() - 90).scale(2, 2));
    painter.setBrush(brush);
    painter.drawEllipse(QRect(c.x() - 90, c.y() - 90, 180, 180));
}

} // namespace ToolPainter
