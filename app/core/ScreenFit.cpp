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
