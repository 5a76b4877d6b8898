#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QBrush>
#include <QPointF>

// One of the eight resize handles of a region, a child of it. Painted at a
// fixed size on screen whatever the zoom. GUI thread only.
class MyCornerItem : public QAbstractGraphicsShapeItem
{
public:
    enum { Type = UserType + 2 };

    // type: handle number 1..8 (1 top-left, clockwise, 8 left).
    MyCornerItem(QGraphicsItem *parent, QPointF pos, int type);
    ~MyCornerItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // 0 hides, 1 or 2 shows.
    void setState(int state);
    void setPoint(QPointF pos);
    void movePoint(QPointF delta);
    bool containsPoint(QPointF p) const;

    QBrush m_brush;
    QPointF m_ptPos;
    int m_nType;
    int m_nState = 1;
    double m_dScale = 1.0;
    bool m_bPressed = false;
    QPointF m_ptLastScenePos;
    QPointF m_ptCurScenePos;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
