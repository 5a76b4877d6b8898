// The per-sensor correction of new exposures.

#include "SensorCorrection.h"

#include <QImage>
#include <QtTest>

class tst_SensorCorrection : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a stored sensor type and the contrast and brightness expected for it; only K1
    // and K1.5 get a correction.
    void byType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::newRow("K1") << "K1" << 120 << 26;
        QTest::newRow("K1.5") << "K1.5" << 120 << 0;
        QTest::newRow("K2") << "K2" << 0 << 0;
        QTest::newRow("XV") << "XV" << 0 << 0;
        // An empty type gets no correction at all.
        QTest::newRow("not configured") << "" << 0 << 0;
        // Stored types are compared as written: a near miss is no K1.
        QTest::newRow("lower case") << "k1" << 0 << 0;
        QTest::newRow("trailing space") << "K1 " << 0 << 0;
        QTest::newRow("K15") << "K15" << 0 << 0;
    }
    void byType()
    {
        QFETCH(QString, type);
        QFETCH(int, contrast);
        QFETCH(int, brightness);
        const SensorCorrection c = SensorCorrection::forType(type);
        QCOMPARE(c.contrast, contrast);
        QCOMPARE(c.brightness, brightness);
        // isNone() is true exactly when both contrast and brightness are zero.
        QCOMPARE(c.isNone(), contrast == 0 && brightness == 0);
    }

    // Contrast 120 is a factor of 1.5 around 127 (truncated), then the
    // brightness step; each held within 0..255.
    void appliedLevels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // The rows fit out = trunc(2.5 * in - 190.5) held within 0..255, then plus the brightness,
        // held again: 100 gives 59.5, truncated to 59, plus 26 gives 85.
        QTest::newRow("K1 mid") << "K1" << 100 << 85;
        // 0 gives -190.5, held at 0, plus 26 gives 26.
        QTest::newRow("K1 black lifted") << "K1" << 0 << 26;
        // 200 gives 309.5, held at 255, and adding 26 stays at 255.
        QTest::newRow("K1 bright clipped") << "K1" << 200 << 255;
        QTest::newRow("K1.5 mid") << "K1.5" << 100 << 59;
        // K1.5 has no brightness step: 150 gives 184.5, truncated to 184.
        QTest::newRow("K1.5 above centre") << "K1.5" << 150 << 184;
        QTest::newRow("K2 untouched") << "K2" << 100 << 100;
    }
    void appliedLevels()
    {
        QFETCH(QString, type);
        QFETCH(int, in);
        QFETCH(int, out);
        // The image is a flat grey RGB32 image, so any pixel shows the result; (5,3) is the last
        // one.
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(qRgb(in, in, in));
        const QImage corrected = SensorCorrection::forType(type).apply(image);
        QCOMPARE(corrected.size(), image.size());
        QCOMPARE(corrected.pixel(5, 3), qRgb(out, out, out));
        QCOMPARE(image.pixel(5, 3), qRgb(in, in, in)); // the caller's image is left alone
    }
};

QTEST_GUILESS_MAIN(tst_SensorCorrection)
#include "tst_sensorcorrection.moc"
