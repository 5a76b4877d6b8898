// The doctor's marks through every change of view and every display mode:
// counted in the picture, after Undo and Redo, and in the file Save stores.
#include "ImageOps.h"
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSlider>

using namespace workbench_test;

namespace
{

constexpr int kGrey = 90;

bool isMark(QRgb p)
{
    return qRed(p) - qGreen(p) > 100 && qRed(p) - qBlue(p) > 100;
}

// Separate marks: 8-connected regions of the marks' red.
int countMarks(const QImage &image)
{
    if (image.isNull())
        return -1;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QVector<bool> seen(img.width() * img.height());
    int regions = 0;
    QVector<QPoint> todo;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (seen[y * img.width() + x] || !isMark(img.pixel(x, y)))
                continue;
            ++regions;
            todo = {QPoint(x, y)};
            seen[y * img.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!img.rect().contains(q) || seen[q.y() * img.width() + q.x()] ||
                            !isMark(img.pixel(q)))
                            continue;
                        seen[q.y() * img.width() + q.x()] = true;
                        todo.append(q);
                    }
            }
        }
    return regions;
}

} // namespace

class tst_WorkbenchMarks : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    NoticeRecorder m_notices;

    QLabel *label() { return w->cellLabel(w->currentCell()); }
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }
    QComboBox *modes() { return w->findChild<QComboBox *>("comboBox"); }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QLabel *l = label();
        QMouseEvent e(type, QPointF(at), QPointF(l->mapTo(l->window(), at)), QPointF(l->mapToGlobal(at)),
                      button, buttons, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    void drag(const char *tool, QPoint a, QPoint b)
    {
        click(tool);
        send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, a + (b - a) * k / 4, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    }

    // Four marks apart from each other on a grey image: two rectangles, an
    // ellipse and a freehand line, in the tools' default red.
    void drawFourMarks()
    {
        QVERIFY(!addResult(*model, patient.recordId, levelImage(kGrey, QSize(600, 400))).isEmpty());
        // Cells built before the first layout are rebuilt at the viewer's size.
        w->sWindowDivision_2();
        w->sWindowDivision_1();
        choose(*w, patient);
        QVERIFY(label()->width() > 300 && label()->height() > 200);
        drag("hint_rectangle", QPoint(20, 20), QPoint(100, 70));
        drag("hint_rectangle", QPoint(150, 20), QPoint(230, 70));
        drag("hint_circle", QPoint(20, 120), QPoint(100, 190));
        drag("hint_line", QPoint(150, 130), QPoint(300, 190));
        QCOMPARE(w->imageHistory().count(), 5);
        QCOMPARE(countMarks(w->imageHistory().current()), 4);
        m_notices.clear();
    }

    // Resizes the window and waits until the viewer's cells follow.
    void resizeTo(QSize size, int columns)
    {
        QWidget *viewer = w->findChild<QWidget *>("widget_show");
        const QSize before = viewer->size();
        w->resize(size);
        QTRY_VERIFY(viewer->size() != before);
        QTRY_VERIFY(w->cellWidget(0) && w->cellWidget(0)->width() == viewer->width() / columns);
    }

private slots:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    // A display mode changes the picture under the marks as one step; Undo
    // brings back the picture before it, marks included; Save stores them.
    void displayModeKeepsTheMarks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("gamma");
        QTest::newRow("牙周") << 1 << 0.9f;
        QTest::newRow("牙冠") << 2 << 0.75f;
    }
    void displayModeKeepsTheMarks()
    {
        QFETCH(int, mode);
        QFETCH(float, gamma);
        drawFourMarks();
        const QImage before = w->imageHistory().current();
        const int level = qBlue(ImageOps::adjustGamma(levelImage(kGrey), gamma).pixel(0, 0));
        QVERIFY(level != kGrey);

        modes()->setCurrentIndex(mode);
        QCOMPARE(w->imageHistory().count(), 6);
        QCOMPARE(countMarks(w->imageHistory().current()), 4);
        QCOMPARE(qBlue(w->imageHistory().current().pixel(590, 390)), level);
        QCOMPARE(levelOf(label()), level);

        click("back");
        QCOMPARE(w->imageHistory().current(), before);
        QCOMPARE(modes()->currentIndex(), 0);
        click("next");
        QCOMPARE(modes()->currentIndex(), mode);
        QCOMPARE(countMarks(w->imageHistory().current()), 4);

        click("photo_save");
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(m_notices.texts(), QStringList{});
        const QString saved = w->imageList().last().toObject().value("img_url").toString();
        const QImage file(saved);
        QCOMPARE(countMarks(file), 4);
        QCOMPARE(qBlue(file.pixel(590, 390)), level);
    }

    // Modes replace each other instead of stacking; "根管" brings back the
    // picture before any mode, the marks on it.
    void displayModesReplaceEachOther()
    {
        drawFourMarks();
        const QImage before = w->imageHistory().current();
        modes()->setCurrentIndex(1);
        modes()->setCurrentIndex(2);
        QCOMPARE(qBlue(w->imageHistory().base().pixel(0, 0)),
                 qBlue(ImageOps::adjustGamma(levelImage(kGrey), 0.75f).pixel(0, 0)));
        modes()->setCurrentIndex(0);
        QCOMPARE(w->imageHistory().count(), 8);
        QCOMPARE(w->imageHistory().current(), before);
        // A filter after a mode takes it into its picture: the next mode
        // applies over that.
        click("opposition");
        modes()->setCurrentIndex(1);
        QCOMPARE(qBlue(w->imageHistory().base().pixel(0, 0)),
                 qBlue(ImageOps::adjustGamma(levelImage(255 - kGrey), 0.9f).pixel(0, 0)));
    }

    // A change of division and a resize of the window change neither the
    // picture nor its history: the marks stay, and Undo takes back the last.
    void viewChangesKeepThePictureAndItsHistory_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("1 to 2 to 1 cells") << "1-2-1";
        QTest::newRow("1 to 4 to 1 cells") << "1-4-1";
        QTest::newRow("1 to 2 cells") << "1-2";
        QTest::newRow("resize") << "resize";
        QTest::newRow("resize in 4 cells") << "4-resize";
    }
    void viewChangesKeepThePictureAndItsHistory()
    {
        QFETCH(QString, change);
        drawFourMarks();
        modes()->setCurrentIndex(2);
        const QImage before = w->imageHistory().current();
        const int steps = w->imageHistory().count();
        const int shownLevel = levelOf(label());

        if (change.startsWith("1-")) {
            for (const QString &cells : change.split('-').mid(1)) {
                if (cells == "2")
                    w->findChild<QPushButton *>("division_2")->click();
                else if (cells == "4")
                    w->findChild<QPushButton *>("division_4")->click();
                else
                    w->findChild<QPushButton *>("division_1")->click();
            }
        } else {
            const bool four = change.startsWith("4");
            if (four)
                w->findChild<QPushButton *>("division_4")->click();
            resizeTo(QSize(1300, 820), four ? 2 : 1);
            resizeTo(QSize(1520, 900), four ? 2 : 1);
        }
        QCOMPARE(w->imageHistory().count(), steps);
        QCOMPARE(w->imageHistory().current(), before);
        QCOMPARE(countMarks(w->imageHistory().current()), 4);
        QCOMPARE(modes()->currentIndex(), 2);
        // On screen too: the current cell shows the step, not the file.
        QCOMPARE(levelOf(label()), shownLevel);
        QVERIFY(countMarks(label()->pixmap(Qt::ReturnByValue).toImage()) == 4);

        click("back");
        click("back");
        QCOMPARE(countMarks(w->imageHistory().current()), 3);
        click("next");
        click("next");
        click("photo_save");
        QCOMPARE(w->imageList().size(), 2);
        const QString saved = w->imageList().last().toObject().value("img_url").toString();
        QCOMPARE(countMarks(QImage(saved)), 4);
    }

    // The restore button keeps its purpose: the file's picture, no marks.
    void restoreButtonStartsFromTheFile()
    {
        drawFourMarks();
        click("original");
        QCOMPARE(countMarks(w->imageHistory().current()), 0);
        QCOMPARE(w->imageHistory().current(), levelImage(kGrey, QSize(600, 400)));
    }
};

QTEST_MAIN(tst_WorkbenchMarks)
#include "tst_workbench_marks.moc"
