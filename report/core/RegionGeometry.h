#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// Geometry and stacking rules of the report canvas, as plain functions of
// scene coordinates so they can be checked without a scene.
namespace RegionGeometry
{

// Centre of handle 1..8 of a region (1 top-left, then clockwise; 8 left).
QPointF handleCentre(const QRectF &rect, int handle);

// The region after handle `handle` was dragged to p: only the edges that the
// handle carries move; no normalisation, so crossing the opposite edge gives a
// negative width or height.
QRectF resizedRect(const QRectF &rect, int handle, const QPointF &p);

// The region moved by delta, kept inside the page rectangle; a region larger
// than the page ends with its right or bottom edge on the page's edge.
QRectF clampedMove(const QRectF &rect, const QPointF &delta, const QRectF &page);

// Centre of page `index` of height h stacked in a column below `base`:
// gap of h/10 between pages, top of page 0 at 0.
QPointF fittedPagePos(const QPointF &base, int index, qreal h);
// The middle-click placement, which steps by h/10 + h/2 from base.y.
QPointF middleClickPagePos(const QPointF &base, int index, qreal h);

// Stacking of a page's regions by their z values. Both leave the list as it
// is when z is not in it (an item of another page or an embedded box).
// Gives the region with z the highest value; the former holder takes z.
bool bringToTop(QList<int> &zValues, int z);
// Puts the region with z below every other one.
bool sendToBottom(QList<int> &zValues, int z);

} // namespace RegionGeometry
