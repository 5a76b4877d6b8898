// Takes the manual's screenshots from the program's own windows, built the
// way the program builds them, in a scratch copy of the working directory
// with a few demonstration patients.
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
#include "CalibrationWidget.h"
#include "Distancesetting.h"
#include "about.h"
#include "deviceconfig.h"
#include "new_patient.h"
#include "Doctor.h"
#include "Patient.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTranslator>

#include <cmath>
#include <cstdio>

namespace
{

// Copies what the program reads from its working directory; its databases,
// images and logs stay behind.
bool copyRunDir(const QString &run, const QString &to)
{
    const QDir from(run);
    QDirIterator it(run, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = from.relativeFilePath(path);
        const bool skipped = rel.startsWith(QLatin1String("manual/")) ||
                             rel.startsWith(QLatin1String("log/")) ||
                             rel.startsWith(QLatin1String("Calibration/")) ||
                             (rel.startsWith(QLatin1String("images/")) && rel.count('/') == 1) ||
                             rel.endsWith(QLatin1String(".db")) || rel == QLatin1String("dentalxray");
        if (skipped)
            continue;
        const QString target = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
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
    const std::vector<float> signal = sim::renderSignal(p);
    QImage img(p.width, p.height, QImage::Format_Grayscale8);
    const double top = std::log(p.photonsAir);
    for (int y = 0; y < p.height; ++y) {
        uchar *row = img.scanLine(y);
        for (int x = 0; x < p.width; ++x) {
            const double s = std::max(1.0f, signal[size_t(y) * p.width + x]);
            const double a = std::clamp((top - std::log(s)) / 3.0, 0.0, 1.0);
            row[x] = uchar(std::lround(20 + 225 * std::pow(a, 0.8)));
        }
    }
    return img;
}

struct Demo {
    QString id, name, phone, visit, birthday;
};

Demo addDemoPatients(Model &model)
{
    const QString doctor = QStringLiteral("admin");
    model.insertPersonalInfo(doctor, QStringLiteral("Velquin Dental"), QStringLiteral("021-5550123"),
                             QStringLiteral("88 Riverside Road"));
    const struct {
        const char *name, *phone, *gender, *birthday;
    } people[] = {{"Lin Wei", "13800000001", "1", "1984-03-12"},
                  {"Maria Santos", "13800000002", "2", "1991-07-28"},
                  {"Chen Jie", "13800000003", "1", "2015-11-02"}};
    Demo first;
    for (const auto &person : people) {
        const int id = model.insertPatient(person.phone, doctor, person.name, person.gender, person.birthday,
                                           QStringLiteral("none"), QStringLiteral("0"),
                                           QStringLiteral("Dr. Zhou"), QStringLiteral("Li Na"));
        const int record =
            model.insertRecord(QString::number(id), doctor, QStringLiteral("check-up"), QString());
        if (first.id.isEmpty()) {
            first = {QStringLiteral("%1").arg(id, 6, 10, QChar('0')), person.name, person.phone,
                     QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), person.birthday};
            int seed = 3;
            for (int tooth : {36, 37, 46}) {
                const int n = model.allocateResultNumber();
                const QString path = QStringLiteral("images/%1.bmp").arg(n);
                const QImage stamped = ResultStamp::stamp(phantom(uint32_t(seed++)), tooth, false);
                if (ResultStamp::saveBmp(stamped, path))
                    model.insertResult(record, QString::number(tooth), path);
            }
        }
    }
    return first;
}

class Shooter
{
public:
    explicit Shooter(QString out) : m_out(std::move(out)) {}
    bool failed = false;

    void take(QWidget *w, const QString &name)
    {
        if (!w) {
            std::fprintf(stderr, "manual_shots: no window for %s\n", qPrintable(name));
            failed = true;
            return;
        }
        if (!w->isVisible())
            w->show();
        QTest::qWaitForWindowExposed(w, 2000);
        settle();
        if (!w->grab().save(QDir(m_out).filePath(name))) {
            std::fprintf(stderr, "manual_shots: cannot write %s\n", qPrintable(name));
            failed = true;
        }
    }

    static void settle()
    {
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
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w))
            return t;
    }
    return nullptr;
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

    const QString out = QDir(parser.value("out")).absolutePath();
    QDir().mkpath(out);
    QTemporaryDir scratch;
    if (!scratch.isValid() || !copyRunDir(QDir(parser.value("run")).absolutePath(), scratch.path())) {
        std::fprintf(stderr, "manual_shots: cannot prepare a working directory from %s\n",
                     qPrintable(parser.value("run")));
        return 1;
    }
    QDir::setCurrent(scratch.path());
    QDir().mkpath(QStringLiteral("log"));
    QDir().mkpath(QStringLiteral("Calibration"));

    // The translation start-up would install for this language key.
    QTranslator translator;
    const QString language = parser.value("language");
    const QString file = Startup::translationFileFor(language);
    if (language != QLatin1String("ch")) {
        if (file.isEmpty() || !translator.load(file)) {
            std::fprintf(stderr, "manual_shots: no translation for %s\n", qPrintable(language));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }

    Demo demo;
    {
        Model model;
        demo = addDemoPatients(model);
    }

    Shooter shots(out);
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
    // The window places its pages and cells when it is resized after being
    // laid out, as showMaximized() does after a login.
    main->show();
    QTest::qWaitForWindowExposed(main, 2000);
    Shooter::settle();
    main->resize(1520, 860);
    Shooter::settle();
    main->init_doctor(QStringLiteral("admin"));
    shots.take(main->patientWindow(), QStringLiteral("patients.png"));
    main->patientWindow()->hide();
    main->sEnablePage(true);

    main->sPatientInfo(demo.id, demo.name, demo.phone, demo.visit, demo.birthday);
    Shooter::settle();
    shots.take(main, QStringLiteral("main.png"));
    // Four cells, each given an image as a doctor does: a double click makes
    // the cell current, a click on a thumbnail shows that image in it.
    main->sWindowDivision_4();
    for (int cell = 1; cell < 4; ++cell) {
        QTest::mouseDClick(main->cellWidget(cell), Qt::LeftButton);
        QTest::mouseClick(main->thumbnailLabels()[cell % 3], Qt::LeftButton);
    }
    shots.take(main, QStringLiteral("main_four.png"));
    main->sWindowDivision_1();

    shots.take(main->newPatientDialog(), QStringLiteral("new_patient.png"));
    main->newPatientDialog()->hide();
    main->sMycenter();
    shots.take(main->doctorWindow(), QStringLiteral("clinic.png"));
    main->doctorWindow()->hide();

    main->sDevice();
    shots.take(main->deviceConfigWindow(), QStringLiteral("device.png"));
    main->deviceConfigWindow()->hide();
    main->sDeviceCalib();
    shots.take(main->calibrationWindow(), QStringLiteral("calibration.png"));
    main->calibrationWindow()->hide();

    main->distanceWindow()->show();
    shots.take(main->distanceWindow(), QStringLiteral("length_calibration.png"));
    main->distanceWindow()->hide();

    about info;
    shots.take(&info, QStringLiteral("about.png"));
    info.hide();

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

    AppShutdown::run();
    return shots.failed ? 1 : 0;
}
