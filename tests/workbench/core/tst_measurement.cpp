// Measuring rules and mouse geometry of the drawing tools. Expected readings
// come from tests/data/workbench/measurement/measurement.py.
#include "Measurement.h"
#include "ToolGeometry.h"

#include <QFile>
#include <QRegExpValidator>
#include <QtTest>

using namespace ToolGeometry;

using CsvRow = QHash<QString, QString>;

namespace
{

// Rows of a CSV written by the oracle script, header included, keyed by column.
QVector<QHash<QString, QString>> readCsv(const QString &name)
{
    QVector<QHash<QString, QString>> rows;
    QFile f(QStringLiteral(TEST_SOURCE_DIR "/tests/data/workbench/measurement/") + name);
    // When the file cannot be opened, the result is an empty vector. Each data function checks for
    // a non-empty result with QVERIFY, so a missing oracle file fails the test instead of passing
    // with no rows.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    // The first line is the header, and the following lines are matched to its column names by
    // position. The split is on plain commas, so quoted fields are not handled. The trim removes
    // the line ending.
    const QStringList header = QString::fromUtf8(f.readLine()).trimmed().split(',');
    while (!f.atEnd()) {
        const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(',');
        QHash<QString, QString> row;
        // A short row leaves its missing columns out of the hash. The callers read rows through a
        // const hash, where a missing key returns an empty string, which converts to 0. Cells past
        // the end of the header are dropped.
        for (int i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows << row;
    }
    return rows;
}

// The tolerance is absolute, not relative. That suits coordinates and millimetre values of
// everyday size, but it would be far too tight for very large magnitudes.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool near(const QPointF &a, double x, double y)
{
    return near(a.x(), x) && near(a.y(), y);
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies rows to slot X, which
// reads each column by type and name through QFETCH. Each row runs X once.
class tst_Measurement : public QObject
{
    Q_OBJECT

private slots:
    void distance_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<int>("drawnWidth");
        QTest::addColumn<double>("mm");
        QTest::addColumn<QString>("text");
        const auto rows = readCsv("distances.csv");
        QVERIFY(!rows.isEmpty());
        for (const auto &r : rows)
            QTest::newRow(qPrintable(r["name"]))
                << QPointF(r["dx"].toDouble(), r["dy"].toDouble()) << r["factor"].toDouble()
                << r["image_width"].toInt() << r["drawn_width"].toInt() << r["mm"].toDouble() << r["text"];
    }
    void distance()
    {
        QFETCH(QPointF, delta);
        QFETCH(double, factor);
        QFETCH(int, imageWidth);
        QFETCH(int, drawnWidth);
        QFETCH(double, mm);
        QFETCH(QString, text);
        // Where the line starts does not matter, only its extent.
        const QPointF from(37, 512);
        const double got = Measurement::distanceMm(from, from + delta, factor, imageWidth, drawnWidth);
        // On a mismatch, the message prints the computed value with 17 significant digits, so even
        // the smallest difference from the oracle shows.
        QVERIFY2(std::abs(got - mm) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
        QCOMPARE(Measurement::lengthText(got), text);
    }

    void distanceWithoutWidths()
    {
        // The test requires exactly 0.0 when either the image width or the drawn width is zero,
        // even though the line itself is 10 px long.
        QCOMPARE(Measurement::distanceMm(QPointF(0, 0), QPointF(10, 0), 1.0, 1370, 0), 0.0);
        QCOMPARE(Measurement::distanceMm(QPointF(0, 0), QPointF(10, 0), 1.0, 0, 479), 0.0);
    }

    void orientedWidth_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<int>("width");
        // Each expected width is the original width when the current size has the same
        // orientation, and the original height when it is turned. For example, 1000 x 800 shown as
        // 280 x 350 is portrait against a landscape original, so the result is 800. The
        // near-square 1370 x 1360 shown as 476 x 479 likewise gives 1360.
        QTest::newRow("same image") << QSize(1370, 1360) << QSize(1370, 1360) << 1370;
        QTest::newRow("display copy") << QSize(1000, 800) << QSize(350, 280) << 1000;
        QTest::newRow("turned") << QSize(1000, 800) << QSize(800, 1000) << 800;
        QTest::newRow("turned display copy") << QSize(1000, 800) << QSize(280, 350) << 800;
        QTest::newRow("near square turned") << QSize(1370, 1360) << QSize(476, 479) << 1360;
        QTest::newRow("square") << QSize(500, 500) << QSize(200, 200) << 500;
    }
    void orientedWidth()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, current);
        QFETCH(int, width);
        QCOMPARE(Measurement::orientedImageWidth(original, current), width);
    }

    void angle_data()
    {
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("span");
        QTest::addColumn<QString>("text");
        const auto rows = readCsv("angles.csv");
        QVERIFY(!rows.isEmpty());
        for (const auto &r : rows)
            QTest::newRow(qPrintable(r["a1"] + " to " + r["a2"]))
                << r["a1"].toDouble() << r["a2"].toDouble() << r["degrees"].toDouble()
                << r["start"].toDouble() << r["span"].toDouble() << r["text"];
    }
    void angle()
    {
        QFETCH(double, a1);
        QFETCH(double, a2);
        QFETCH(double, degrees);
        QFETCH(double, start);
        QFETCH(double, span);
        QFETCH(QString, text);
        const Measurement::Angle got = Measurement::angleBetween(a1, a2);
        // QCOMPARE on doubles is a fuzzy comparison, so the oracle's degrees and arc values only
        // need to agree to relative precision.
        QCOMPARE(got.degrees, degrees);
        QCOMPARE(got.arcStart, start);
        QCOMPARE(got.arcSpan, span);
        QCOMPARE(Measurement::angleText(got.degrees), text);

        // The same rays drawn from points around a vertex.
        const QPointF v(200, 150);
        // This places a point 80 px from the vertex at the given angle. The y term is negated
        // because screen y grows downward, so angles turn counterclockwise as seen on screen.
        auto along = [&](double deg) {
            const double r = qDegreesToRadians(deg);
            return v + QPointF(80 * std::cos(r), -80 * std::sin(r));
        };
        const Measurement::Angle fromPoints = Measurement::angleAt(v, along(a1), along(a2));
        // The tolerance here is looser than the 1e-9 used elsewhere, because the angle is
        // recovered from point coordinates built with cos and sin rather than taken directly.
        QVERIFY(std::abs(fromPoints.degrees - degrees) < 1e-6);
        QCOMPARE(Measurement::angleText(fromPoints.degrees), text);
    }

    // With a 30 px box around the vertex, the corner is 40.5 − 15 = 25.5, cut to 25, and 20.9 − 15
    // = 5.9, cut to 5. The start is 100 × 16 = 1600 and the span is −90 × 16 = −1440, turning
    // clockwise from 100° down to 10°.
    void angleArcBox()
    {
        // The box corner is cut toward zero; angles go to sixteenths.
        const Measurement::Arc arc =
            Measurement::angleArc(QPointF(40.5, 20.9), Measurement::angleBetween(100, 10));
        QCOMPARE(arc.rect, QRectF(25, 5, 30, 30));
        QCOMPARE(arc.start16, 1600);
        QCOMPARE(arc.span16, -1440);
    }

    void implant_data()
    {
        QTest::addColumn<QPointF>("s");
        QTest::addColumn<QPointF>("e");
        QTest::addColumn<CsvRow>("row");
        const auto rows = readCsv("implants.csv");
        QVERIFY(!rows.isEmpty());
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QString("%1,%2 to %3,%4").arg(r["sx"], r["sy"], r["ex"], r["ey"])))
                << QPointF(r["sx"].toDouble(), r["sy"].toDouble())
                << QPointF(r["ex"].toDouble(), r["ey"].toDouble()) << r;
    }
    void implant()
    {
        QFETCH(QPointF, s);
        QFETCH(QPointF, e);
        QFETCH(CsvRow, row);
        auto d = [&](const char *k) { return row[k].toDouble(); };
        // The tip box is 60 x 60 in every row, and its span is 2880 sixteenths, which is half a
        // circle. Only the box corner and the start angle vary with the line.
        const Measurement::Implant got = Measurement::implantOutline(s, e);
        QCOMPARE(got.axis, QLineF(s, e));
        QCOMPARE(got.tip.rect, QRectF(row["box_x"].toInt(), row["box_y"].toInt(), 60, 60));
        QCOMPARE(got.tip.start16, row["start16"].toInt());
        QCOMPARE(got.tip.span16, 2880);
        QCOMPARE(got.body.size(), 4);
        // The body polygon is expected in the order p1, p2, p4, p3 from the oracle. This is the
        // order that walks around the outline.
        QVERIFY(near(got.body[0], d("p1x"), d("p1y")));
        QVERIFY(near(got.body[1], d("p2x"), d("p2y")));
        QVERIFY(near(got.body[2], d("p4x"), d("p4y")));
        QVERIFY(near(got.body[3], d("p3x"), d("p3y")));
        QCOMPARE(got.thread.size(), 16);
        QVERIFY(near(got.thread[0].p1(), d("t1x1"), d("t1y1")));
        QVERIFY(near(got.thread[0].p2(), d("t1x2"), d("t1y2")));
        // The last thread line stops one seventeenth short of the tip's ends.
        const QPointF last = got.body[3] + 16 * (got.body[0] - got.body[3]) / 17;
        QVERIFY(near(got.thread[15].p1(), last.x(), last.y()));
    }

    void calibration_data()
    {
        QTest::addColumn<double>("real");
        QTest::addColumn<double>("raw");
        // A factor of −1 marks the rows where calibrationFactor must return no value.
        QTest::addColumn<double>("factor"); // -1: none
        // The factor is real divided by measured: 10 / 12.5 = 0.8 and 30 / 20 = 1.5. A zero on
        // either side yields no factor.
        QTest::newRow("shorter real length") << 10.0 << 12.5 << 0.8;
        QTest::newRow("longer real length") << 30.0 << 20.0 << 1.5;
        QTest::newRow("nothing measured") << 10.0 << 0.0 << -1.0;
        QTest::newRow("zero typed") << 0.0 << 12.5 << -1.0;
    }
    void calibration()
    {
        QFETCH(double, real);
        QFETCH(double, raw);
        QFETCH(double, factor);
        const std::optional<double> got = Measurement::calibrationFactor(real, raw);
        QCOMPARE(got.has_value(), factor >= 0);
        if (got) {
            QCOMPARE(*got, factor);
            // A line of the measured raw length now reads the real length.
            QCOMPARE(Measurement::lengthText(raw * *got), Measurement::lengthText(real));
        }
    }

    void lengthValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("12.5") << "12.5" << true;
        QTest::newRow("0.25") << "0.25" << true;
        QTest::newRow("0") << "0" << true;
        // Together these rows fix the limits: at most five integer digits and four decimals, no
        // leading zero before another digit, and no sign or exponent.
        QTest::newRow("five digits, four decimals") << "12345.6789" << true;
        QTest::newRow("leading zero") << "012" << false;
        QTest::newRow("five decimals") << "0.12345" << false;
        QTest::newRow("six digits") << "123456" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("letters") << "1e3" << false;
    }
    void lengthValidator()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Because the expected state for a refused entry is Invalid rather than Intermediate, a
        // line edit using this validator rejects the keystroke outright.
        QRegExpValidator validator(QRegExp(Measurement::lengthPattern()));
        int pos = 0;
        const QValidator::State state = validator.validate(text, pos);
        // Refused entries cannot even be typed.
        QCOMPARE(state, accepted ? QValidator::Acceptable : QValidator::Invalid);
    }

    void mapping_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QPointF>("image");
        QTest::addColumn<bool>("onImage");
        QTest::addColumn<bool>("onCell");
        // Cell at (100, 50) 600 x 400; image label at (250, 50) 300 x 500,
        // so its lower part is clipped by the cell.
        QTest::newRow("image corner") << QPointF(250, 50) << QPointF(0, 0) << true << true;
        // Positions are made relative to the label's top-left corner and rounded. For example,
        // 260.5 − 250 = 10.5 becomes 11, and 60.4 − 50 = 10.4 becomes 10.
        QTest::newRow("rounded to the nearest pixel")
            << QPointF(260.5, 60.4) << QPointF(11, 10) << true << true;
        QTest::newRow("last column") << QPointF(549, 100) << QPointF(299, 50) << true << true;
        // toImage still returns a coordinate outside the image, here 300 and below −1. Only
        // onImage reports whether the point falls on a pixel.
        QTest::newRow("right of the image") << QPointF(550, 100) << QPointF(300, 50) << false << true;
        QTest::newRow("left of the image") << QPointF(249, 100) << QPointF(-1, 50) << false << true;
        // A y of 460 maps to image row 410, which lies inside the 500 px label, but the cell ends
        // at 50 + 400 = 450. The point is therefore off both the image and the cell. Row 449 is
        // the last one inside.
        QTest::newRow("clipped by the cell") << QPointF(300, 460) << QPointF(50, 410) << false << false;
        QTest::newRow("last row of the cell") << QPointF(300, 449) << QPointF(50, 399) << true << true;
    }
    void mapping()
    {
        QFETCH(QPointF, pos);
        QFETCH(QPointF, image);
        QFETCH(bool, onImage);
        QFETCH(bool, onCell);
        // The cell rectangle comes first and the image label's rectangle second, both in the same
        // window coordinates.
        const CellView view{QRect(100, 50, 600, 400), QRect(250, 50, 300, 500)};
        QCOMPARE(toImage(pos, view), image);
        QCOMPARE(ToolGeometry::onImage(pos, view), onImage);
        QCOMPARE(ToolGeometry::onCell(pos, view), onCell);
    }

    void noImageShown()
    {
        // An empty label rectangle means no image is shown. No point is on the image, but the cell
        // still takes points.
        const CellView view{QRect(0, 0, 600, 400), QRect()};
        QVERIFY(!onImage(QPointF(10, 10), view));
        QVERIFY(onCell(QPointF(10, 10), view));
    }

    void loupe_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<bool>("shown");
        // Image at (0, 0) 300 x 200 inside a large cell.
        QTest::newRow("inside") << QPointF(100, 100) << true;
        QTest::newRow("39 px from the left edge") << QPointF(39, 100) << false;
        QTest::newRow("40 px from the left edge") << QPointF(40, 100) << true;
        QTest::newRow("42 px from the top edge") << QPointF(100, 42) << false;
        QTest::newRow("43 px from the top edge") << QPointF(100, 43) << true;
        QTest::newRow("beyond the right edge") << QPointF(339, 100) << true;
        QTest::newRow("past 40 px beyond the right edge") << QPointF(340, 100) << false;
        QTest::newRow("beyond the bottom edge") << QPointF(100, 242) << true;
    }
    void loupe()
    {
        QFETCH(QPointF, pos);
        QFETCH(bool, shown);
        QCOMPARE(loupeShown(pos, CellView{QRect(0, 0, 1000, 1000), QRect(0, 0, 300, 200)}), shown);
    }

    // A distance's text beside its line: the box's nearest corner 6 px from
    // the line (1 px of pen, 5 px of air), on the side with more room.
    void distanceLabel_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QRectF>("box");
        const QSizeF big(400, 400);
        // Text 40 x 20 throughout: a horizontal line needs its centre 10 + 6 px off.
        QTest::newRow("horizontal, more room below")
            << QLineF(100, 100, 200, 100) << big << QRectF(130, 106, 40, 20);
        QTest::newRow("horizontal, near the bottom edge")
            << QLineF(100, 390, 200, 390) << big << QRectF(130, 364, 40, 20);
        QTest::newRow("horizontal, drawn right to left")
            << QLineF(200, 100, 100, 100) << big << QRectF(130, 106, 40, 20);
        QTest::newRow("vertical, near the left edge")
            << QLineF(10, 50, 10, 250) << big << QRectF(16, 140, 40, 20);
        // Centre 27.2132 px off along (0.7071, -0.7071): 20 and 10 px of the
        // box along the normal, both times 0.7071, and 6.
        QTest::newRow("diagonal, more room up right")
            << QLineF(100, 100, 200, 200) << big << QRectF(149.2426, 120.7574, 40, 20);
        // A zero-length line is placed like a horizontal one. The box is centred on the point at x
        // 200 − 20 = 180 and sits below it at 100 + 6 = 106.
        QTest::newRow("point") << QLineF(200, 100, 200, 100) << big << QRectF(180, 106, 40, 20);
        // Short, rising into the top-right corner: both boxes beside the middle
        // are pulled back onto the line (one holds its lower end, the other
        // comes 3 px near), so the text goes past the lower end, 9.24 px below it.
        QTest::newRow("short diagonal in the top-right corner")
            << QLineF(360, 40, 390, 10) << big << QRectF(320.7574, 49.2426, 40, 20);
        // The text fits on neither side of the line inside 30 x 30. The box keeps its 40 x 20 size
        // and is expected at (0, 10), overlapping the line at y 15.
        QTest::newRow("image smaller than the text")
            << QLineF(5, 15, 25, 15) << QSizeF(30, 30) << QRectF(0, 10, 40, 20);
    }
    void distanceLabel()
    {
        QFETCH(QLineF, line);
        QFETCH(QSizeF, image);
        QFETCH(QRectF, box);
        // For the diagonal row, the midpoint (150, 150) plus 27.2132 × (0.7071, −0.7071) gives a
        // centre of (169.2426, 130.7574). Subtracting half the size (20, 10) gives the corner
        // (149.2426, 120.7574).
        const QRectF got = distanceLabelRect(line, QSizeF(40, 20), image);
        // The position is checked to 1e-3 because the expected corners are written to four
        // decimals. The size must match exactly.
        QVERIFY2(std::abs(got.left() - box.left()) < 1e-3 && std::abs(got.top() - box.top()) < 1e-3 &&
                     got.size() == box.size(),
                 qPrintable(QString("%1,%2").arg(got.left()).arg(got.top())));
    }

    void wheel_data()
    {
        QTest::addColumn<QSize>("before");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QSize>("after");
        // A delta of +120 adds 50 to each side and −120 takes 50 away. A zero delta behaves like a
        // step down.
        QTest::newRow("step up") << QSize(479, 476) << 120 << QSize(529, 526);
        QTest::newRow("step down") << QSize(479, 476) << -120 << QSize(429, 426);
        // The 200 x 300 size comes back unchanged on a step down.
        QTest::newRow("smallest stays") << QSize(200, 300) << -120 << QSize(200, 300);
        // Each side stops at its own limit, 1350 for width and 2000 for height. That is why 1350 x
        // 1000 keeps its width while the height still grows to 1050.
        QTest::newRow("largest reached") << QSize(1340, 1990) << 120 << QSize(1350, 2000);
        QTest::newRow("sides clamped apart") << QSize(1350, 1000) << 120 << QSize(1350, 1050);
        QTest::newRow("zero delta steps down") << QSize(479, 476) << 0 << QSize(429, 426);
    }
    void wheel()
    {
        QFETCH(QSize, before);
        QFETCH(int, delta);
        QFETCH(QSize, after);
        QCOMPARE(wheelStep(before, delta), after);
    }

    void rightDrag_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<bool>("pushes");
        // Each full 20 px moves a slider by one: −19 px gives no change and −20 px lowers contrast
        // to 99. Rightward motion raises contrast and upward motion raises brightness, so 40 right
        // and 60 up give +2 and +3. A far drag ends at contrast 200 and brightness 0.
        QTest::newRow("19 px left") << QPoint(-19, 0) << 100 << 100 << true;
        QTest::newRow("20 px left") << QPoint(-20, 0) << 99 << 100 << true;
        QTest::newRow("40 right, 60 up") << QPoint(40, -60) << 102 << 103 << true;
        // The push threshold is separate from the slider steps. A 9 px move on both axes pushes
        // nothing, while 10 px down pushes without changing either slider.
        QTest::newRow("9 px both ways") << QPoint(9, -9) << 100 << 100 << false;
        QTest::newRow("10 px down") << QPoint(0, 10) << 100 << 100 << true;
        QTest::newRow("far right and down") << QPoint(5000, 5000) << 200 << 0 << true;
    }
    void rightDrag()
    {
        QFETCH(QPoint, move);
        QFETCH(int, contrast);
        QFETCH(int, brightness);
        QFETCH(bool, pushes);
        const QPoint press(700, 400);
        const Adjustment a = dragAdjustment(press, press + move, 100, 100);
        QCOMPARE(a.contrast, contrast);
        QCOMPARE(a.brightness, brightness);
        QCOMPARE(dragMoved(press, press + move), pushes);
    }

    void shapes_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("current");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("down right") << QPointF(10, 20) << QPointF(40, 70) << QRect(10, 20, 30, 50);
        // The rectangle keeps the press point as its origin, and the width and height are current
        // minus press, negative when dragged up or left.
        QTest::newRow("up left") << QPointF(40, 70) << QPointF(10, 20) << QRect(40, 70, -30, -50);
        // The fractions are cut toward zero: 10.7 becomes 10 and 20.2 becomes 20. The width ends
        // at −5 and the height at 10.
        QTest::newRow("fractions cut toward zero")
            << QPointF(10.7, 20.2) << QPointF(5.1, 30.9) << QRect(10, 20, -5, 10);
    }
    void shapes()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, current);
        QFETCH(QRect, rect);
        const QRect got = shapeRect(press, current);
        QCOMPARE(QRect(got.x(), got.y(), got.width(), got.height()), rect);
    }
};

// This main creates a QCoreApplication and no GUI application, which is enough here because the
// tests use only geometry types and a validator.
QTEST_GUILESS_MAIN(tst_Measurement)
#include "tst_measurement.moc"
