#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// Layout rules of the viewer cells and the thumbnail column. Pure functions.
namespace CellGeometry
{

// Cell i of a division of 1, 2 or 4 inside a viewer area of w x h; halves
// truncate. An invalid division or index gives an empty rectangle.
QRect cellRect(int division, int index, int w, int h);
// Where an image label of the display size sits: centred horizontally, and in
// the two-cell division also vertically, otherwise at the top. cell0 is the
// first cell's rectangle, which is also the offset inside any cell.
QPoint labelPosition(int division, const QRect &cell0, int displayWidth, int displayHeight);
// The display size of an image shown in a cell: 0.35 of the cell, truncated.
QSize displaySize(const QSize &cell);
// The thumbnail column needs at least 306 pixels per entry, more when the
// thumbnails and captions really need it.
int thumbnailColumnHeight(int entries, int neededHeight);

// After deleting list entry t: later entries move up by one, cells that
// showed t become empty. Returns which cells were emptied.
std::array<bool, 4> shiftAfterDelete(std::array<int, 4> &listIndex, int deleted);

} // namespace CellGeometry
