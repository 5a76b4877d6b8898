#pragma once

#include <QGraphicsScene>
#include <QVector>

class MyGraphicsImageItem;

// Holds the report pages in page order and the current page; left presses
// bring a region of the current page to the top, left double clicks send it
// to the bottom. Owns its pages. GUI thread only.
class MyGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit MyGraphicsScene(QObject *parent = nullptr);
    ~MyGraphicsScene() override;

    MyGraphicsImageItem *addImageItem();
    // The only way a page leaves the scene; keeps m_ImageItem valid.
    void removeImageItem(MyGraphicsImageItem *item);

    MyGraphicsImageItem *m_ImageItem = nullptr;
    QVector<MyGraphicsImageItem *> m_ImageItemArray;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Connects the private slots below to its signals.
    friend class MyGraphicsView;

private slots:
    void slotResize(int wid, int hei);
    void slotSetCenter(QPointF center);
};
