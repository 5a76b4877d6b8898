/*
 * Plain geometry for the A4 report page, kept as separate functions that can be checked with
 * numbers. Centimetre boxes become page pixels, with x and y scaled separately. Regions drawn on
 * the page go back to centimetres. The ten header and footer texts get their rectangles, an image
 * gets a scale and a target inside its box, and a birthday gives an age. The functions share only
 * the page-size constants and none calls another.
 */
#include "ReportLayout.h"

#include <QCoreApplication>
#include <QtMath>
#include <algorithm>

namespace ReportLayout
{

QRectF toPixels(const QRectF &cm, const QSizeF &page)
{
    // Each axis scales on its own, so a page whose sides are not in proportion 21:29.7 stretches a
    // box instead of shifting it. For example, a 2100 x 2970 page gives sx = sy = 100, and a box
    // at (2, 4, 17, 11) cm becomes (200, 400, 1700, 1100) px.
    const double sx = page.width() / PageWidthCm, sy = page.height() / PageHeightCm;
    return QRectF(cm.x() * sx, cm.y() * sy, cm.width() * sx, cm.height() * sy);
}

bool isPlaced(const QRectF &box)
{
    // A side of zero or below fails, so the zero rectangle that pageBoxes adds for a page without
    // boxes is not placed.
    return box.width() > 0 && box.height() > 0;
}

bool endsOutlines(const QRectF &box)
{
    // Only an exact 0 x 0 size counts; a box with one zero side is neither placed nor an end
    // marker.
    return box.width() == 0 && box.height() == 0;
}

QVector<HeaderText> headerTexts(const QSizeF &page, HeaderStyle style)
{
    const double cx = page.width() / PageWidthCm, cy = page.height() / PageHeightCm;
    const bool report = style == HeaderStyle::Report;
    auto row = [&](double yCm, bool header) {
        const double y = yCm * cy, h = cy;
        QVector<HeaderText> texts;
        // The first row of the header and of the footer is told apart by its exact y; the exact
        // comparison holds because the calls below pass these same literals.
        const bool first = yCm == 1.3 || yCm == 27.2;
        if (first) {
            texts.append({QRectF(2 * cx, y, 4 * cx, h), true, QString(), "date"});
            // The id box starts 10 px left of 7 cm and is 10 px wider, so its right edge still
            // lands at 10.5 cm; the name column then starts 20 px past that edge.
            texts.append({QRectF(7 * cx - 10, y, 3.5 * cx + 10, h), false,
                          QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "患者编号：")), "id"});
            QString name = QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "姓名："));
            if (report)
                name = header ? QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", " 姓 名："))
                              : QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "姓名"));
            texts.append({QRectF(10.5 * cx + 20, y, 3.5 * cx, h), false, name, "name"});
        } else {
            const QString gender = report && header
                                       ? QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "性 别："))
                                       : QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "性别："));
            const QString age = report && header
                                    ? QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", " 年龄："))
                                    : QString::fromUtf8(QT_TRANSLATE_NOOP("Print_view", "年龄："));
            texts.append({QRectF(7 * cx - 10, y, 3.5 * cx, h), false, gender, "gender"});
            texts.append({QRectF(10.5 * cx + 20, y, 3.5 * cx, h), false, age, "age"});
        }
        return texts;
    };
    // Rows in drawing order are the header rows at 1.3 and 2.3 cm, then the footer rows at 27.2
    // and 28.2 cm, giving 3 + 2 + 3 + 2 = 10 texts.
    return row(1.3, true) + row(2.3, true) + row(27.2, false) + row(28.2, false);
}

QRectF textArea(const QRectF &box)
{
    return QRectF(box.x() + 4, box.y(), box.width() - 4, box.height());
}

ImagePlacement imagePlacement(const QSize &imageSize, const QRectF &box)
{
    ImagePlacement placement;
    // An image with a zero or negative side keeps the default placement (scale 0, empty size and
    // target), so nothing divides by zero.
    if (imageSize.isEmpty())
        return placement;
    const double w0 = imageSize.width(), h0 = imageSize.height();
    // The unrotated image is fitted inside the box, keeping its aspect ratio; a 1000 x 500 image
    // in a 1700 x 1100 box gives min(1.7, 2.2) = 1.7.
    placement.scale = std::min(box.width() / w0, box.height() / h0);
    // Width and height swap for the quarter turn and are truncated to whole pixels, so 1000 x 500
    // at scale 1.7 gives 850 x 1700.
    placement.scaledRotated = QSize(int(h0 * placement.scale), int(w0 * placement.scale));
    // Each edge is rounded on its own and the size comes from the rounded edges; a box at x 200
    // with width 1700 gives left 210, right 1890, width 1680.
    const int left = qRound(box.x() + 10), top = qRound(box.y() + 10);
    const int right = qRound(box.x() + box.width() - 10), bottom = qRound(box.y() + box.height() - 10);
    placement.target = QRect(left, top, right - left, bottom - top);
    return placement;
}

QRectF regionToBox(const QRectF &r, const QPointF &tl, const QSizeF &page)
{
    // This undoes toPixels after shifting by the page's corner; a region at scene x 1200 on a page
    // starting at 1000 and 2100 px wide gives (200 / 2100) * 21 = 2 cm.
    return QRectF((r.x() - tl.x()) / page.width() * PageWidthCm,
                  (r.y() - tl.y()) / page.height() * PageHeightCm, r.width() / page.width() * PageWidthCm,
                  r.height() / page.height() * PageHeightCm);
}

int ageOn(const QString &birthday, const QDate &today)
{
    // Only the exact yyyy-MM-dd form parses; any other text, the empty string included, yields -1.
    const QDate born = QDate::fromString(birthday, "yyyy-MM-dd");
    if (!born.isValid())
        return -1;
    int age = today.year() - born.year();
    // A year comes off while this year's birthday is still ahead. For a birthday on the 29th of
    // February, the 28th of February in a common year does not yet count, and the 1st of March
    // does.
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
        --age;
    return age;
}

} // namespace ReportLayout
