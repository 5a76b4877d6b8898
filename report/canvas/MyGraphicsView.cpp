#include "MyGraphicsView.h"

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
        // The scene's slots are private, so they are reached by name.
        connect(this, SIGNAL(SigWheel(QPointF)), scene(), SLOT(slotSetCenter(QPointF)));
        connect(this, SIGNAL(SigResize(int, int)), scene(), SLOT(slotResize(int, int)));
        m_bConnected = true;
    }
    const QPointF center = mapToScene(QPoint(width() / 2, height() / 2));
    if (center != m_ptLastCenter) {
        m_ptLastCenter = center;
        emit SigWheel(center);
    }
    emit SigResize(width(), height());
}
