#pragma once

#include <QString>

class QFontMetrics;

// How a stored preset text stands in the text tool's menu: on one line of at
// most maxWidth pixels, ending in "…" when cut, read as typed. An empty
// result means the preset has nothing to show and its row is hidden.
namespace PresetMenuText
{
QString shown(const QString &preset, const QFontMetrics &metrics, int maxWidth);
}
