#pragma once

#include "CustomItemBaseFactory.h"

// Rectangle regions from two clicks: the first point and the size second
// minus first, not normalised.
class CustomRectItemFactory : public CustomItemBaseFactory
{
public:
    CustomRectItemFactory() : CustomItemBaseFactory(1, 1) {}

    CustomItemBase *createItem(QVector<QPointF> &points) override;
    void drawPreview(QPainter *painter, QVector<QPointF> &points) override;
    int takePoint() override;
};
