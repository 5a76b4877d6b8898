// Start-up check of the database files: damaged ones are reported and left
// exactly as they were, with a copy in log/; sound, fresh and missing ones
// pass.

#include "DatabaseCheck.h"
#include "MainDatabase.h"
#include "Startup.h"
#include "TestWorkDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace
{

// SHA-256 of the whole file, used to prove a check left the bytes unchanged. A path that cannot be
// opened gives an empty array.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A database of many pages (4096 bytes each), so its middle can be damaged.
void makeDatabase(const QString &path)
{
    // Any earlier file is removed so the fixture always starts fresh. The connection lives in its
    // own scope so its handle is gone before removeDatabase, which Qt requires. 3000 indexed rows
    // under 4096-byte pages must exceed 20 pages (81920 bytes), so offsets from page 8 on lie
    // inside data.
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA page_size = 4096"));
        QVERIFY(q.exec("CREATE TABLE results (id INTEGER PRIMARY KEY, tooth TEXT, url TEXT)"));
        QVERIFY(q.exec("CREATE INDEX by_tooth ON results(tooth)"));
        // All 3000 inserts commit as one transaction; the tooth values run from 11 to 80.
        QVERIFY(db.transaction());
        for (int i = 1; i <= 3000; ++i)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO results VALUES (%1, '%2', 'images/%1.bmp')")
                               .arg(i)
                               .arg(11 + i % 70)));
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    QVERIFY(QFileInfo(path).size() > 20 * 4096);
}

// Opens without truncating, seeks and writes length copies of byte over the existing ones; the
// size changes only if the range runs past the end.
void overwrite(const QString &path, qint64 offset, int length, char byte)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    file.write(QByteArray(length, byte));
}

// Resizes by name without opening: 0 empties the file, half the size drops its later pages.
void truncate(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.resize(size));
}

} // namespace

class tst_DatabaseCheck : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    // The empty-file rule, the notice and the copy in log/ depend on the databases, the .bmp files
    // in images/ and the log folder, so all three are reset before each row.
    void init()
    {
        resetDatabases();
        QDir("log").removeRecursively();
        QDir().mkpath("log");
        for (const QString &f : QDir("images").entryList({"*.bmp"}, QDir::Files))
            QFile::remove("images/" + f);
    }

    // A row holds the damage, whether a 0-byte file counts as damaged, and the expected state as
    // an int. The two "empty" rows show the flag alone decides: the same 0-byte file is Sound for
    // a fresh installation and Damaged beside stored images.
    void states_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("emptyIsDamaged");
        QTest::addColumn<int>("state");
        const int sound = int(DatabaseCheck::State::Sound);
        const int damaged = int(DatabaseCheck::State::Damaged);
        QTest::newRow("sound") << "none" << true << sound;
        QTest::newRow("missing") << "missing" << true << int(DatabaseCheck::State::Missing);
        QTest::newRow("0 bytes, fresh installation") << "empty" << false << sound;
        QTest::newRow("0 bytes next to stored images") << "empty" << true << damaged;
        QTest::newRow("middle pages overwritten") << "middle" << false << damaged;
        QTest::newRow("truncated to half") << "half" << false << damaged;
        QTest::newRow("header overwritten") << "header" << false << damaged;
        QTest::newRow("a folder in its place") << "folder" << false << damaged;
    }
    void states()
    {
        QFETCH(QString, damage);
        QFETCH(bool, emptyIsDamaged);
        QFETCH(int, state);
        const QString path = QDir::current().filePath("check.db");
        // Clears a folder left at this path by the "folder" row, which the QFile::remove in
        // makeDatabase cannot delete.
        QDir(path).removeRecursively();
        makeDatabase(path);
        // Size of the sound file, taken before damage so "half" cuts to half of it. "middle"
        // overwrites bytes 32768 to 57343 (pages 8 to 13), "header" the first 100 bytes, and
        // "folder" replaces the file with a directory.
        const qint64 size = QFileInfo(path).size();
        if (damage == "missing")
            QFile::remove(path);
        else if (damage == "empty")
            truncate(path, 0);
        else if (damage == "middle")
            overwrite(path, 8 * 4096, 6 * 4096, '\x5a');
        else if (damage == "half")
            truncate(path, size / 2);
        else if (damage == "header")
            overwrite(path, 0, 100, '\x01');
        else if (damage == "folder")
            QFile::remove(path), QDir().mkpath(path);
        // Digest taken after the damage, so an equal digest after the check proves the check wrote
        // nothing.
        const QByteArray before = digest(path);

        const DatabaseCheck::Outcome outcome = DatabaseCheck::check(path, emptyIsDamaged);
        QCOMPARE(int(outcome.state), state);
        if (outcome.state == DatabaseCheck::State::Damaged)
            QVERIFY(!outcome.detail.isEmpty());
        // Read, never written: same bytes, no journal left.
        QCOMPARE(digest(path), before);
        // The path still exists in every row but "missing", so the check never deletes or moves
        // what it found.
        QCOMPARE(QFileInfo::exists(path), damage != "missing");
        QVERIFY(!QFile::exists(path + "-journal"));
    }

    void numberedImagesAreRecognised_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("numbered");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("work files only") << QStringList{"result.bmp", "12_original.bmp", "1.jpg"} << false;
        QTest::newRow("a numbered image") << QStringList{"result.bmp", "7.bmp"} << true;
    }
    // Empty files are created in images/; only a number-only .bmp name counts, so "7.bmp" does and
    // "12_original.bmp" or "1.jpg" do not.
    void numberedImagesAreRecognised()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, numbered);
        for (const QString &f : files) {
            QFile file("images/" + f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(DatabaseCheck::hasNumberedImages("images"), numbered);
    }

    // Neither the state after createTables nor a many-page fixture in the main database's place
    // may give a notice, and no copy may appear in log/.
    void soundDatabasesGiveNoNotice()
    {
        QVERIFY(MainDatabase().createTables());
        resetDatabases();
        QVERIFY(Startup::noticeText(Startup::checkWorkingFolder(QDateTime::currentDateTime())).isEmpty());
        makeDatabase(MainDatabase::filePath());
        QVERIFY(Startup::noticeText(Startup::checkWorkingFolder(QDateTime::currentDateTime())).isEmpty());
        QVERIFY(QDir("log").entryList(QDir::Files).isEmpty());
    }

    // An emptied main database beside stored images would otherwise be
    // recreated empty with a new admin, orphaning every image.
    void emptiedMainDatabaseStopsWithItsNameAndACopy()
    {
        // An emptied main database with one numbered image beside it. The fixed time 2026-12-16
        // 09:05:07 becomes the suffix "20261216-090507" of the copy.
        makeDatabase(MainDatabase::filePath());
        truncate(MainDatabase::filePath(), 0);
        QFile image("images/3.bmp");
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();

        const QDateTime when(QDate(2026, 12, 16), QTime(9, 5, 7));
        const QString notice = Startup::noticeText(Startup::checkWorkingFolder(when));
        const QString copy = QDir::current().absoluteFilePath("log/VintrasolSQL.db.damaged-20261216-090507");
        // The notice must name the original by its absolute native path and the copy by its own,
        // and the original must still be 0 bytes.
        QVERIFY2(
            notice.contains(QDir::toNativeSeparators(QFileInfo(MainDatabase::filePath()).absoluteFilePath())),
            qPrintable(notice));
        QVERIFY2(notice.contains(QDir::toNativeSeparators(copy)), qPrintable(notice));
        QVERIFY(QFile::exists(copy));
        QCOMPARE(QFileInfo(MainDatabase::filePath()).size(), 0);
    }

    void damagedMainDatabaseIsCopiedAndLeftAlone()
    {
        // Pages 8 to 13 are overwritten; the notice must not be empty, the original keeps its
        // bytes and the copy has the same digest. The time 2026-01-02 03:04:05 gives the suffix
        // "20260102-030405".
        makeDatabase(MainDatabase::filePath());
        overwrite(MainDatabase::filePath(), 8 * 4096, 6 * 4096, '\x5a');
        const QByteArray before = digest(MainDatabase::filePath());
        const QString notice =
            Startup::noticeText(Startup::checkWorkingFolder(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
        QVERIFY(!notice.isEmpty());
        QCOMPARE(digest(MainDatabase::filePath()), before);
        QCOMPARE(digest("log/VintrasolSQL.db.damaged-20260102-030405"), before);
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseCheck)
#include "tst_databasecheck.moc"
