#include "ScreenFit.h"

#include <algorithm>

QSize ScreenFit::minimumSize(const QSize &designed, const QRect &available, const QMargins &frame)
{
    if (available.isEmpty())
        return designed;
    const int width = available.width() - frame.left() - frame.right();
    const int height = available.height() - frame.top() - frame.bottom();
    return QSize(std::clamp(width, 0, designed.width()), std::clamp(height, 0, designed.height()));
}

QPoint ScreenFit::clearOf(const QSize &window, const QRect &avoid, const QRect &available)
{
    constexpr int kGap = 8;
    const int x = qBound(available.left(), avoid.left() + (avoid.width() - window.width()) / 2,
                         qMax(available.left(), available.right() + 1 - window.width()));
    const int below = avoid.bottom() + 1 + kGap;
    const int above = avoid.top() - kGap - window.height();
    int y;
    if (below + window.height() <= available.bottom() + 1)
        y = below;
    else if (above >= available.top())
        y = above;
    else if (available.bottom() - avoid.bottom() >= avoid.top() - available.top())
        y = qMax(available.top(), available.bottom() + 1 - window.height());
    else
        y = available.top();
    return QPoint(x, y);
}

QPoint ScreenFit::centred(const QSize &window, const QRect &available)
{
    return QPoint(available.x() + std::max(0, (available.width() - window.width()) / 2),
                  available.y() + std::max(0, (available.height() - window.height()) / 2));
}
