/*
 * Computes cell rectangles, label positions, display sizes, the column height and cell indices
 * after a deletion, each from its arguments alone.
 */
#include "CellGeometry.h"

#include <algorithm>

namespace CellGeometry
{

QRect cellRect(int division, int index, int w, int h)
{
    // Halves truncate: for w = 801, halfW is 400, so two cells cover 800 pixels and the last
    // column stays unused.
    const int halfW = static_cast<int>(w * 0.5);
    const int halfH = static_cast<int>(h * 0.5);
    switch (division) {
    case 1:
        return index == 0 ? QRect(0, 0, w, h) : QRect();
    case 2:
        return index >= 0 && index < 2 ? QRect(index * halfW, 0, halfW, h) : QRect();
    case 4:
        // Quarters run in row order: index 3 gives the cell at (halfW, halfH).
        return index >= 0 && index < 4 ? QRect((index % 2) * halfW, (index / 2) * halfH, halfW, halfH)
                                       : QRect();
    default:
        return QRect();
    }
}

QPoint labelPosition(int division, const QRect &cell0, int displayWidth, int displayHeight)
{
    // The offset turns negative when the display is wider than the cell, which places the label
    // left of the cell.
    const int x = cell0.x() + (cell0.width() - displayWidth) / 2;
    if (division == 2)
        return QPoint(x, cell0.y() + (cell0.height() - displayHeight) / 2);
    return QPoint(x, cell0.y());
}

QSize displaySize(const QSize &cell)
{
    return QSize(static_cast<int>(cell.width() * 0.35), static_cast<int>(cell.height() * 0.35));
}

int thumbnailColumnHeight(int entries, int neededHeight)
{
    // With 3 entries and neededHeight 800, the result is max(918, 800) = 918.
    return std::max(306 * entries, neededHeight);
}

std::array<bool, 4> shiftAfterDelete(std::array<int, 4> &listIndex, int deleted)
{
    std::array<bool, 4> emptied{};
    if (deleted < 0)
        return emptied;
    for (int i = 0; i < 4; ++i) {
        // Cells showing a later entry follow it up by one; empty cells (-1) and cells with earlier
        // entries stay as they are.
        if (listIndex[i] > deleted) {
            --listIndex[i];
        } else if (listIndex[i] == deleted) {
            listIndex[i] = -1;
            emptied[i] = true;
        }
    }
    return emptied;
}

} // namespace CellGeometry
