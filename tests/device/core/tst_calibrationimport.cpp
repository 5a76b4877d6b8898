// The calibration-file import without a window: what replaces a working file,
// what is kept of it, the size limit and the progress it reports.

#include "DeviceSettings.h"
#include "TestWorkDir.h"
#include "XvSensorRun.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <vector>

namespace
{

// A file that cannot be opened reads as the marker "<missing>", so data rows can expect the
// absence of a file the same way as its content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Succeeds only if every byte is written. Truncate stops a shorter content from leaving the tail
// of an older file behind.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QByteArray floats(const QVector<float> &values)
{
    // The floats' raw bytes in host order, 4 per value.
    return QByteArray(reinterpret_cast<const char *>(values.constData()), values.size() * 4);
}

// A well-formed XV calibration of the given gains, built by hand.
QByteArray xvCalibration(const QVector<float> &gains)
{
    // For four gains this gives the 9-byte header "XVCAL1 4\n" followed by 16 gain bytes.
    return "XVCAL1 " + QByteArray::number(gains.size()) + "\n" + floats(gains);
}

} // namespace

using DeviceSettings::Import;

class tst_CalibrationImport : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // Runs before each test function and each data row. Both folders are emptied so that no target
    // or .previous file is carried from one row into the next.
    void init()
    {
        QDir("in").removeRecursively();
        QDir("cal").removeRecursively();
        QVERIFY(QDir().mkpath("in"));
        QVERIFY(QDir().mkpath("cal"));
    }

    void replacesOnlyWithAUsableFile_data()
    {
        // Both ends of the accepted gain range, 0.5 and 2.0, appear in the working file.
        const QByteArray working = xvCalibration({1.0f, 1.5f, 0.5f, 2.0f});
        const QByteArray fresh = xvCalibration({1.25f, 1.0f, 0.75f, 1.0f});
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old"); // "<missing>" for none
        QTest::addColumn<QByteArray>("picked");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("kept");
        // result is the import's answer, after is the target afterwards, and kept is its .previous
        // file.
        QTest::newRow("new calibration, old kept")
            << "xv_calibration.dat" << working << fresh << int(Import::Copied) << fresh << working;
        QTest::newRow("first calibration, nothing to keep")
            << "xv_calibration.dat" << QByteArray("<missing>") << fresh << int(Import::Copied) << fresh
            << QByteArray("<missing>");
        // A refused import leaves the target as it was and writes no .previous file.
        QTest::newRow("100 bytes") << "xv_calibration.dat" << working << QByteArray(100, 'x')
                                   << int(Import::Damaged) << working << QByteArray("<missing>");
        // One gain of the four is cut off, leaving 12 of the 16 gain bytes.
        QTest::newRow("gains missing") << "xv_calibration.dat" << working << fresh.left(fresh.size() - 4)
                                       << int(Import::GainsShort) << working << QByteArray("<missing>");
        // The header announces four gains but none follow, so an upper-case name is still read as
        // an XV calibration.
        QTest::newRow("upper-case suffix checked too")
            << "XV_CALIBRATION.DAT" << working << QByteArray("XVCAL1 4\n") << int(Import::GainsShort)
            << working << QByteArray("<missing>");
        // Flat-panel files have no format the program knows; any bytes go.
        QTest::newRow("flat-panel gain file")
            << "gain.gn" << QByteArray("old") << QByteArray("new") << int(Import::Copied) << QByteArray("new")
            << QByteArray("old");
        // An empty file is refused even where no format is checked, and the old file stays.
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
        // The result is cast to int to match the data column. The target folder is given with its
        // trailing slash.
        QCOMPARE(int(DeviceSettings::importFile("in/" + name, "cal/")), result);
        QCOMPARE(readAll("cal/" + name), after);
        // A refused import must not create this file, which is why the refused rows expect
        // "<missing>".
        QCOMPARE(readAll("cal/" + name + ".previous"), kept);
    }

    // Each file against the import and against the simulated XV library's
    // own reading of it: whether the library reads the gains the file was
    // written with (header and offset), and what the import says. A file is
    // only taken when the library reads it as written and every gain is one
    // a working panel can have.
    void checkedAsTheLibraryReadsIt_data()
    {
        // 1, 1.125, 0.875 and 0.96875 are exact binary fractions, so the byte comparison below
        // cannot trip on rounding.
        const QByteArray gains = floats({1.0f, 1.125f, 0.875f, 0.96875f});
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written"); // the gain bytes its writer meant
        QTest::addColumn<bool>("readAsWritten");
        QTest::addColumn<int>("result");
        const auto row = [&](const char *name, const QByteArray &file, bool read, Import result) {
            QTest::newRow(name) << file << gains << read << int(result);
        };
        row("as the library writes it", "XVCAL1 4\n" + gains, true, Import::Copied);
        row("two blanks before the count", "XVCAL1  4\n" + gains, true, Import::Copied);
        row("tab before the count", "XVCAL1\t4\n" + gains, true, Import::Copied);
        row("count on a line of its own", "XVCAL1\r\n4\n" + gains, true, Import::Copied);
        row("blank before the name", " XVCAL1 4\n" + gains, true, Import::Copied);
        row("count with sign and zeros", "XVCAL1 +004\n" + gains, true, Import::Copied);
        row("CR as the line end", "XVCAL1 4\r" + gains, true, Import::Copied);
        // From here on the library reads other gains than those written. Each file must be refused
        // with a reason and must never be Copied.
        row("CR LF", "XVCAL1 4\r\n" + gains, false, Import::LineEnd);
        row("blank before LF", "XVCAL1 4 \n" + gains, false, Import::LineEnd);
        row("tab before LF", "XVCAL1 4\t\n" + gains, false, Import::LineEnd);
        row("blank line after the header", "XVCAL1 4\n\n" + gains, false, Import::LineEnd);
        row("no line end", "XVCAL1 4" + gains, false, Import::GainsShort);
        // The library still reads the right gains, yet the import refuses the file, because it is
        // stricter than the reader.
        row("stray byte after the gains", "XVCAL1 4\n" + gains + "\n", true, Import::TrailingBytes);
        row("gain after the announced ones", "XVCAL1 3\n" + gains, false, Import::TrailingBytes);
        row("one gain missing", "XVCAL1 4\n" + gains.left(12), false, Import::GainsShort);
        row("one byte missing", "XVCAL1 4\n" + gains.left(15), false, Import::GainsShort);
        row("header only", "XVCAL1 4\n", false, Import::GainsShort);
        // The file has full length, but the last two gains read as 0.0. With nonzero gains beside
        // them this counts as out of range, not as no gains.
        row("cut short into a full-size file", "XVCAL1 4\n" + gains.left(8) + QByteArray(8, '\0'), false,
            Import::OutOfRange);
        row("other name", "XVCAL2 4\n" + gains, false, Import::Damaged);
        row("name run into the count", "XVCAL14\n" + gains, false, Import::Damaged);
        row("no count", "XVCAL1 \n" + gains, false, Import::Damaged);
        row("letter for the count", "XVCAL1 x\n" + gains, false, Import::Damaged);
        row("negative count", "XVCAL1 -4\n" + gains, false, Import::Damaged);
        row("zero count", "XVCAL1 0\n", false, Import::Damaged);
        // 67108865 is 2^26 + 1.
        row("count over the library's limit", "XVCAL1 67108865\n" + gains, false, Import::Damaged);
        // This is 2^64 + 4, a count that wraps to 4 if kept modulo 2^64 and would then look like a
        // match for the four gains.
        row("count past 64 bits", "XVCAL1 18446744073709551620\n" + gains, false, Import::Damaged);
        row("100 bytes", QByteArray(100, 'x'), false, Import::Damaged);
        // Read as written; the values are no panel's gains.
        const auto values = [&](const char *name, const QVector<float> &v, Import result) {
            // Every file from these rows is read as written, so only the gain values decide the
            // result.
            QTest::newRow(name) << "XVCAL1 4\n" + floats(v) << floats(v) << true << int(result);
        };
        const float inf = std::numeric_limits<float>::infinity();
        values("one NaN", {1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f}, Import::NotANumber);
        values("plus infinity", {1.0f, 1.0f, inf, 1.0f}, Import::NotANumber);
        values("minus infinity", {-inf, 1.0f, 1.0f, 1.0f}, Import::NotANumber);
        // All zeros, either sign, counts as no gains at all. A mix of zero and nonzero gains
        // counts as out of range.
        values("all zero", {0.0f, 0.0f, 0.0f, 0.0f}, Import::NoGains);
        values("all negative zero", {-0.0f, -0.0f, -0.0f, -0.0f}, Import::NoGains);
        values("a single gain not zero", {0.0f, 0.0f, 0.0f, 1.0f}, Import::OutOfRange);
        values("1e30", {1.0f, 1e30f, 1.0f, 1.0f}, Import::OutOfRange);
        values("1e-30", {1.0f, 1.0f, 1e-30f, 1.0f}, Import::OutOfRange);
        values("minus one", {1.0f, 1.0f, 1.0f, -1.0f}, Import::OutOfRange);
        // Taken together, these rows put the accepted range at 0.5 to 2.0 with both ends included.
        values("just under a half", {0.4999f, 1.0f, 1.0f, 1.0f}, Import::OutOfRange);
        values("just over two", {1.0f, 2.0001f, 1.0f, 1.0f}, Import::OutOfRange);
        values("a half and two", {0.5f, 2.0f, 1.0f, 1.0f}, Import::Copied);
        // In IEEE 754, a float whose bytes are all 0xFF has every exponent bit set and a nonzero
        // fraction, so it is a NaN.
        QTest::newRow("bytes 0xFF read as written")
            << "XVCAL1 4\n" + QByteArray(16, '\xff') << QByteArray(16, '\xff') << true
            << int(Import::NotANumber);
    }
    void checkedAsTheLibraryReadsIt()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        QFETCH(bool, readAsWritten);
        QFETCH(int, result);
        QVERIFY(writeFile("in/xv_calibration.dat", file));
        bool exists = false;
        // The simulated library's reader; exists reports whether the file was found.
        const std::vector<float> read = readCalibration("in/xv_calibration.dat", &exists);
        QVERIFY(exists);
        // The floats are turned back into bytes so that they compare exactly with what the writer
        // meant.
        const QByteArray readBytes(reinterpret_cast<const char *>(read.data()), int(read.size() * 4));
        QCOMPARE(readBytes == written, readAsWritten);

        // A known working file is in place each time, so every refusal can be seen to leave it
        // unchanged.
        const QByteArray working = xvCalibration({1.25f, 1.0f, 0.75f, 1.0f});
        QVERIFY(writeFile("cal/xv_calibration.dat", working));
        QCOMPARE(int(DeviceSettings::importFile("in/xv_calibration.dat", "cal/")), result);
        // Only Copied replaces the target, and then with the picked bytes unchanged.
        QCOMPARE(readAll("cal/xv_calibration.dat"), result == int(Import::Copied) ? file : working);
        // No row may be taken while the library misreads its gains.
        if (result == int(Import::Copied))
            QVERIFY2(readAsWritten, "taken, yet the library reads other gains");
    }

    // The simulated sensor's own eight-frame run at its shipped size is
    // taken. Its fixed pattern (pixels 1 +- 0.025, columns 1 +- 0.05) gives
    // gains near 1 / response, far inside the range a file may hold.
    void calibrationRunOfTheSensorIsTaken()
    {
        const XvSensor sensor = sensor_run::shippedSensor();
        QVERIFY(sensor.width > 0);
        // 0 means the run succeeded. It leaves its calibration in "in", where the import picks it
        // up.
        QCOMPARE(sensor_run::calibrate(sensor, "raw", "in"), 0);
        QCOMPARE(DeviceSettings::importFile("in/xv_calibration.dat", "cal/"), Import::Copied);
        bool exists = false;
        const std::vector<float> gains = readCalibration("cal/xv_calibration.dat", &exists);
        // One gain per pixel of the sensor.
        QCOMPARE(gains.size(), size_t(sensor.width) * size_t(sensor.height));
        const auto range = std::minmax_element(gains.begin(), gains.end());
        qInfo("gains from %.4f to %.4f", double(*range.first), double(*range.second));
        // Far inside the accepted 0.5 to 2.0 range.
        QVERIFY(*range.first > 0.8f && *range.second < 1.25f);
    }

    // An import no exposure has shown to work leaves the one that did as .previous.
    void secondImportPushedOutTheWorkingFile()
    {
        const QByteArray working = xvCalibration({1.0f, 1.5f, 0.5f, 2.0f});
        // The import knows nothing of the sensor's pixel count, so even this file is Copied.
        const QByteArray first = xvCalibration({1.0f, 1.0f, 1.0f}); // three pixels: the sensor refuses it
        const QByteArray second = xvCalibration({2.0f, 2.0f});
        const QByteArray third = xvCalibration({0.5f, 0.5f, 0.5f, 0.5f});
        const QString target = "cal/xv_calibration.dat";
        QVERIFY(writeFile(target, working));
        // Neither import has been shown to work, so each one replaces the target while .previous
        // keeps the working file.
        for (const QByteArray &picked : {first, second}) {
            QVERIFY(writeFile("in/xv_calibration.dat", picked));
            QCOMPARE(DeviceSettings::importFile("in/xv_calibration.dat", "cal/"), Import::Copied);
            QCOMPARE(readAll(target), picked);
            QCOMPARE(readAll(target + ".previous"), working);
        }
        // An exposure through the second gave a picture; the next import keeps it.
        DeviceSettings::calibrationWorked(target);
        QVERIFY(writeFile("in/xv_calibration.dat", third));
        QCOMPARE(DeviceSettings::importFile("in/xv_calibration.dat", "cal/"), Import::Copied);
        QCOMPARE(readAll(target), third);
        // The confirmed file is now the one pushed into .previous.
        QCOMPARE(readAll(target + ".previous"), second);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("result");
        // The limit itself is allowed; one byte more is refused.
        QTest::newRow("at the limit") << DeviceSettings::kMaxImportBytes << int(Import::Copied);
        QTest::newRow("one byte over") << DeviceSettings::kMaxImportBytes + 1 << int(Import::TooLarge);
        // The shift is done in qint64; 3 << 30 in a 32-bit int would overflow.
        QTest::newRow("3 GiB") << (qint64(3) << 30) << int(Import::TooLarge);
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(int, result);
        // offset.dft gets no format check, so at the limit only the size decides.
        QVERIFY(writeFile("cal/offset.dft", "old"));
        {
            QFile big("in/offset.dft");
            QVERIFY(big.open(QIODevice::WriteOnly));
            // The file is grown to the size in question and reads as zero bytes.
            QVERIFY(big.resize(size)); // sparse: no disk space taken
        }
        QCOMPARE(int(DeviceSettings::importFile("in/offset.dft", "cal/")), result);
        if (result == int(Import::Copied))
            QCOMPARE(QFileInfo("cal/offset.dft").size(), size);
        else
            QCOMPARE(readAll("cal/offset.dft"), QByteArray("old"));
        // Hidden files are counted too, so no leftover temporary file can hide. A copy leaves the
        // target and its .previous; a refusal leaves only the old file.
        QCOMPARE(QDir("cal").entryList(QDir::Files | QDir::Hidden).size(),
                 result == int(Import::Copied) ? 2 : 1);
    }

    void progressRisesToAHundred()
    {
        // In pieces of 1 MiB this is five full pieces and one of 3 bytes.
        const qint64 size = 5 * 1024 * 1024 + 3; // six pieces, the last a short one
        QVERIFY(writeFile("in/gain.gn", QByteArray(int(size), 'g')));
        QList<int> seen;
        // The callback is given a percentage after each piece.
        QCOMPARE(DeviceSettings::importFile("in/gain.gn", "cal/", [&](int percent) { seen << percent; }),
                 Import::Copied);
        // Worked out by hand: 1 to 5 MiB of 5 MiB + 3 bytes, then all of it.
        QCOMPARE(seen, (QList<int>{19, 39, 59, 79, 99, 100}));
    }
};

// Starts a QCoreApplication only, with no GUI, and runs each slot.
QTEST_GUILESS_MAIN(tst_CalibrationImport)
#include "tst_calibrationimport.moc"
