/*
 * A rectangular region whose m_rect may run backwards. It paints that rectangle with its brush,
 * moves it within its page and resizes it to follow a handle. Each change of m_rect is announced
 * first with prepareGeometryChange, because boundingRect and shape derive from it. Each change is
 * then followed by updateHandles, so the eight handles stay on the rectangle's edges.
 */
#include "CustomRectItem.h"

#include "MyCornerItem.h"
#include "MyGraphicsImageItem.h"
#include "RegionGeometry.h"

#include <QPainter>

CustomRectItem::CustomRectItem(QRectF rect)
{
    m_rect = rect;
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    // Creation order 6, 7, 8, 1..5: where several handles are pressed the
    // first in this order wins.
    for (int handle : {6, 7, 8, 1, 2, 3, 4, 5})
        m_listHandles.append(new MyCornerItem(this, RegionGeometry::handleCentre(m_rect, handle), handle));
}

CustomRectItem::~CustomRectItem() = default;

QRectF CustomRectItem::boundingRect() const
{
    // m_rect may run backwards; the index and hit tests want it upright.
    return m_rect.normalized();
}

QPainterPath CustomRectItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect.normalized());
    return path;
}

void CustomRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen = painter->pen();
    // A width of 0 gives a cosmetic pen, one pixel wide at any zoom.
    pen.setWidth(0);
    pen.setColor(Qt::black);
    painter->setPen(pen);
    painter->setBrush(m_brush);
    painter->drawRect(m_rect);
}

void CustomRectItem::moveRect(QPointF delta)
{
    // A region not yet tied to a page does not move.
    if (!m_pImageItem)
        return;
    const QRectF bounds = m_pImageItem->boundingRect();
    const QPointF pagePos = m_pImageItem->scenePos();
    // The page is centred on its scene position: a page at (0,0) that is 800 by 1100 gives
    // (-400,-550), 800 by 1100.
    const QRectF page(pagePos.x() - bounds.width() / 2, pagePos.y() - bounds.height() / 2, bounds.width(),
                      bounds.height());
    prepareGeometryChange();
    m_rect = RegionGeometry::clampedMove(m_rect, delta, page);
    updateHandles();
}

void CustomRectItem::resizeRect()
{
    int index = -1;
    // A resize only follows a handle that is pressed.
    if (!findPressedHandle(&index))
        return;
    const MyCornerItem *handle = m_listHandles.at(index);
    prepareGeometryChange();
    m_rect = RegionGeometry::resizedRect(m_rect, handle->m_nType, handle->m_ptPos);
    updateHandles();
}

void CustomRectItem::updateHandles()
{
    for (MyCornerItem *handle : qAsConst(m_listHandles))
        handle->setPoint(RegionGeometry::handleCentre(m_rect, handle->m_nType));
}
