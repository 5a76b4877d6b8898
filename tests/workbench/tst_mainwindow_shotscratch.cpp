/*
 * Builds one Reading window at 1600 x 900 with pictures in the work directory, waits 1.5 s, and
 * saves its grab to the path in SHOT_OUT.
 */
#include "Reading.h"
#include "TestSupport.h"
#include <QTest>
#include <QThreadPool>
class tst_Shot : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};
private slots:
    void shot()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(100);
        Reading w;
        w.resize(1600, 900);
        w.show();
        QTest::qWait(1500);
        QVERIFY(w.grab().save(qgetenv("SHOT_OUT")));
        w.close();
    }
};
QTEST_MAIN(tst_Shot)
#include "tst_mainwindow_shotscratch.moc"
