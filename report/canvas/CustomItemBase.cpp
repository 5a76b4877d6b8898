/*
 * Holds the mouse handling every region shares. A press records the scene position, a left drag
 * shifts m_rect through the subclass's moveRect, and a right double-click takes the region out of
 * its scene. A handle reports a press through its m_bPressed flag, which findPressedHandle reads
 * so that the drag is left to the handle's resize. A release clears those flags.
 */
#include "CustomItemBase.h"

#include "MyCornerItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

CustomItemBase::CustomItemBase() = default;

CustomItemBase::~CustomItemBase() = default;

void CustomItemBase::setRect(QRectF rect)
{
    m_rect = rect;
}

void CustomItemBase::setHandlesState(int state)
{
    for (MyCornerItem *handle : qAsConst(m_listHandles))
        handle->setState(state);
}

// Returns the first pressed handle in list order, and writes its index only when index is
// non-null.
bool CustomItemBase::findPressedHandle(int *index) const
{
    for (int i = 0; i < m_listHandles.size(); ++i) {
        if (m_listHandles.at(i)->m_bPressed) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

void CustomItemBase::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptLastScenePos = event->scenePos();
        m_ptCurScenePos = event->scenePos();
        // The handles take the region's z value on every press.
        for (MyCornerItem *handle : qAsConst(m_listHandles))
            handle->setZValue(zValue());
    }
    QGraphicsItem::mousePressEvent(event);
}

void CustomItemBase::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The framework never moves the item itself: only m_rect follows the mouse.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (!findPressedHandle(nullptr)) {
        m_ptCurScenePos = event->scenePos();
        // Both points go through mapFromScene, so with the item at the origin this is the scene
        // difference: moving from (10,10) to (13,8) gives (3,-2).
        const QPointF delta = mapFromScene(m_ptCurScenePos) - mapFromScene(m_ptLastScenePos);
        m_ptLastScenePos = event->scenePos();
        moveRect(delta);
    }
    update();
}

void CustomItemBase::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Any other button returns before the base call and leaves the handle flags as they are.
    if (event->button() != Qt::LeftButton)
        return;
    for (MyCornerItem *handle : qAsConst(m_listHandles))
        handle->m_bPressed = false;
    QGraphicsItem::mouseReleaseEvent(event);
    update();
}

void CustomItemBase::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Taken out of the scene only; the page that made it still lists it.
    if (event->button() == Qt::RightButton && m_bRemovable && scene())
        scene()->removeItem(this);
}

QVariant CustomItemBase::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Selecting shows the handles with state 2, and deselecting hides them with state 0.
    if (change == ItemSelectedHasChanged)
        setHandlesState(value.toBool() ? 2 : 0);
    return QGraphicsItem::itemChange(change, value);
}
