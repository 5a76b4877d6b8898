#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

// What the drawing tools paint. Positions, pen widths and fonts are those of
// the display copy the user draws on; scale maps them onto the image painted
// (the image's pixels per display-copy pixel), so a stroke stored on the
// full-size image looks as it did on screen. Each call opens and closes its
// own painter, antialiased, with round-capped solid pens.
namespace ToolPainter
{

using Scale = QSizeF;

void paintPolyline(QImage &image, const QVector<QPointF> &points, const QColor &colour, Scale scale = {1, 1});
void paintRect(QImage &image, const QRect &rect, const QColor &colour, Scale scale = {1, 1});
void paintEllipse(QImage &image, const QRect &rect, const QColor &colour, Scale scale = {1, 1});
void paintLine(QImage &image, const QLineF &line, const QColor &colour, Scale scale = {1, 1});
// A bold 14 pt text from the press point, wrapped at the image's right edge
// and cut at its bottom; without a colour the painter's default pen.
void paintText(QImage &image, const QPointF &press, const QString &text, const std::optional<QColor> &colour,
               Scale scale = {1, 1});
// The angle's second ray, its arc around the vertex and the degree text.
void paintAngle(QImage &image, const QPointF &vertex, const QPointF &first, const QPointF &second,
                const QColor &colour, Scale scale = {1, 1});
void paintImplant(QImage &image, const QPointF &s, const QPointF &e, const QColor &colour,
                  Scale scale = {1, 1});
// A distance: the line and its length, set beside the line where no stroke
// of it crosses the text (ToolGeometry::distanceLabelRect).
void paintDistance(QImage &image, const QLineF &line, const QString &text, const QColor &colour,
                   Scale scale = {1, 1});
// A 180 px circle at c showing the 90 px square of source around c at twice
// its size.
void paintLoupe(QImage &image, const QImage &source, const QPoint &c);

} // namespace ToolPainter
