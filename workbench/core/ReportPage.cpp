/*
 * Paints a report page in fixed page coordinates: a centred clinic title, the patient fields, up
 * to four images, a tooth chart and the clinic's contact lines. drawImages scales each image into
 * its division's box before asking imagePositions where to put it, because the positions for two
 * and four images depend on the scaled sizes. toothPosition places tooth numbers around the cross
 * drawn in paint.
 */
#include "ReportPage.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace ReportPage
{

QPointF toothPosition(int t)
{
    // Each range has its own row and side of the chart's cross at x 246 and y 743. Tooth 18 sits
    // at x 30 and 11 at x 219 on the left, and 21 starts at x 251 on the right. Ranges from 51 on
    // use a wider 43.2 pitch.
    if (t <= 19)
        return {(18 - t) * 27.0 + 30, 715};
    if (t <= 29)
        return {(t - 21) * 27.0 + 251, 715};
    if (t <= 39)
        return {(t - 31) * 27.0 + 251, 743};
    if (t <= 49)
        return {(48 - t) * 27.0 + 30, 743};
    if (t <= 59)
        return {(55 - t) * 43.2 + 30, 715};
    if (t <= 69)
        return {(t - 61) * 43.2 + 251, 715};
    if (t <= 79)
        return {(t - 71) * 43.2 + 251, 743};
    return {(85 - t) * 43.2 + 30, 743};
}

QSize imageBox(int division)
{
    return division == 4 ? QSize(150, 225) : QSize(300, 450);
}

QVector<QPointF> imagePositions(int division, const QVector<QSize> &drawn)
{
    // Sizes past the end of drawn count as 0.
    auto w = [&](int i) { return i < drawn.size() ? drawn[i].width() : 0; };
    auto h = [&](int i) { return i < drawn.size() ? drawn[i].height() : 0; };
    switch (division) {
    case 1:
        return {QPointF(205, 215)};
    case 2:
        // The first image begins at 90, and the second starts 30 px after it, so a first image 300
        // wide puts the second at 420.
        return {QPointF(90, 215), QPointF(w(0) + 120, 215)};
    case 4: {
        // Columns and rows keep a 30-pixel gap after the wider/taller image.
        const qreal x1 = std::max(w(0), w(2)) + 210;
        const qreal y1 = std::max(h(0), h(1)) + 245;
        return {QPointF(180, 215), QPointF(x1, 215), QPointF(180, y1), QPointF(x1, y1)};
    }
    default:
        return {};
    }
}

namespace
{

void left(QPainter &p, const QRectF &r, const QString &text, int flags = 0)
{
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | flags, text);
}

void drawImages(QPainter &p, const Content &c)
{
    // A division other than 1, 2 or 4 still scales one image, but imagePositions gives it no
    // place, so nothing is drawn.
    const int count = c.division == 4 ? 4 : c.division == 2 ? 2 : 1;
    const QSize box = imageBox(c.division);
    QVector<QImage> scaled;
    QVector<QSize> sizes;
    for (int i = 0; i < count; ++i) {
        const QImage &img = c.images[i];
        scaled << (img.isNull() ? QImage() : img.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // A null image keeps its slot with an empty size, so the images after it keep their
        // positions.
        sizes << scaled.back().size();
    }
    const QVector<QPointF> at = imagePositions(c.division, sizes);
    for (int i = 0; i < scaled.size() && i < at.size(); ++i) {
        if (!scaled[i].isNull())
            p.drawImage(at[i], scaled[i]);
    }
}

void drawTooth(QPainter &p, int tooth)
{
    left(p, QRectF(toothPosition(tooth), QSizeF(360, 25)), QString::number(tooth));
}

} // namespace

void paint(QPainter &p, const Content &c)
{
    const Labels &l = c.labels;
    QFont header(QStringLiteral("Arial"));
    header.setPointSize(20);
    p.setFont(header);
    p.drawText(QRectF(30, 33, 720, 70), Qt::AlignCenter, c.clinicTitle);

    QFont body(QStringLiteral("Arial"));
    body.setPixelSize(22);
    p.setFont(body);
    p.drawLine(QPointF(30, 100), QPointF(750, 100));
    left(p, QRectF(30, 105, 360, 30), l.id + c.patientId);
    left(p, QRectF(30, 140, 360, 30), l.name + c.patientName);
    left(p, QRectF(390, 105, 360, 30), l.checkDate + c.checkDate);
    left(p, QRectF(390, 140, 360, 30), l.birthday + c.birthday);

    p.drawLine(QPointF(30, 175), QPointF(750, 175));
    left(p, QRectF(30, 185, 360, 30), l.images);
    drawImages(p, c);

    left(p, QRectF(30, 665, 360, 30), l.tooth);
    // The recorded and the chosen tooth may be the same: then it is drawn twice.
    bool ok = false;
    const int recorded = c.recordedTooth.toInt(&ok);
    // The recorded tooth is drawn only when it is set, is not "0" and parses as a number; the
    // chosen tooth only when it lies within 1 to 85.
    if (!c.recordedTooth.isEmpty() && c.recordedTooth != QLatin1String("0")) {
        if (ok)
            drawTooth(p, recorded);
    }
    if (c.chosenTooth >= 1 && c.chosenTooth <= 85)
        drawTooth(p, c.chosenTooth);
    // The cross splits the chart into four quadrants: labels at y 715 sit above the horizontal
    // line, and those at 743 below it.
    p.drawLine(QPointF(30, 743), QPointF(462, 743));
    p.drawLine(QPointF(246, 693), QPointF(246, 793));

    left(p, QRectF(30, 800, 360, 25), l.diagnosis);
    p.drawLine(QPointF(30, 965), QPointF(750, 965));
    left(p, QRectF(30, 975, 360, 25), l.phone + c.clinicNumber);
    left(p, QRectF(30, 1010, 720, 62.5), l.address + c.clinicAddress, Qt::TextWordWrap);
    left(p, QRectF(330, 975, 360, 25), l.doctor + c.doctorName);
}

} // namespace ReportPage
