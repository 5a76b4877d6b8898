// What a killed run leaves between the pipeline's hand-over and the stored
// image, and what the next start makes of it.

#include "PrivilegeSkip.h"
#include "ReadValue.h"
#include "DailyLog.h"
#include "InterruptedRun.h"
#include "MainDatabase.h"
#include "SqlStatement.h"
#include "StoreFailure.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QtTest>

namespace
{

// Frames of different levels have different pixels, so 80 and 81 stand for two distinct frames.
QImage grayFrame(int level, QSize size = QSize(64, 48))
{
    QImage frame(size, QImage::Format_Grayscale8);
    frame.fill(level);
    return frame;
}

// An empty text when today's log is missing, so each contains() check against it fails.
QString dailyLogText()
{
    QFile file(DailyLog::filePath("log", QDate::currentDate()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_InterruptedRun : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // Each test starts with empty images and log folders and a daily log written into "log";
    // cleanup uninstalls it again.
    void init()
    {
        resetDatabases();
        QDir("images").removeRecursively();
        QDir("log").removeRecursively();
        QVERIFY(QDir().mkpath("images"));
        QVERIFY(QDir().mkpath("log"));
        DailyLog::install("log");
    }
    void cleanup() { DailyLog::uninstall(); }

    void finishedFrameAtStart_data()
    {
        QTest::addColumn<QString>("left");   // what result.bmp holds: "frame", "damaged", "none"
        QTest::addColumn<QString>("stored"); // last frame noted as stored: "same", "other", "none"
        // Kept is true exactly when result.bmp exists and is not the frame last noted as stored;
        // an unreadable file counts as not stored.
        QTest::addColumn<bool>("kept");
        QTest::newRow("frame stored before the kill") << "frame"
                                                      << "same" << false;
        QTest::newRow("newer frame never stored") << "frame"
                                                  << "other" << true;
        QTest::newRow("first frame, never stored") << "frame"
                                                   << "none" << true;
        QTest::newRow("unreadable frame") << "damaged"
                                          << "other" << true;
        QTest::newRow("pipeline left nothing") << "none"
                                               << "other" << false;
    }
    void finishedFrameAtStart()
    {
        QFETCH(QString, left);
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        // As the pipeline writes it (8-bit, palette) and the queue reads it.
        QByteArray bytes;
        if (left == "frame") {
            QVERIFY(grayFrame(80).save("images/result.bmp", "BMP"));
        } else if (left == "damaged") {
            QFile file("images/result.bmp");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("BM not a frame");
        }
        if (left != "none") {
            QFile file("images/result.bmp");
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The bytes are read before keepUnstoredFrame, which moves the file away.
            bytes = file.readAll();
        }
        // "same" notes the frame read back from the file, so it matches what the pipeline left.
        if (stored == "same")
            InterruptedRun::noteFrameStored(QImage("images/result.bmp"));
        else if (stored == "other")
            InterruptedRun::noteFrameStored(grayFrame(81));
        // Read before the call, because the kept name is built from this change time in the form
        // yyyyMMdd-hhmmss-zzz.
        const QDateTime changed = QFileInfo("images/result.bmp").lastModified();

        const QString path = InterruptedRun::keepUnstoredFrame("images");
        if (!kept) {
            QCOMPARE(path, QString());
            QCOMPARE(QDir("images").entryList({"unrecorded-*"}, QDir::Files), QStringList());
            return;
        }
        QCOMPARE(path, "images/unrecorded-" + changed.toString("yyyyMMdd-hhmmss-zzz") + ".bmp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes); // as the pipeline left it
        // The frame is moved, not copied: nothing is left under the pipeline's name.
        QVERIFY(!QFile::exists("images/result.bmp"));
        QVERIFY2(dailyLogText().contains(path), qPrintable(dailyLogText()));
        // Kept once: the next start finds nothing.
        QCOMPARE(InterruptedRun::keepUnstoredFrame("images"), QString());
    }

    // An older run noted the image it was correcting in place and was
    // killed before the note went.
    void correctionCutShortIsNamedOnce()
    {
        QFile note("images/correction.pending");
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write("images/12.bmp");
        note.close();
        // The note names the image being corrected; reporting returns that path and logs it, and
        // the second call returns nothing.
        QCOMPARE(InterruptedRun::reportUncorrected("images"), QString("images/12.bmp"));
        QVERIFY2(dailyLogText().contains("images/12.bmp") && dailyLogText().contains("sensor correction"),
                 qPrintable(dailyLogText()));
        QCOMPARE(InterruptedRun::reportUncorrected("images"), QString());
    }

    // A row insert on a full disk reports the full disk, not an unreadable
    // database.
    void rowOnAFullDiskIsDiskFull()
    {
        const QString images = QDir::current().absoluteFilePath("images");
        // A 256 KiB tmpfs over the images folder stands in for a full disk; mounting needs
        // privileges, and without them the test is skipped.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", images}) != 0)
            QSKIP_PRIVILEGE("no right to mount a file system here");
        // On every way out of the test, the databases are reset before the folder is unmounted.
        const auto unmount = qScopeGuard([&] {
            resetDatabases();
            QProcess::execute("umount", {images});
        });
        // Reset after the mount, so the database file is created on the small file system.
        resetDatabases();
        MainDatabase db;
        // The database must work before the disk fills, or a later failure would say nothing about
        // disk space.
        QVERIFY(readValue(db.getMaxResultId()) >= 0);
        QFile filler("images/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Writes 4 KiB blocks until a write or flush comes up short, that is, until the file
        // system is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QVERIFY(QStorageInfo("images").bytesAvailable() < 4096);
        // Rows big enough to need new pages.
        DbResult inserted;
        const QString big(3000, QLatin1Char('x'));
        // At most 100 rows of 3000 characters, 300000 bytes in all, more than the 256 KiB mount
        // holds, so an insert must fail.
        for (int i = 0; i < 100 && inserted; ++i)
            inserted = db.insertResult(1, big, QStringLiteral("images/%1.bmp").arg(i + 1));
        QVERIFY(!inserted);
        const StoreFailure::Reason reason = inserted.reason();
        QCOMPARE(int(reason), int(StoreFailure::DiskFull));
        // The user-facing text that goes with DiskFull.
        QCOMPARE(StoreFailure::text(reason), QString("图像未能保存：磁盘已满"));
    }
};

QTEST_GUILESS_MAIN(tst_InterruptedRun)
#include "tst_interruptedrun.moc"
