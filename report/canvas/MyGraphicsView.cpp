/*
 * Sets up the canvas view: full repaints, antialiasing, moves reported with no button held, and
 * zoom and resize anchored under the pointer. On the first resize with a MyGraphicsScene, its
 * signals are wired to the scene's slots once. Each resize then reports the size, and the scene
 * point at the view's centre only when it changed.
 */
#include "MyGraphicsView.h"

#include "MyGraphicsScene.h"

#include <QLabel>

MyGraphicsView::MyGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHints(QPainter::Antialiasing);
    setMouseTracking(true);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    m_pLabel = new QLabel(this);
}

MyGraphicsView::~MyGraphicsView() = default;

void MyGraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
}

void MyGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
}

void MyGraphicsView::wheelEvent(QWheelEvent *event)
{
    QGraphicsView::wheelEvent(event);
    viewport()->update();
}

void MyGraphicsView::resizeEvent(QResizeEvent *)
{
    if (!m_bConnected && scene()) {
        if (auto *pages = qobject_cast<MyGraphicsScene *>(scene())) {
            connect(this, &MyGraphicsView::SigWheel, pages, &MyGraphicsScene::slotSetCenter);
            connect(this, &MyGraphicsView::SigResize, pages, &MyGraphicsScene::slotResize);
        }
        // Set even when the scene is of another class, so the wiring is tried only once.
        m_bConnected = true;
    }
    // Widget centre to scene: a resize that leaves the scene centre in place emits only SigResize.
    const QPointF center = mapToScene(QPoint(width() / 2, height() / 2));
    if (center != m_ptLastCenter) {
        m_ptLastCenter = center;
        emit SigWheel(center);
    }
    emit SigResize(width(), height());
}
