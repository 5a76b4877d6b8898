/*
 * Turns the first two clicked points into a CustomRectItem, or into the rubber-band rectangle
 * while drawing.
 */
#include "CustomRectItemFactory.h"

#include "CustomRectItem.h"

#include <QPainter>

static QRectF spanned(const QVector<QPointF> &points)
{
    return QRectF(points.at(0),
                  QSizeF(points.at(1).x() - points.at(0).x(), points.at(1).y() - points.at(0).y()));
}

CustomItemBase *CustomRectItemFactory::createItem(QVector<QPointF> &points)
{
    return new CustomRectItem(spanned(points));
}

void CustomRectItemFactory::drawPreview(QPainter *painter, QVector<QPointF> &points)
{
    painter->drawRect(spanned(points));
}

int CustomRectItemFactory::takePoint()
{
    // Starting from 1, the first call returns 0, so the second click completes the region.
    return --pointsLeft;
}
