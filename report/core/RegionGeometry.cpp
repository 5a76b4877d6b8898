/*
 * Pure geometry and z-order arithmetic for regions and pages in scene coordinates; it keeps no
 * state, and each function works only on its arguments and returns its result.
 */
#include "RegionGeometry.h"

#include <algorithm>

namespace RegionGeometry
{

QPointF handleCentre(const QRectF &r, int handle)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (handle) {
    case 1:
        return {x, y};
    case 2:
        return {x + w / 2, y};
    case 3:
        return {x + w, y};
    case 4:
        return {x + w, y + h / 2};
    case 5:
        return {x + w, y + h};
    case 6:
        return {x + w / 2, y + h};
    case 7:
        return {x, y + h};
    case 8:
        return {x, y + h / 2};
    default:
        // A handle outside 1..8 gives the top-left corner, as handle 1 does.
        return {x, y};
    }
}

QRectF resizedRect(const QRectF &rect, int handle, const QPointF &p)
{
    qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const bool left = handle == 1 || handle == 7 || handle == 8;
    const bool top = handle == 1 || handle == 2 || handle == 3;
    const bool right = handle == 3 || handle == 4 || handle == 5;
    const bool bottom = handle == 5 || handle == 6 || handle == 7;
    // Left and top edges move first, then right and bottom measure from the new x and y. For
    // example (10,10,100,50) with handle 1 dragged to (20,15) gives (20,15,90,45).
    if (left) {
        w += x - p.x();
        x = p.x();
    }
    if (top) {
        h += y - p.y();
        y = p.y();
    }
    if (right)
        w = p.x() - x;
    if (bottom)
        h = p.y() - y;
    return {x, y, w, h};
}

QRectF clampedMove(const QRectF &rect, const QPointF &delta, const QRectF &page)
{
    // The lower edges are clamped first, then the far edges. For example, on page (0,0,800,1200),
    // rect x 750, width 100, moved by 20: x is 770, which overruns 800, so x becomes 700.
    qreal x = std::max(page.left(), rect.x() + delta.x());
    qreal y = std::max(page.top(), rect.y() + delta.y());
    if (x + rect.width() > page.left() + page.width())
        x = page.left() + page.width() - rect.width();
    if (y + rect.height() > page.top() + page.height())
        y = page.top() + page.height() - rect.height();
    return {x, y, rect.width(), rect.height()};
}

QPointF fittedPagePos(const QPointF &base, int index, qreal h)
{
    // base.y is not used. For example, index 2 with h 1000 gives y = 2*1100 + 500 = 2700.
    return {base.x(), index * (h / 10 + h) + h / 2};
}

QPointF middleClickPagePos(const QPointF &base, int index, qreal h)
{
    // For example, index 2 with h 1000 and base.y 0 gives y = 2*600 = 1200.
    return {base.x(), base.y() + index * (h / 10 + h / 2)};
}

bool bringToTop(QList<int> &zValues, int z)
{
    const int a = zValues.lastIndexOf(z);
    if (a < 0)
        return false;
    // With duplicate values, the last occurrence is used on both sides. For example, [3,5,1] with
    // z 3 becomes [5,3,1]; when z is already the top, the swap changes nothing but still returns
    // true.
    const int top = *std::max_element(zValues.cbegin(), zValues.cend());
    const int b = zValues.lastIndexOf(top);
    zValues.swapItemsAt(a, b);
    return true;
}

bool sendToBottom(QList<int> &zValues, int z)
{
    // Found before the others are raised: a region just below could
    // otherwise be raised onto z and be taken for the clicked one.
    const int a = zValues.lastIndexOf(z);
    if (a < 0)
        return false;
    const int low = *std::min_element(zValues.cbegin(), zValues.cend());
    // For example, [3,5,1] with z 5: the others become 4 and 2, then the clicked one takes 1,
    // giving [4,1,2].
    for (int &value : zValues) {
        if (value != z)
            ++value;
    }
    zValues[a] = low;
    return true;
}

} // namespace RegionGeometry
