/*
 * Pure geometry: every function works only on the sizes and rectangles its caller passes in.
 */
#include "ScreenFit.h"

#include <algorithm>

QSize ScreenFit::minimumSize(const QSize &designed, const QRect &available, const QMargins &frame)
{
    if (available.isEmpty())
        return designed;
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    // Example: available 1366x768, frame 8/31/8/8, designed 1400x900 gives 1350x729. Clamping at 0
    // keeps a tiny area from giving a negative size.
    return QSize(std::clamp(width, 0, designed.width()), std::clamp(height, 0, designed.height()));
}

QPoint ScreenFit::clearOf(const QSize &window, const QRect &avoid, const QRect &available)
{
    constexpr int kGap = 8;
    // Centred on avoid, then bounded into available; qMax keeps the upper bound from falling below
    // the left edge when the window is wider than the area.
    const int x = qBound(available.left(), avoid.left() + (avoid.width() - window.width()) / 2,
                         qMax(available.left(), available.right() + 1 - window.width()));
    const int y = qBound(available.top(), avoid.top() + (avoid.height() - window.height()) / 2,
                         qMax(available.top(), available.bottom() + 1 - window.height()));
    // Below, above, right, left, each kGap pixels off avoid; +1 because QRect's right and bottom
    // are inclusive.
    const QPoint places[] = {
        {x, avoid.bottom() + 1 + kGap},
        {x, avoid.top() - kGap - window.height()},
        {avoid.right() + 1 + kGap, y},
        {avoid.left() - kGap - window.width(), y},
    };
    for (const QPoint &at : places)
        if (available.contains(QRect(at, window)))
            return at;
    // Nowhere clear: over the box's top, where its text starts, and never
    // over its buttons at the bottom.
    return QPoint(x, available.top());
}

QPoint ScreenFit::centred(const QSize &window, const QRect &available)
{
    // Clamping at 0 pins an oversized window to the area's corner.
    return QPoint(available.x() + std::max(0, (available.width() - window.width()) / 2),
                  available.y() + std::max(0, (available.height() - window.height()) / 2));
}
