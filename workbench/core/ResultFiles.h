#pragma once

#include <QString>
#include <array>

// Naming rules of stored result images: "images/<n>.bmp", the number being the
// results row id. Pure functions; any thread.
namespace ResultFiles
{

QString resultPath(int number);
// The id back from a stored path ("images/12.bmp" gives 12); -1 when the path
// names no numbered image.
int idFromPath(const QString &path);
// Companion file that belongs to the same result and goes with it on delete.
QString originalCompanionPath(int id);
QString deletePath(int id);
// Tooth text of a new row: the lowest chosen tooth number, "0" when none.
QString toothText(const std::array<bool, 85> &chosen);
// A chosen export name without a suffix gets the suffix of the selected filter
// ("JPG(*.jpg)" gives ".jpg"); a name with a suffix is kept.
QString exportFileName(const QString &chosen, const QString &selectedFilter);

} // namespace ResultFiles
