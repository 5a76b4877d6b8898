// How much of a window's designed minimum size a screen can hold.

#include "ScreenFit.h"

#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void minimumSize_data();
    void minimumSize();
    void centred_data();
    void centred();
    void clearOf_data();
    void clearOf();
};

void tst_ScreenFit::minimumSize_data()
{
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("expected");

    const QSize main(1520, 768);
    // Expected sizes: available minus frame on each axis, capped by the design.
    QTest::newRow("large screen keeps the design")
        << main << QRect(0, 0, 1920, 1080) << QMargins(1, 21, 1, 1) << main;
    QTest::newRow("screen of the design size, title bar")
        << main << QRect(0, 0, 1520, 768) << QMargins(0, 21, 0, 0) << QSize(1520, 747);
    QTest::newRow("frame not known yet") << main << QRect(0, 0, 1520, 768) << QMargins() << main;
    QTest::newRow("laptop with task bar, frame on all sides")
        << main << QRect(0, 0, 1366, 728) << QMargins(8, 31, 8, 8) << QSize(1350, 689);
    QTest::newRow("second screen to the right")
        << main << QRect(1920, 0, 1280, 1024) << QMargins(0, 30, 0, 0) << QSize(1280, 768);
    QTest::newRow("no screen area") << main << QRect() << QMargins(0, 21, 0, 0) << main;
    QTest::newRow("frame larger than the screen")
        << QSize(400, 300) << QRect(0, 0, 10, 10) << QMargins(0, 21, 0, 0) << QSize(10, 0);
}

void tst_ScreenFit::minimumSize()
{
    QFETCH(QSize, designed);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, expected);
    QCOMPARE(ScreenFit::minimumSize(designed, available, frame), expected);
}

void tst_ScreenFit::centred_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    // Expected corners: half of the free space on each side, truncated.
    QTest::newRow("login window, full HD") << QSize(550, 350) << QRect(0, 0, 1920, 1080) << QPoint(685, 365);
    QTest::newRow("odd free space truncates")
        << QSize(550, 350) << QRect(0, 0, 1521, 769) << QPoint(485, 209);
    QTest::newRow("task bar on top") << QSize(550, 350) << QRect(0, 40, 1520, 728) << QPoint(485, 229);
    QTest::newRow("second screen") << QSize(550, 350) << QRect(1920, 0, 1280, 1024) << QPoint(2285, 337);
    QTest::newRow("larger than the area") << QSize(900, 700) << QRect(10, 20, 800, 600) << QPoint(10, 20);
}

void tst_ScreenFit::centred()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(ScreenFit::centred(window, available), expected);
}

void tst_ScreenFit::clearOf_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("avoid");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    // A 400 x 220 notice under a 500 x 200 box at (710, 440): 8 px apart,
    // 50 px in from each of its sides.
    QTest::newRow("room below") << QSize(400, 220) << QRect(710, 440, 500, 200) << QRect(0, 0, 1920, 1080)
                                << QPoint(760, 648);
    // On 1520 x 768 with the box low: 620 + 8 + 220 > 768, so above it.
    QTest::newRow("no room below") << QSize(400, 220) << QRect(510, 420, 500, 200) << QRect(0, 0, 1520, 768)
                                   << QPoint(560, 192);
    // Neither above nor below has 228 px (168 and 100): beside it, on the
    // right (510 px free), centred on its height. Over its bottom the notice
    // would hide the box's buttons.
    QTest::newRow("no room above or below")
        << QSize(400, 220) << QRect(510, 100, 500, 500) << QRect(0, 0, 1520, 768) << QPoint(1018, 240);
    // A box at the right edge: left of it.
    QTest::newRow("room only on the left")
        << QSize(400, 220) << QRect(1000, 100, 520, 500) << QRect(0, 0, 1520, 768) << QPoint(592, 240);
    // No room on any side (68 below, 100 above, 100 right and left): at the
    // top, over the box's text and clear of its bottom 480 px.
    QTest::newRow("no room on any side")
        << QSize(400, 220) << QRect(100, 100, 1320, 600) << QRect(0, 0, 1520, 768) << QPoint(560, 0);
    // A box at the left edge: the notice stays on the screen.
    QTest::newRow("box at the left edge")
        << QSize(400, 220) << QRect(0, 100, 200, 100) << QRect(0, 0, 1520, 768) << QPoint(0, 208);
}

void tst_ScreenFit::clearOf()
{
    QFETCH(QSize, window);
    QFETCH(QRect, avoid);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QPoint at = ScreenFit::clearOf(window, avoid, available);
    QCOMPARE(at, expected);
    QVERIFY(available.contains(QRect(at, window)));
    // The box's bottom row, where its buttons stand, is never covered.
    QVERIFY(!QRect(at, window).intersects(QRect(avoid.left(), avoid.bottom() - 40, avoid.width(), 41)));
}

QTEST_GUILESS_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
