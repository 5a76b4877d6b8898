// The main window's image history: sliders, undo and redo, filters, presets.
#include "ImageOps.h"
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>

using namespace workbench_test;

namespace
{

// Every level in each channel, the channels out of step.
QImage gradient(QSize size = QSize(256, 8))
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, (x * 7 + y) % 256, 255 - x % 256));
    return img;
}

} // namespace

class tst_WorkbenchHistory : public QObject, public MainWindowFixture
{
    Q_OBJECT

    TestWorkDir m_dir;
    NoticeRecorder m_notices;
    QImage file;

    QSlider *contrast() { return w->findChild<QSlider *>("adjustcontrastBar"); }
    QSlider *brightness() { return w->findChild<QSlider *>("adjustbrightnessBar"); }
    QSlider *gamma() { return w->findChild<QSlider *>("adjustgamaBar"); }
    QComboBox *presets() { return w->findChild<QComboBox *>("comboBox"); }
    void click(const char *button) { w->findChild<QPushButton *>(button)->click(); }
    // A drag: the value moves, then the handle is let go.
    void drag(QSlider *slider, int value)
    {
        slider->setValue(value);
        emit slider->sliderReleased();
    }
    SliderPositions sliders() { return {contrast()->value(), brightness()->value(), gamma()->value()}; }

    void loadImage(const QImage &img)
    {
        file = img;
        QVERIFY(!addResult(*model, patient.recordId, img).isEmpty());
        choose(*w, patient);
        QCOMPARE(w->workingImage(), file);
        m_notices.clear();
    }

private slots:
    void init()
    {
        setUpWindow();
        m_notices.clear();
    }

    void cleanup() { tearDownWindow(); }

    void slidersApplyToTheLoadedImage()
    {
        loadImage(gradient());
        contrast()->setValue(150);
        brightness()->setValue(126);
        gamma()->setValue(7);
        QCOMPARE(w->workingImage(), ImageOps::sliderPipelineReference(file, 150, 126, 7));
        QCOMPARE(w->imageHistory().count(), 1); // moving adds nothing

        // Letting go records the step; the picture on screen is already it.
        const qint64 shown = w->cellLabel(w->currentCell())->pixmap(Qt::ReturnByValue).cacheKey();
        emit gamma()->sliderReleased();
        QCOMPARE(w->imageHistory().count(), 2);
        QCOMPARE(w->cellLabel(w->currentCell())->pixmap(Qt::ReturnByValue).cacheKey(), shown);
        QCOMPARE(w->imageHistory().currentPositions(), (SliderPositions{150, 126, 7}));

        // Back to neutral reproduces the file exactly.
        contrast()->setValue(100);
        brightness()->setValue(100);
        gamma()->setValue(10);
        QCOMPARE(w->workingImage(), file);
    }

    void undoRedoRestoreStepsAndSliders()
    {
        loadImage(gradient());
        QVERIFY(!w->imageHistory().canUndo() && !w->imageHistory().canRedo());
        click("back");
        click("next");
        QCOMPARE(w->imageHistory().index(), 0);

        drag(contrast(), 150);
        const QImage contrasted = w->workingImage();
        click("rotate90");
        const QImage rotated = w->workingImage();
        QCOMPARE(rotated.size(), QSize(file.height(), file.width()));
        QCOMPARE(w->imageHistory().count(), 3);

        // Same slider positions: the stored step itself comes back.
        click("back");
        QCOMPARE(w->imageHistory().index(), 1);
        QCOMPARE(w->workingImage(), contrasted);
        // Other positions: the sliders move and the pipeline redraws from the base.
        click("back");
        QCOMPARE(sliders(), SliderPositions{});
        QCOMPARE(w->workingImage(), file);
        click("next");
        QCOMPARE(contrast()->value(), 150);
        QCOMPARE(w->workingImage(), contrasted);
        click("next");
        QCOMPARE(w->workingImage(), rotated);
        click("next");
        QCOMPARE(w->imageHistory().index(), 2);

        // A new step after undo drops the redo tail.
        click("back");
        click("back");
        click("opposition");
        QCOMPARE(w->imageHistory().index(), 1);
        QCOMPARE(w->imageHistory().count(), 2);
        click("next");
        QCOMPARE(w->imageHistory().index(), 1);
        QVERIFY(m_notices.texts().isEmpty());
    }

    // Sliders apply to the current step's picture, the filters' work kept,
    // also after more than 128 steps have reused the first slots; a filter
    // takes the sliders' work into its picture and they start from neutral.
    void longHistorySlidersApplyToTheCurrentPicture()
    {
        loadImage(gradient(QSize(64, 8)));
        drag(contrast(), 130);
        for (int k = 0; k < 130; ++k)
            click("denoise");
        QCOMPARE(w->imageHistory().index(), 131);
        QCOMPARE(sliders(), SliderPositions{});
        const QImage denoised = w->imageHistory().current();
        QVERIFY(denoised != file);
        drag(brightness(), 120);
        QCOMPARE(w->workingImage(), ImageOps::sliderPipelineReference(denoised, 100, 120, 10));
        // A second move starts from the same picture, not from the first move's.
        drag(brightness(), 140);
        QCOMPARE(w->workingImage(), ImageOps::sliderPipelineReference(denoised, 100, 140, 10));
        QCOMPARE(w->imageHistory().index(), 133);
        while (w->imageHistory().canUndo())
            click("back");
        QCOMPARE(w->imageHistory().index(), 133 - 127);
        QCOMPARE(sliders(), SliderPositions{});
    }

    // The budget of image/history_megabytes: one too small for any earlier
    // step makes Back say that they were let go; one past what a 64-bit
    // count holds keeps every step, as the machine's memory allows. Back
    // past the 128 steps the ring holds does nothing and says nothing.
    void historyBudgetFromTheSettings_data()
    {
        QTest::addColumn<QString>("megabytes");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("reachable");
        QTest::addColumn<QStringList>("notices");
        const QStringList letGo{"更早的步骤已释放以节省内存"};
        QTest::newRow("a kilobyte") << "0.001" << 3 << 3 << letGo;
        QTest::newRow("9e12") << "9e12" << 3 << 0 << QStringList{};
        QTest::newRow("inf") << "inf" << 3 << 0 << QStringList{};
        QTest::newRow("130 steps, default budget") << "" << 130 << 3 << QStringList{};
        QTest::newRow("130 steps, a kilobyte") << "0.001" << 130 << 130 << letGo;
        // No byte at all is no budget: the default holds.
        QTest::newRow("1e-300") << "1e-300" << 3 << 0 << QStringList{};
    }
    void historyBudgetFromTheSettings()
    {
        QFETCH(QString, megabytes);
        QFETCH(int, steps);
        QFETCH(int, reachable);
        QFETCH(QStringList, notices);
        auto restore = qScopeGuard(
            [] { QSettings("settings.ini", QSettings::IniFormat).remove("image/history_megabytes"); });
        tearDownWindow();
        setUpWindow(WithPatient, [&] {
            if (!megabytes.isEmpty())
                QSettings("settings.ini", QSettings::IniFormat)
                    .setValue("image/history_megabytes", megabytes);
        });
        loadImage(gradient());
        for (int k = 0; k < steps; ++k)
            click("denoise");
        for (int k = 0; k <= steps; ++k)
            click("back");
        QCOMPARE(w->imageHistory().index(), reachable);
        QCOMPARE(m_notices.texts().mid(0, 1), notices);
    }

    // A preset applies to the picture as it is, the sliders' work in it, as
    // one step; the sliders start again from neutral and Undo brings them
    // back with the picture before it.
    void presetsApplyToThePictureAsOneStep()
    {
        loadImage(gradient());
        drag(contrast(), 170);
        const QImage contrasted = w->workingImage();
        presets()->setCurrentIndex(2); // "牙冠"
        QCOMPARE(sliders(), SliderPositions{});
        QCOMPARE(w->imageHistory().count(), 3);
        QCOMPARE(w->workingImage(), ImageOps::adjustGamma(contrasted, 0.75f));
        QCOMPARE(w->imageHistory().current(), w->workingImage());
        click("back");
        QCOMPARE(sliders(), (SliderPositions{170, 100, 10}));
        QCOMPARE(w->workingImage(), contrasted);
        QCOMPARE(presets()->currentIndex(), 0);

        // Restore while "牙周" shows: reload, then preset 0 stores the file again.
        presets()->setCurrentIndex(1);
        click("original");
        QCOMPARE(presets()->currentIndex(), 0);
        QCOMPARE(w->imageHistory().count(), 2);
        QCOMPARE(w->imageHistory().slot(0), file);
        QCOMPARE(w->imageHistory().slot(1), file);
    }

    void rotationSwapsDisplaySize()
    {
        loadImage(levelImage(90, QSize(1000, 800)));
        const QSize display = w->displaySize();
        click("rotate90");
        // The box turns, and the rotated image's display copy fills it.
        QCOMPARE(w->displaySize(),
                 QSize(800, 1000).scaled(display.transposed(), Qt::KeepAspectRatioByExpanding));
        for (int k = 0; k < 3; ++k)
            click("rotate90");
        QCOMPARE(w->workingImage(), file);
    }

    void filtersAndMirrors_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QImage>("expected");
        const QImage g = gradient(QSize(16, 6));
        QTest::newRow("mirror left-right") << "ratote_left" << g.mirrored(true, false);
        QTest::newRow("mirror top-bottom") << "rotate_up" << g.mirrored(false, true);
        QTest::newRow("invert") << "opposition" << ImageOps::invert(g);
        QTest::newRow("denoise") << "denoise" << ImageOps::denoise(g);
        QTest::newRow("sharpen") << "sharpen" << ImageOps::sharpen(g);
    }
    void filtersAndMirrors()
    {
        QFETCH(QString, button);
        QFETCH(QImage, expected);
        loadImage(gradient(QSize(16, 6)));
        click(qPrintable(button));
        QCOMPARE(w->workingImage(), expected);
        QCOMPARE(w->imageHistory().current(), expected);
        QCOMPARE(w->imageHistory().count(), 2);
    }

    // A slider moved without the handle shows, but the next edit works on the
    // current step without it.
    void unreleasedSliderChangeIsNotKept()
    {
        loadImage(gradient(QSize(16, 6)));
        brightness()->setValue(160);
        QVERIFY(w->workingImage() != file);
        click("opposition");
        QCOMPARE(w->workingImage(), ImageOps::invert(file));
    }

    void emptyListRefuses_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b :
             {"back", "next", "rotate90", "rotate_up", "ratote_left", "opposition", "denoise", "sharpen"})
            QTest::newRow(b) << b;
    }
    void emptyListRefuses()
    {
        QFETCH(QString, button);
        choose(*w, patient);
        m_notices.clear();
        click(qPrintable(button));
        QCOMPARE(m_notices.texts(), QStringList{"无影像!"});
        QCOMPARE(w->imageHistory().count(), 0);
    }

    // A result whose file cannot be read: nothing to edit, nothing breaks.
    void unreadableFileDoesNothing()
    {
        QVERIFY(model->insertResult(patient.recordId.toInt(), "11", "images/404.bmp"));
        choose(*w, patient);
        QCOMPARE(w->imageList().size(), 1);
        QVERIFY(w->workingImage().isNull());
        for (const char *b : {"rotate90", "rotate_up", "ratote_left", "opposition", "denoise", "sharpen"})
            click(b);
        drag(contrast(), 150);
        presets()->setCurrentIndex(2);
        QCOMPARE(w->imageHistory().count(), 1);
        QVERIFY(w->workingImage().isNull());
        QVERIFY(m_notices.texts().isEmpty());
    }
};

QTEST_MAIN(tst_WorkbenchHistory)
#include "tst_workbench_history.moc"
