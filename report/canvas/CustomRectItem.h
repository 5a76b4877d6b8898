#pragma once

#include "CustomItemBase.h"

// A rectangular region with eight resize handles (see RegionGeometry for the
// handle numbers). GUI thread only.
class CustomRectItem : public CustomItemBase
{
public:
    enum { Type = UserType + 3 };

    explicit CustomRectItem(QRectF rect);
    ~CustomRectItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    void moveRect(QPointF delta) override;
    void resizeRect() override;
    void updateHandles() override;
};
