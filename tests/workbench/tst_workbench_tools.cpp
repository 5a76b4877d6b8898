// Drawing and measuring tools of the main window, driven by mouse events on
// the shown image; tool colours, preset texts and the length calibration.
#include "Color_choosedialog.h"
#include "ReadValue.h"
#include "DialogSeam.h"
#include "Distancesetting.h"
#include "Hint_Setting.h"
#include "ImageOps.h"
#include "Localconfig.h"
#include "MainWindowFixture.h"
#include "MeasurementTable.h"
#include "TextDialog.h"

#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>

#include <cmath>

using namespace workbench_test;

namespace
{

const QColor kGreen(0, 255, 0);
constexpr int kGrey = 90;

// Pixels of roughly this colour inside the rectangle (antialiased edges
// blend into the grey background).
int countNear(const QImage &img, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

class tst_WorkbenchTools : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    NoticeRecorder m_notices;

    QLabel *label() { return w->cellLabel(w->currentCell()); }
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QLabel *l = label();
        QMouseEvent e(type, QPointF(at), QPointF(l->mapTo(l->window(), at)), QPointF(l->mapToGlobal(at)),
                      button, buttons, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, at, b, b); }
    void release(QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void clickAt(QPoint at)
    {
        press(at);
        release(at);
    }
    // Sent to the window itself: a synthetic wheel event is not passed on to parents.
    void wheel(QPoint at, int delta)
    {
        QLabel *l = label();
        QWheelEvent e(QPointF(l->mapTo(w.get(), at)), QPointF(l->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.get(), &e);
    }

    // A flat grey image as the only result; every tool draws in green.
    void loadImage(QSize size = QSize(600, 400), int results = 1)
    {
        for (int k = 0; k < results; ++k)
            QVERIFY(!addResult(*model, patient.recordId, levelImage(kGrey + k, size)).isEmpty());
        // Cells built before the first layout are rebuilt at the viewer's size.
        w->sWindowDivision_2();
        w->sWindowDivision_1();
        QCOMPARE(w->cellWidget(0)->size(), w->findChild<QWidget *>("widget_show")->size());
        choose(*w, patient);
        QVERIFY(label()->width() > 320 && label()->height() > 150);
        // Every tool draws in green, chosen as a user does.
        DialogSeam::setPickColor([](const QColor &, QWidget *, const QString &) { return kGreen; });
        for (int i = 0; i < 7; ++i)
            w->setChoose(i);
        DialogSeam::setPickColor({});
        QCOMPARE(w->toolColors().size(), 7);
        QCOMPARE(w->imageHistory().count(), 1);
        m_notices.clear();
    }

    // Runs the text tool's menu, choosing the entry `entry` (0 = custom). The
    // open menu takes the button's release, so none reaches the window.
    void pressTextChoosing(QPoint at, int entry)
    {
        QTimer::singleShot(0, this, [this, entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu == w->hintMenu());
            QAction *action = entry == 0 ? w->customHintAction() : w->hintAction(entry - 1);
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        press(at);
    }

    // A finished distance from a to b: two clicks with a move between.
    void measure(QPoint a, QPoint b)
    {
        clickAt(a);
        move(b);
        clickAt(b);
    }

    // The real mouse road: QTest events on the current cell, at positions
    // on its image, reach the window as a user's do.
    QWidget *cell() { return w->cellWidget(w->currentCell()); }
    QPoint inCell(QPoint onImage) { return label()->mapTo(cell(), onImage); }
    void clickByMouse(QPoint at) { QTest::mouseClick(cell(), Qt::LeftButton, {}, inCell(at)); }
    void measureByMouse(QPoint a, QPoint b)
    {
        clickByMouse(a);
        QTest::mouseMove(cell(), inCell((a + b) / 2));
        QTest::mouseMove(cell(), inCell(b));
        clickByMouse(b);
    }
    // What the cell shows.
    QImage shown() { return label()->pixmap(Qt::ReturnByValue).toImage(); }

    // Green pixels by their distance from the line through a and b: on the
    // stroke (up to 2.5 px), just beside it (2.5 to 6 px, where a text set
    // on the line would be) and clear of it.
    struct Beside {
        int onLine = 0, touching = 0, clear = 0;
    };
    static Beside greenBeside(const QImage &img, QPointF a, QPointF b)
    {
        Beside out;
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.green() < 215 || c.red() > 40 || c.blue() > 40)
                    continue;
                const double dist = std::abs(d.x() * (y - a.y()) - d.y() * (x - a.x())) / length;
                (dist <= 2.5 ? out.onLine : dist < 6 ? out.touching : out.clear) += 1;
            }
        return out;
    }

    QLineEdit *calibrationEdit() { return w->distanceWindow()->findChild<QLineEdit *>("distance"); }
    // What the calibration window offers when it opens; it is closed again.
    QString calibrationShows()
    {
        w->findChild<QAction *>("distance_setting")->trigger();
        const QString text = calibrationEdit()->text();
        w->distanceWindow()->findChild<QPushButton *>("cancel")->click();
        return text;
    }

private slots:
    void init()
    {
        setUpWindow();
        m_notices.clear();
    }

    void cleanup()
    {
        DialogSeam::setPickColor({});
        tearDownWindow();
    }

    void buttonsRefuseWithoutImages_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"hint_line", "hint_text", "hint_rectangle", "hint_circle", "measure_distance",
                              "measure_angle", "insert_implant", "loupe"})
            QTest::newRow(b) << b;
    }
    void buttonsRefuseWithoutImages()
    {
        QFETCH(QString, button);
        click(qPrintable(button));
        QCOMPARE(m_notices.texts(), QStringList{"无影像!"});
        QCOMPARE(m_notices.notices().first().ms, 2000);
        QCOMPARE(w->toolSession().mode(), 0);
    }

    // One stroke, one step, and the drawing lies where the mouse went.
    void strokesPushOneStep_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tool");
        QTest::newRow("line") << "hint_line" << 2;
        QTest::newRow("rectangle") << "hint_rectangle" << 5;
        QTest::newRow("ellipse") << "hint_circle" << 4;
        QTest::newRow("distance") << "measure_distance" << 6;
        QTest::newRow("implant") << "insert_implant" << 8;
    }
    void strokesPushOneStep()
    {
        QFETCH(QString, button);
        QFETCH(int, tool);
        loadImage();
        click(qPrintable(button));
        QCOMPARE(w->toolSession().mode(), tool);
        QCOMPARE(label()->cursor().shape(), Qt::CrossCursor);
        const QPoint a(60, 60), b(200, 140);
        if (tool == 6 || tool == 8) {
            clickAt(a); // first click; the line follows the mouse
            QVERIFY(w->toolSession().secondClickPending());
            move(b);
            QCOMPARE(w->imageHistory().count(), 1);
            clickAt(b);
        } else {
            press(a);
            for (int k = 1; k <= 4; ++k)
                move(a + (b - a) * k / 4, Qt::LeftButton);
            QCOMPARE(w->imageHistory().count(), 1); // a preview is not a step
            release(b);
        }
        QCOMPARE(w->imageHistory().count(), 2);
        // The step keeps the image's own size; the cell shows it where the mouse went.
        QCOMPARE(w->imageHistory().current().size(), QSize(600, 400));
        const QImage step = shown();
        QVERIFY(countNear(step, QRect(a, b).adjusted(-50, -50, 50, 50), kGreen) > 20);
        QCOMPARE(countNear(step, QRect(b + QPoint(60, 60), QSize(100, 100)), kGreen), 0);

        click("back"); // undo takes the stroke back
        QCOMPARE(countNear(w->workingImage(), w->workingImage().rect(), kGreen), 0);
    }

    void angleTakesThreeClicks()
    {
        loadImage();
        click("measure_angle");
        const QPoint vertex(150, 150), first(300, 150), second(150, 40);
        clickAt(vertex);
        move(first);
        clickAt(first);
        QCOMPARE(w->imageHistory().count(), 2); // the first ray
        QCOMPARE(w->toolSession().angleState(), 2);
        move(second);
        clickAt(second);
        QCOMPARE(w->imageHistory().count(), 3);
        QCOMPARE(w->toolSession().angleState(), 0);
        const QImage step = shown();
        // Both rays and the text at the vertex.
        QVERIFY(countNear(step, QRect(200, 145, 80, 10), kGreen) > 20);
        QVERIFY(countNear(step, QRect(145, 50, 10, 80), kGreen) > 20);
        QVERIFY(countNear(step, QRect(vertex, QSize(60, 25)), kGreen) > 20);
    }

    void rightPressReturnsToPan_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("distance") << "measure_distance";
        QTest::newRow("implant") << "insert_implant";
        QTest::newRow("line") << "hint_line";
    }
    void rightPressReturnsToPan()
    {
        QFETCH(QString, button);
        loadImage();
        click(qPrintable(button));
        if (button == "hint_line") {
            press(QPoint(50, 50));
            move(QPoint(80, 60), Qt::LeftButton);
            move(QPoint(120, 90), Qt::LeftButton);
        } else {
            clickAt(QPoint(50, 50));
            move(QPoint(120, 90));
        }
        QVERIFY(countNear(label()->pixmap(Qt::ReturnByValue).toImage(), label()->rect(), kGreen) > 0);

        press(QPoint(120, 90), Qt::RightButton);
        release(QPoint(120, 90), Qt::RightButton);
        QCOMPARE(w->toolSession().mode(), 0);
        QVERIFY(!w->toolSession().secondClickPending());
        QCOMPARE(label()->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(countNear(label()->pixmap(Qt::ReturnByValue).toImage(), label()->rect(), kGreen), 0);
        QCOMPARE(w->imageHistory().count(), 1);
    }

    // After the second click a right press shows the step before the angle;
    // redo brings the first ray back until a new step replaces it.
    void rightPressAfterSecondAngleClick()
    {
        loadImage();
        click("measure_angle");
        clickAt(QPoint(100, 100));
        move(QPoint(250, 100));
        clickAt(QPoint(250, 100));
        QCOMPARE(w->imageHistory().index(), 1);
        press(QPoint(200, 60), Qt::RightButton);
        release(QPoint(200, 60), Qt::RightButton);
        QCOMPARE(w->imageHistory().index(), 0);
        QCOMPARE(w->toolSession().angleState(), 2); // cleared by the next move over the image
        move(QPoint(200, 60));
        QCOMPARE(w->toolSession().angleState(), 0);
        click("next");
        QCOMPARE(w->imageHistory().index(), 1);
        QVERIFY(countNear(shown(), QRect(150, 95, 80, 10), kGreen) > 20);
    }

    // The right press that takes the first ray back undoes as Back does:
    // the sliders return to that step's positions and the picture behind
    // the cell is that step's, not a slider preview left over.
    void angleRightPressUndoesAsBackDoes()
    {
        loadImage();
        click("measure_angle");
        clickAt(QPoint(100, 100));
        move(QPoint(250, 100));
        clickAt(QPoint(250, 100));
        QCOMPARE(w->imageHistory().index(), 1);
        // Moved by the keyboard: shown, not a step.
        auto *brightness = w->findChild<QSlider *>("adjustbrightnessBar");
        brightness->setValue(160);
        QVERIFY(w->workingImage() != w->imageHistory().base());
        press(QPoint(200, 60), Qt::RightButton);
        release(QPoint(200, 60), Qt::RightButton);
        QCOMPARE(w->imageHistory().index(), 0);
        QCOMPARE(brightness->value(), 100);
        QCOMPARE(w->workingImage(), w->imageHistory().base());
        QCOMPARE(levelOf(label()), kGrey);
    }

    // A new image ends a half-made angle and a pending second click, so a
    // right press cannot step before the first step.
    void newImageForgetsPendingClicks()
    {
        loadImage(QSize(600, 400), 2);
        click("measure_angle");
        clickAt(QPoint(100, 100));
        move(QPoint(250, 100));
        clickAt(QPoint(250, 100));
        click("measure_distance");
        clickAt(QPoint(50, 50));
        QVERIFY(w->toolSession().secondClickPending());

        QTest::mouseClick(w->thumbnailLabels()[0], Qt::LeftButton);
        QCOMPARE(w->imageHistory().count(), 1);
        QCOMPARE(w->toolSession().angleState(), 0);
        QVERIFY(!w->toolSession().secondClickPending());
        click("measure_angle");
        press(QPoint(200, 60), Qt::RightButton);
        QCOMPARE(w->imageHistory().index(), 0);
        QCOMPARE(w->imageHistory().count(), 1);
    }

    // The calibration window offers the current image's last length; a real
    // length saved there redraws that distance and rescales later ones.
    void distanceAndRecalibration()
    {
        loadImage();
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(250, 40));
        QCOMPARE(w->imageHistory().count(), 2);
        // The text stands below the middle of the line, where there is more room.
        QVERIFY(countNear(shown(), QRect(110, 46, 80, 25), kGreen) > 20);
        const QImage measured = w->imageHistory().current();
        const QImage measuredShown = shown();
        QVERIFY(calibrationShows().toDouble() > 0);

        calibrationEdit()->setText("10");
        w->distanceWindow()->findChild<QPushButton *>("save")->click();
        QVERIFY(w->distanceWindow()->isHidden()); // after its one-second wait
        QCOMPARE(calibrationShows(), QString("10"));
        QCOMPARE(w->imageHistory().count(), 2); // the distance step is replaced
        QVERIFY(w->imageHistory().current() != measured);
        // The redraw writes the line and its text; further below the picture is as before.
        const QRect below = measuredShown.rect().adjusted(0, 80, 0, 0);
        QCOMPARE(shown().copy(below), measuredShown.copy(below));

        // A second calibration replaces the first instead of compounding it,
        // and the same raw length later reads the real length.
        w->distancechange(20);
        w->distancechange(10);
        measure(QPoint(50, 120), QPoint(250, 120));
        QCOMPARE(calibrationShows(), QString("10"));

        click("back");
        click("back");
        QCOMPARE(w->imageHistory().index(), 0);
    }

    // A calibration belongs to the image it was made on: a new exposure
    // shown afterwards measures with the default scale, and the window
    // offers its own length.
    void calibrationStaysWithItsImage()
    {
        loadImage();
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(250, 40));
        const QString uncalibrated = calibrationShows();
        w->distancechange(uncalibrated.toDouble() * 1.069);
        measure(QPoint(50, 120), QPoint(250, 120));
        QCOMPARE(calibrationShows(), QString::number(uncalibrated.toDouble() * 1.069, 'g', 6));

        const QString path = QString("images/%1.bmp").arg(readValue(model->allocateResultNumber()));
        QVERIFY(levelImage(kGrey, QSize(600, 400)).save(path, "BMP", 100));
        announceDetectorFrame(*w, 36, path);
        QCOMPARE(w->imageList().size(), 2);
        QCOMPARE(w->cellListIndex(w->currentCell()), 1); // the new image, last in the list, is shown
        QCOMPARE(calibrationShows(), QString("0"));
        w->distancechange(12); // nothing measured here yet
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(250, 40));
        QCOMPARE(calibrationShows(), uncalibrated);

        // Another thumbnail starts without a length as well.
        QTest::mouseClick(w->thumbnailLabels()[0], Qt::LeftButton);
        QCOMPARE(calibrationShows(), QString("0"));
    }

    void recalibrationAfterOtherStepRedrawsNothing()
    {
        loadImage();
        click("measure_distance");
        measure(QPoint(50, 50), QPoint(250, 50));
        const QString before = calibrationShows();
        click("insert_implant"); // tool buttons end the distance's claim
        const QImage step = w->imageHistory().current();
        w->distancechange(before.toDouble() * 2);
        QCOMPARE(w->imageHistory().current(), step);
        QCOMPARE(w->imageHistory().count(), 2);
        // The factor changed all the same.
        click("measure_distance");
        measure(QPoint(50, 100), QPoint(250, 100));
        QCOMPARE(calibrationShows(), QString::number(before.toDouble() * 2, 'g', 6));
    }

    // A distance drawn with the mouse reads what the independent table says
    // for the image's width and the width it is shown at.
    void distanceByMouseReadsTheTable_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("across") << "window cell across" << QPoint(60, 80) << QPoint(260, 80);
        QTest::newRow("diagonal") << "window cell diagonal" << QPoint(250, 300) << QPoint(100, 180);
    }
    void distanceByMouseReadsTheTable()
    {
        QFETCH(QString, row);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QCOMPARE(distanceTable(row, "dx").toInt(), to.x() - from.x());
        QCOMPARE(distanceTable(row, "dy").toInt(), to.y() - from.y());
        const int imageWidth = distanceTable(row, "image_width").toInt();
        loadImage(QSize(imageWidth, imageWidth * 13 / 10));
        // The table's drawn width is the width this window shows the image at.
        QCOMPARE(label()->width(), distanceTable(row, "drawn_width").toInt());
        click("measure_distance");
        measureByMouse(from, to);
        QCOMPARE(w->imageHistory().count(), 2);
        const double mm = calibrationShows().toDouble();
        QVERIFY2(std::abs(mm - distanceTable(row, "mm").toDouble()) < 1e-3, qPrintable(QString::number(mm)));
    }

    // An annotated image stored and opened again keeps its size and measures
    // what the original did; an export keeps the size too.
    void storedImageMeasuresAsTheOriginal()
    {
        const QSize size(1000, 1300);
        loadImage(size);
        click("measure_distance");
        const QPoint a(60, 80), b(260, 80);
        measureByMouse(a, b);
        const double before = calibrationShows().toDouble();
        QVERIFY(before > 0);

        const QString exported = QDir::current().absoluteFilePath("exported.bmp");
        DialogSeam::setSaveFile(
            [&](QWidget *, const QString &, const QString &, const QString &, QString *selected) {
                *selected = "BMP(*.bmp)";
                return exported;
            });
        click("output_photo");
        DialogSeam::setSaveFile({});
        QCOMPARE(QImageReader(exported).size(), size);

        click("photo_save");
        QCOMPARE(w->imageList().size(), 2);
        const QString stored = w->imageList().last().toObject().value("img_url").toString();
        QCOMPARE(QImageReader(stored).size(), size);
        // The stored image is the one shown now; the same two points on it.
        QCOMPARE(w->cellListIndex(w->currentCell()), 1);
        QVERIFY(countNear(shown(), QRect(a, b).adjusted(0, -3, 0, 3), kGreen) > 100);
        click("measure_distance");
        measureByMouse(a, b);
        const double after = calibrationShows().toDouble();
        QVERIFY2(std::abs(after - before) <= before / 100,
                 qPrintable(QString("%1 %2").arg(before).arg(after)));
    }

    // Double-clicking another cell chooses it; the double-click's clicks
    // leave no distance half made there.
    void doubleClickedCellStartsTheToolsAfresh()
    {
        loadImage(QSize(600, 400), 2);
        w->sWindowDivision_2();
        // Cell 1 shows the older image, cell 0 the newer one.
        QTest::mouseDClick(w->cellWidget(1), Qt::LeftButton);
        QTest::mouseClick(w->thumbnailLabels()[0], Qt::LeftButton);
        QTest::mouseDClick(w->cellWidget(0), Qt::LeftButton);
        QCOMPARE(w->currentCell(), 0);
        QVERIFY(w->cellLoaded(1));

        click("measure_distance");
        clickByMouse(QPoint(50, 50));
        QVERIFY(w->toolSession().secondClickPending());
        // A user's double-click: a click, the double-click, its release.
        QWidget *other = w->cellWidget(1);
        const QPoint at = other->rect().center();
        QTest::mouseClick(other, Qt::LeftButton, {}, at);
        QTest::mouseDClick(other, Qt::LeftButton, {}, at);
        QTest::mouseRelease(other, Qt::LeftButton, {}, at);
        QCOMPARE(w->currentCell(), 1);
        QVERIFY(!w->toolSession().secondClickPending());
        QCOMPARE(w->imageHistory().count(), 1);

        // The next click on the new cell's image is a first point.
        clickByMouse(QPoint(80, 60));
        QVERIFY(w->toolSession().secondClickPending());
        QCOMPARE(w->imageHistory().count(), 1);
    }

    // The length stands beside its line, never struck through by it: while
    // the line follows the mouse, once finished, and when redrawn by a
    // calibration.
    void lengthTextClearOfItsLine_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("across") << QPoint(60, 80) << QPoint(260, 80);
        QTest::newRow("down") << QPoint(120, 40) << QPoint(120, 220);
        QTest::newRow("diagonal") << QPoint(60, 60) << QPoint(240, 200);
        QTest::newRow("near the bottom edge") << QPoint(60, -8) << QPoint(260, -8);
        QTest::newRow("short") << QPoint(150, 100) << QPoint(170, 110);
    }
    void lengthTextClearOfItsLine()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        loadImage(QSize(600, 400));
        // Negative heights count from the image's bottom edge.
        const int h = label()->height();
        if (from.y() < 0) {
            from.ry() += h;
            to.ry() += h;
        }
        click("measure_distance");
        clickAt(from);
        move(to);
        const Beside live = greenBeside(shown(), from, to);
        clickAt(to);
        const Beside finished = greenBeside(shown(), from, to);
        w->distancechange(calibrationShows().toDouble() * 2);
        QCOMPARE(w->imageHistory().count(), 2);
        const Beside redrawn = greenBeside(shown(), from, to);
        for (const Beside &drawn : {live, finished, redrawn}) {
            QVERIFY(drawn.onLine > 10);
            QVERIFY2(drawn.clear > 40, qPrintable(QString::number(drawn.clear))); // the text
            QCOMPARE(drawn.touching, 0);
        }
    }

    // Saving in the calibration window says success only when the scale was
    // taken, and the window follows the image shown.
    void calibrationWindowFollowsTheImage()
    {
        loadImage(QSize(600, 400), 2);
        auto *status = w->distanceWindow()->findChild<QLabel *>("save_time");
        const auto saveSays = [&](const QString &typed) {
            calibrationEdit()->setText(typed);
            QString said;
            QTimer::singleShot(100, this, [&] { said = status->text(); });
            w->distanceWindow()->findChild<QPushButton *>("save")->click();
            return said;
        };
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(250, 40));
        w->findChild<QAction *>("distance_setting")->trigger();
        const QString first = calibrationEdit()->text();
        QVERIFY(first.toDouble() > 0);

        // Another image, nothing measured on it: the window offers no length.
        QTest::mouseClick(w->thumbnailLabels()[0], Qt::LeftButton);
        QCOMPARE(calibrationEdit()->text(), QString("0"));
        QCOMPARE(saveSays("10"), QString("无校正数据 "));

        // A length the main window has no measurement for is refused, and
        // the window says so.
        w->findChild<QAction *>("distance_setting")->trigger();
        w->distanceWindow()->getvalue(7.5);
        QCOMPARE(saveSays("10"), QString("本图像未测量长度 "));

        // Measured here: the open window offers the new length, and a save
        // that is taken says so.
        w->findChild<QAction *>("distance_setting")->trigger();
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(150, 40));
        QVERIFY(calibrationEdit()->text().toDouble() > 0);
        QVERIFY(calibrationEdit()->text() != first);
        QCOMPARE(saveSays("10"), QString("校正成功 "));
        QCOMPARE(calibrationShows(), QString("10"));
    }

    // With the last image deleted there is no length left to calibrate.
    void calibrationWindowForgetsADeletedImage()
    {
        loadImage();
        click("measure_distance");
        measure(QPoint(50, 40), QPoint(250, 40));
        w->findChild<QAction *>("distance_setting")->trigger();
        QVERIFY(calibrationEdit()->text().toDouble() > 0);
        w->dele_photo_fuction();
        QVERIFY(w->imageList().isEmpty());
        QCOMPARE(calibrationEdit()->text(), QString("0"));
        QCOMPARE(calibrationShows(), QString("0"));
    }

    // Undoing a rotation shows the image at the size it had before.
    void undoneRotationKeepsTheShownSize()
    {
        loadImage(QSize(1000, 1300));
        const QSize before = label()->size();
        click("rotate90");
        const QSize turned = label()->size();
        QVERIFY(turned.width() > turned.height());
        click("back");
        QCOMPARE(label()->size(), before);
        click("next");
        QCOMPARE(label()->size(), turned);
    }

    void calibrationWithoutMeasurement()
    {
        loadImage();
        w->findChild<QAction *>("distance_setting")->trigger();
        QVERIFY(w->distanceWindow()->isVisible());
        auto *status = w->distanceWindow()->findChild<QLabel *>("save_time");
        auto *save = w->distanceWindow()->findChild<QPushButton *>("save");
        QTimer::singleShot(100, this, [&] {
            QCOMPARE(status->text(), QString("无校正数据 "));
            QVERIFY(status->isVisible());
            save->click(); // a repeat while it waits does nothing
        });
        save->click();
        QVERIFY(w->distanceWindow()->isHidden());
        QVERIFY(status->isHidden());
    }

    void wheelZoomsOnTheImageOnly()
    {
        loadImage();
        const QSize before(w->displaySize().width(), w->displaySize().height());
        // 50 px more on each side; the height is at least 300.
        const QSize after(before.width() + 50, std::max(before.height() + 50, 300));
        wheel(QPoint(20, 20), 120);
        QCOMPARE(QSize(w->displaySize().width(), w->displaySize().height()), after);
        QCOMPARE(QSize(w->cellDisplaySize(0).width(), w->cellDisplaySize(0).height()), after);
        QCOMPARE(label()->size(), QSize(600, 400).scaled(after, Qt::KeepAspectRatioByExpanding));
        wheel(QPoint(-5, 20), 120); // left of the image
        QCOMPARE(QSize(w->displaySize().width(), w->displaySize().height()), after);
        wheel(QPoint(20, 20), -120);
        QCOMPARE(w->displaySize().width(), before.width());
    }

    void rightDragAdjusts_data()
    {
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("steps");
        QTest::newRow("40 right, 60 up") << QPoint(40, -60) << 102 << 103 << 2;
        QTest::newRow("20 left") << QPoint(-20, 0) << 99 << 100 << 2;
        QTest::newRow("within 9 px") << QPoint(9, 9) << 100 << 100 << 1;
    }
    void rightDragAdjusts()
    {
        QFETCH(QPoint, drag);
        QFETCH(int, contrast);
        QFETCH(int, brightness);
        QFETCH(int, steps);
        loadImage();
        const QPoint start(150, 150);
        press(start, Qt::RightButton);
        move(start + drag, Qt::RightButton);
        QCOMPARE(w->findChild<QSlider *>("adjustcontrastBar")->value(), contrast);
        QCOMPARE(w->findChild<QSlider *>("adjustbrightnessBar")->value(), brightness);
        release(start + drag, Qt::RightButton);
        QCOMPARE(w->imageHistory().count(), steps);
    }

    // A brightness, contrast or gamma move after drawing changes the picture
    // under the drawings and keeps them, as one step: undo brings back the
    // exact picture before it, and Save stores the drawings on the adjusted
    // picture.
    void adjustmentKeepsTheDrawings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("brightness slider") << "adjustbrightnessBar";
        QTest::newRow("contrast slider") << "adjustcontrastBar";
        QTest::newRow("gamma slider") << "adjustgamaBar";
        QTest::newRow("right drag") << "right";
    }
    void adjustmentKeepsTheDrawings()
    {
        QFETCH(QString, how);
        loadImage();
        const QPoint lineA(20, 20), lineB(120, 80), boxA(160, 30), boxB(300, 110), textAt(60, 150);
        const auto drag = [this](const char *tool, QPoint a, QPoint b) {
            click(tool);
            press(a);
            for (int k = 1; k <= 4; ++k)
                move(a + (b - a) * k / 4, Qt::LeftButton);
            release(b);
        };
        drag("hint_line", lineA, lineB);
        drag("hint_rectangle", boxA, boxB);
        QVERIFY(model->updateHintText(2, "caries"));
        w->update_hint_Menu();
        click("hint_text");
        pressTextChoosing(textAt, 2);
        QCOMPARE(w->imageHistory().count(), 4);
        const QImage drawn = w->imageHistory().current();

        if (how == "right") {
            press(QPoint(300, 300), Qt::RightButton);
            move(QPoint(500, 150), Qt::RightButton);
            release(QPoint(500, 150), Qt::RightButton);
        } else {
            auto *slider = w->findChild<QSlider *>(how);
            slider->setValue(slider->value() + (how == "adjustgamaBar" ? 5 : 40));
            emit slider->sliderReleased();
        }
        const auto value = [&](const char *name) { return w->findChild<QSlider *>(name)->value(); };
        const int level =
            qBlue(ImageOps::sliderPipelineReference(levelImage(kGrey), value("adjustcontrastBar"),
                                                    value("adjustbrightnessBar"), value("adjustgamaBar"))
                      .pixel(0, 0));
        QVERIFY(level != kGrey);
        QCOMPARE(w->imageHistory().count(), 5);
        // Display positions of the drawings, scaled to the image's own size.
        const double k = 600.0 / shown().width();

        const auto onImage = [k](QPoint a, QPoint b) { return QRect(a * k, b * k).normalized(); };
        const auto drawingsOn = [&](const QImage &image, int background) {
            QCOMPARE(image.size(), QSize(600, 400));
            QVERIFY(countNear(image, onImage(lineA, lineB).adjusted(-3, -3, 3, 3), kGreen) > 50);
            QVERIFY(countNear(image, onImage(boxA, boxB).adjusted(-3, -3, 3, 3), kGreen) > 100);
            QVERIFY(countNear(image, onImage(textAt, textAt + QPoint(80, 25)), kGreen) > 20);
            QCOMPARE(qBlue(image.pixel(590, 390)), background);
        };
        drawingsOn(w->imageHistory().current(), level);
        QVERIFY(countNear(shown(), QRect(lineA, lineB).adjusted(-3, -3, 3, 3), kGreen) > 30);

        click("back");
        QCOMPARE(w->imageHistory().current(), drawn);
        QCOMPARE(w->imageHistory().currentPositions(), SliderPositions{});
        QVERIFY(countNear(shown(), QRect(boxA, boxB).adjusted(-3, -3, 3, 3), kGreen) > 30);
        click("next");

        click("photo_save");
        QCOMPARE(w->imageList().size(), 2);
        QImage stored(w->imageList().last().toObject().value("img_url").toString());
        drawingsOn(stored.convertToFormat(QImage::Format_RGB32), level);
        QVERIFY(!m_notices.texts().contains("内存不足，操作未完成"));
    }

    void panMovesTheLabel()
    {
        loadImage();
        const QPoint before = label()->pos();
        press(QPoint(100, 100));
        QCOMPARE(label()->cursor().shape(), Qt::ClosedHandCursor);
        move(QPoint(130, 80), Qt::LeftButton);
        QCOMPARE(label()->pos(), before + QPoint(30, -20));
        release(QPoint(100, 100));
        QCOMPARE(w->imageHistory().count(), 1);
    }

    void loupeShowsButDoesNotPush()
    {
        loadImage();
        click("loupe");
        move(QPoint(20, 100)); // too near the left edge
        QCOMPARE(countNear(shown(), shown().rect(), Qt::white), 0);
        move(QPoint(150, 120));
        QVERIFY(countNear(shown(), QRect(150 - 92, 120 - 92, 184, 184), Qt::white) > 50);
        clickAt(QPoint(150, 120));
        QCOMPARE(w->imageHistory().count(), 1);
    }

    void presetTextLandsAtThePress()
    {
        loadImage();
        QVERIFY(model->updateHintText(2, "caries"));
        w->update_hint_Menu();
        click("hint_text");
        const QPoint at(120, 90);
        pressTextChoosing(at, 2);
        QCOMPARE(w->imageHistory().count(), 2);
        const QImage step = shown();
        QVERIFY(countNear(step, QRect(at, QSize(80, 25)), kGreen) > 20);
        QCOMPARE(countNear(step, QRect(0, 0, at.x(), step.height()), kGreen), 0);
        QCOMPARE(countNear(step, QRect(0, 0, step.width(), at.y()), kGreen), 0);
    }

    void customTextLandsAtThePress()
    {
        loadImage();
        click("hint_text");
        const QPoint at(200, 60);
        pressTextChoosing(at, 0);
        QVERIFY(w->textDialog()->isVisible());
        QCOMPARE(w->imageHistory().count(), 1);
        auto *edit = w->textDialog()->findChild<QLineEdit *>("text");
        edit->setText("mesial");
        w->textDialog()->findChild<QPushButton *>("pushButton")->click();
        QVERIFY(w->textDialog()->isHidden());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(w->imageHistory().count(), 2);
        QVERIFY(countNear(shown(), QRect(at, QSize(80, 25)), kGreen) > 20);
    }

    void presetEditorSavesAndUpdatesTheMenu()
    {
        for (int i = 0; i < 7; ++i)
            QCOMPARE(w->hintAction(i)->text(), QString("preset"));
        w->findChild<QAction *>("hint_text_setting")->trigger();
        QVERIFY(w->hintWindow()->isVisible());
        for (int i = 1; i <= 7; ++i)
            w->hintWindow()
                ->findChild<QLineEdit *>(QString("lineEdit_%1").arg(i))
                ->setText(QString("text %1").arg(i));
        w->hintWindow()->findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
        QCOMPARE(m_notices.notices().first().ms, 2000);
        QVERIFY(w->hintWindow()->isHidden());
        for (int i = 0; i < 7; ++i)
            QCOMPARE(w->hintAction(i)->text(), QString("text %1").arg(i + 1));
        const auto rows = readRowTexts("images/VintrasolSQL.db", "SELECT id, text FROM hinttext ORDER BY id");
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[6], (QStringList{"7", "text 7"}));

        // Minimising and restoring keeps what was typed; the restore's show
        // is sent by hand, since this platform has no window manager.
        w->hintWindow()->show();
        w->hintWindow()->findChild<QLineEdit *>("lineEdit_2")->setText("typing");
        w->hintWindow()->showMinimized();
        w->hintWindow()->showNormal();
        QShowEvent restored;
        QApplication::sendEvent(w->hintWindow(), &restored);
        QCOMPARE(w->hintWindow()->findChild<QLineEdit *>("lineEdit_2")->text(), QString("typing"));
        w->hintWindow()->close();

        // An edit left with cancel is gone at the next opening.
        w->hintWindow()->show();
        w->hintWindow()->findChild<QLineEdit *>("lineEdit_3")->setText("unsaved");
        w->hintWindow()->findChild<QPushButton *>("pushButton_2")->click();
        w->hintWindow()->show();
        QCOMPARE(w->hintWindow()->findChild<QLineEdit *>("lineEdit_3")->text(), QString("text 3"));
    }

    void presetMenuShowsEachPresetAsTyped_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("menuReads"); // empty: no row
        QTest::newRow("ampersand") << "Caries & plaque"
                                   << "Caries & plaque";
        QTest::newRow("tab") << "Root\tcanal"
                             << "Root canal";
        QTest::newRow("markup") << "<b>bold</b> & <a href=x>link</a>"
                                << "<b>bold</b> & <a href=x>link</a>";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("spaces only") << "   "
                                     << "";
    }
    void presetMenuShowsEachPresetAsTyped()
    {
        QFETCH(QString, preset);
        QFETCH(QString, menuReads);
        QVERIFY(model->updateHintText(4, preset));
        w->update_hint_Menu();
        QAction *action = w->hintAction(3);
        QCOMPARE(action->isVisible(), !menuReads.isEmpty());
        QCOMPARE(action->data().toString(), preset);
        if (menuReads.isEmpty())
            return;
        // What a menu draws: "&&" is one ampersand, a single "&" a shortcut
        // mark, a tab the start of the shortcut column.
        QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        QVERIFY(!action->text().contains(QLatin1Char('\t')));
        QCOMPARE(QString(action->text()).replace("&&", "&"), menuReads);
        // The tip wraps, so runs of blanks read as one space there.
        QTextDocument tip;
        tip.setHtml(action->toolTip());
        QCOMPARE(tip.toPlainText(), preset.simplified());
    }

    void coloursAreStoredAndSurviveARestart()
    {
        loadImage();
        const QColor picked(12, 200, 180);
        QColor offered;
        QString title;
        DialogSeam::setPickColor([&](const QColor &initial, QWidget *, const QString &caption) {
            offered = initial;
            title = caption;
            return picked;
        });
        auto *combo = w->colorDialog()->findChild<QComboBox *>("comboBox");
        combo->setCurrentIndex(6); // implant
        w->colorDialog()->findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(offered, kGreen);
        QCOMPARE(title, QString("请选择颜色"));
        QCOMPARE(w->toolColors()["Implant"], picked);

        click("insert_implant");
        clickAt(QPoint(40, 100));
        move(QPoint(250, 100));
        QVERIFY(countNear(shown(), QRect(40, 50, 220, 100), picked) > 20);

        // Cancelling keeps the colour.
        DialogSeam::setPickColor([](const QColor &, QWidget *, const QString &) { return QColor(); });
        w->setChoose(6);
        QCOMPARE(w->toolColors()["Implant"], picked);

        w.reset();
        forgetDatabaseConnections();
        w = openWindow();
        QCOMPARE(w->toolColors()["Implant"], picked);
        QCOMPARE(w->toolColors()["line"], kGreen);
    }
};

QTEST_MAIN(tst_WorkbenchTools)
#include "tst_workbench_tools.moc"
