// One exposure end to end per sensor family, through the simulated vendor
// libraries: main window, a patient with a record, tooth 36 chosen, the
// sensor fires; the stamped image is stored as images/1.bmp, recorded and
// shown. When it cannot be stored the user is told why and the frame is kept
// under an "unrecorded" name.

#include "PrivilegeSkip.h"
#include "MainWindowFixture.h"

#include "FpdSysLoader.h"
#include "SensorTestSupport.h"
#include "Localconfig.h"
#include "ResultStamp.h"
#include "XvDetectorApi.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace workbench_test;
using sensor_test::resultRows;

namespace
{

// kind 0: a frame is delivered; 1: the wait for the image times out.
void fireFlatPanel(int kind = 0)
{
    QVERIFY(sensor_test::fpdSim().fire);
    sensor_test::fpdSim().fire(kind);
}

QStringList numberedFiles()
{
    QStringList out;
    for (const QString &name : QDir("images").entryList({"*.bmp"}, QDir::Files, QDir::Name)) {
        bool number = false;
        name.chopped(4).toInt(&number);
        if (number)
            out << "images/" + name;
    }
    return out;
}

// Bright stamp pixels inside the text box's first line, against the same
// band left of the box.
void verifyStamped(const QString &path, bool xv)
{
    const QImage img(path);
    QVERIFY(!img.isNull());
    const QRect box = ResultStamp::textRect(img.width(), img.height(), xv);
    const int band = xv ? 30 : 50;
    int inside = 0, outside = 0;
    for (int y = box.top(); y < box.top() + band; ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            inside += qGray(img.pixel(x, y)) > 235;
        for (int x = 0; x < box.left(); ++x)
            outside += qGray(img.pixel(x, y)) > 235;
    }
    QVERIFY2(inside > 200, qPrintable(QString("stamp pixels: %1").arg(inside)));
    QVERIFY2(outside * 10 < inside, qPrintable(QString("bright pixels beside the box: %1").arg(outside)));
}

bool folderTakesAFile(const QString &folder)
{
    QTemporaryFile probe(folder + "/probe-XXXXXX");
    return probe.open();
}

// Everything after the file header overwritten: every query fails.
void damageDatabase(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    QVERIFY(size > 100);
    QVERIFY(file.seek(100));
    file.write(QByteArray(int(size - 100), '\x5a'));
}

QStringList unrecordedIn(const QString &folder)
{
    return QDir(folder).entryList({"unrecorded-*.bmp"}, QDir::Files);
}

} // namespace

class tst_AcquisitionE2E : public QObject, public MainWindowFixture
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    bool m_immutable = false;
    bool m_mounted = false;

    // images/ refuses new files: its permissions, or for root (whom they do
    // not stop) the immutable attribute. False when neither works here.
    bool makeImagesReadOnly()
    {
        QFile::setPermissions("images", QFile::ReadOwner | QFile::ExeOwner);
        if (!folderTakesAFile("images"))
            return true;
        m_immutable = QProcess::execute("chattr", {"+i", "images"}) == 0;
        return !folderTakesAFile("images");
    }

    // A tiny file system over images/, filled up. False without the right to mount.
    bool fillImagesDisk()
    {
        const QString images = QDir::current().absoluteFilePath("images");
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", images}) == 0;
        if (!m_mounted)
            return false;
        QFile filler("images/filler");
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return QStorageInfo("images").bytesAvailable() < 64 * 1024;
    }

    void openWith(const QString &type, bool chooseTooth = true)
    {
        setUpWindow(WithPatient, [&] { sensor_test::freshRun(type); });
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 15000);
        if (!chooseTooth)
            return;
        QTest::mouseClick(w->findChild<QLabel *>("label_30"), Qt::LeftButton); // tooth 36
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->isExposing()); // the hint task armed the sensor
    }

    void verifyStored(bool xv)
    {
        QTRY_COMPARE_WITH_TIMEOUT(resultRows(), QStringList{"1 36 images/1.bmp"}, 15000);
        verifyStamped("images/1.bmp", xv);
        QTRY_COMPARE(w->imageList().size(), 1);
        QTRY_VERIFY(!w->thumbnailLabels().isEmpty() &&
                    !w->thumbnailLabels().first()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(m_notices.texts().contains("结果新建成功"));
        // The tooth stays chosen, ready for the next exposure.
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->findChild<QLabel *>("label_device")->text().startsWith("等待曝光"));
    }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        sensor_test::useQuickFlatPanelTiming();
    }

    void cleanup()
    {
        // Undo what a failure case did to the image folder, so it can go.
        if (m_immutable)
            QProcess::execute("chattr", {"-i", "images"});
        m_immutable = false;
        QFile::setPermissions("images", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (m_mounted)
            QProcess::execute("umount", {QDir::current().absoluteFilePath("images")});
        m_mounted = false;
        shutDownWindow();
    }

    void flatPanelExposure()
    {
        openWith("K1");
        fireFlatPanel();
        verifyStored(false);
    }

    // The K1 lift worked out by hand: contrast 120 is a factor of 1.5 around
    // 127, truncated, then 26 brighter, each step held within 0..255.
    void flatPanelImageIsStoredCorrectedOnce()
    {
        const auto k1 = [](int v) {
            const int contrasted = qBound(0, int(2.5 * v - 190.5), 255);
            return qBound(0, contrasted + 26, 255);
        };
        openWith("K1");
        fireFlatPanel();
        verifyStored(false);
        const QImage frame("images/result.bmp");
        const QImage stored("images/1.bmp");
        QCOMPARE(stored.size(), frame.size());
        // Left of the stamp's box, every level the frame has there.
        const int left = ResultStamp::textRect(frame.width(), frame.height(), false).left();
        QSet<int> levels;
        for (int y = 0; y < frame.height(); y += 3) {
            for (int x = 0; x < left; x += 3) {
                const int v = qGray(frame.pixel(x, y));
                levels << v;
                if (qGray(stored.pixel(x, y)) != k1(v))
                    QFAIL(qPrintable(QString("at %1,%2: frame %3, stored %4, expected %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(v)
                                         .arg(qGray(stored.pixel(x, y)))
                                         .arg(k1(v))));
            }
        }
        QVERIFY2(levels.size() > 20, "the frame has too few levels to tell the lift");
        QCOMPARE(levelOf(w->workingImage()), levelOf(stored));
    }

    void exposureThatCannotBeStoredIsReported_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("keptIn");
        QTest::newRow("image folder read-only") << "read-only"
                                                << "图像未能保存：无法写入图像文件夹"
                                                << "log";
        // A damaged database is named as such, not as one that cannot be read.
        QTest::newRow("database damaged") << "database"
                                          << "图像未能保存：数据库已损坏"
                                          << "images";
        QTest::newRow("disk full") << "disk full"
                                   << "图像未能保存：磁盘已满"
                                   << "log";
    }
    void exposureThatCannotBeStoredIsReported()
    {
        QFETCH(QString, cause);
        QFETCH(QString, notice);
        QFETCH(QString, keptIn);
        QDir("log").removeRecursively();
        QDir().mkpath("log");
        openWith("K1");
        m_notices.clear();
        if (cause == "read-only" && !makeImagesReadOnly())
            QSKIP_PRIVILEGE("no way to make a folder read-only for this user");
        if (cause == "disk full" && !fillImagesDisk())
            QSKIP_PRIVILEGE("no right to mount a small file system here");
        if (cause == "database")
            damageDatabase("images/VintrasolSQL.db");

        fireFlatPanel();
        QTRY_VERIFY_WITH_TIMEOUT(!m_notices.texts().isEmpty(), 15000);
        const QString shown = m_notices.texts().join(" | ");
        QVERIFY2(m_notices.texts().first().startsWith(notice + "\n"), qPrintable(shown));
        QVERIFY2(!shown.contains("结果新建成功"), qPrintable(shown));

        // The frame is kept under a name that says so, and the notice says where.
        const QStringList kept = unrecordedIn(keptIn);
        QCOMPARE(kept.size(), 1);
        const QString keptPath = QDir(keptIn).absoluteFilePath(kept.first());
        QVERIFY2(shown.contains(QDir::toNativeSeparators(keptPath)), qPrintable(shown));
        const QImage frame(keptPath);
        QVERIFY(!frame.isNull());
        QVERIFY(frame.width() >= 1000 && frame.height() >= 1000);
        QVERIFY(!QFile::exists("images/1.bmp"));
        QTRY_VERIFY(w->findChild<QLabel *>("label_device")->text().startsWith("等待曝光"));
    }

    // A flat panel whose wait for the image times out: the user reads the
    // failure, the chart is free again and the sensor armed for the same
    // tooth; the next exposure is filed under the tooth then chosen.
    void flatPanelTimeOutRearmsForTheChosenTooth()
    {
        openWith("K1");
        auto *status = w->findChild<QLabel *>("label_device");
        auto *bar = w->findChild<QWidget *>("progressBar_device");
        fireFlatPanel(1);
        QTRY_VERIFY_WITH_TIMEOUT(w->isUploading(), 15000); // the upload began
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("曝光超时，请重新曝光"), 15000);
        QVERIFY(!w->isUploading());
        QVERIFY(bar->isHidden());
        QVERIFY(w->isToothChosen());
        QTRY_VERIFY(w->isExposing()); // armed again
        QVERIFY(numberedFiles().isEmpty());
        QVERIFY(resultRows().isEmpty());

        // The chart answers again: tooth 11 replaces 36.
        QTest::mouseClick(w->findChild<QLabel *>("label_8"), Qt::LeftButton);
        QCOMPARE(w->toothChoice().firstChosen(), 11);
        fireFlatPanel(0);
        QTRY_COMPARE_WITH_TIMEOUT(resultRows(), QStringList{"1 11 images/1.bmp"}, 15000);
    }

    // A flat panel fires on any exposure: with a patient but no tooth the
    // image is kept under tooth 0 and shown, never left as a bare file.
    void flatPanelImageWithoutToothIsStoredAndShown()
    {
        openWith("K1", false);
        QVERIFY(!w->isToothChosen());
        fireFlatPanel(0);
        QTRY_COMPARE_WITH_TIMEOUT(resultRows(), QStringList{"1 0 images/1.bmp"}, 15000);
        QCOMPARE(numberedFiles(), QStringList{"images/1.bmp"});
        QTRY_COMPARE(w->imageList().size(), 1);
        QTRY_VERIFY(w->cellLoaded(0));
        QVERIFY(m_notices.texts().contains("结果新建成功"));
    }

    void xvExposure()
    {
        // The sensor's calibration, as the calibration window would leave it.
        QVERIFY(sensor_test::installXvCalibration());
        openWith("XV");
        xvSimFire(0);
        verifyStored(true);
    }
};

QTEST_MAIN(tst_AcquisitionE2E)
#include "tst_acquisition_e2e.moc"
