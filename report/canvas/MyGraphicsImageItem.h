#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QVector>

class CustomItemBase;
class CustomItemBaseFactory;

// One A4 report page on the canvas. Its origin is the centre of its image.
// While a factory is set, two left clicks draw a region; the region is added
// to the scene at the origin (not as a child) and listed here. GUI thread only.
class MyGraphicsImageItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    explicit MyGraphicsImageItem(int index);
    explicit MyGraphicsImageItem(const QPixmap &pixmap);
    ~MyGraphicsImageItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Fit the scene's first view to this page, then move the page to its slot
    // of the column below m_ptCenter (a gap of a tenth of the height).
    void RescaleImageFit2Width();
    void RescaleImage2View();
    void resetPos();

    int minZValue() const;
    int maxZValue() const;
    void applyZValues();
    void updateDrawingPoint(QPointF scenePos);
    // Deletes the regions of both kind lists; the lists keep the dangling
    // entries, so the page must be deleted right after.
    void deleteRegions();
    void reset();
    int getIndex() const { return m_nIndex; }

    CustomItemBaseFactory *m_pFactory = nullptr;
    QList<CustomItemBase *> m_listItems;
    QList<int> m_listZValue;
    QVector<CustomItemBase *> m_vecTextItems;
    QVector<CustomItemBase *> m_vecImageItems;
    // 0 regions of no kind, 1 image boxes, 2 text boxes.
    int m_nDrawMode = 0;
    int m_nIndex = 0;
    QPixmap m_pixmap;
    QPointF m_ptLastScenePos;
    QPointF m_ptCenter;
    bool m_bIsMoving = false;
    bool m_bIsDrawing = false;
    QPointF m_ptLastClick;
    QPointF m_ptMouse;
    QVector<QPointF> m_vecPreviewPoint;
    QVector<QPointF> m_vecPoint2Create;

protected:
    bool sceneEvent(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void fitAndPlace(Qt::AspectRatioMode mode);
    void completeRegion(QGraphicsSceneMouseEvent *event);
};
