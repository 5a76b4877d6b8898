#include "ToolGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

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

namespace
{

qreal pointToSegment(const QPointF &p, const QLineF &s)
{
    const QPointF d = s.p2() - s.p1();
    const qreal squared = QPointF::dotProduct(d, d);
    const qreal t = squared > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / squared, 0.0, 1.0) : 0.0;
    const QPointF nearest = s.p1() + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The shortest distance between a line segment and a box; 0 when they meet.
qreal distance(const QLineF &s, const QRectF &box)
{
    if (box.contains(s.p1()) || box.contains(s.p2()))
        return 0;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    qreal nearest = std::numeric_limits<qreal>::max();
    for (const QLineF &edge : edges) {
        if (s.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return 0;
        nearest = std::min({nearest, pointToSegment(edge.p1(), s), pointToSegment(s.p1(), edge),
                            pointToSegment(s.p2(), edge)});
    }
    return nearest;
}

} // namespace

QRectF distanceLabelRect(const QLineF &line, const QSizeF &text, const QSizeF &image)
{
    // Half the pen and a little air between the stroke and the text.
    constexpr qreal kClearance = 1 + 5;
    const qreal length = line.length();
    // A line of no length counts as a horizontal one.
    const QPointF along = length > 0 ? QPointF(line.dx() / length, line.dy() / length) : QPointF(1, 0);
    const QPointF normal(-along.y(), along.x());
    const QPointF half(text.width() / 2, text.height() / 2);
    // How far the box's centre must lie from a point in the direction d so
    // that no corner comes nearer than the clearance.
    const auto reach = [&](const QPointF &d) {
        return std::abs(d.x()) * half.x() + std::abs(d.y()) * half.y() + kClearance;
    };
    const auto boxAt = [&](const QPointF &centre) { return QRectF(centre - half, text); };
    const auto room = [&](const QRectF &box) {
        return std::min({box.left(), box.top(), image.width() - box.right(), image.height() - box.bottom()});
    };
    const auto inside = [&](QRectF box) {
        box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, image.width() - box.width())));
        box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, image.height() - box.height())));
        return box;
    };
    const QRectF one = boxAt(line.center() + reach(normal) * normal);
    const QRectF other = boxAt(line.center() - reach(normal) * normal);
    const bool oneFirst = room(one) >= room(other);
    // Pulled inside near a corner, the box beside the middle can land on the
    // line; then the other side, then past either end of the line.
    const QRectF candidates[] = {inside(oneFirst ? one : other), inside(oneFirst ? other : one),
                                 inside(boxAt(line.p2() + reach(along) * along)),
                                 inside(boxAt(line.p1() - reach(along) * along))};
    for (const QRectF &box : candidates)
        if (distance(line, box) >= kClearance - 1e-6)
            return box;
    return candidates[0];
}

} // namespace ToolGeometry
