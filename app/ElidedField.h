#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;
class QPushButton;

// A line edit that shows a stored value while locked (disabled): a value
// longer than the field ends in "…" where the value itself ends, also inside
// a right-to-left window, and the whole value is its tooltip. While editable
// it is a plain line edit, and text() is always the whole value.
// GUI thread only.
namespace ElidedField
{

void install(QLineEdit *field);

// The same for a button that shows a value and opens its editor: it never
// widens its pane for a long value, and a cut value ends in "…". Its text()
// stays the whole value.
void install(QPushButton *button);

// What a locked field width pixels wide shows of value: the value when it
// fits, else its start and "…", isolated in the value's own direction so
// that the mark stays at the value's end in a window of the other direction.
// A value with right-to-left letters is isolated even when it fits: it reads
// in the direction of its first letter, as labels and editors show it.
QString shown(const QString &value, const QFontMetrics &metrics, int width);
// Whether value is too wide for width pixels and shows cut.
bool isCut(const QString &value, const QFontMetrics &metrics, int width);

} // namespace ElidedField
