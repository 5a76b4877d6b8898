#pragma once

#include "Paint.h"

#include <QList>

namespace Teeth
{

enum Look { Normal = 0, Hover = 1, Chosen = 2 };

// The 52 FDI numbers of the two charts, adult first.
QList<int> numbers();

// One chart picture: the tooth seen from the cheek or lip side, crown towards
// the bite line (down for upper teeth, up for lower), mesial side towards the
// middle of the chart, the number at the root end. 96 x 128 pixels.
QImage picture(int fdi, Look look);

// "NN.png", "NN-1.png", "NN-2.png" for every tooth.
QVector<Picture> all();

// Outline of a tooth, crown up, in its own units (about 30 wide, 45 high);
// the icons reuse it.
QPainterPath silhouette(int fdi);

} // namespace Teeth
