#pragma once

#include <QPointF>
#include <QVector>

class CustomItemBase;
class QPainter;

// Builds regions from clicked scene points and draws their rubber band.
// A page calls takePoint() on every click after the first and createItem()
// when it returns 0, then sets pointsLeft back to pointsPerItem.
class CustomItemBaseFactory
{
public:
    CustomItemBaseFactory(int pointsLeft, int pointsPerItem)
        : pointsLeft(pointsLeft), pointsPerItem(pointsPerItem)
    {
    }
    virtual ~CustomItemBaseFactory() = default;

    // Both use the first two points; callers pass at least two.
    virtual CustomItemBase *createItem(QVector<QPointF> &points) = 0;
    virtual void drawPreview(QPainter *painter, QVector<QPointF> &points) = 0;
    virtual int takePoint() = 0;

    int pointsLeft;
    int pointsPerItem;
};
