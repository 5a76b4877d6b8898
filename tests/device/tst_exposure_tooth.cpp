// The tooth a flat-panel image is filed and stamped under: the one chosen on
// the chart when the exposure comes, and none (0) once the choice was
// cleared, however it was cleared. The flat panel fires on any exposure, so
// a tooth the coordinator kept from an earlier choice would be burnt into an
// image the doctor chose no tooth for.

#include "MainWindowFixture.h"

#include "SensorTestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace workbench_test;
using sensor_test::resultRows;

namespace
{

QLabel *toothLabel(Reading &w, int tooth)
{
    return w.findChild<QLabel *>(ToothChoice::labels()[ToothChoice::toggleOfTooth(tooth)].label);
}

// "record tooth" per results row, by id.
QStringList filedUnder()
{
    QStringList rows;
    QSqlQuery q(QSqlDatabase::database("qt_sql_vintrasol"));
    q.exec("SELECT record_id, tooth FROM results ORDER BY id");
    while (q.next())
        rows << q.value(0).toString() + " " + q.value(1).toString();
    return rows;
}

} // namespace

class tst_ExposureTooth : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    TestPatient m_other;

    void fire()
    {
        const int before = resultRows().size();
        sensor_test::fpdSim().fire(0);
        QTRY_COMPARE_WITH_TIMEOUT(resultRows().size(), before + 1, 60000);
        // The chart takes presses again once the upload is over.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isUploading(), 60000);
    }

private slots:
    void initTestCase()
    {
        sensor_test::installSimulatedSensors();
        sensor_test::useQuickFlatPanelTiming();
    }

    void init()
    {
        AppShutdown::resetForTests();
        sensor_test::freshRun("K1");
        model = new Model;
        patient = addPatient(*model);
        m_other = addPatient(*model, "Han Meimei", "1985-02-03", "2");
        w = openWindow();
        choose(*w, patient);
        QTRY_COMPARE_WITH_TIMEOUT(w->sensorConnected(), 1, 60000);
        m_notices.clear();
    }

    void cleanup()
    {
        if (w)
            w->close(); // the program's shutdown: hint task, monitors, device
        tearDownWindow();
    }

    // Steps: a tooth number presses that tooth, "child"/"adult" a chart
    // button, "other" chooses the second patient, "fire" an exposure.
    // Expected: "<patient> <tooth>" per stored image, patient 1 or 2.
    void filedTooth_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("filed");
        QTest::newRow("chosen") << QStringList{"37", "fire"} << QStringList{"1 37"};
        QTest::newRow("stays chosen for the next exposure")
            << QStringList{"37", "fire", "fire"} << QStringList{"1 37", "1 37"};
        QTest::newRow("deselected") << QStringList{"37", "fire", "37", "fire"} << QStringList{"1 37", "1 0"};
        QTest::newRow("deselected before any exposure")
            << QStringList{"37", "37", "fire"} << QStringList{"1 0"};
        QTest::newRow("chart switched") << QStringList{"27", "child", "fire"} << QStringList{"1 0"};
        QTest::newRow("chart switched back")
            << QStringList{"27", "child", "adult", "fire"} << QStringList{"1 0"};
        QTest::newRow("same chart keeps it") << QStringList{"27", "adult", "fire"} << QStringList{"1 27"};
        QTest::newRow("another patient") << QStringList{"37", "other", "fire"} << QStringList{"2 0"};
        QTest::newRow("the same patient again") << QStringList{"37", "same", "fire"} << QStringList{"1 37"};
        QTest::newRow("chosen again after a deselect")
            << QStringList{"37", "37", "11", "fire"} << QStringList{"1 11"};
    }
    void filedTooth()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, filed);
        for (const QString &step : steps) {
            if (step == "fire")
                fire();
            else if (step == "child" || step == "adult")
                w->findChild<QPushButton *>(step == "child" ? "children_tooth" : "adult_tooth")->click();
            else if (step == "other")
                choose(*w, m_other);
            else if (step == "same")
                choose(*w, patient);
            else
                QTest::mouseClick(toothLabel(*w, step.toInt()), Qt::LeftButton);
        }
        QStringList expected;
        for (const QString &f : filed)
            expected << (f.startsWith('1') ? patient.recordId : m_other.recordId) + f.mid(1);
        QCOMPARE(filedUnder(), expected);
    }
};

QTEST_MAIN(tst_ExposureTooth)
#include "tst_exposure_tooth.moc"
