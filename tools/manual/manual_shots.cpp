// Takes the manual's screenshots from the program's own windows, built the
// way the program builds them, in a scratch copy of the working directory
// with a few demonstration patients in the manual's language, the simulated
// sensors connected, tools in use and a calibration run.
//
//   manual_shots --run <build>/run --out <dir> --language en|ch|Arabic|...
#include "AppShutdown.h"
#include "Forget.h"
#include "Login.h"
#include "Register.h"
#include "Model.h"
#include "Reading.h"
#include "ResultStamp.h"
#include "Startup.h"
#include "ToothPhantom.h"
#include "XvDetectorApi.h"
#include "CalibrationWidget.h"
#include "Distancesetting.h"
#include "about.h"
#include "deviceconfig.h"
#include "new_patient.h"
#include "Doctor.h"
#include "FpdSysLoader.h"
#include "Localconfig.h"
#include "AppConstants.h"
#include "Patient.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Set-up writes into a database made for the run: one that failed would
// make the results meaningless.
void must(const DbResult &result)
{
    // qFatal ends the process, printing the failure reason as an integer.
    if (!result)
        qFatal("set-up: a database write failed (%d)", int(result.reason()));
}
// A read counts as failed by its result alone; its value is not checked.
template <typename T> void must(const DbRead<T> &read)
{
    must(read.result);
}
// The value of a set-up read or insert; a failed one ends the run as must().
template <typename T> T stored(DbRead<T> read)
{
    must(read.result);
    // The value is moved out of the read after the check. T{} stands for an absent value.
    return std::move(read).valueOr(T{});
}
} // namespace

namespace
{

// Copies what the program reads from its working directory; its databases,
// images and logs stay behind.
bool copyRunDir(const QString &run, const QString &to)
{
    // Paths are made relative to the run directory so they can be rebuilt under the scratch
    // directory.
    const QDir from(run);
    QDirIterator it(run, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = from.relativeFilePath(path);
        // Skipped are manual/, log/ and Calibration/, image files directly inside images/ (for
        // example "images/12.bmp"; "images/icons/a.png" is still copied), every .db file and the
        // file named dentalxray.
        const bool skipped = rel.startsWith(QLatin1String("manual/")) ||
                             rel.startsWith(QLatin1String("log/")) ||
                             rel.startsWith(QLatin1String("Calibration/")) ||
                             (rel.startsWith(QLatin1String("images/")) && rel.count('/') == 1) ||
                             rel.endsWith(QLatin1String(".db")) || rel == QLatin1String("dentalxray");
        if (skipped)
            continue;
        const QString target = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The first copy that fails aborts the whole copy with false.
        if (!QFile::copy(path, target))
            return false;
    }
    // images/ is created even when nothing in it was copied, because the demo results are saved
    // under images/ relative to the working directory.
    QDir(to).mkpath(QStringLiteral("images"));
    return true;
}

// A periapical-looking picture from the simulated scene: attenuation on a
// log scale, bright where the tooth absorbs.
QImage phantom(uint32_t seed)
{
    sim::PhantomParams p;
    p.width = 650;
    p.height = 850;
    p.pixelPitchMm = 0.04;
    p.seed = seed;
    // The signal holds one value per pixel in row-major order, indexed as y * width + x.
    const std::vector<float> signal = sim::renderSignal(p);
    QImage img(p.width, p.height, QImage::Format_Grayscale8);
    const double top = std::log(p.photonsAir);
    for (int y = 0; y < p.height; ++y) {
        uchar *row = img.scanLine(y);
        for (int x = 0; x < p.width; ++x) {
            // The signal is floored at 1, so the log never sees zero or a negative value.
            const double s = std::max(1.0f, signal[size_t(y) * p.width + x]);
            // The attenuation is the log drop from the air level, divided by 3 and clamped to
            // 0..1. A pixel at the air level gives 0; one at air·e^-3 or below gives 1.
            const double a = std::clamp((top - std::log(s)) / 3.0, 0.0, 1.0);
            // The attenuation maps onto grey 20..245 through a 0.8 power. For example, a = 0 gives
            // 20 and a = 1 gives 245.
            row[x] = uchar(std::lround(20 + 225 * std::pow(a, 0.8)));
        }
    }
    return img;
}

// Sample data in the manual's language, as a clinic using it would type it.
struct SampleText {
    // All strings are UTF-8 and are converted with QString::fromUtf8 where they reach the program.
    const char *clinic, *clinicPhone, *address, *doctor, *nurse, *treatment, *allergy, *none;
    struct {
        // Name, phone, gender code, and birthday in yyyy-MM-dd form. The gender is passed to the
        // patient insert exactly as written.
        const char *name, *phone, *gender, *birthday;
    } people[3];
    const char *findings;
};

const SampleText kEnglish = {"Riverside Dental Clinic",
                             "021-5550123",
                             "88 Riverside Road",
                             "Dr. Zhou",
                             "Li Na",
                             "check-up",
                             "penicillin",
                             "none",
                             {{"Lin Wei", "13800000001", "1", "1984-03-12"},
                              {"Maria Santos", "13800000002", "2", "1991-07-28"},
                              {"Chen Jie", "13800000003", "1", "2015-11-02"}},
                             "Periapical radiographs of 36, 37 and 46. No periapical lesion. Deep mesial "
                             "caries on 37 close to the pulp; root canal treatment advised."};

const SampleText kChinese = {"滨江口腔诊所",
                             "021-5550123",
                             "上海市滨江路88号",
                             "周明",
                             "李娜",
                             "复查",
                             "青霉素",
                             "无",
                             {{"林伟", "13800000001", "1", "1984-03-12"},
                              {"王芳", "13800000002", "2", "1991-07-28"},
                              {"陈杰", "13800000003", "1", "2015-11-02"}},
                             "36、37、46 根尖片。根尖周未见明显病变。37 近中深龋，近髓，建议根管治疗。"};

const SampleText &sampleFor(const QString &language)
{
    // Only "ch" selects the Chinese sample. Every other key, including those with their own
    // translation, gets the English data.
    return language == QLatin1String("ch") ? kChinese : kEnglish;
}

struct Demo {
    // The fields of the first demo patient, which the main window is later given in this order
    // through sPatientInfo.
    QString id, name, phone, visit, birthday;
};

Demo addDemoPatients(Model &model, const SampleText &text)
{
    // Everything is stored under the account "admin", which the main window is later initialised
    // with.
    const QString doctor = QStringLiteral("admin");
    must(model.insertPersonalInfo(doctor, QString::fromUtf8(text.clinic), QString::fromUtf8(text.clinicPhone),
                                  QString::fromUtf8(text.address)));
    Demo first;
    for (const auto &person : text.people) {
        const QString name = QString::fromUtf8(person.name);
        const int id = stored(model.insertPatient(
            person.phone, doctor, name, person.gender, person.birthday,
            QString::fromUtf8(first.id.isEmpty() ? text.allergy : text.none), QStringLiteral("0"),
            QString::fromUtf8(text.doctor), QString::fromUtf8(text.nurse)));
        // Each patient gets one record of the sample treatment.
        const int record = stored(
            model.insertRecord(QString::number(id), doctor, QString::fromUtf8(text.treatment), QString()));
        if (first.id.isEmpty()) {
            // The ID is zero-padded to six digits; id 7 becomes "000007". The visit is the current
            // time.
            first = {QStringLiteral("%1").arg(id, 6, 10, QChar('0')), name, person.phone,
                     QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), person.birthday};
            // Only the first patient gets images: teeth 36, 37 and 46 with phantom seeds 3, 4 and
            // 5, so the three pictures differ.
            int seed = 3;
            for (int tooth : {36, 37, 46}) {
                const int n = stored(model.allocateResultNumber());
                const QString path = QStringLiteral("images/%1.bmp").arg(n);
                const QImage stamped = ResultStamp::stamp(phantom(uint32_t(seed++)), tooth, false);
                // A result row is stored only when its bitmap was written.
                if (ResultStamp::saveBmp(stamped, path))
                    must(model.insertResult(record, QString::number(tooth), path));
            }
        }
    }
    return first;
}

class Shooter
{
public:
    explicit Shooter(QString out) : m_out(std::move(out)) {}
    // Set by any shot that could not be taken or written; main turns it into exit status 1.
    bool failed = false;

    void take(QWidget *w, const QString &name)
    {
        // A missing window is recorded as a failure and the run goes on with the next shot.
        if (!w) {
            std::fprintf(stderr, "manual_shots: no window for %s\n", qPrintable(name));
            failed = true;
            return;
        }
        if (!w->isVisible())
            w->show();
        // Waits up to 2 s. A window that is not exposed still gets shot, with a warning.
        if (!QTest::qWaitForWindowExposed(w, 2000))
            qWarning("manual shots: %s was not exposed; its picture may be blank",
                     w->metaObject()->className());
        settle();
        // The image format follows the file name's extension.
        if (!w->grab().save(QDir(m_out).filePath(name))) {
            std::fprintf(stderr, "manual_shots: cannot write %s\n", qPrintable(name));
            failed = true;
        }
    }

    static void settle()
    {
        // About 200 ms in five rounds, so that queued layouts, repaints and timers triggered by
        // the last action have run before a grab.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(40);
        }
    }

private:
    QString m_out;
};

template <typename T> T *topLevel()
{
    // Returns the first top-level widget of type T, or nullptr. take turns nullptr into a recorded
    // failure.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w))
            return t;
    }
    return nullptr;
}

QWidget *topLevelNamed(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    return nullptr;
}

// Waits for a condition the program reaches on its own (a sensor connecting,
// a calibration frame arriving); false after `ms`.
template <typename F> bool waitFor(F condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true at once.
    // After that it is polled every 50 ms while events keep running.
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void click(QWidget *w, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    // The pointer is moved first so that move handlers see the same point as the click.
    QTest::mouseMove(w, at);
    QTest::mouseClick(w, button, Qt::NoModifier, at);
}

// The viewer's cells, left to right and top to bottom.
QList<QWidget *> cells(QWidget *main)
{
    QWidget *show = main->findChild<QWidget *>(QStringLiteral("widget_show"));
    QList<QWidget *> out;
    if (!show)
        return out;
    // Direct children of widget_show that are visible and contain a label count as cells.
    for (QWidget *c : show->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isVisible() && c->findChild<QLabel *>())
            out << c;
    }
    std::sort(out.begin(), out.end(), [](QWidget *a, QWidget *b) {
        // Sorted by y and then x, so equal rows are ordered left to right.
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    return out;
}

// Thumbnail k of the main window's column, newest first.
QLabel *thumbnail(QWidget *main, int k)
{
    auto *grid = main->findChild<QGridLayout *>(QStringLiteral("picturewidget_2"));
    // Thumbnails sit on even grid rows of column 0: k = 1 is grid row 2. A missing grid or item
    // gives nullptr.
    QLayoutItem *item = grid ? grid->itemAtPosition(2 * k, 0) : nullptr;
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// A point of the image shown in a cell, given as fractions of the image.
QPoint onImage(QLabel *label, double fx, double fy)
{
    const QSize shown = label->pixmap(Qt::ReturnByValue).size();
    // The pixmap is taken as centred in the label. A 400×500 pixmap in an 800×600 label has its
    // corner at (200, 50), so fractions (0.5, 0.5) give (400, 300).
    const QPoint corner((label->width() - shown.width()) / 2, (label->height() - shown.height()) / 2);
    return corner + QPoint(int(shown.width() * fx), int(shown.height() * fy));
}

// The report pages of the editor's canvas, top to bottom.
QList<QGraphicsItem *> pages(QGraphicsView *view)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : view->scene()->items()) {
        // Pages are the parentless scene items that are not QGraphicsObjects.
        if (!item->parentItem() && !item->toGraphicsObject())
            out << item;
    }
    std::sort(out.begin(), out.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->sceneBoundingRect().y() < b->sceneBoundingRect().y();
    });
    return out;
}

QList<QGraphicsProxyWidget *> boxes(QGraphicsView *view)
{
    QList<QGraphicsProxyWidget *> out;
    for (QGraphicsItem *item : view->scene()->items()) {
        // Every proxy in the scene, nested or not, sorted by its scene top.
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            out << proxy;
    }
    std::sort(out.begin(), out.end(), [](QGraphicsProxyWidget *a, QGraphicsProxyWidget *b) {
        return a->sceneBoundingRect().y() < b->sceneBoundingRect().y();
    });
    return out;
}

// Draws a region on the page with its two corner clicks, as the user does.
void drawRegion(QGraphicsView *view, QGraphicsItem *page, QRectF fraction)
{
    const QRectF r = page->sceneBoundingRect();
    const QPointF a = r.topLeft() + QPointF(r.width() * fraction.left(), r.height() * fraction.top());
    const QPointF b = r.topLeft() + QPointF(r.width() * fraction.right(), r.height() * fraction.bottom());
    // Two clicks with moves between them, not a press-and-drag, since the regions are drawn as the
    // user draws them.
    click(view->viewport(), view->mapFromScene(a));
    QTest::mouseMove(view->viewport(), view->mapFromScene((a + b) / 2));
    QTest::mouseMove(view->viewport(), view->mapFromScene(b));
    click(view->viewport(), view->mapFromScene(b));
}

} // namespace

int main(int argc, char **argv)
{
    QThreadPool::globalInstance()->setMaxThreadCount(100);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"run", "The program's working directory (build/run).", "dir"});
    parser.addOption({"out", "Folder for the screenshots.", "dir"});
    parser.addOption(
        {"language", "Language key as stored by the program (en, ch, Arabic, ...).", "key", "en"});
    parser.process(app);
    if (!parser.isSet("run") || !parser.isSet("out"))
        parser.showHelp(2);

    // Both paths are made absolute before the working directory changes at 865; relative ones
    // would afterwards resolve inside the scratch directory.
    const QString run = QDir(parser.value("run")).absolutePath();
    const QString out = QDir(parser.value("out")).absolutePath();
    QDir().mkpath(out);
    // The scratch directory is deleted with its contents when it goes out of scope at the end of
    // main.
    QTemporaryDir scratch;
    if (!scratch.isValid() || !copyRunDir(run, scratch.path())) {
        std::fprintf(stderr, "manual_shots: cannot prepare a working directory from %s\n", qPrintable(run));
        return 1;
    }
    QDir::setCurrent(scratch.path());
    // log/ and Calibration/ were skipped by the copy, so they are created empty here.
    QDir().mkpath(QStringLiteral("log"));
    QDir().mkpath(QStringLiteral("Calibration"));
    // The simulated sensors the build installs beside the program, so the
    // windows show a connected sensor as in a clinic.
    FpdSysLoader::setLibraryPath(run + QStringLiteral("/libFpdSys.so"));

    // The language chosen as in the settings, installed as the start does.
    const QString language = parser.value("language");
    Localconfig config;
    // The language is both inserted and made current under the installation key. Either write
    // failing ends the run.
    must(config.insertLanguage(language, QString::fromLatin1(kInstallationKey)));
    must(config.updateLanguage(language, QString::fromLatin1(kInstallationKey)));
    // The "ch" key may run without a translation, because the program's source strings are
    // Chinese, as the translate calls below show.
    if (Startup::installStoredTranslation(app, config).isEmpty() && language != QLatin1String("ch")) {
        std::fprintf(stderr, "manual_shots: no translation for %s\n", qPrintable(language));
        return 1;
    }
    const SampleText &sample = sampleFor(language);

    Demo demo;
    {
        // The model only exists for the set-up and is destroyed at the end of this block, before
        // any window is built.
        Model model;
        demo = addDemoPatients(model, sample);
    }

    Shooter shots(out);
    // The Register, Forget and Reading windows are looked up as top levels, so they must exist
    // once the Login is constructed. The Login itself is never deleted.
    auto *login = new Login;
    shots.take(login, QStringLiteral("login.png"));
    shots.take(topLevel<Register>(), QStringLiteral("register.png"));
    if (auto *r = topLevel<Register>())
        r->hide();
    shots.take(topLevel<Forget>(), QStringLiteral("forget.png"));
    if (auto *f = topLevel<Forget>())
        f->hide();
    login->hide();

    Reading *main = topLevel<Reading>();
    if (!main) {
        std::fprintf(stderr, "manual_shots: the login window built no main window\n");
        return 1;
    }
    // As after a login: the main window shown full size, then the doctor's
    // patient manager on top of it.
    main->show();
    if (!QTest::qWaitForWindowExposed(main, 2000))
        qWarning("manual shots: %s was not exposed; its picture may be blank",
                 main->metaObject()->className());
    Shooter::settle();
    // The size is set after the window is shown and settled, so the shot shows the layout at
    // 1520×860.
    main->resize(1520, 860);
    Shooter::settle();
    main->init_doctor(QStringLiteral("admin"));
    // The shot is of the Patient window that exists after init_doctor.
    shots.take(topLevel<Patient>(), QStringLiteral("patients.png"));
    if (auto *p = topLevel<Patient>())
        p->hide();
    main->sEnablePage(true);

    QLabel *deviceState = main->findChild<QLabel *>(QStringLiteral("label_device"));
    // The source string goes through the translator so that it matches the label in the chosen
    // language. Only the start of the label is compared.
    const QString connected = QCoreApplication::translate("Reading", "传感器已连接,请选择牙位");
    if (!deviceState || !waitFor([&] { return deviceState->text().startsWith(connected); }, 30000)) {
        std::fprintf(stderr, "manual_shots: the simulated sensor did not connect (%s)\n",
                     deviceState ? qPrintable(deviceState->text()) : "no state line");
        return 1;
    }

    main->sPatientInfo(demo.id, demo.name, demo.phone, demo.visit, demo.birthday);
    Shooter::settle();

    // A distance and an angle measured on the newest image.
    QList<QWidget *> viewer = cells(main);
    // The first cell in top-to-bottom, left-to-right order.
    QLabel *image = viewer.isEmpty() ? nullptr : viewer.first()->findChild<QLabel *>();
    if (!image || image->pixmap(Qt::ReturnByValue).isNull()) {
        std::fprintf(stderr, "manual_shots: no image in the viewer\n");
        return 1;
    }
    main->findChild<QPushButton *>(QStringLiteral("measure_distance"))->click();
    // A distance takes two clicks, with a move between them. The angle below takes three clicks,
    // the middle one at (0.62, 0.30).
    click(image, onImage(image, 0.30, 0.22));
    QTest::mouseMove(image, onImage(image, 0.33, 0.55));
    click(image, onImage(image, 0.36, 0.80));
    main->findChild<QPushButton *>(QStringLiteral("measure_angle"))->click();
    click(image, onImage(image, 0.66, 0.80));
    QTest::mouseMove(image, onImage(image, 0.62, 0.30));
    click(image, onImage(image, 0.62, 0.30));
    QTest::mouseMove(image, onImage(image, 0.86, 0.45));
    click(image, onImage(image, 0.86, 0.45));
    click(image, onImage(image, 0.5, 0.5), Qt::RightButton); // back to moving the image
    Shooter::settle();
    shots.take(main, QStringLiteral("main.png"));

    // Without this action no Distancesetting window appears, and take records the failure.
    if (QAction *action = main->findChild<QAction *>(QStringLiteral("distance_setting")))
        action->trigger();
    Shooter::settle();
    shots.take(topLevel<Distancesetting>(), QStringLiteral("length_calibration.png"));
    if (auto *d = topLevel<Distancesetting>())
        d->close();

    // Four cells, each made current with a double click and given an image
    // with a click on a thumbnail.
    main->sWindowDivision_4();
    Shooter::settle();
    viewer = cells(main);
    // Cell 0 already shows the image. Cells 1, 2 and 3 get thumbnails 1, 2 and 0 (cell % 3).
    for (int cell = 1; cell < viewer.size() && cell < 4; ++cell) {
        QTest::mouseDClick(viewer[cell], Qt::LeftButton, Qt::NoModifier, viewer[cell]->rect().center());
        Shooter::settle();
        if (QLabel *t = thumbnail(main, cell % 3))
            QTest::mousePress(t, Qt::LeftButton, Qt::NoModifier, t->rect().center());
        Shooter::settle();
    }
    shots.take(main, QStringLiteral("main_four.png"));
    main->sWindowDivision_1();

    // The report editor with a filled report, then in template editing.
    main->findChild<QPushButton *>(QStringLiteral("printer"))->click();
    Shooter::settle();
    QWidget *editor = topLevelNamed("Print_view");
    auto *canvas = editor ? editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView")) : nullptr;
    if (!canvas) {
        std::fprintf(stderr, "manual_shots: no report editor\n");
        return 1;
    }
    editor->resize(1400, 860);
    Shooter::settle();
    // Text boxes get the findings and every other box is selected, so the thumbnail press below
    // places its image in those boxes.
    for (QGraphicsProxyWidget *box : boxes(canvas)) {
        if (auto *text = qobject_cast<QTextEdit *>(box->widget()))
            text->setPlainText(QString::fromUtf8(sample.findings));
        else
            box->setSelected(true);
    }
    QList<QLabel *> reportThumbnails;
    if (QWidget *column = editor->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents")))
        reportThumbnails = column->findChildren<QLabel *>();
    if (!reportThumbnails.isEmpty())
        QTest::mousePress(reportThumbnails.first(), Qt::LeftButton, Qt::NoModifier,
                          reportThumbnails.first()->rect().center());
    // Cleared again so that no box shows as selected in the shot.
    for (QGraphicsProxyWidget *box : boxes(canvas))
        box->setSelected(false);
    Shooter::settle();
    shots.take(editor, QStringLiteral("report.png"));

    editor->findChild<QPushButton *>(QStringLiteral("edit_template"))->click();
    Shooter::settle();
    // The pages are read after template editing is entered.
    const QList<QGraphicsItem *> blank = pages(canvas);
    if (!blank.isEmpty()) {
        editor->findChild<QPushButton *>(QStringLiteral("add_img_label"))->click();
        // Two image regions side by side across the upper half of the first page, then one text
        // region below them, each given as fractions of the page.
        drawRegion(canvas, blank.first(), QRectF(QPointF(0.10, 0.14), QPointF(0.48, 0.48)));
        drawRegion(canvas, blank.first(), QRectF(QPointF(0.52, 0.14), QPointF(0.90, 0.48)));
        editor->findChild<QPushButton *>(QStringLiteral("add_text_label"))->click();
        drawRegion(canvas, blank.first(), QRectF(QPointF(0.10, 0.52), QPointF(0.90, 0.80)));
    }
    Shooter::settle();
    shots.take(editor, QStringLiteral("report_template.png"));
    editor->findChild<QPushButton *>(QStringLiteral("edit_template"))->click(); // leave, nothing saved
    editor->hide();

    main->findChild<QPushButton *>(QStringLiteral("new_patient"))->click();
    Shooter::settle();
    shots.take(topLevel<new_patient>(), QStringLiteral("new_patient.png"));
    if (auto *n = topLevel<new_patient>())
        n->hide();
    main->sEnablePage(true);
    main->sMycenter();
    shots.take(topLevel<Doctor>(), QStringLiteral("clinic.png"));
    if (auto *d = topLevel<Doctor>())
        d->hide();

    main->sDevice();
    shots.take(topLevel<deviceconfig>(), QStringLiteral("device.png"));
    if (auto *d = topLevel<deviceconfig>())
        d->hide();

    // A calibration run of the XV sensor: eight exposures, each released when
    // the window waits for it. Fired at the XV sensor alone: the connected
    // flat panel would take a trigger file as well.
    main->sDeviceCalib();
    auto *calibration = topLevel<CalibrationWidget>();
    if (calibration) {
        if (!QTest::qWaitForWindowExposed(calibration, 2000))
            qWarning("manual shots: %s was not exposed; its picture may be blank",
                     calibration->metaObject()->className());
        QLabel *status = calibration->findChild<QLabel *>(QStringLiteral("label_message"));
        const QString waiting = QCoreApplication::translate("CalibrationWidget", "等待曝光");
        const QString complete = QCoreApplication::translate("CalibrationWidget", "校准完成");
        calibration->findChild<QPushButton *>(QStringLiteral("pushButton_begin_expose"))->click();
        const char *const frames[] = {"label",   "label_2", "label_3", "label_4",
                                      "label_5", "label_6", "label_7", "label_8"};
        // Each of the eight frame labels goes through the same steps: wait for the waiting
        // message, fire once, then wait until the label shows a picture. A missing label or a
        // timeout ends the loop, and the completion check below reports it.
        for (const char *frame : frames) {
            QLabel *shown = calibration->findChild<QLabel *>(QLatin1String(frame));
            if (!shown || !waitFor([&] { return status->text() == waiting; }, 30000))
                break;
            xvSimFire(0);
            if (!waitFor([&] { return !shown->pixmap(Qt::ReturnByValue).isNull(); }, 30000))
                break;
        }
        // Success is judged only by the final message, within 30 s.
        if (!waitFor([&] { return status->text() == complete; }, 30000)) {
            std::fprintf(stderr, "manual_shots: the calibration run did not complete (%s)\n",
                         qPrintable(status->text()));
            shots.failed = true;
        }
    }
    shots.take(calibration, QStringLiteral("calibration.png"));
    if (calibration)
        calibration->close();

    // Built on the stack just for its shot, and hidden afterwards.
    about info;
    shots.take(&info, QStringLiteral("about.png"));
    info.hide();

    // Each pair is a menu's object name and its file. A menu that is not found fails its shot, and
    // the rest still run.
    for (const auto &menu :
         {std::make_pair("menu_3", "menu_help.png"), std::make_pair("menu_4", "menu_language.png"),
          std::make_pair("menu", "menu_settings.png")}) {
        QMenu *m = main->findChild<QMenu *>(menu.first);
        if (m) {
            m->popup(QPoint(0, 0));
            Shooter::settle();
        }
        shots.take(m, menu.second);
        if (m)
            m->hide();
    }

    // The shutdown runs before the exit status is returned; the status is 1 if any shot failed.
    AppShutdown::run();
    return shots.failed ? 1 : 0;
}
