// The display modes as gammas over the picture under the marks, replacing
// each other rather than stacking. Expected levels come from the gamma
// formula, v' = trunc(255 * (v / 255)^gamma).
#include "DisplayMode.h"

#include <QtTest>

#include <cmath>

namespace
{

QImage grey(int level)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(qRgb(level, level, level));
    return img;
}

int levelOf(const QImage &img)
{
    return img.isNull() ? -1 : qBlue(img.pixel(0, 0));
}

int gammaLevel(int v, double gamma)
{
    return int(std::pow(v / 255.0, gamma) * 255.0);
}

} // namespace

class TestDisplayMode : public QObject
{
    Q_OBJECT

private slots:
    // Each row a run of modes chosen one after another, each made the
    // current picture; the level after the last against the formula.
    void modesReplaceEachOther_data()
    {
        QTest::addColumn<QVector<int>>("modes");
        QTest::addColumn<double>("gamma"); // what the last picture is, over the first
        QTest::newRow("牙周") << QVector<int>{1} << 0.9;
        QTest::newRow("牙冠") << QVector<int>{2} << 0.75;
        QTest::newRow("牙周 then 牙冠") << QVector<int>{1, 2} << 0.75;
        QTest::newRow("牙冠 then 根管") << QVector<int>{2, 0} << 1.0;
        QTest::newRow("牙冠 twice over") << QVector<int>{2, 1, 2} << 0.75;
    }
    void modesReplaceEachOther()
    {
        QFETCH(QVector<int>, modes);
        QFETCH(double, gamma);
        DisplayMode mode;
        QImage picture = grey(128);
        for (int index : modes) {
            const QImage made = mode.apply(index, picture);
            QVERIFY(!made.isNull());
            mode.applied(index, picture, made);
            picture = made;
            QCOMPARE(mode.indexOf(picture), index);
        }
        QCOMPARE(levelOf(picture), gammaLevel(128, gamma));
    }

    // A picture no mode made (a filter's, or one after forget()) is the one
    // the next mode applies to, and shows no mode.
    void anotherPictureStartsAfresh()
    {
        DisplayMode mode;
        const QImage first = grey(200);
        const QImage made = mode.apply(2, first);
        mode.applied(2, first, made);
        const QImage filtered = grey(100);
        QCOMPARE(mode.indexOf(filtered), 0);
        QCOMPARE(levelOf(mode.apply(1, filtered)), gammaLevel(100, 0.9));
        // The picture before the mode, after an undo: no mode shown.
        QCOMPARE(mode.indexOf(first), 0);
        mode.forget();
        QCOMPARE(mode.indexOf(made), 0);
        QCOMPARE(levelOf(mode.apply(1, made)), gammaLevel(gammaLevel(200, 0.75), 0.9));
    }

    void noModeNoPicture()
    {
        DisplayMode mode;
        QVERIFY(mode.apply(3, grey(10)).isNull());
        QVERIFY(mode.apply(-1, grey(10)).isNull());
        QVERIFY(mode.apply(1, QImage()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestDisplayMode)
#include "tst_displaymode.moc"
