#include "ToolGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ToolGeometry
{

namespace
{

// QRect::contains with the rectangle's own edges, for a rounded point.
bool inside(const QRect &r, const QPointF &pos)
{
    return r.isValid() && r.contains(pos.toPoint());
}

} // namespace

QPointF toImage(const QPointF &pos, const CellView &view)
{
    return QPointF(pos.toPoint() - view.image.topLeft());
}

bool onImage(const QPointF &pos, const CellView &view)
{
    return inside(view.image, pos) && inside(view.cell, pos);
}

bool onCell(const QPointF &pos, const CellView &view)
{
    return inside(view.cell, pos);
}

bool loupeShown(const QPointF &pos, const CellView &view)
{
    return onImage(pos - QPointF(40, 43), view);
}

QSize wheelStep(const QSize &display, int angleDeltaY)
{
    const int step = angleDeltaY > 0 ? 50 : -50;
    return QSize(std::clamp(display.width() + step, 200, 1350),
                 std::clamp(display.height() + step, 300, 2000));
}

Adjustment dragAdjustment(const QPoint &pressScreen, const QPoint &screen, int contrastAtPress,
                          int brightnessAtPress)
{
    // Integer division cuts toward zero, so 19 px either way is no step.
    const int brightness = brightnessAtPress + (pressScreen.y() - screen.y()) / 20;
    const int contrast = contrastAtPress + (screen.x() - pressScreen.x()) / 20;
    return {std::clamp(contrast, 0, 200), std::clamp(brightness, 0, 200)};
}

bool dragMoved(const QPoint &pressScreen, const QPoint &releaseScreen)
{
    return std::abs(releaseScreen.x() - pressScreen.x()) > 9 ||
           std::abs(releaseScreen.y() - pressScreen.y()) > 9;
}

QRect shapeRect(const QPointF &press, const QPointF &current)
{
    const QPointF d = current - press;
    return QRect(static_cast<int>(press.x()), static_cast<int>(press.y()), static_cast<int>(d.x()),
                 static_cast<int>(d.y()));
}

QRect textRect(const QPointF &press, const QSize &image)
{
    return QRect(static_cast<int>(press.x()), static_cast<int>(press.y()),
                 static_cast<int>(image.width() - press.x()), static_cast<int>(image.height() - press.y()));
}

QRectF distanceLabelRect(const QLineF &line, const QSizeF &text, const QSizeF &image)
{
    // Half the pen and a little air between the stroke and the text.
    constexpr qreal kClearance = 1 + 5;
    const qreal length = line.length();
    // A line of no length counts as a horizontal one.
    const QPointF normal = length > 0 ? QPointF(-line.dy() / length, line.dx() / length) : QPointF(0, -1);
    const QPointF half(text.width() / 2, text.height() / 2);
    // How far the box's centre must lie from the line so that no corner reaches it.
    const qreal offset = std::abs(normal.x()) * half.x() + std::abs(normal.y()) * half.y() + kClearance;
    const auto boxOn = [&](qreal side) {
        return QRectF(line.center() + side * offset * normal - half, text);
    };
    const auto room = [&](const QRectF &box) {
        return std::min({box.left(), box.top(), image.width() - box.right(), image.height() - box.bottom()});
    };
    const QRectF one = boxOn(1), other = boxOn(-1);
    QRectF box = room(one) >= room(other) ? one : other;
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, image.width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, image.height() - box.height())));
    return box;
}

} // namespace ToolGeometry
