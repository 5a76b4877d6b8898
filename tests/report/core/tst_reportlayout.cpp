/*
 * Checks ReportLayout's page geometry, its age calculation and ReportNames::nextReportName against
 * numbers worked out by hand. Boxes are given in centimetres on an A4 page and turned into pixels
 * of the page image. Results are compared in whole hundredths of a pixel, or to four decimals of a
 * centimetre, so that noise in the doubles cannot fail a test.
 */
#include "ReportLayout.h"
#include "ReportNames.h"

#include <QtTest>

// Worked numbers for a 794 x 1123 A4 page image (96 dpi), computed by hand
// from the centimetre rules: x / 21 * 794, y / 29.7 * 1123.
class tst_ReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void headerAndFooterRows();
    void reportPagesSpaceTheirLabels();
    void boxesInPixels();
    void imagePlacementExample();
    void regionToBoxExample();
    void placedAndEndingBoxes_data();
    void placedAndEndingBoxes();
    void age_data();
    void age();
    void nextReportName_data();
    void nextReportName();
};

static const QSizeF page(794, 1123);

// Rounding to hundredths lets doubles compare exactly, e.g. 2/21*794 = 75.619 becomes 7562.
static int hundredths(double v)
{
    return qRound(v * 100);
}

void tst_ReportLayout::headerAndFooterRows()
{
    const QVector<ReportLayout::HeaderText> texts =
        ReportLayout::headerTexts(page, ReportLayout::HeaderStyle::Template);
    // The date spans 2 to 6 cm across and 1.3 to 2.3 cm down: 6/21*794 = 226.86, 1.3/29.7*1123 =
    // 49.15, 2.3/29.7*1123 = 86.97.
    QCOMPARE(texts.size(), 10);
    const ReportLayout::HeaderText &date = texts[0];
    QCOMPARE(date.value, QString("date"));
    QVERIFY(date.centred);
    QCOMPARE(hundredths(date.rect.left()), 7562);
    QCOMPARE(hundredths(date.rect.right()), 22686);
    QCOMPARE(hundredths(date.rect.top()), 4915);
    QCOMPARE(hundredths(date.rect.bottom()), 8697);
    QCOMPARE(hundredths(texts[1].rect.left()), 25467);
    QCOMPARE(hundredths(texts[1].rect.width()), 14233);
    QCOMPARE(texts[1].label, QString("患者编号："));
    QCOMPARE(hundredths(texts[2].rect.left()), 41700);
    QCOMPARE(hundredths(texts[2].rect.width()), 13233);
    QCOMPARE(texts[3].label, QString("性别："));
    QCOMPARE(hundredths(texts[3].rect.width()), 13233);
    QCOMPARE(texts[4].value, QString("age"));
    // 27.2/29.7*1123 = 1028.47 and 28.2/29.7*1123 = 1066.28, so texts[8] lies one centimetre below
    // texts[5].
    QCOMPARE(hundredths(texts[5].rect.top()), 102847);
    QCOMPARE(hundredths(texts[8].rect.top()), 106628);
    // Every text is 1 cm tall: 1/29.7*1123 = 37.81.
    for (const auto &text : texts)
        QCOMPARE(hundredths(text.rect.height()), 3781);
}

void tst_ReportLayout::reportPagesSpaceTheirLabels()
{
    QStringList labels;
    for (const auto &text : ReportLayout::headerTexts(page, ReportLayout::HeaderStyle::Report))
        labels << text.label;
    QCOMPARE(labels, (QStringList{"", "患者编号：", " 姓 名：", "性 别：", " 年龄：", "", "患者编号：",
                                  "姓名", "性别：", "年龄："}));
}

void tst_ReportLayout::boxesInPixels()
{
    // Template A's image box relative to the page centre, and its text area.
    const QRectF image = ReportLayout::toPixels(QRectF(2, 4, 17, 11), page);
    // Box (2, 4, 17, 11) cm: 75.62 - 397 = -321.38, 4/29.7*1123 = 151.25, and 151.25 - 561.5 =
    // -410.25.
    QCOMPARE(hundredths(image.x() - 397), -32138);
    QCOMPARE(hundredths(image.y() - 561.5), -41025);
    QCOMPARE(hundredths(image.width()), 64276);
    QCOMPARE(hundredths(image.height()), 41593);
    const QRectF area = ReportLayout::textArea(ReportLayout::toPixels(QRectF(2, 16, 17, 11), page));
    // textArea moves the left edge 4 px in and narrows by 4 px (638.76), keeping y = 16/29.7*1123
    // = 604.98 and the height.
    QCOMPARE(hundredths(area.x()), 7962);
    QCOMPARE(hundredths(area.y()), 60498);
    QCOMPARE(hundredths(area.width()), 63876);
    QCOMPARE(hundredths(area.height()), 41593);
}

void tst_ReportLayout::imagePlacementExample()
{
    const ReportLayout::ImagePlacement p =
        ReportLayout::imagePlacement(QSize(1000, 800), QRectF(75.62, 151.25, 642.76, 415.93));
    // min(642.76/1000, 415.93/800) = 0.51991 fits the unrotated image; scaledRotated swaps the
    // sides: 800*0.51991 = 415.9 and 1000*0.51991 = 519.9, cut to whole pixels.
    QCOMPARE(qRound(p.scale * 100000), 51991);
    QCOMPARE(p.scaledRotated, QSize(415, 519));
    // This equals the box shrunk by 10 px on each side, (85.62, 161.25, 622.76, 395.93), after
    // QRectF::toRect rounds its edges.
    QCOMPARE(p.target, QRect(86, 161, 622, 396));
    QCOMPARE(ReportLayout::imagePlacement(QSize(), QRectF(0, 0, 10, 10)).scale, 0.0);
}

void tst_ReportLayout::regionToBoxExample()
{
    const QRectF box =
        ReportLayout::regionToBox(QRectF(-321.38, -410.25, 642.76, 415.93), QPointF(-397, -561.5), page);
    // Adding the origin back gives 75.62 px = 2 cm and 151.25 px = 4.0001 cm; hand-rounded pixels
    // leave that last digit.
    QCOMPARE(QString::number(box.x(), 'f', 4), QString("2.0000"));
    QCOMPARE(QString::number(box.y(), 'f', 4), QString("4.0001"));
    QCOMPARE(QString::number(box.width(), 'f', 4), QString("16.9999"));
    QCOMPARE(QString::number(box.height(), 'f', 4), QString("11.0001"));
    // Drawn from the lower right: the signs stay.
    const QRectF back = ReportLayout::regionToBox(QRectF(397, 561.5, -397, -561.5), QPointF(0, 0), page);
    // 397/794*21 = 10.5 and 561.5/1123*29.7 = 14.85; negative sizes come back unchanged.
    QCOMPARE(back, QRectF(10.5, 14.85, -10.5, -14.85));
}

void tst_ReportLayout::placedAndEndingBoxes_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("ends");
    // Only positive width and height count as placed; zero width and height end the outlines at
    // any position.
    QTest::newRow("ordinary") << QRectF(2, 4, 17, 11) << true << false;
    QTest::newRow("placeholder") << QRectF(0, 0, 0, 0) << false << true;
    QTest::newRow("zero width") << QRectF(5, 5, 0, 3) << false << false;
    QTest::newRow("drawn backwards") << QRectF(12, 20, -6, -4) << false << false;
    QTest::newRow("zero size elsewhere") << QRectF(3, 3, 0, 0) << false << true;
}

void tst_ReportLayout::placedAndEndingBoxes()
{
    QFETCH(QRectF, box);
    QFETCH(bool, placed);
    QFETCH(bool, ends);
    QCOMPARE(ReportLayout::isPlaced(box), placed);
    QCOMPARE(ReportLayout::endsOutlines(box), ends);
}

void tst_ReportLayout::age_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("age");
    QTest::newRow("before birthday") << "2000-06-01" << QDate(2026, 3, 1) << 25;
    QTest::newRow("after birthday") << "2000-06-01" << QDate(2026, 8, 1) << 26;
    QTest::newRow("on birthday") << "2000-06-01" << QDate(2026, 6, 1) << 26;
    QTest::newRow("day before, same month") << "2000-06-02" << QDate(2026, 6, 1) << 25;
    // An empty or invalid date gives -1.
    QTest::newRow("empty") << "" << QDate(2026, 6, 1) << -1;
    QTest::newRow("invalid") << "2000-13-01" << QDate(2026, 6, 1) << -1;
}

void tst_ReportLayout::age()
{
    QFETCH(QString, birthday);
    QFETCH(QDate, today);
    QFETCH(int, age);
    QCOMPARE(ReportLayout::ageOn(birthday, today), age);
}

void tst_ReportLayout::nextReportName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("next");
    // Results lie past both the file count and the largest number: {1, 3} gives 4, not 2, and two
    // non-numeric files give 3.
    QTest::newRow("none") << QStringList() << "1";
    QTest::newRow("1 to 3") << QStringList{"1", "2", "3"} << "4";
    QTest::newRow("gap") << QStringList{"1", "3"} << "4";
    QTest::newRow("count taken twice") << QStringList{"2", "3", "4"} << "5";
    QTest::newRow("foreign files") << QStringList{"notes", "x"} << "3";
}

void tst_ReportLayout::nextReportName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, next);
    QCOMPARE(ReportNames::nextReportName(existing), next);
}

QTEST_GUILESS_MAIN(tst_ReportLayout)
#include "tst_reportlayout.moc"
