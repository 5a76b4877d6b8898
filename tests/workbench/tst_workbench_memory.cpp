// A large image annotated with little memory left: strokes that cannot be
// kept are told, Save and Export fail with a notice, and the program goes on.
// The memory limit is set in a child process of this program, so the limit
// ends nothing but that child.
#include "DialogSeam.h"
#include "ReadValue.h"
#include "MainWindowFixture.h"
#include "PrivilegeSkip.h"
#include "Startup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>
#include <future>
#include <pthread.h>
#include <sys/resource.h>

using namespace workbench_test;

namespace
{

const char kChildArgument[] = "--annotate-under-memory-limit";
const char kNoThreadsArgument[] = "--without-new-threads";
const char kWalkArgument[] = "--edit-under-rising-limits";
const QSize kLarge(4000, 5000);
constexpr int kStrokes = 20;

int resultRows()
{
    QSqlQuery q(QSqlDatabase::database("qt_sql_vintrasol"));
    q.exec("SELECT COUNT(*) FROM results");
    return q.next() ? q.value(0).toInt() : -1;
}

// The process's mapped address space, from the kernel's own account.
qint64 addressSpace()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

void send(QLabel *label, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(label->mapTo(label->window(), at)),
                  QPointF(label->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
}

void clickAt(QLabel *label, QPoint at)
{
    send(label, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(label, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Each line a finding; the parent checks them, the child only reports.
void report(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child: a window with a 4000 x 5000 image, then an address-space limit
// of what it uses now and 120 MB more: less than Save needs for one
// full-size copy and its encoding, enough for the display copies.
int annotateUnderLimit()
{
    TestWorkDir dir;
    NoticeRecorder notices;
    MainWindowFixture fixture;
    fixture.setUpWindow();
    Reading &w = *fixture.w;
    if (addResult(*fixture.model, fixture.patient.recordId, levelImage(90, kLarge)).isEmpty())
        return 2;
    w.sWindowDivision_2();
    w.sWindowDivision_1();
    choose(w, fixture.patient);
    w.findChild<QPushButton *>("measure_distance")->click();
    QLabel *label = w.cellLabel(w.currentCell());
    notices.clear();

    const rlimit limit{rlim_t(addressSpace() + 120 * 1024 * 1024), RLIM_INFINITY};
    if (addressSpace() < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        return 3;

    for (int k = 0; k < kStrokes; ++k) {
        const int before = w.imageHistory().count();
        const int told = notices.texts().size();
        const QPoint a(20, 20 + 10 * k), b(200, 30 + 10 * k);
        clickAt(label, a);
        send(label, QEvent::MouseMove, b, Qt::NoButton, Qt::NoButton);
        clickAt(label, b);
        const bool kept = w.imageHistory().count() == before + 1;
        const bool toldNow = notices.texts().size() > told;
        report(QString("stroke %1 %2").arg(kept ? "kept" : "dropped").arg(toldNow ? "told" : "silent"));
    }
    const QImage onScreen = label->pixmap(Qt::ReturnByValue).toImage();
    const int steps = w.imageHistory().count();

    notices.clear();
    const int rows = resultRows();
    w.findChild<QPushButton *>("photo_save")->click();
    report(QString("save rows %1 notices %2").arg(resultRows() - rows).arg(notices.texts().join('|')));

    notices.clear();
    DialogSeam::setSaveFile(
        [](QWidget *, const QString &, const QString &, const QString &, QString *selected) {
            *selected = "BMP 图片 (*.bmp)";
            return QDir::current().absoluteFilePath("export.bmp");
        });
    w.findChild<QPushButton *>("output_photo")->click();
    DialogSeam::setSaveFile({});
    report(QString("export file %1 notices %2")
               .arg(QFile::exists("export.bmp") ? "written" : "absent")
               .arg(notices.texts().join('|').replace('\n', " / ")));

    // The annotations stay on screen and in the history.
    report(QString("after steps %1 screen %2")
               .arg(w.imageHistory().count() == steps ? "same" : "changed")
               .arg(label->pixmap(Qt::ReturnByValue).toImage() == onScreen ? "same" : "changed"));
    fixture.tearDownWindow();
    return 0;
}

// Every thread made from now on asks for a stack larger than the address
// space left to it, so none can be made; what is left serves the rest.
bool forbidNewThreads()
{
    constexpr size_t kStack = size_t(1) << 30;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0 || pthread_attr_setstacksize(&attr, kStack) != 0 ||
        pthread_setattr_default_np(&attr) != 0)
        return false;
    pthread_attr_destroy(&attr);
    const qint64 used = addressSpace();
    const rlimit limit{rlim_t(used + 300 * 1024 * 1024), RLIM_INFINITY};
    if (used < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    pthread_t probe;
    if (pthread_create(
            &probe, nullptr, [](void *) -> void * { return nullptr; }, nullptr) != 0)
        return true;
    pthread_join(probe, nullptr);
    return false;
}

// The child: a patient with two stored images, then no new thread; the
// action runs and reports what the user would see.
int workWithoutNewThreads(const QString &action)
{
    TestWorkDir dir;
    NoticeRecorder notices;
    MainWindowFixture fixture;
    fixture.setUpWindow();
    Reading &w = *fixture.w;
    for (int level : {60, 90})
        if (addResult(*fixture.model, fixture.patient.recordId, levelImage(level, QSize(1300, 1700)))
                .isEmpty())
            return 2;
    const int largest = readValue(fixture.model->getMaxResultId());
    if (!forbidNewThreads())
        return 3;
    report("limited");

    if (action == "number") {
        // As the device does: the number on a thread of its own, or here.
        std::future<DbRead<int>> ahead = fixture.model->allocateResultNumberAhead();
        const int n =
            ahead.valid() ? readValue(ahead.get()) : readValue(fixture.model->allocateResultNumber());
        report(QString("number %1").arg(n == largest + 1 ? "next" : QString::number(n)));
        return 0;
    }
    choose(w, fixture.patient);
    int thumbnails = 0;
    for (QLabel *label : w.thumbnailLabels())
        thumbnails += label && levelOf(label) >= 0 ? 1 : 0;
    report(
        QString("chosen thumbnails %1 level %2").arg(thumbnails).arg(levelOf(w.cellLabel(w.currentCell()))));
    if (action == "rotate") {
        const int before = w.imageHistory().count();
        w.findChild<QPushButton *>("rotate90")->click();
        report(QString("rotated steps %1").arg(w.imageHistory().count() - before));
    }
    report(QString("notices %1").arg(notices.texts().join('|')));
    return 0;
}

// One edit of the walk as the user asks for it.
void runEdit(Reading &w, const QString &edit)
{
    if (edit.startsWith("mode ")) {
        w.findChild<QComboBox *>("comboBox")->setCurrentIndex(edit.mid(5).toInt());
        return;
    }
    if (edit == "export") {
        DialogSeam::setSaveFile(
            [](QWidget *, const QString &, const QString &, const QString &, QString *selected) {
                *selected = "BMP 图片 (*.bmp)";
                return QDir::current().absoluteFilePath("export.bmp");
            });
        w.findChild<QPushButton *>("output_photo")->click();
        DialogSeam::setSaveFile({});
        return;
    }
    w.findChild<QPushButton *>(edit)->click();
}

// The child: a marked 2000 x 2500 image, then the edit under an address-space
// limit that starts at what the process holds and rises by 2 MB a try, so
// that each allocation of the edit is the one refused in turn, until the
// edit is done. A try is done with no notice, or refused with the notice
// and the picture, its marks and its steps as they were.
int editUnderRisingLimits(const QString &edit)
{
    TestWorkDir dir;
    NoticeRecorder notices;
    MainWindowFixture fixture;
    fixture.setUpWindow();
    Reading &w = *fixture.w;
    if (addResult(*fixture.model, fixture.patient.recordId, levelImage(90, QSize(2000, 2500))).isEmpty())
        return 2;
    w.sWindowDivision_2();
    w.sWindowDivision_1();
    choose(w, fixture.patient);
    w.findChild<QPushButton *>("measure_distance")->click();
    QLabel *label = w.cellLabel(w.currentCell());
    for (int k = 0; k < 5; ++k) {
        clickAt(label, QPoint(20, 20 + 20 * k));
        send(label, QEvent::MouseMove, QPoint(200, 30 + 20 * k), Qt::NoButton, Qt::NoButton);
        clickAt(label, QPoint(200, 30 + 20 * k));
    }
    // Once unlimited, so that the threads and caches the edit starts exist.
    const int drawn = w.imageHistory().index();
    runEdit(w, edit);
    if (w.imageHistory().index() == drawn + 1)
        w.findChild<QPushButton *>("back")->click();
    QFile::remove("export.bmp");
    const QImage before = w.imageHistory().current();
    if (w.imageHistory().index() != drawn || w.imageHistory().strokes().size() != 5 || before.isNull())
        return 4;

    const bool exporting = edit == "export";
    const QString refusal = exporting ? "图片导出失败！\n内存不足" : "内存不足，操作未完成";
    int refused = 0;
    for (qint64 extra = 0; extra <= 400 * 1024 * 1024; extra += 2 * 1024 * 1024) {
        notices.clear();
        const int step = w.imageHistory().index();
        const qint64 used = addressSpace();
        const rlimit limit{rlim_t(used + extra), RLIM_INFINITY};
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        if (used < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            return 3;
        runEdit(w, edit);
        setrlimit(RLIMIT_AS, &none);
        const QString told = notices.texts().join('|');
        const bool done = exporting ? QFile::exists("export.bmp") : w.imageHistory().index() == step + 1;
        const QString at = QString("at %1 MB: ").arg(extra >> 20);
        if (done) {
            if (!told.isEmpty() && told != "图片导出成功！") {
                report(at + "done, yet told " + told);
                return 0;
            }
            report(QString("refused %1 then done").arg(refused ? "some" : "none"));
            return 0;
        }
        ++refused;
        if (told != refusal) {
            report(at + "not done, told " + (told.isEmpty() ? QString("nothing") : told));
            return 0;
        }
        if (w.imageHistory().index() != step || w.imageHistory().current() != before ||
            w.imageHistory().strokes().size() != 5) {
            report(at + "refused, but the picture or its marks changed");
            return 0;
        }
    }
    report("never done");
    return 0;
}

struct ChildRun {
    QString error; // empty when the child ended by itself with code 0
    QStringList lines;
};

// Runs this program as a child in `mode`; a child that hangs is killed and
// said so, with how far it came.
ChildRun runChild(const QStringList &arguments, int waitMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Each thread's own malloc arena would reserve 64 MB of the limit.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MALLOC_ARENA_MAX", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildRun run;
    if (!child.waitForStarted()) {
        run.error = "child did not start";
        return run;
    }
    const bool ended = child.waitForFinished(waitMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    run.lines = out.split('\n', Qt::SkipEmptyParts);
    if (!ended)
        run.error = "child hung after: " + out;
    else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        run.error = QString("child ended with %1 after: %2\n%3")
                        .arg(child.exitStatus() == QProcess::NormalExit ? QString::number(child.exitCode())
                                                                        : QString("a crash"))
                        .arg(out)
                        .arg(QString::fromUtf8(child.readAllStandardError()).right(2000));
    return run;
}

} // namespace

class tst_WorkbenchMemory : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // The steps of an image are let go as soon as another patient or an
    // empty cell is shown, not kept until the next image is.
    void historyReleasedWhenAnotherPatientOrCellIsShown_data()
    {
        QTest::addColumn<bool>("emptyCell");
        QTest::newRow("patient without images") << false;
        QTest::newRow("empty cell") << true;
    }
    void historyReleasedWhenAnotherPatientOrCellIsShown()
    {
        QFETCH(bool, emptyCell);
        QVERIFY(!addResult(*model, patient.recordId, levelImage(90, QSize(1300, 1700))).isEmpty());
        w->sWindowDivision_2();
        w->sWindowDivision_1();
        choose(*w, patient);
        if (emptyCell)
            w->sWindowDivision_2();
        w->findChild<QPushButton *>("rotate90")->click();
        w->findChild<QPushButton *>("opposition")->click();
        QLabel *label = w->cellLabel(w->currentCell());
        w->findChild<QPushButton *>("measure_distance")->click();
        clickAt(label, QPoint(20, 20));
        send(label, QEvent::MouseMove, QPoint(200, 30), Qt::NoButton, Qt::NoButton);
        clickAt(label, QPoint(200, 30));
        QCOMPARE(w->imageHistory().count(), 4);
        // Two full-size steps at least, beside the loaded image.
        QVERIFY(w->imageHistory().bytes() >= 3 * 1300 * 1700 * 4);

        if (emptyCell) {
            QTest::mouseDClick(w->cellWidget(1), Qt::LeftButton);
            QCOMPARE(w->currentCell(), 1);
        } else {
            const TestPatient other = addPatient(*model, "Han Meimei");
            w->sPatientInfo(other.idText(), "Han Meimei", "13900000000", "2024-05-02", "1991-01-01");
        }
        QCOMPARE(w->imageHistory().count(), 0);
        QCOMPARE(w->imageHistory().bytes(), qint64(0));
    }

    void largeImageUnderMemoryLimitNeverEndsTheProgram()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A sanitizer's allocator ends the process on a refused allocation
        // instead of throwing, by design: the check needs the real allocator.
        QSKIP_NOT_HERE("a sanitizer's allocator does not report a refused allocation to the program");
#endif
        // Within the test function's own time limit, so that a hang shows
        // how far the child came.
        const ChildRun run = runChild({kChildArgument}, 240000);
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        const QStringList &lines = run.lines;

        // Every stroke is kept, or dropped and told; none is dropped silently
        // or told of while kept.
        int strokes = 0;
        for (const QString &line : lines) {
            if (!line.startsWith("stroke "))
                continue;
            ++strokes;
            QVERIFY2(line == "stroke kept silent" || line == "stroke dropped told", qPrintable(line));
        }
        QCOMPARE(strokes, kStrokes);
        // 120 MB leave no room for a full-size copy (80 MB) and its encoding.
        const QString save = lines.filter("save ").value(0);
        QCOMPARE(save, QString("save rows 0 notices 图像未能保存：内存不足"));
        const QString exported = lines.filter("export ").value(0);
        QVERIFY2(exported == "export file absent notices 图片导出失败！ / 内存不足", qPrintable(exported));
        QCOMPARE(lines.filter("after ").value(0), QString("after steps same screen same"));
    }

    // Every edit, under an address-space limit that refuses each of its
    // allocations in turn, is done or refused with a notice, the marks kept.
    void everyEditUnderRisingMemoryLimits_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *edit : {"rotate90", "rotate_up", "ratote_left", "opposition", "denoise", "sharpen",
                                 "mode 1", "mode 2", "export"})
            QTest::newRow(edit) << edit;
    }
    void everyEditUnderRisingMemoryLimits()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP_NOT_HERE("a sanitizer's allocator does not report a refused allocation to the program");
#endif
        QFETCH(QString, edit);
        const ChildRun run = runChild({kWalkArgument, edit}, 240000);
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.lines, QStringList{"refused some then done"});
    }

    // With no new thread to be had, work that would run on one runs on the
    // threads the program keeps, or on its own: nothing waits for ever,
    // nothing ends the program.
    void workWithoutNewThreadsNeitherFreezesNorEnds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        const QString chosen = "chosen thumbnails 2 level 90";
        QTest::newRow("patient choice") << "choose" << QStringList{"limited", chosen, "notices "};
        QTest::newRow("rotate") << "rotate" << QStringList{"limited", chosen, "rotated steps 1", "notices "};
        QTest::newRow("image number") << "number" << QStringList{"limited", "number next"};
    }
    void workWithoutNewThreadsNeitherFreezesNorEnds()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP_NOT_HERE("a sanitizer's allocator does not report a refused allocation to the program");
#endif
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        const ChildRun run = runChild({kNoThreadsArgument, action}, 120000);
        QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        QCOMPARE(run.lines, expected);
    }
};

int main(int argc, char **argv)
{
    // The children start as the program does up to its main window, and
    // nothing more.
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0) {
        Startup::prepareFramework();
        QApplication app(argc, argv);
        Startup::keepPoolThreads();
        return annotateUnderLimit();
    }
    if (argc > 2 && qstrcmp(argv[1], kNoThreadsArgument) == 0) {
        Startup::prepareFramework();
        QApplication app(argc, argv);
        Startup::keepPoolThreads();
        return workWithoutNewThreads(QString::fromLatin1(argv[2]));
    }
    if (argc > 2 && qstrcmp(argv[1], kWalkArgument) == 0) {
        Startup::prepareFramework();
        QApplication app(argc, argv);
        Startup::keepPoolThreads();
        return editUnderRisingLimits(QString::fromUtf8(argv[2]));
    }
    QApplication app(argc, argv);
    tst_WorkbenchMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workbench_memory.moc"
