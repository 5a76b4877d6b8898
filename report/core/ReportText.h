#pragma once

#include <QString>

class QFont;
class QPainter;
class QRectF;

// How report texts are set on a page, one rule for the editor on screen and
// the page on paper: a paragraph runs in the direction of its own first
// letter (an Arabic note right to left, a Latin one left to right), whatever
// the interface language that shows or prints it. GUI thread only (fonts).
namespace ReportText
{

// A header line: the label in the interface's language, a blank unless the
// label ends in one or in a full-width colon, then the patient's value kept
// whole in its own direction, so an Arabic name with a Latin number reads on
// the page as it reads in the editor's details.
QString headerLine(const QString &label, const QString &value);

// Sets a box's text into area as the box's editor lays it out: wrapped at
// words, tabs at the report's stops, each paragraph in its own direction and
// aligned to its start; what runs past the area's bottom is cut.
void paint(QPainter &painter, const QRectF &area, const QString &text, const QFont &font);

} // namespace ReportText
