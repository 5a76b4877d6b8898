/*
 * A resize handle drawn as a circle of fixed screen size. paint reads the zoom from the painter,
 * and boundingRect shrinks by that zoom. A left press marks the handle pressed, which its region
 * reads through findPressedHandle. A left drag moves its point and asks the parent region to
 * resize to it.
 */
#include "MyCornerItem.h"

#include "CustomItemBase.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

MyCornerItem::MyCornerItem(QGraphicsItem *parent, QPointF pos, int type)
    : QAbstractGraphicsShapeItem(parent), m_brush(Qt::white), m_ptPos(pos), m_nType(type)
{
    setAcceptHoverEvents(true);
}

MyCornerItem::~MyCornerItem() = default;

QRectF MyCornerItem::boundingRect() const
{
    // At zoom 2 the side is 3 scene units, which shows as 6 pixels.
    const double side = 6 / m_dScale;
    return QRectF(m_ptPos.x() - side / 2, m_ptPos.y() - side / 2, side, side);
}

void MyCornerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double scale = painter->worldTransform().m11();
    // m11 is the horizontal scale, and zero or negative scales are ignored so that the division in
    // boundingRect stays defined. The geometry change is announced first because boundingRect
    // depends on m_dScale.
    if (scale > 0 && !qFuzzyCompare(scale, m_dScale)) {
        prepareGeometryChange();
        m_dScale = scale;
    }
    painter->save();
    painter->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    painter->setBrush(m_brush);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const double radius = 3 / m_dScale;
    painter->drawEllipse(m_ptPos, radius, radius);
    painter->restore();
}

void MyCornerItem::setState(int state)
{
    if (state == m_nState)
        return;
    // States other than 0, 1 and 2 are stored without showing or hiding the handle.
    if (state == 0)
        hide();
    else if (state == 1 || state == 2)
        show();
    m_nState = state;
}

void MyCornerItem::setPoint(QPointF pos)
{
    // An unchanged point announces no geometry change.
    if (pos == m_ptPos)
        return;
    prepareGeometryChange();
    m_ptPos = pos;
    update();
}

void MyCornerItem::movePoint(QPointF delta)
{
    prepareGeometryChange();
    m_ptPos += delta;
    update();
}

bool MyCornerItem::containsPoint(QPointF p) const
{
    return boundingRect().contains(p);
}

void MyCornerItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // The table is indexed by handle number minus one. Corners get diagonal cursors and edges get
    // vertical or horizontal ones.
    static const Qt::CursorShape cursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    if (m_nType >= 1 && m_nType <= 8)
        setCursor(cursors[m_nType - 1]);
    m_brush = QBrush(Qt::green);
    update();
    QAbstractGraphicsShapeItem::hoverEnterEvent(event);
}

void MyCornerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Leaving a handle also ends its press.
    m_bPressed = false;
    m_brush = QBrush(Qt::white);
    update();
    QAbstractGraphicsShapeItem::hoverLeaveEvent(event);
}

void MyCornerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // The press is ignored, so it goes on to the item beneath.
        event->ignore();
        return;
    }
    m_ptLastScenePos = event->scenePos();
    m_ptCurScenePos = event->scenePos();
    m_bPressed = true;
    event->accept();
}

void MyCornerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_ptCurScenePos = event->scenePos();
        const QPointF delta = mapFromScene(m_ptCurScenePos) - mapFromScene(m_ptLastScenePos);
        m_ptLastScenePos = event->scenePos();
        movePoint(delta);
        // The parent is taken to be a region, since CustomRectItem passes itself as the parent.
        if (auto *region = static_cast<CustomItemBase *>(parentItem()))
            region->resizeRect();
    }
    QAbstractGraphicsShapeItem::mouseMoveEvent(event);
}

// A release does nothing here. m_bPressed stays set until hover leave or the region's own release
// clears it.
void MyCornerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *) {}
