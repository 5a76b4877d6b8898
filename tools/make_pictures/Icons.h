#pragma once

#include "Paint.h"

namespace Icons
{

// Every picture read from "images/icon/" at run time: button glyphs with their
// "_1" (normal), "_2" (under the mouse) and "_3" (pressed) files, the single
// pictures, the logo and the side panel of the forms.
QVector<Picture> all();

// The pictures compiled into the program, by file name.
QVector<Picture> resources();

} // namespace Icons
