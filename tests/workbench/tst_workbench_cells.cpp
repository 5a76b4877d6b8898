// Thumbnail list, viewer cells and full screen of the main window.
#include "MainWindowFixture.h"
#include "ToothChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>

using namespace workbench_test;

namespace
{
const QString kSelected = "QLabel{border:2px solid #000000;}";
const QString kDeselected = "QLabel{border:0px solid #000000;}";
int level(int k)
{
    return 20 + 40 * k;
}
} // namespace

class tst_WorkbenchCells : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    NoticeRecorder m_notices;

    void load(int n)
    {
        for (int k = 0; k < n; ++k)
            QVERIFY(!addResult(*model, patient.recordId, levelImage(level(k))).isEmpty());
        choose(*w, patient);
        QCOMPARE(w->imageList().size(), n);
    }

    void doubleClickCell(int i, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseDClick(w->cellWidget(i), button);
    }

    // Makes cell i current and shows list entry k in it.
    void showIn(int i, int k)
    {
        if (w->currentCell() != i)
            doubleClickCell(i);
        QCOMPARE(w->currentCell(), i);
        if (w->cellListIndex(i) != k)
            QTest::mouseClick(w->thumbnailLabels()[k], Qt::LeftButton);
        QCOMPARE(w->cellListIndex(i), k);
    }

private slots:
    void init()
    {
        setUpWindow();
        m_notices.clear();
    }

    void cleanup() { tearDownWindow(); }

    void reloadListsNewestFirst()
    {
        load(3);
        auto *grid = w->findChild<QGridLayout *>("picturewidget_2");
        QCOMPARE(grid->itemAt(0)->widget(), w->thumbnailLabels()[2]);
        QCOMPARE(grid->itemAt(1)->widget(), w->captionLabels()[2]);
        QCOMPARE(grid->itemAt(4)->widget(), w->thumbnailLabels()[0]);
        for (int k = 0; k < 3; ++k) {
            const QString created = w->imageList().at(k).toObject().value("created_at").toString();
            QCOMPARE(w->captionLabels()[k]->text(), created + "  " + QString::number(k + 1));
            QVERIFY(!w->thumbnailLabels()[k]->pixmap(Qt::ReturnByValue).isNull());
        }
        QVERIFY(w->findChild<QWidget *>("scrollAreaWidgetContents")->height() >= 3 * 306);

        // The newest entry is shown in the current cell, selected, with a fresh history.
        QCOMPARE(w->cellListIndex(0), 2);
        QCOMPARE(w->thumbnailLabels()[2]->styleSheet(), kSelected);
        QVERIFY(w->thumbnailLabels()[0]->styleSheet().isEmpty());
        QCOMPARE(levelOf(w->workingImage()), level(2));
        QCOMPARE(w->imageHistory().count(), 1);
        QVERIFY(w->cellLabel(0)->isVisible());
        QCOMPARE(levelOf(w->cellLabel(0)), level(2));
        const QSize cell = w->cellWidget(0)->size();
        QCOMPARE(w->displaySize().width(), int(cell.width() * 0.35));
        QCOMPARE(w->displaySize().height(), int(cell.height() * 0.35));
    }

    // Tall thumbnails need more than 306 pixels each; the column grows with them.
    void columnHeightFitsTallThumbnails()
    {
        for (int k = 0; k < 3; ++k)
            addResult(*model, patient.recordId, levelImage(level(k), QSize(100, 400)));
        choose(*w, patient);
        // 335-high thumbnails plus captions do not fit in 306 each.
        const int contents = w->findChild<QWidget *>("scrollAreaWidgetContents")->height();
        QVERIFY(contents >= 3 * 335 + 3 * w->captionLabels()[0]->sizeHint().height());
    }

    void emptyRecord()
    {
        load(0);
        QCOMPARE(w->findChild<QWidget *>("scrollAreaWidgetContents")->height(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w->cellListIndex(i), -1);
        QVERIFY(!w->cellLabel(0)->isVisible());
    }

    void thumbnailPressRules()
    {
        load(3);
        w->findChild<QPushButton *>("rotate90")->click();
        QCOMPARE(w->imageHistory().count(), 2);

        // The entry already shown: the press is swallowed and nothing restarts.
        QTest::mouseClick(w->thumbnailLabels()[2], Qt::LeftButton);
        QCOMPARE(w->imageHistory().count(), 2);

        // Another entry, with the right button: the selection moves.
        QTest::mouseClick(w->thumbnailLabels()[0], Qt::RightButton);
        QCOMPARE(w->cellListIndex(0), 0);
        QCOMPARE(w->thumbnailLabels()[0]->styleSheet(), kSelected);
        QCOMPARE(w->thumbnailLabels()[2]->styleSheet(), kDeselected);
        QCOMPARE(w->imageHistory().count(), 1);
        QCOMPARE(levelOf(w->workingImage()), level(0));
        QCOMPARE(w->findChild<QComboBox *>("comboBox")->currentIndex(), 0);
        QCOMPARE(w->toolSession().mode(), 0);
    }

    void sameDivisionDoesNothing()
    {
        load(2);
        w->findChild<QPushButton *>("rotate90")->click();
        QWidget *cell = w->cellWidget(0);
        w->findChild<QPushButton *>("division_1")->click();
        QCOMPARE(w->cellWidget(0), cell);
        QCOMPARE(w->imageHistory().count(), 2);
    }

    // Cells keep what they showed by index, except the cell being edited:
    // where the division has no room for it, it trades places with cell 0
    // and keeps its picture and history. 4 -> 2 -> 4 with cell 3 edited.
    void fourTwoFourKeepsTheEditedCell()
    {
        load(4);
        w->sWindowDivision_4();
        QVERIFY(!w->findChild<QWidget *>("widget_hide_H")->isHidden());
        for (int i = 0; i < 4; ++i)
            showIn(i, i);
        w->findChild<QPushButton *>("opposition")->click(); // cell 3 edited, not stored
        QCOMPARE(cellLevels(*w), (QVector<int>{level(0), level(1), level(2), level(3)}));
        const int edited = 255 - level(3);
        QCOMPARE(levelOf(w->cellLabel(3)), edited);

        w->sWindowDivision_2();
        QVERIFY(w->findChild<QWidget *>("widget_hide_H")->isHidden());
        QVERIFY(!w->findChild<QWidget *>("widget_hide_V")->isHidden());
        QVERIFY(!w->cellWidget(2) && !w->cellWidget(3));
        QCOMPARE(w->currentCell(), 0);
        QCOMPARE(w->cellListIndex(0), 3);
        QCOMPARE(levelOf(w->cellLabel(0)), edited);
        QCOMPARE(levelOf(w->cellLabel(1)), level(1));
        QCOMPARE(w->imageHistory().count(), 2);

        w->sWindowDivision_4();
        QCOMPARE(w->currentCell(), 0);
        QCOMPARE(w->imageHistory().count(), 2);
        QCOMPARE(levelOf(w->workingImage()), edited);
        const QVector<int> entries{3, 1, 2, 0};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w->cellListIndex(i), entries[i]);
            QVERIFY(w->cellLabel(i)->isVisible());
            QCOMPARE(levelOf(w->cellLabel(i)), i == 0 ? edited : level(entries[i]));
            QCOMPARE(w->cellDisplaySize(i).width(), w->displaySize().width());
        }
        QCOMPARE(w->thumbnailLabels()[3]->styleSheet(), kSelected);

        // Replaced cells go away once control is back in the event loop.
        QPointer<QWidget> old = w->cellWidget(3);
        w->sWindowDivision_1();
        QTRY_VERIFY(old.isNull());
    }

    // An empty cell being current holds no history: cell 0's image starts one.
    void divisionWithoutRoomForAnEmptyCurrentCell()
    {
        load(1);
        w->sWindowDivision_4();
        doubleClickCell(2);
        QCOMPARE(w->imageHistory().count(), 0);
        w->sWindowDivision_1();
        QCOMPARE(w->currentCell(), 0);
        QCOMPARE(w->cellListIndex(0), 0);
        QCOMPARE(w->imageHistory().count(), 1);
        QCOMPARE(levelOf(w->workingImage()), level(0));
        QCOMPARE(levelOf(w->cellLabel(0)), level(0));
    }

    void doubleClickOnCells()
    {
        load(2);
        w->sWindowDivision_2();
        w->findChild<QPushButton *>("rotate90")->click();
        QCOMPARE(w->imageHistory().count(), 2);
        w->findChild<QSlider *>("adjustcontrastBar")->setValue(150);

        doubleClickCell(1, Qt::RightButton);
        QCOMPARE(w->currentCell(), 0);

        // An empty cell becomes current; sliders go neutral, the history is
        // let go, and the display size is the cell's own, not the zoomed one.
        QLabel *shown = w->cellLabel(0);
        const QPoint at(20, 20);
        QWheelEvent zoom(QPointF(shown->mapTo(w.get(), at)), QPointF(shown->mapToGlobal(at)), QPoint(),
                         QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.get(), &zoom);
        const QSize zoomed = w->displaySize();
        QCOMPARE(w->cellDisplaySize(0), zoomed);
        doubleClickCell(1);
        QCOMPARE(w->currentCell(), 1);
        QCOMPARE(w->imageHistory().count(), 0);
        QCOMPARE(w->findChild<QSlider *>("adjustcontrastBar")->value(), 100);
        QCOMPARE(w->displaySize(), w->cellDisplaySize(1));
        QVERIFY(w->displaySize() != zoomed);

        // Back to the cell with an image: its history restarts from it.
        doubleClickCell(0);
        QCOMPARE(w->currentCell(), 0);
        QCOMPARE(w->imageHistory().count(), 1);
        QCOMPARE(levelOf(w->workingImage()), level(1));
        QCOMPARE(w->thumbnailLabels()[1]->styleSheet(), kSelected);
    }

    void resizeRebuildsCells()
    {
        load(1);
        w->findChild<QPushButton *>("rotate90")->click();
        QCOMPARE(w->imageHistory().count(), 2);
        const QImage rotated = w->imageHistory().current();
        w->resize(1700, 1000);
        QTRY_COMPARE(w->cellWidget(0)->size(), w->findChild<QWidget *>("widget_show")->size());
        // The picture and its history stay.
        QCOMPARE(w->imageHistory().count(), 2);
        QCOMPARE(w->imageHistory().current(), rotated);
        QCOMPARE(w->cellLabel(0)->size(),
                 rotated.size().scaled(w->displaySize(), Qt::KeepAspectRatioByExpanding));
        QCOMPARE(w->findChild<QWidget *>("widget_6")->size(),
                 w->findChild<QWidget *>("stackedWidget")->size());
    }

    void fullScreenRefusals_data()
    {
        QTest::addColumn<bool>("patient");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no patient") << false << 0 << "请先选择患者！";
        QTest::newRow("no images") << true << 0 << "无影像！";
    }
    void fullScreenRefusals()
    {
        QFETCH(bool, patient);
        QFETCH(int, images);
        QFETCH(QString, notice);
        if (patient)
            load(images);
        m_notices.clear();
        w->findChild<QPushButton *>("fullscreen")->click();
        QCOMPARE(m_notices.texts(), QStringList{notice});
        QVERIFY(!w->fullScreenLabel());
    }

    void fullScreenOpensAndCloses()
    {
        load(1);
        doubleClickCell(0); // the current cell opens full screen
        QPointer<QLabel> view = w->fullScreenLabel();
        QVERIFY(view && view->isVisible());
        QVERIFY(view->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(levelOf(view), level(0));

        // Closing gestures wait for an upload, which needs a chosen tooth.
        QTest::mouseClick(w->findChild<QLabel *>(ToothChoice::labels().front().label), Qt::LeftButton);
        w->device_state_changed(2);
        QVERIFY(w->isUploading());
        QTest::keyRelease(view, Qt::Key_Escape);
        QTest::mouseDClick(view, Qt::LeftButton);
        QVERIFY(view->isVisible());

        w->device_expose_failed(0);
        QVERIFY(!w->isUploading());
        QTest::mouseDClick(view, Qt::RightButton);
        QVERIFY(view->isVisible());
        QTest::keyRelease(view, Qt::Key_Escape);
        QVERIFY(view->isHidden());
        QTRY_VERIFY(view.isNull()); // freed once hidden

        w->findChild<QPushButton *>("fullscreen")->click();
        view = w->fullScreenLabel();
        QTest::mouseDClick(view, Qt::LeftButton);
        QTRY_VERIFY(view.isNull());
    }

    // The window system sizes a full-screen window after it is shown (and a
    // window manager may resize it again): the picture follows every size.
    void fullScreenPictureFollowsItsWindow()
    {
        QVERIFY(!addResult(*model, patient.recordId, levelImage(90, QSize(80, 60))).isEmpty());
        choose(*w, patient);
        w->findChild<QPushButton *>("fullscreen")->click();
        QPointer<QLabel> view = w->fullScreenLabel();
        QVERIFY(view);
        for (const QSize size : {QSize(1600, 900), QSize(500, 1000), QSize(1920, 1080)}) {
            view->resize(size);
            // Fit 80 x 60 into the window, aspect kept: the scale is the
            // smaller of the two ratios.
            const double scale = std::min(size.width() / 80.0, size.height() / 60.0);
            const QSize expected(qRound(80 * scale), qRound(60 * scale));
            QTRY_COMPARE(view->pixmap(Qt::ReturnByValue).size(), expected);
        }
        // Around the picture the screen is black.
        const QImage screen = view->grab().toImage();
        QCOMPARE(QColor(screen.pixel(2, 2)), QColor(Qt::black));
        QCOMPARE(levelOf(view), 90);
        QTest::keyRelease(view, Qt::Key_Escape);
        QTRY_VERIFY(view.isNull());
    }

    // While another window holds the main window disabled, the thumbnails
    // still show their images' grey levels, not a tinted picture.
    void thumbnailsKeepTheirGreyWhileDisabled()
    {
        QVERIFY(!addResult(*model, patient.recordId, levelImage(90, QSize(200, 150))).isEmpty());
        choose(*w, patient);
        QLabel *thumbnail = w->thumbnailLabels()[0];
        w->setEnabled(false);
        const QImage seen = thumbnail->grab().toImage();
        w->setEnabled(true);
        const QRect picture = thumbnail->contentsRect().adjusted(4, 4, -4, -4);
        int tinted = 0;
        for (int y = picture.top(); y <= picture.bottom(); y += 5)
            for (int x = picture.left(); x <= picture.right(); x += 5) {
                const QColor c = seen.pixelColor(x, y);
                tinted +=
                    std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 12;
            }
        QVERIFY2(
            tinted == 0,
            qPrintable(
                QString("%1 tinted, e.g. %2").arg(tinted).arg(seen.pixelColor(picture.center()).name())));
    }
};

QTEST_MAIN(tst_WorkbenchCells)
#include "tst_workbench_cells.moc"
