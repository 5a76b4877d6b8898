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
        if (w.chose_tooth[i])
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
    void init() { setUpWindow(WindowOnly); }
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
        QTest::newRow("36 twice releases")
            << QStringList{"36", "36"} << QVector<int>{} << QVector<int>{36} << false;
        QTest::newRow("36 then 11") << QStringList{"36", "11"} << QVector<int>{11} << QVector<int>{36, 11}
                                    << true;
        QTest::newRow("right button") << QStringList{"48r"} << QVector<int>{48} << QVector<int>{48} << true;
        QTest::newRow("double click toggles once")
            << QStringList{"21d"} << QVector<int>{21} << QVector<int>{21} << true;
        QTest::newRow("upload blocks presses")
            << QStringList{"36", "up", "36", "11", "down"} << QVector<int>{36} << QVector<int>{36} << true;
        QTest::newRow("upload blocks chart switch")
            << QStringList{"36", "up", "child", "down"} << QVector<int>{36} << QVector<int>{36} << true;
        QTest::newRow("other chart clears")
            << QStringList{"36", "child"} << QVector<int>{} << QVector<int>{36} << false;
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
            if (step == "up" || step == "down") {
                w->uploading = step == "up";
            } else if (step == "child" || step == "adult") {
                click(step == "child" ? "children_tooth" : "adult_tooth");
            } else {
                const int tooth = step.left(2).toInt();
                if (step.endsWith('d')) {
                    // What the window system delivers: press, release, double click.
                    QTest::mouseClick(label(tooth), Qt::LeftButton);
                    QTest::mouseDClick(label(tooth), Qt::LeftButton);
                } else
                    QTest::mouseClick(label(tooth), step.endsWith('r') ? Qt::RightButton : Qt::LeftButton);
            }
        }
        QCOMPARE(chosenTeeth(*w), chosen);
        QVector<int> emitted;
        for (const QList<QVariant> &args : spy)
            emitted << args.at(0).toInt();
        QCOMPARE(emitted, sent);
        QCOMPARE(w->tooth_chosen.load(), toothChosen);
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
        QVERIFY(w->tooth_chosen.load());
    }
};

QTEST_MAIN(tst_WorkbenchTooth)
#include "tst_workbench_tooth.moc"
