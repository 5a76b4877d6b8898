#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Fitting a text into a fixed box (notices, form labels), widget-free.
namespace TextFit
{

struct Fit {
    int pointSize = 0;
    // The text as it should be shown: unchanged, or with break chances inside
    // words that are wider than the box even at the smallest size.
    QString text;
    bool fits = false;
};

// The largest point size from font's own size down to minPointSize at which
// text, word-wrapped, fits box in width and height. When none does, the
// smallest size with words broken anywhere; `fits` tells whether even that
// fits. A box that is empty gives the font's size unchanged.
Fit fit(const QString &text, const QFont &font, const QSize &box, int minPointSize);

// The width of the widest word of text (split at white space) in font: the
// narrowest a word-wrapped caption can be without clipping.
int widestWord(const QString &text, const QFont &font);

// True when text, word-wrapped in font, needs no more than box.
bool fitsIn(const QString &text, const QFont &font, const QSize &box);

} // namespace TextFit
