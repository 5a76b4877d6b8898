/*
 * Holds the report pages in m_ImageItemArray in the order they were added and points m_ImageItem
 * at the current page. A left press on a page makes it current; a left press on a region raises it
 * in that page's z list through RegionGeometry::bringToTop. A left double click over two
 * overlapping regions lowers the clicked one with sendToBottom. While the current page is drawing,
 * mouse moves feed its preview. Every handler ends in QGraphicsScene's.
 */
#include "MyGraphicsScene.h"

#include "CustomItemBase.h"
#include "MyCornerItem.h"
#include "MyGraphicsImageItem.h"
#include "RegionGeometry.h"

#include <QGraphicsSceneMouseEvent>
#include <cmath>

MyGraphicsScene::MyGraphicsScene(QObject *parent) : QGraphicsScene(parent)
{
    setSceneRect(0, 0, 800, 1200);
    // A scene always starts with one page, so m_ImageItem is set from construction on.
    addImageItem();
}

MyGraphicsScene::~MyGraphicsScene()
{
    // Pages go first: deleting them here keeps m_ImageItemArray from holding
    // pages that the base destructor already freed.
    for (MyGraphicsImageItem *page : qAsConst(m_ImageItemArray)) {
        removeItem(page);
        delete page;
    }
    m_ImageItemArray.clear();
    m_ImageItem = nullptr;
}

MyGraphicsImageItem *MyGraphicsScene::addImageItem()
{
    // The index is the number of pages already held, so pages added in turn get 0, 1, 2.
    auto *page = new MyGraphicsImageItem(m_ImageItemArray.size());
    page->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                   QGraphicsItem::ItemIsFocusable);
    m_ImageItemArray.append(page);
    addItem(page);
    m_ImageItem = page;
    return page;
}

void MyGraphicsScene::removeImageItem(MyGraphicsImageItem *item)
{
    if (!item || !m_ImageItemArray.contains(item))
        return;
    removeItem(item);
    m_ImageItemArray.removeOne(item);
    delete item;
    if (m_ImageItem == item)
        m_ImageItem = m_ImageItemArray.isEmpty() ? nullptr : m_ImageItemArray.last();
}

static bool isHandleOrPage(const QGraphicsItem *item)
{
    return item->type() == MyCornerItem::Type || item->type() == MyGraphicsImageItem::Type;
}

void MyGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || items().isEmpty()) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
    // Only a press on a page itself changes the current page; a press on a region leaves it
    // unchanged.
    for (MyGraphicsImageItem *page : qAsConst(m_ImageItemArray)) {
        if (item == page)
            m_ImageItem = page;
    }
    // The z value is truncated to int to find it in the list; a z missing there (a region of
    // another page) leaves the list untouched and nothing is reapplied.
    if (item && !isHandleOrPage(item) && m_ImageItem) {
        if (RegionGeometry::bringToTop(m_ImageItem->m_listZValue, int(item->zValue())))
            m_ImageItem->applyZValues();
    }
    QGraphicsScene::mousePressEvent(event);
}

void MyGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the current page is fed the pointer, and only while it draws; the whole scene is
    // repainted so its preview follows.
    if (m_ImageItem && m_ImageItem->m_bIsDrawing) {
        m_ImageItem->updateDrawingPoint(event->scenePos());
        update();
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void MyGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}

void MyGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem *item =
        event->button() == Qt::LeftButton ? itemAt(event->scenePos(), QTransform()) : nullptr;
    if (item && m_ImageItem) {
        // The clicked item is lowered only when some other region overlapping it also contains the
        // cursor; handles and pages never count.
        const QList<QGraphicsItem *> colliding = collidingItems(item);
        for (QGraphicsItem *other : colliding) {
            if (isHandleOrPage(other))
                continue;
            if (other->shape().contains(other->mapFromScene(event->scenePos()))) {
                if (RegionGeometry::sendToBottom(m_ImageItem->m_listZValue, int(item->zValue())))
                    m_ImageItem->applyZValues();
                break;
            }
        }
    }
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void MyGraphicsScene::slotResize(int, int) {}

void MyGraphicsScene::slotSetCenter(QPointF) {}
