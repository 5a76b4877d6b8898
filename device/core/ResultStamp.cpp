/*
 * stamp converts the frame to RGB32, paints the tooth label in white into a box sized from the
 * image and returns the copy, leaving the input unchanged. saveBmp writes an image through
 * ImageFile::saveWhole and logs the reason when that fails.
 */
#include "ResultStamp.h"

#include "ImageFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPen>

namespace ResultStamp
{

QRect textRect(int width, int height, bool xvFamily)
{
    // Example: a 1000 × 800 XV frame gets the box at x 100, y 10, 800 wide and 400 high; a flat
    // panel frame gets x 200 and width 600.
    if (xvFamily)
        return QRect(width / 10, 10, 4 * width / 5, height / 2);
    return QRect(width / 5, 10, 3 * width / 5, height / 2);
}

int fontPointSize(bool xvFamily)
{
    return xvFamily ? 24 : 40;
}

QString text(int tooth)
{
    const QString label = QCoreApplication::translate("DeviceControl", "牙位 : ");
    // A negative tooth also shows the label alone.
    return tooth > 0 ? label + QString::number(tooth) : label;
}

QImage stamp(const QImage &frame, int tooth, bool xvFamily)
{
    if (frame.isNull())
        return QImage();
    QImage image = frame.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    QFont font(QStringLiteral("宋体"), fontPointSize(xvFamily), QFont::Black, false);
    painter.setFont(font);
    painter.drawText(textRect(image.width(), image.height(), xvFamily), Qt::AlignHCenter | Qt::TextWordWrap,
                     text(tooth));
    // Painting ends before the image is returned, so the painter no longer works on it.
    painter.end();
    return image;
}

bool saveBmp(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    QString why;
    // A stamped frame is RGB32 already, which is written as 24 bits as it is.
    if (ImageFile::saveWhole(image.convertToFormat(QImage::Format_RGB32), path, "BMP", 100, {}, &why))
        return true;
    qWarning() << "cannot write" << path << why;
    return false;
}

} // namespace ResultStamp
