#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

// The one-page examination sheet of fixed layout. Coordinates are device
// pixels of a page of roughly 780 x 1080 (A4 at 96 dpi); the page uses
// x 30..750 and y 33..1072.5. No widgets: the window fills the content.
namespace ReportPage
{

// Translated labels, each drawn with its value appended.
struct Labels {
    QString id, name, checkDate, birthday, images, tooth, diagnosis, phone, address, doctor;
};

struct Content {
    Labels labels;
    QString clinicTitle, clinicNumber, clinicAddress;
    QString patientId, patientName, checkDate, birthday;
    QString doctorName;
    // 1, 2 or 4. With 1 only images[0] is drawn; a null image takes no room.
    int division = 1;
    QImage images[4];
    // The current image's recorded tooth ("0" or empty: none) and the
    // chosen tooth (0: none).
    QString recordedTooth;
    int chosenTooth = 0;
};

// Top left corner of a tooth number's text box. The band follows the tens
// (up to 19, 20s, 30s, 40s, 50s, 60s, 70s, from 80): upper jaw at y 715,
// lower at 743, the patient's right to the left of the cross.
QPointF toothPosition(int tooth);

// The box every image of a division is fitted into.
QSize imageBox(int division);
// Top left corners of the drawn images for their drawn sizes (a missing
// image has size 0 and still counts in the rules).
QVector<QPointF> imagePositions(int division, const QVector<QSize> &drawn);

// Draws the page; the painter must be active.
void paint(QPainter &painter, const Content &content);

} // namespace ReportPage
