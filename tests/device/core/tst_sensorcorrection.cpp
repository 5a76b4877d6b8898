// The per-sensor correction of new exposures.

#include "SensorCorrection.h"

#include <QtTest>

class tst_SensorCorrection : public QObject
{
    Q_OBJECT

private slots:
    void byType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::newRow("K1") << "K1" << 120 << 26;
        QTest::newRow("K1.5") << "K1.5" << 120 << 0;
        QTest::newRow("K2") << "K2" << 0 << 0;
        QTest::newRow("XV") << "XV" << 0 << 0;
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
        QCOMPARE(c.isNone(), contrast == 0 && brightness == 0);
    }
};

QTEST_GUILESS_MAIN(tst_SensorCorrection)
#include "tst_sensorcorrection.moc"
