/*
 * Checks MainDatabase's result rows and the numbering of result images against the database file
 * under images/, reading the table back with raw SQL. storeImage repeats the program's store
 * order: allocate a number, write images/<n>.bmp, then insert a row naming that file. Each test
 * can then compare the numbers handed out, the files on disk and the row ids. init gives each test
 * reset databases, no leftover .bmp files and a fresh MainDatabase, and several tests drop
 * connections with forgetDatabaseConnections to act as a restart. Further tests cover concurrent
 * stores from pool threads, numbers allocated ahead on another thread, hint texts and clinic
 * information.
 */
#include "MainDatabase.h"
#include "ReadValue.h"
#include "PoolResult.h"
#include "SqlStatement.h"
#include "TestWorkDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>
#include <vector>

namespace
{

// Runs the SQL directly on the main database file and keeps the first column of each row as an
// int; a non-numeric or missing cell becomes 0 through toInt.
QList<int> ids(const QString &sql)
{
    QList<int> out;
    for (const QStringList &row : readRowTexts(QStringLiteral("images/VintrasolSQL.db"), sql))
        out << row.value(0).toInt();
    return out;
}

// The file name a result number is tied to; for example path(7) is images/7.bmp, and a row naming
// it takes id 7.
QString path(int n)
{
    return QStringLiteral("images/%1.bmp").arg(n);
}

// What the detector monitor and the workbench do for each new image.
int storeImage(MainDatabase &model, int record)
{
    // Every step reports failure as -1, so callers compare the return with the expected number
    // directly; a failed allocation returns before any file is written.
    const int n = readValue(model.allocateResultNumber());
    if (n < 0)
        return -1;
    QFile file(path(n));
    // The file is written before its row, as in the program; the tests only check that it exists,
    // so two bytes are enough.
    if (!file.open(QIODevice::WriteOnly) || file.write("BM") != 2)
        return -1;
    file.close();
    // n is returned only if the row insert succeeds; on failure the file stays on disk, and an
    // existing file keeps its number taken for later allocations.
    return model.insertResult(record, QStringLiteral("11"), path(n)) ? n : -1;
}

// Pulls the tooth field from each result in the array's order, so comparisons also check the order
// getRecordResults returns.
QStringList teeth(const QJsonArray &items)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value("tooth").toString();
    return out;
}

} // namespace

class tst_ResultQueries : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Held by pointer so init can build a new one for each test and the ahead-failure test can
    // drop it before deleting images/.
    std::unique_ptr<MainDatabase> m_model;

private slots:
    void init()
    {
        resetDatabases();
        QDir images(QStringLiteral("images"));
        // Leftover images are removed because the allocator skips numbers whose file exists, which
        // would shift every expected number.
        for (const QString &bmp : images.entryList({QStringLiteral("*.bmp")}))
            images.remove(bmp);
        m_model = std::make_unique<MainDatabase>();
    }

    void firstImageIsNumberOne()
    {
        // On an empty table the largest id reads 0 and the first allocated number is 1.
        QCOMPARE(readValue(m_model->getMaxResultId()), 0);
        QCOMPARE(storeImage(*m_model, 1), 1);
        QCOMPARE(ids(QStringLiteral("SELECT id FROM results")), QList<int>{1});
        QCOMPARE(readValue(m_model->getMaxResultId()), 1);
    }

    void newRowFields()
    {
        // The creation time is bracketed by two second-resolution strings; in this format string
        // order matches time order, so created_at must fall between them.
        const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(m_model->insertResult(4, QStringLiteral("36"), QStringLiteral("images/1.bmp")));
        const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QJsonArray items = readValue(m_model->getRecordResults(QStringLiteral("4")));
        QCOMPARE(items.size(), 1);
        const QJsonObject item = items.first().toObject();
        // QJsonObject keys come out sorted, so this lists every field exactly, with no id or
        // record field exposed.
        QCOMPARE(item.keys(),
                 (QStringList{"created_at", "diagnose", "img_url", "scheme", "symptoms", "tooth"}));
        QCOMPARE(item.value("tooth").toString(), QStringLiteral("36"));
        // Fields not passed to insertResult default to two dashes.
        QCOMPARE(item.value("symptoms").toString(), QStringLiteral("--"));
        QCOMPARE(item.value("diagnose").toString(), QStringLiteral("--"));
        QCOMPARE(item.value("scheme").toString(), QStringLiteral("--"));
        QCOMPARE(item.value("img_url").toString(), QStringLiteral("images/1.bmp"));
        const QString created = item.value("created_at").toString();
        QVERIFY2(created >= before && created <= after, qPrintable(created));
    }

    void rowTakesTheNumberOfItsFile_data()
    {
        QTest::addColumn<QString>("imgUrl");
        QTest::addColumn<int>("expectedId");
        // Only images/<n>.bmp, with or without a leading ./, gives the row its number from the
        // name. A leading zero, zero, another folder or another extension falls back to the next
        // id after the existing row 3, which is 4.
        QTest::newRow("numbered") << "images/7.bmp" << 7;
        QTest::newRow("dot slash") << "./images/12.bmp" << 12;
        QTest::newRow("other name") << "images/result.bmp" << 4;
        QTest::newRow("leading zero") << "images/07.bmp" << 4;
        QTest::newRow("zero") << "images/0.bmp" << 4;
        QTest::newRow("other folder") << "elsewhere/9.bmp" << 4;
        QTest::newRow("jpg") << "images/9.jpg" << 4;
    }
    void rowTakesTheNumberOfItsFile()
    {
        QFETCH(QString, imgUrl);
        QFETCH(int, expectedId);
        QVERIFY(m_model->insertResult(1, QStringLiteral("11"), QStringLiteral("images/3.bmp")));
        QVERIFY(m_model->insertResult(1, QStringLiteral("12"), imgUrl));
        QCOMPARE(ids(QStringLiteral("SELECT id FROM results WHERE tooth = '12'")), QList<int>{expectedId});
    }

    void takenNumberIsRefused()
    {
        QVERIFY(m_model->insertResult(1, QStringLiteral("11"), path(5)));
        // A second row naming the same file would need id 5 again, so the insert must be refused
        // and record 2 left without results.
        QVERIFY(!m_model->insertResult(2, QStringLiteral("21"), path(5)));
        QCOMPARE(teeth(readValue(m_model->getRecordResults(QStringLiteral("2")))), QStringList());
    }

    void deletingTheNewestKeepsItsNumber()
    {
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(storeImage(*m_model, 9), i);
        // Deleting with true keeps row 5 but clears its record_id, so the largest id stays 5;
        // deleting 3 with false removes the row entirely.
        QVERIFY(m_model->deleteResult(5, true));
        QCOMPARE(ids(QStringLiteral("SELECT id FROM results WHERE record_id IS NULL")), QList<int>{5});
        QCOMPARE(readValue(m_model->getMaxResultId()), 5);
        QCOMPARE(readValue(m_model->getRecordResults(QStringLiteral("9"))).size(), 4);

        QVERIFY(m_model->deleteResult(3, false));
        QCOMPARE(ids(QStringLiteral("SELECT id FROM results ORDER BY id")), (QList<int>{1, 2, 4, 5}));
        QCOMPARE(readValue(m_model->getMaxResultId()), 5);
        // Even with file 5 gone, the next number is 6, because the detached row still holds 5.
        QFile::remove(path(5));
        QCOMPARE(storeImage(*m_model, 9), 6);
        // Still four: rows 1, 2 and 4 plus the new 6, since the detached 5 no longer belongs to
        // record 9.
        QCOMPARE(readValue(m_model->getRecordResults(QStringLiteral("9"))).size(), 4);
    }

    void afterAFreshStartNumbersContinueFromTheTable()
    {
        QCOMPARE(storeImage(*m_model, 1), 1);
        QVERIFY(m_model->deleteResult(1, true));
        QFile::remove(path(1));
        // Row 1 is detached and its file gone, yet a new MainDatabase with nothing handed out in
        // this process must continue at 2 from the table's largest id.
        forgetDatabaseConnections(); // a new process: nothing handed out yet
        MainDatabase model;
        QCOMPARE(readValue(model.allocateResultNumber()), 2);
    }

    // An import takes the results rows back to an export's, and a damaged
    // database is made anew; a report may still name the numbers given since.
    void numbersNeverComeBackAfterARestore_data()
    {
        QTest::addColumn<bool>("madeAnew"); // false: the export imported
        QTest::newRow("an older export imported") << false;
        QTest::newRow("the database made anew") << true;
    }

    void numbersNeverComeBackAfterARestore()
    {
        QFETCH(bool, madeAnew);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(storeImage(*m_model, 1), i);
        // Connections are dropped before the copy so the export is taken from a file with no
        // connection open on it.
        forgetDatabaseConnections();
        const QString exported = m_dir.filePath(QStringLiteral("export.db"));
        QFile::remove(exported);
        QVERIFY(QFile::copy(QStringLiteral("images/VintrasolSQL.db"), exported));
        QCOMPARE(storeImage(*m_model, 1), 4);

        // The restart after the import: image 4 has no row and is set aside.
        forgetDatabaseConnections();
        QVERIFY(QFile::remove(QStringLiteral("images/VintrasolSQL.db")));
        if (!madeAnew)
            QVERIFY(QFile::copy(exported, QStringLiteral("images/VintrasolSQL.db")));
        QVERIFY(QFile::rename(path(4), QStringLiteral("images/unrecorded-4.bmp")));
        MainDatabase restarted;
        // Traced: rows 1 to 3 were exported and 4 stored afterwards; the table now ends at 3, or
        // at 0 when made anew, and the file of 4 is renamed away. Even so the next store must get
        // 5, and a separate MainDatabase on another thread must get 6.
        QCOMPARE(readValue(restarted.getMaxResultId()), madeAnew ? 0 : 3);
        QCOMPARE(storeImage(restarted, 1), 5);
        // Also from the device monitor's thread, on its own connection.
        PoolResult<int> monitor([] {
            // The task builds its own MainDatabase on its thread; result() waits for the task and
            // returns its number.
            MainDatabase own;
            return storeImage(own, 1);
        });
        QCOMPARE(monitor.result(), 6);
    }

    // Allocated on a thread of its own while the caller prepares the image:
    // distinct from one given meanwhile, and kept on disk before it is seen.
    void numberAllocatedAheadIsKeptBeforeItIsSeen()
    {
        QCOMPARE(storeImage(*m_model, 1), 1);
        // The connection count is taken before the ahead call, to check afterwards that the helper
        // thread's connections are removed again.
        const int connections = QSqlDatabase::connectionNames().size();
        auto ahead = m_model->allocateResultNumberAhead();
        const int direct = readValue(m_model->allocateResultNumber());
        const DbRead<int> got = ahead.get();
        QVERIFY(got.done());
        // The direct allocation may run before or after the helper's, so either can get 2 or 3,
        // hence the set comparison.
        QCOMPARE((QSet<int>{readValue(got), direct}), (QSet<int>{2, 3}));
        // The thread's own connections go with it, not one pair per image.
        QTRY_COMPARE(QSqlDatabase::connectionNames().size(), connections);
        forgetDatabaseConnections();
        QVERIFY(QFile::remove(QStringLiteral("images/VintrasolSQL.db")));
        MainDatabase anew;
        // With the database file deleted, 4 still comes next, so both 2 and 3 were recorded before
        // either was stored.
        QCOMPARE(readValue(anew.allocateResultNumber()), 4);
    }

    void numberAllocatedAheadCarriesItsThreadsFailure()
    {
        m_model.reset();
        forgetDatabaseConnections();
        // With the model dropped and images/ removed, neither allocation can reach its database,
        // and the helper thread's failure must report the same reason as this thread's.
        QVERIFY(QDir(QStringLiteral("images")).removeRecursively());
        MainDatabase model;
        const DbRead<int> got = model.allocateResultNumberAhead().get();
        QVERIFY(!got.ifRead());
        const DbRead<int> here = model.allocateResultNumber();
        QVERIFY(!here.ifRead());
        QCOMPARE(got.reason(), here.reason());
        // images/ is recreated so the next test's init finds the folder again.
        QVERIFY(QDir().mkpath(QStringLiteral("images")));
    }

    void allocatorSkipsHandedOutNumbersAndExistingFiles()
    {
        // Two images numbered before either row exists must not share a number.
        QCOMPARE(readValue(m_model->allocateResultNumber()), 1);
        QCOMPARE(readValue(m_model->allocateResultNumber()), 2);
        // A file without a row (a store that failed after writing) keeps its number.
        QFile(path(3)).open(QIODevice::WriteOnly);
        QFile(path(4)).open(QIODevice::WriteOnly);
        // 1 and 2 were handed out and 3 and 4 exist on disk, so the next free number is 5.
        QCOMPARE(readValue(m_model->allocateResultNumber()), 5);
        QVERIFY(m_model->insertResult(1, QStringLiteral("11"), path(20)));
        // A row at 20 moves the next number past it to 21 rather than filling 6 to 19.
        QCOMPARE(readValue(m_model->allocateResultNumber()), 21);
    }

    void recordResultsInCreationOrder()
    {
        QVERIFY(m_model->insertResult(1, QStringLiteral("a"), path(3)));
        QVERIFY(m_model->insertResult(2, QStringLiteral("x"), path(4)));
        QVERIFY(m_model->insertResult(1, QStringLiteral("b"), path(5)));
        // A quote inside a tooth value must round-trip unchanged.
        QVERIFY(m_model->insertResult(1, QStringLiteral("O'c"), path(6)));
        QCOMPARE(teeth(readValue(m_model->getRecordResults(QStringLiteral("1")))),
                 (QStringList{"a", "b", "O'c"}));
        // A record with no rows reads as an empty array, not a failure.
        QCOMPARE(readValue(m_model->getRecordResults(QStringLiteral("3"))), QJsonArray());
    }

    void concurrentStoresGetDistinctNumbersMatchingTheirRows()
    {
        constexpr int kTasks = 8;
        constexpr int kEach = 15;
        // A raw pointer is captured; m_model outlives the tasks because every result is collected
        // before the slot returns.
        MainDatabase *model = m_model.get();
        std::vector<PoolResult<QList<int>>> tasks;
        // Eight pool tasks and this thread each store fifteen images at once, 135 in all, sharing
        // one MainDatabase.
        for (int t = 0; t < kTasks; ++t)
            tasks.emplace_back([model] {
                QList<int> numbers;
                for (int i = 0; i < kEach; ++i)
                    numbers << storeImage(*model, 1);
                return numbers;
            });
        QList<int> all;
        for (int i = 0; i < kEach; ++i) // the GUI thread stores at the same time
            all << storeImage(*model, 1);
        for (auto &task : tasks)
            all << task.result();

        QVERIFY(!all.contains(-1));
        const QSet<int> distinct(all.cbegin(), all.cend());
        QCOMPARE(distinct.size(), all.size());
        // Sorted, the numbers must equal the row ids exactly, so every number got exactly one row
        // and no row appeared without a number.
        QList<int> rows = ids(QStringLiteral("SELECT id FROM results ORDER BY id"));
        std::sort(all.begin(), all.end());
        QCOMPARE(rows, all);
        for (const int n : rows)
            QVERIFY(QFile::exists(path(n)));
        // Counts rows whose img_url is not images/<id>.bmp, which must be none.
        QCOMPARE(
            ids(QStringLiteral("SELECT count(*) FROM results WHERE img_url <> 'images/' || id || '.bmp'")),
            QList<int>{0});
    }

    void maxResultIdFromPoolTasks()
    {
        QCOMPARE(storeImage(*m_model, 1), 1);
        MainDatabase *model = m_model.get();
        std::atomic<bool> stop{false};
        std::vector<PoolResult<QList<int>>> readers;
        for (int t = 0; t < 4; ++t)
            readers.emplace_back([model, &stop] {
                QList<int> seen;
                // Each reader takes at least one reading even if stop is already set, so seen is
                // never empty when first() and last() are read.
                while (!stop.load() || seen.isEmpty())
                    seen << readValue(model->getMaxResultId());
                return seen;
            });
        for (int i = 2; i <= 20; ++i)
            QCOMPARE(storeImage(*m_model, 1), i);
        stop = true;
        for (auto &reader : readers) {
            const QList<int> seen = reader.result();
            QVERIFY(!seen.contains(-1));
            QVERIFY(std::is_sorted(seen.cbegin(), seen.cend())); // the largest id never falls back
            // The stored ids run from 1 to 20, so every reading lies in that range.
            QVERIFY(seen.first() >= 1 && seen.last() <= 20);
        }
    }

    void hintTexts()
    {
        QCOMPARE(readValue(m_model->getHintText(1)), QStringLiteral("preset"));
        // A fresh database holds seven preset hint rows with ids 1 to 7.
        QCOMPARE(ids(QStringLiteral("SELECT id FROM hinttext WHERE text = 'preset' ORDER BY id")),
                 (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        // Quotes, a semicolon and a comment marker must be stored and read back exactly.
        const QString quoted = QStringLiteral("it's \"caries\"; --");
        QVERIFY(m_model->updateHintText(3, quoted));
        QCOMPARE(readValue(m_model->getHintText(3)), quoted);
        QCOMPARE(readValue(m_model->getHintText(7)), QStringLiteral("preset"));
        QVERIFY(m_model->updateHintText(42, QStringLiteral("none"))); // no such row: still a success
        // The update of a missing id inserts nothing, so the count stays at seven.
        QCOMPARE(ids(QStringLiteral("SELECT count(*) FROM hinttext")), QList<int>{7});
    }

    void clinicInformation()
    {
        const QString doctor = QStringLiteral("13800000001");
        QCOMPARE(readValue(m_model->getPersonalInfo(doctor)), QJsonObject());
        QVERIFY(m_model->updatePersonalInfo(doctor, QStringLiteral("x"), QStringLiteral("y"),
                                            QStringLiteral("z")));
        // Updating a doctor with no row succeeds but creates nothing, so the info still reads
        // empty.
        QCOMPARE(readValue(m_model->getPersonalInfo(doctor)), QJsonObject());
        QVERIFY(m_model->insertPersonalInfo(doctor, QStringLiteral("Smile's"), QStringLiteral("C-1"),
                                            QStringLiteral("1 Road")));
        QCOMPARE(readValue(m_model->getPersonalInfo(doctor)), (QJsonObject{{"doctorphone", doctor},
                                                                           {"clinicname", "Smile's"},
                                                                           {"cliniccode", "C-1"},
                                                                           {"imgpath", "1 Road"}}));
        // An empty QString for imgpath is stored as an empty string rather than leaving the old
        // value.
        QVERIFY(m_model->updatePersonalInfo(doctor, QStringLiteral("New"), QStringLiteral("C-2"), QString()));
        QCOMPARE(
            readValue(m_model->getPersonalInfo(doctor)),
            (QJsonObject{
                {"doctorphone", doctor}, {"clinicname", "New"}, {"cliniccode", "C-2"}, {"imgpath", ""}}));
        // A different doctor's key sees nothing of the first doctor's row.
        QCOMPARE(readValue(m_model->getPersonalInfo(QStringLiteral("other"))), QJsonObject());
    }
};

QTEST_GUILESS_MAIN(tst_ResultQueries)
#include "tst_result_queries.moc"
