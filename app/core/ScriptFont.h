#pragma once

#include <QString>
#include <Qt>

// The face a prompt is set in. The forms name a Windows face that Debian
// lacks; its stand-in has no Arabic letters, and a letter that falls back to
// another face on its own loses its joins (Persian's own letters first of
// all). Widget-free; any thread.
namespace ScriptFont
{

// Right to left, a face that shapes Arabic script, Persian included;
// otherwise formFamily unchanged.
QString family(const QString &formFamily, Qt::LayoutDirection direction);

} // namespace ScriptFont
