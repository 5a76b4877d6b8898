#pragma once

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Where the mouse is with respect to the image of the current cell, and the
// other mouse rules of the drawing tools. Pure functions; positions are in
// the coordinates the main window's mouse events come in.
namespace ToolGeometry
{

// The active drawing tool of the main window (1 is never used).
enum ToolMode {
    ToolPan = 0,
    ToolLine = 2,
    ToolText = 3,
    ToolCircle = 4,
    ToolRect = 5,
    ToolDistance = 6,
    ToolAngle = 7,
    ToolImplant = 8,
    ToolLoupe = 9,
};

// The current cell's frame and the image label inside it, both in window
// coordinates. The label has the size of the display copy it shows.
struct CellView {
    QRect cell;
    QRect image;
};

// The event position to the nearest whole pixel, relative to the image's
// top-left corner: a pixel position on the display copy.
QPointF toImage(const QPointF &pos, const CellView &view);
// On the visible image: inside the label and not clipped away by the cell.
bool onImage(const QPointF &pos, const CellView &view);
bool onCell(const QPointF &pos, const CellView &view);
// The loupe shows only where the point 40 px left of and 43 px above the
// mouse is on the image.
bool loupeShown(const QPointF &pos, const CellView &view);

// Display size after one wheel step: 50 px on both sides, the width kept in
// 200..1350 and the height in 300..2000.
QSize wheelStep(const QSize &display, int angleDeltaY);

// Slider values during a right drag: one step per whole 20 px; up raises the
// brightness, right the contrast; both kept in 0..200.
struct Adjustment {
    int contrast = 100;
    int brightness = 100;
};
Adjustment dragAdjustment(const QPoint &pressScreen, const QPoint &screen, int contrastAtPress,
                          int brightnessAtPress);
// A right drag becomes a history step only when it moved more than 9 px.
bool dragMoved(const QPoint &pressScreen, const QPoint &releaseScreen);

// Rectangle from the press point to the current point, each value cut toward
// zero; negative sizes extend up or left.
QRect shapeRect(const QPointF &press, const QPointF &current);
// Room for a text from the press point to the image's bottom-right corner.
QRect textRect(const QPointF &press, const QSize &image);
// Where a distance's text of the given size goes on an image of the given
// size: centred beside the middle of the line and clear of it, on the side
// with more room to the image's edges, pulled back inside the image where it
// fits. A text on the line would be struck through and misread.
QRectF distanceLabelRect(const QLineF &line, const QSizeF &text, const QSizeF &image);

} // namespace ToolGeometry
