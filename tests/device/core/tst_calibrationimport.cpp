// The calibration-file import without a window: what replaces a working file,
// what is kept of it, the size limit and the progress it reports.

#include "DeviceSettings.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace
{

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A well-formed XV calibration of the given gains, built by hand.
QByteArray xvCalibration(const QVector<float> &gains)
{
    QByteArray bytes = "XVCAL1 " + QByteArray::number(gains.size()) + "\n";
    bytes.append(reinterpret_cast<const char *>(gains.constData()), gains.size() * 4);
    return bytes;
}

} // namespace

using DeviceSettings::Import;

class tst_CalibrationImport : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void init()
    {
        QDir("in").removeRecursively();
        QDir("cal").removeRecursively();
        QVERIFY(QDir().mkpath("in"));
        QVERIFY(QDir().mkpath("cal"));
    }

    void replacesOnlyWithAUsableFile_data()
    {
        const QByteArray working = xvCalibration({1.0f, 1.5f, 0.5f, 2.0f});
        const QByteArray fresh = xvCalibration({1.25f, 1.0f, 0.75f, 1.0f});
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old"); // "<missing>" for none
        QTest::addColumn<QByteArray>("picked");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("new calibration, old kept")
            << "xv_calibration.dat" << working << fresh << int(Import::Copied) << fresh << working;
        QTest::newRow("first calibration, nothing to keep")
            << "xv_calibration.dat" << QByteArray("<missing>") << fresh << int(Import::Copied) << fresh
            << QByteArray("<missing>");
        QTest::newRow("100 bytes") << "xv_calibration.dat" << working << QByteArray(100, 'x')
                                   << int(Import::Damaged) << working << QByteArray("<missing>");
        QTest::newRow("gains missing") << "xv_calibration.dat" << working << fresh.left(fresh.size() - 4)
                                       << int(Import::Damaged) << working << QByteArray("<missing>");
        QTest::newRow("upper-case suffix checked too")
            << "XV_CALIBRATION.DAT" << working << QByteArray("XVCAL1 4\n") << int(Import::Damaged) << working
            << QByteArray("<missing>");
        // Flat-panel files have no format the program knows; any bytes go.
        QTest::newRow("flat-panel gain file")
            << "gain.gn" << QByteArray("old") << QByteArray("new") << int(Import::Copied) << QByteArray("new")
            << QByteArray("old");
        QTest::newRow("empty") << "gain.gn" << QByteArray("old") << QByteArray() << int(Import::Empty)
                               << QByteArray("old") << QByteArray("<missing>");
    }
    void replacesOnlyWithAUsableFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, picked);
        QFETCH(int, result);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, kept);
        if (old != "<missing>")
            QVERIFY(writeFile("cal/" + name, old));
        QVERIFY(writeFile("in/" + name, picked));
        QCOMPARE(int(DeviceSettings::importFile("in/" + name, "cal/")), result);
        QCOMPARE(readAll("cal/" + name), after);
        QCOMPARE(readAll("cal/" + name + ".previous"), kept);
    }

    // What the library reads: the count, then one byte it takes for the LF.
    // Anything else there shifts every gain; a table of zeros gives flat frames.
    void headerAndGainsAsTheLibraryReadsThem_data()
    {
        const QVector<float> gains{1.0f, 1.5f, 0.5f, 2.0f};
        const QByteArray table(reinterpret_cast<const char *>(gains.constData()), 16);
        QTest::addColumn<QByteArray>("picked");
        QTest::addColumn<int>("result");
        QTest::newRow("as the library writes it") << "XVCAL1 4\n" + table << int(Import::Copied);
        QTest::newRow("CR LF") << "XVCAL1 4\r\n" + table << int(Import::LineEnd);
        QTest::newRow("space before LF") << "XVCAL1 4 \n" + table << int(Import::LineEnd);
        QTest::newRow("tab before LF") << "XVCAL1 4\t\n" + table << int(Import::LineEnd);
        QTest::newRow("letter after the count") << "XVCAL1 4x\n" + table << int(Import::Damaged);
        QTest::newRow("no digits") << "XVCAL1 \n" + table << int(Import::Damaged);
        QTest::newRow("all gains zero") << "XVCAL1 4\n" + QByteArray(16, '\0') << int(Import::NoGains);
        QTest::newRow("all gains negative zero")
            << xvCalibration({-0.0f, -0.0f, -0.0f, -0.0f}) << int(Import::NoGains);
        QTest::newRow("zeros past the announced gains")
            << "XVCAL1 2\n" + QByteArray(8, '\0') + table << int(Import::NoGains);
        QTest::newRow("one gain left") << xvCalibration({0.0f, 0.0f, 0.0f, 1.0f}) << int(Import::Copied);
    }
    void headerAndGainsAsTheLibraryReadsThem()
    {
        QFETCH(QByteArray, picked);
        QFETCH(int, result);
        const QByteArray working = xvCalibration({1.25f, 1.0f, 0.75f, 1.0f});
        QVERIFY(writeFile("cal/xv_calibration.dat", working));
        QVERIFY(writeFile("in/xv_calibration.dat", picked));
        QCOMPARE(int(DeviceSettings::importFile("in/xv_calibration.dat", "cal/")), result);
        QCOMPARE(readAll("cal/xv_calibration.dat"), result == int(Import::Copied) ? picked : working);
    }

    // Each import the sensor never armed with keeps the file it did.
    void secondImportPushedOutTheWorkingFile()
    {
        const QByteArray working = xvCalibration({1.0f, 1.5f, 0.5f, 2.0f});
        const QByteArray first = xvCalibration({1.0f, 1.0f, 1.0f}); // three pixels: the sensor refuses it
        const QByteArray second = xvCalibration({2.0f, 2.0f});
        const QByteArray third = xvCalibration({0.5f, 0.5f, 0.5f, 0.5f});
        const QString target = "cal/xv_calibration.dat";
        QVERIFY(writeFile(target, working));
        for (const QByteArray &picked : {first, second}) {
            QVERIFY(writeFile("in/xv_calibration.dat", picked));
            QCOMPARE(DeviceSettings::importFile("in/xv_calibration.dat", "cal/"), Import::Copied);
            QCOMPARE(readAll(target), picked);
            QCOMPARE(readAll(target + ".previous"), working);
        }
        // The sensor armed with the second; the next import keeps that one.
        DeviceSettings::calibrationLoaded(target);
        QVERIFY(writeFile("in/xv_calibration.dat", third));
        QCOMPARE(DeviceSettings::importFile("in/xv_calibration.dat", "cal/"), Import::Copied);
        QCOMPARE(readAll(target), third);
        QCOMPARE(readAll(target + ".previous"), second);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("result");
        QTest::newRow("at the limit") << DeviceSettings::kMaxImportBytes << int(Import::Copied);
        QTest::newRow("one byte over") << DeviceSettings::kMaxImportBytes + 1 << int(Import::TooLarge);
        QTest::newRow("3 GiB") << (qint64(3) << 30) << int(Import::TooLarge);
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(int, result);
        QVERIFY(writeFile("cal/offset.dft", "old"));
        {
            QFile big("in/offset.dft");
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(size)); // sparse: no disk space taken
        }
        QCOMPARE(int(DeviceSettings::importFile("in/offset.dft", "cal/")), result);
        if (result == int(Import::Copied))
            QCOMPARE(QFileInfo("cal/offset.dft").size(), size);
        else
            QCOMPARE(readAll("cal/offset.dft"), QByteArray("old"));
        QCOMPARE(QDir("cal").entryList(QDir::Files | QDir::Hidden).size(),
                 result == int(Import::Copied) ? 2 : 1);
    }

    void progressRisesToAHundred()
    {
        const qint64 size = 5 * 1024 * 1024 + 3; // six pieces, the last a short one
        QVERIFY(writeFile("in/gain.gn", QByteArray(int(size), 'g')));
        QList<int> seen;
        QCOMPARE(DeviceSettings::importFile("in/gain.gn", "cal/", [&](int percent) { seen << percent; }),
                 Import::Copied);
        // Worked out by hand: 1 to 5 MiB of 5 MiB + 3 bytes, then all of it.
        QCOMPARE(seen, (QList<int>{19, 39, 59, 79, 99, 100}));
    }
};

QTEST_GUILESS_MAIN(tst_CalibrationImport)
#include "tst_calibrationimport.moc"
