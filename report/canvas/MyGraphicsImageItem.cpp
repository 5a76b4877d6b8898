/*
 * A page: a pixmap centred on the item's position and drawn below its regions at z -1. While a
 * factory is set, left clicks collect points. m_vecPreviewPoint holds the rubber band in item
 * coordinates, and m_vecPoint2Create holds the same clicks in scene coordinates for the factory.
 * When takePoint returns 0, the click completes a region, which is filed by m_nDrawMode, added to
 * the scene and given the next z value. A right drag moves the page.
 */
#include "MyGraphicsImageItem.h"

#include "CustomItemBase.h"
#include "CustomItemBaseFactory.h"
#include "RegionGeometry.h"

#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>

MyGraphicsImageItem::MyGraphicsImageItem(int index) : m_nIndex(index)
{
    setZValue(-1);
}

MyGraphicsImageItem::MyGraphicsImageItem(const QPixmap &pixmap) : m_pixmap(pixmap)
{
    setZValue(-1);
    setAcceptDrops(true);
}

MyGraphicsImageItem::~MyGraphicsImageItem() = default;

QRectF MyGraphicsImageItem::boundingRect() const
{
    const int w = m_pixmap.width(), h = m_pixmap.height();
    // The halves use integer division to match paint's offsets: a width of 801 gives x from -400,
    // 801 wide.
    return QRectF(-(w / 2), -(h / 2), w, h);
}

void MyGraphicsImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QPen pen = painter->pen();
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    pen.setColor(QColor(0, 255, 255, 100));
    painter->setPen(pen);
    painter->setBrush(QBrush(QColor(0, 0, 255, 100)));
    painter->drawPixmap(-(m_pixmap.width() / 2), -(m_pixmap.height() / 2), m_pixmap);
    if (m_pFactory && m_bIsDrawing && m_vecPreviewPoint.size() >= 2)
        m_pFactory->drawPreview(painter, m_vecPreviewPoint);
}

void MyGraphicsImageItem::fitAndPlace(Qt::AspectRatioMode mode)
{
    // A scene without a view (or a page outside a scene) is only placed.
    if (scene() && !scene()->views().isEmpty())
        scene()->views().first()->fitInView(this, mode);
    // The position comes from m_ptCenter, the page index and the page height, whether or not a
    // view was fitted.
    setPos(RegionGeometry::fittedPagePos(m_ptCenter, m_nIndex, boundingRect().height()));
}

void MyGraphicsImageItem::RescaleImageFit2Width()
{
    fitAndPlace(Qt::KeepAspectRatioByExpanding);
}

void MyGraphicsImageItem::RescaleImage2View()
{
    fitAndPlace(Qt::KeepAspectRatio);
}

void MyGraphicsImageItem::resetPos()
{
    setPos(RegionGeometry::middleClickPagePos(m_ptCenter, m_nIndex, boundingRect().height()));
}

int MyGraphicsImageItem::minZValue() const
{
    // An empty list gives 0 as both the lowest and the highest value.
    return m_listZValue.isEmpty() ? 0 : *std::min_element(m_listZValue.cbegin(), m_listZValue.cend());
}

int MyGraphicsImageItem::maxZValue() const
{
    return m_listZValue.isEmpty() ? 0 : *std::max_element(m_listZValue.cbegin(), m_listZValue.cend());
}

void MyGraphicsImageItem::applyZValues()
{
    // The k-th z value goes to the k-th region, and the shorter list sets how many are applied.
    for (int k = 0; k < m_listZValue.size() && k < m_listItems.size(); ++k)
        m_listItems.at(k)->setZValue(m_listZValue.at(k));
}

void MyGraphicsImageItem::updateDrawingPoint(QPointF scenePos)
{
    m_ptMouse = mapFromScene(scenePos);
    // Only the end of the rubber band follows the mouse; when no drawing is under way, only
    // m_ptMouse changes.
    if (!m_vecPreviewPoint.isEmpty())
        m_vecPreviewPoint.last() = m_ptMouse;
}

void MyGraphicsImageItem::deleteRegions()
{
    // Frees every region in both lists, including those taken out of the scene. The lists still
    // hold the pointers afterwards.
    qDeleteAll(m_vecTextItems);
    qDeleteAll(m_vecImageItems);
}

void MyGraphicsImageItem::reset()
{
    m_bIsDrawing = false;
    m_bIsMoving = false;
    setZValue(-1);
    m_pFactory = nullptr;
    // The lists are cleared without freeing the regions.
    m_listItems.clear();
    m_listZValue.clear();
    m_vecTextItems.clear();
    m_vecImageItems.clear();
    m_vecPreviewPoint.clear();
    m_vecPoint2Create.clear();
}

bool MyGraphicsImageItem::sceneEvent(QEvent *event)
{
    // Presses over an embedded box belong to the box, not to the page.
    if ((event->type() == QEvent::GraphicsSceneMousePress ||
         event->type() == QEvent::GraphicsSceneMouseRelease) &&
        scene()) {
        auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
        const QTransform transform =
            scene()->views().isEmpty() ? QTransform() : scene()->views().first()->transform();
        // itemAt uses the first view's transform, or the identity when the scene has no view.
        QGraphicsItem *top = scene()->itemAt(mouse->scenePos(), transform);
        if (top && top->type() == QGraphicsProxyWidget::Type) {
            qInfo() << "page leaves the mouse event to the embedded box";
            // Returning false leaves the event unhandled by the page.
            return false;
        }
    }
    return QGraphicsItem::sceneEvent(event);
}

void MyGraphicsImageItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        if (!m_pFactory) {
            // Not taken, so the release cannot select the page either.
            event->ignore();
            return;
        }
        // The first click puts its point into the preview twice: once as the start and once as the
        // end that follows the mouse.
        if (!m_bIsDrawing) {
            m_bIsDrawing = true;
            m_ptLastClick = event->pos();
            m_ptMouse = event->pos();
            m_vecPreviewPoint.append(m_ptLastClick);
            m_vecPreviewPoint.append(m_ptMouse);
            m_vecPoint2Create.append(mapToScene(m_ptLastClick));
            return;
        }
        // With the rectangle factory pointsLeft is 1, so at the second click this returns 0 and
        // the region is completed. A factory that needs more clicks pins the band's end here and
        // starts a new segment.
        if (m_pFactory->takePoint() != 0) {
            m_ptLastClick = event->pos();
            m_ptMouse = event->pos();
            m_vecPreviewPoint.last() = m_ptLastClick;
            m_vecPreviewPoint.append(m_ptMouse);
            m_vecPoint2Create.append(mapToScene(m_ptLastClick));
            return;
        }
        completeRegion(event);
        QGraphicsItem::mousePressEvent(event);
        return;
    case Qt::RightButton:
        m_bIsMoving = true;
        m_ptLastScenePos = event->scenePos();
        QGraphicsItem::mousePressEvent(event);
        return;
    case Qt::MiddleButton:
        resetPos();
        return;
    default:
        return;
    }
}

void MyGraphicsImageItem::completeRegion(QGraphicsSceneMouseEvent *event)
{
    m_ptLastClick = event->pos();
    m_vecPoint2Create.append(mapToScene(m_ptLastClick));
    CustomItemBase *region = m_pFactory->createItem(m_vecPoint2Create);
    // Any other draw mode leaves the region in neither list, so boxesOf never counts it.
    if (m_nDrawMode == 1) {
        region->m_brush = QBrush(QColor(0, 0, 255, 100));
        m_vecImageItems.append(region);
    } else if (m_nDrawMode == 2) {
        region->m_brush = QBrush(QColor(0, 255, 255, 100));
        m_vecTextItems.append(region);
    }
    region->setSelected(true);
    // The z values run 1, 2, 3 in drawing order, all above the page's -1.
    const int z = m_listItems.size() + 1;
    region->setZValue(z);
    if (scene())
        scene()->addItem(region);
    // Ties the region to this page so that moveRect can keep it inside.
    region->m_pImageItem = this;
    m_listItems.append(region);
    m_listZValue.append(z);

    m_bIsDrawing = false;
    // Restores the factory's count so the next region needs the same number of clicks.
    m_pFactory->pointsLeft = m_pFactory->pointsPerItem;
    m_vecPreviewPoint.clear();
    m_vecPoint2Create.clear();
}

void MyGraphicsImageItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only a right drag started on the page moves it.
    if (!m_bIsMoving || !(event->buttons() & Qt::RightButton))
        return;
    const QPointF delta = event->scenePos() - m_ptLastScenePos;
    m_ptLastScenePos = event->scenePos();
    moveBy(delta.x(), delta.y());
    QGraphicsItem::mouseMoveEvent(event);
}

void MyGraphicsImageItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A release of any button ends a move.
    m_bIsMoving = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

void MyGraphicsImageItem::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsItem::wheelEvent(event);
}
