#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

// What the drawing tools paint onto a display copy. Each call opens and
// closes its own painter, antialiased, with round-capped solid pens.
namespace ToolPainter
{

void paintPolyline(QImage &image, const QVector<QPointF> &points, const QColor &colour);
void paintRect(QImage &image, const QRect &rect, const QColor &colour);
void paintEllipse(QImage &image, const QRect &rect, const QColor &colour);
void paintLine(QImage &image, const QLineF &line, const QColor &colour);
// A bold 14 pt text from the press point, wrapped at the image's right edge
// and cut at its bottom; without a colour the painter's default pen.
void paintText(QImage &image, const QPointF &press, const QString &text, const std::optional<QColor> &colour);
// The angle's second ray, its arc around the vertex and the degree text.
void paintAngle(QImage &image, const QPointF &vertex, const QPointF &first, const QPointF &second,
                const QColor &colour);
void paintImplant(QImage &image, const QPointF &s, const QPointF &e, const QColor &colour);
// A finished distance drawn again: the line and its text standing on the
// line's first point, unwrapped.
void paintDistanceLabel(QImage &image, const QLineF &line, const QString &text, const QColor &colour);
// A 180 px circle at c showing the 90 px square of source around c at twice
// its size.
void paintLoupe(QImage &image, const QImage &source, const QPoint &c);

} // namespace ToolPainter
