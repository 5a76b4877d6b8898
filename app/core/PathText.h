#pragma once

#include <QString>

// A file or folder path as notices show it: native separators, and kept in
// its left-to-right order inside right-to-left text, where a bare path loses
// its leading separator to the sentence around it and two right-to-left
// folder names in a row would swap places.
namespace PathText
{
QString shown(const QString &path);
}
