#pragma once

#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// Geometry of the printed report on a portrait A4 page (21 x 29.7 cm) whose
// image is W x H pixels, as plain functions so they can be checked by number.
namespace ReportLayout
{

constexpr double PageWidthCm = 21.0;
constexpr double PageHeightCm = 29.7;

// Centimetres to page pixels, unrounded; signs stay.
QRectF toPixels(const QRectF &cm, const QSizeF &page);

// A box is placed (gets an editor or label) only when both sides are positive.
bool isPlaced(const QRectF &box);
// A rectangle of zero width and height ends the outlines of its kind.
bool endsOutlines(const QRectF &box);

enum class HeaderStyle { Template, Report };

struct HeaderText {
    QRectF rect;   // page pixels
    bool centred;  // centred both ways; otherwise left and vertically centred
    QString label; // source text before translation, empty for the date
    QString value; // "date" for the date, else the patientInfo key
};
// The ten header and footer texts in drawing order.
QVector<HeaderText> headerTexts(const QSizeF &page, HeaderStyle style);

// Text area of a text box: the box with its left edge 4 px further right.
QRectF textArea(const QRectF &boxPixels);
// Report texts are set in 24 px type, with a tab stop every 80 px (the text
// editor's own default), on screen and on paper alike.
constexpr int TextPixelSize = 24;
constexpr double TabStopPixels = 80.0;

struct ImagePlacement {
    double scale = 0;    // the smaller of box/image on both sides, before rotation
    QSize scaledRotated; // size of the quarter-turned image after scaling
    QRect target;        // the box less 10 px on each side, edges rounded
};
// Where an image of imageSize goes in a box (both in printer pixels).
ImagePlacement imagePlacement(const QSize &imageSize, const QRectF &boxPixels);

// A region drawn on a page (scene coordinates) as a box in centimetres,
// measured from the page's top-left corner; signs stay.
QRectF regionToBox(const QRectF &region, const QPointF &pageTopLeft, const QSizeF &page);

// Whole years from birthday ("yyyy-MM-dd") to today; -1 for an invalid date.
int ageOn(const QString &birthday, const QDate &today);

} // namespace ReportLayout
