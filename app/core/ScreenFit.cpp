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

QPoint ScreenFit::centred(const QSize &window, const QRect &available)
{
    return QPoint(available.x() + std::max(0, (available.width() - window.width()) / 2),
                  available.y() + std::max(0, (available.height() - window.height()) / 2));
}
