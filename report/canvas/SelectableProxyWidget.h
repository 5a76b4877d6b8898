#pragma once

#include <QGraphicsProxyWidget>

// Embeds a report box (a QTextEdit for text, a QLabel for an image) in a page.
// Every click toggles its selection; a selected image box shows a red frame.
// GUI thread only.
class SelectableProxyWidget : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    explicit SelectableProxyWidget(QGraphicsItem *parent = nullptr);
    ~SelectableProxyWidget() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
};
