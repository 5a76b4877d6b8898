// Tooth charts: the single chosen tooth, what it tells the coordinator, and
// what an upload blocks.
#include "MainWindowFixture.h"

#include <QSignalSpy>
#include <QStackedWidget>

using namespace workbench_test;

namespace
{

const char *labelOf(int tooth)
{
    return ToothChoice::labels()[ToothChoice::toggleOfTooth(tooth)].label;
}

QVector<int> chosenTeeth(const Reading &w)
{
    QVector<int> out;
    for (int i = 0; i < 85; ++i)
        if (w.toothChoice().isChosen(i + 1))
            out << i + 1;
    return out;
}

} // namespace

class tst_WorkbenchTooth : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;

    QLabel *label(int tooth) { return w->findChild<QLabel *>(labelOf(tooth)); }
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }

private slots:
    // Teeth answer only with a patient chosen.
    void init()
    {
        setUpWindow();
        choose(*w, patient);
        m_notices.clear();
    }
    void cleanup() { tearDownWindow(); }

    // Each step: "<tooth>" a left press, "<tooth>r" a right press, "<tooth>d" a
    // double click, "child"/"adult" a chart button, "up"/"down" the upload flag.
    void presses_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVector<int>>("chosen");
        QTest::addColumn<QVector<int>>("sent");
        QTest::addColumn<bool>("toothChosen");
        QTest::newRow("choose 36") << QStringList{"36"} << QVector<int>{36} << QVector<int>{36} << true;
        // A choice taken back is taken back from the coordinator too (0: none).
        QTest::newRow("36 twice releases")
            << QStringList{"36", "36"} << QVector<int>{} << QVector<int>{36, 0} << false;
        QTest::newRow("36 then 11") << QStringList{"36", "11"} << QVector<int>{11} << QVector<int>{36, 11}
                                    << true;
        QTest::newRow("right button") << QStringList{"48r"} << QVector<int>{48} << QVector<int>{48} << true;
        QTest::newRow("double click toggles once")
            << QStringList{"21d"} << QVector<int>{21} << QVector<int>{21} << true;
        // The frame in flight keeps its own tooth; the choice is the next exposure's.
        QTest::newRow("presses during an upload choose the next tooth")
            << QStringList{"36", "up", "36", "11", "down"} << QVector<int>{11} << QVector<int>{36, 0, 11}
            << true;
        QTest::newRow("upload blocks chart switch")
            << QStringList{"36", "up", "child", "down"} << QVector<int>{36} << QVector<int>{36} << true;
        QTest::newRow("other chart clears")
            << QStringList{"36", "child"} << QVector<int>{} << QVector<int>{36, 0} << false;
        QTest::newRow("other chart with nothing chosen")
            << QStringList{"child", "adult"} << QVector<int>{} << QVector<int>{} << false;
        QTest::newRow("released, then the other chart")
            << QStringList{"36", "36", "child"} << QVector<int>{} << QVector<int>{36, 0} << false;
        QTest::newRow("same chart keeps")
            << QStringList{"36", "adult"} << QVector<int>{36} << QVector<int>{36} << true;
        QTest::newRow("child tooth") << QStringList{"child", "75"} << QVector<int>{75} << QVector<int>{75}
                                     << true;
    }
    void presses()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVector<int>, chosen);
        QFETCH(QVector<int>, sent);
        QFETCH(bool, toothChosen);
        QSignalSpy spy(w.get(), &Reading::update_now_tooth_signal);
        for (const QString &step : steps) {
            if (step == "up") {
                w->device_state_changed(2); // an image is being read out
            } else if (step == "down") {
                w->device_expose_failed(0); // ... and ends without one
            } else if (step == "child" || step == "adult") {
                click(step == "child" ? "children_tooth" : "adult_tooth");
            } else {
                const int tooth = step.left(2).toInt();
                if (step.endsWith('d')) {
                    // Through the window system's queue, which turns the
                    // second press into a double click by its time and place.
                    QLabel *l = label(tooth);
                    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                                       l->mapTo(w.get(), l->rect().center()));
                } else
                    QTest::mouseClick(label(tooth), step.endsWith('r') ? Qt::RightButton : Qt::LeftButton);
            }
        }
        QCOMPARE(chosenTeeth(*w), chosen);
        QVector<int> emitted;
        for (const QList<QVariant> &args : spy)
            emitted << args.at(0).toInt();
        QCOMPARE(emitted, sent);
        QCOMPARE(w->isToothChosen(), toothChosen);
        // Pictures follow the flags: chosen look for the chosen tooth only.
        for (const ToothLabel &l : ToothChoice::labels()) {
            const QString style = w->findChild<QLabel *>(l.label)->styleSheet();
            if (chosen.contains(l.tooth))
                QCOMPARE(style, ToothChoice::chosenStyle(l.tooth));
            else
                QVERIFY2(!style.contains("-2.png"), l.label);
        }
    }

    void releasedToothGetsItsNormalPicture()
    {
        QTest::mouseClick(label(36), Qt::LeftButton);
        QCOMPARE(label(36)->styleSheet(), QString("QLabel{image:url(./images/tooth/36-2.png);}"));
        QTest::mouseClick(label(11), Qt::LeftButton);
        QCOMPARE(label(36)->styleSheet(), ToothChoice::normalStyle(36));
        QTest::mouseClick(label(11), Qt::LeftButton);
        QCOMPARE(label(11)->styleSheet(), ToothChoice::normalStyle(11));
    }

    void endReadKeepsTheFlag()
    {
        QTest::mouseClick(label(36), Qt::LeftButton);
        w->sEndRead();
        QVERIFY(chosenTeeth(*w).isEmpty());
        QCOMPARE(label(36)->styleSheet(), ToothChoice::normalStyle(36));
        QVERIFY(w->isToothChosen());
    }

    // Arming the sensor with nobody to file the image under would expose a
    // patient for nothing: the click is refused, the sensor stays unarmed.
    void toothWithoutPatientIsRefused()
    {
        w->sPatientInfo("-1", "", "", "", "");
        QSignalSpy sent(w.get(), &Reading::update_now_tooth_signal);
        QTest::mouseClick(label(36), Qt::LeftButton);
        QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
        QVERIFY(chosenTeeth(*w).isEmpty());
        QVERIFY(!w->isToothChosen());
        QCOMPARE(sent.count(), 0);
    }

    // A tooth is chosen for the patient shown: a patient taken away (deleted
    // in the manager) or another patient withdraws it, also from the
    // coordinator; the same patient chosen again keeps it.
    void patientChangeWithdrawsTheTooth_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("kept");
        QTest::newRow("patient taken away") << "gone" << false;
        QTest::newRow("another patient") << "other" << false;
        QTest::newRow("the same patient") << "same" << true;
    }
    void patientChangeWithdrawsTheTooth()
    {
        QFETCH(QString, next);
        QFETCH(bool, kept);
        const TestPatient other = addPatient(*model, "Han Meimei");
        QTest::mouseClick(label(36), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
        QSignalSpy sent(w.get(), &Reading::update_now_tooth_signal);
        if (next == "gone")
            w->sPatientInfo("-1", "", "", "", "");
        else
            choose(*w, next == "other" ? other : patient);
        QCOMPARE(chosenTeeth(*w), kept ? QVector<int>{36} : QVector<int>{});
        QCOMPARE(w->isToothChosen(), kept);
        QCOMPARE(sent.count(), kept ? 0 : 1);
        if (!kept)
            QCOMPARE(sent.first().at(0).toInt(), 0);
    }

    // The device going away or refusing to arm ends the choice too.
    void deviceEndWithdrawsTheTooth_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("sensor disconnected") << "disconnected";
        QTest::newRow("sensor refused to arm") << "error";
    }
    void deviceEndWithdrawsTheTooth()
    {
        QFETCH(QString, event);
        w->device_state_changed(1);
        QTest::mouseClick(label(36), Qt::LeftButton);
        QVERIFY(w->isToothChosen());
        QSignalSpy sent(w.get(), &Reading::update_now_tooth_signal);
        if (event == "disconnected")
            w->device_state_changed(0);
        else
            w->device_error_slot();
        QVERIFY(chosenTeeth(*w).isEmpty());
        QVERIFY(!w->isToothChosen());
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().at(0).toInt(), 0);
    }

    // Without a window manager (or in a kiosk session) the main window is
    // shown once and never resized again: the chart pages, the tooth labels
    // and the first cell must get their sizes from that first layout. The
    // reference is a window resized a second time.
    void firstLayoutSizesChartsAndCells()
    {
        tearDownWindow();
        struct Sizes {
            QSize page, stack, cell, viewer;
            QVector<QSize> teeth;
        };
        const auto measure = [](Reading &r) {
            Sizes s;
            s.page = r.findChild<QWidget *>("widget_6")->size();
            s.stack = r.findChild<QStackedWidget *>("stackedWidget")->size();
            s.cell = r.cellWidget(0)->size();
            s.viewer = r.findChild<QWidget *>("widget_show")->size();
            for (int i = 0; i < ToothChoice::kLabelCount; ++i)
                if (ToothChoice::labels()[i].tooth < 50)
                    s.teeth << r.findChild<QLabel *>(ToothChoice::labels()[i].label)->size();
            return s;
        };
        const auto open = [] {
            auto r = std::make_unique<Reading>();
            r->resize(1520, 768);
            r->show();
            if (!QTest::qWaitForWindowExposed(r.get()))
                qWarning("main window not exposed");
            return r;
        };

        Sizes reference;
        {
            auto r = open();
            r->resize(1520, 700);
            r->resize(1520, 768);
            QTRY_COMPARE(r->cellWidget(0)->size(), r->findChild<QWidget *>("widget_show")->size());
            reference = measure(*r);
        }
        QCOMPARE(reference.page, reference.stack);
        for (const QSize &tooth : qAsConst(reference.teeth))
            QVERIFY2(tooth.width() >= 20 && tooth.height() >= 20, "reference chart too small to tell");

        resetDatabases();
        w = open();
        QTRY_COMPARE(measure(*w).page, measure(*w).stack);
        const Sizes first = measure(*w);
        QCOMPARE(first.stack, reference.stack);
        QCOMPARE(first.page, reference.page);
        QCOMPARE(first.teeth, reference.teeth);
        QCOMPARE(first.viewer, reference.viewer);
        QCOMPARE(first.cell, first.viewer);
    }
};

QTEST_MAIN(tst_WorkbenchTooth)
#include "tst_workbench_tooth.moc"
