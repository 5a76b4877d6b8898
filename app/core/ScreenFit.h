#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Keeping windows of a fixed design on small screens, widget-free.
namespace ScreenFit
{

// The minimum size a window may keep: its designed minimum, but never more
// than the screen's free area leaves inside the window's frame, so that a
// maximized window is not pushed past the screen's edge by its own title bar.
// An empty available area leaves the design as it is.
QSize minimumSize(const QSize &designed, const QRect &available, const QMargins &frame);

// Top-left corner of a window of the given size centred in the available
// area; a window larger than the area keeps its top-left corner inside it.
QPoint centred(const QSize &window, const QRect &available);

// Top-left corner of a window of the given size that leaves the rectangle
// avoid in view, inside the available area: centred under it, else above
// it, else beside it (right, then left). Where none has room, at the top of
// the area, so that the bottom of avoid, where a box has its buttons, stays
// in view.
QPoint clearOf(const QSize &window, const QRect &avoid, const QRect &available);

} // namespace ScreenFit
