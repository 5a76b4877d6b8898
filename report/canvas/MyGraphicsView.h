#pragma once

#include <QGraphicsView>
#include <QPointF>

class QLabel;

// The report canvas view. A resize reports the new size (SigResize) and,
// when the scene point at the view centre moved, that point (SigWheel); the
// view's own resize anchoring is not run, the editor refits the pages.
// GUI thread only.
class MyGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit MyGraphicsView(QWidget *parent = nullptr);
    ~MyGraphicsView() override;

    QLabel *m_pLabel = nullptr;
    bool m_bConnected = false;
    QPointF m_ptLastCenter;

signals:
    void SigResize(int wid, int hei);
    void SigWheel(QPointF center);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
