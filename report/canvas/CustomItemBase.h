#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>

class MyCornerItem;
class MyGraphicsImageItem;

// A region drawn on a page while a template is edited. The item stays at the
// scene origin and only m_rect moves, so item and scene coordinates coincide.
// GUI thread only.
class CustomItemBase : public QGraphicsItem
{
public:
    CustomItemBase();
    ~CustomItemBase() override;

    virtual void moveRect(QPointF delta) = 0;
    virtual void resizeRect() = 0;
    virtual void updateHandles() = 0;
    // Stores the rectangle only: no geometry announcement, no handle layout.
    virtual void setRect(QRectF rect);

    QRectF rect() const { return m_rect; }
    void setHandlesState(int state);
    bool findPressedHandle(int *index) const;

    QRectF m_rect;
    QList<MyCornerItem *> m_listHandles;
    QPointF m_ptLastScenePos;
    QPointF m_ptCurScenePos;
    QBrush m_brush;
    bool m_bRemovable = true;
    MyGraphicsImageItem *m_pImageItem = nullptr;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};
