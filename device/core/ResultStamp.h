#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The tooth stamp on a stored result image. Pure functions; any thread.
namespace ResultStamp
{

// Text box: flat panel x = w/5, width 3w/5; XV x = w/10, width 4w/5; both
// y = 10 and height h/2 (integer division).
QRect textRect(int width, int height, bool xvFamily);
int fontPointSize(bool xvFamily);
// "牙位 : " followed by the tooth number; the label alone for 0.
QString text(int tooth);
// The gray frame as RGB with the stamp painted on; null for a null image.
QImage stamp(const QImage &frame, int tooth, bool xvFamily);
// Saves as a 24-bit BMP through a temporary name, so path holds the whole
// image or nothing; false when writing failed.
bool saveBmp(const QImage &image, const QString &path);

} // namespace ResultStamp
