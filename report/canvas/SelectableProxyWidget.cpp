#include "SelectableProxyWidget.h"

#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPainter>

SelectableProxyWidget::SelectableProxyWidget(QGraphicsItem *parent) : QGraphicsProxyWidget(parent)
{
    setFlag(ItemIsSelectable, true);
}

SelectableProxyWidget::~SelectableProxyWidget() = default;

void SelectableProxyWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsProxyWidget::paint(painter, option, widget);
    if (isSelected() && qobject_cast<QLabel *>(this->widget())) {
        painter->save();
        painter->setPen(QPen(Qt::red, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
        painter->restore();
    }
}

void SelectableProxyWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsProxyWidget::mousePressEvent(event);
    setSelected(!isSelected());
    // Kept even when the widget ignores presses (a label), so the scene does
    // not clear the selection just made.
    event->accept();
}
