#pragma once
// Shared set-up of the main-window tests: fresh databases, a shown main
// window, a patient with a record, and result images whose blue level tells
// them apart.

#include "AppShutdown.h"
#include "ReadValue.h"
#include "Model.h"
#include "Reading.h"
#include "TestSupport.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace workbench_test
{

// A flat image of one grey level; entries of a list get different levels.
inline QImage levelImage(int level, QSize size = QSize(40, 30))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(qRgb(level, level, level));
    return img;
}

inline int levelOf(const QImage &img)
{
    return img.isNull() ? -1 : qBlue(img.pixel(0, 0));
}

inline int levelOf(const QLabel *label)
{
    if (!label || label->pixmap(Qt::ReturnByValue).isNull())
        return -1;
    const QImage img = label->pixmap(Qt::ReturnByValue).toImage();
    return qBlue(img.pixel(img.width() / 2, img.height() / 2));
}

// Stores an image the way the program does: next number, file, then row.
inline QString addResult(Model &model, const QString &recordId, const QImage &img,
                         const QString &tooth = "11")
{
    const int n = readValue(model.allocateResultNumber());
    const QString path = QString("images/%1.bmp").arg(n);
    if (!img.save(path, "BMP", 100) || !model.insertResult(recordId.toInt(), tooth, path))
        return QString();
    return path;
}

struct TestPatient {
    int id = -1;
    QString recordId;
    QString idText() const { return QString("%1").arg(id, 6, 10, QChar('0')); }
};

inline TestPatient addPatient(Model &model, const QString &name = "Li Lei",
                              const QString &birthday = "1990-04-02", const QString &gender = "1")
{
    TestPatient p;
    p.id = readValue(model.insertPatient("13800000000", "admin", name, gender, birthday, "none", "0",
                                         "Dr Wang", "Nurse Zhao"));
    p.recordId = QString::number(readValue(model.insertRecord(QString::number(p.id), "admin", "pain", "")));
    return p;
}

inline std::unique_ptr<Reading> openWindow()
{
    QThreadPool::globalInstance()->setMaxThreadCount(100);
    auto w = std::make_unique<Reading>();
    w->resize(1520, 900);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("main window not exposed");
    return w;
}

inline void choose(Reading &w, const TestPatient &p)
{
    w.sPatientInfo(p.idText(), "Li Lei", "13800000000", "2024-05-01", "1990-04-02");
}

// The exposure the coordinator would announce for a frame taken now: the
// patient shown and the given tooth, numbered apart from every other.
inline Exposure shownExposure(const Reading &w, int tooth)
{
    static uint64_t sequence = 0;
    Exposure e;
    e.patientId = w.currentPatientId();
    e.recordId = w.currentRecordId();
    e.patientName = w.currentPatientName();
    e.tooth = tooth;
    e.sequence = ++sequence;
    return e;
}

// A detector frame announced as the coordinator does: its exposure first,
// then the stored image.
inline void announceDetectorFrame(Reading &w, int tooth, const QString &path)
{
    w.sResult_exposure(path, shownExposure(w, tooth));
    w.sAdd_result(tooth, path);
}

// The list levels of the cells 0..3 as their images hold them.
inline QVector<int> cellLevels(const Reading &w)
{
    QVector<int> out;
    for (int i = 0; i < 4; ++i)
        out << (w.cellLoaded(i) ? levelOf(w.cellImage(i)) : -1);
    return out;
}

// Test programs of the main window derive from this and call setUpWindow()
// in init() and tearDownWindow() in cleanup(); it holds nothing until then, so
// the test's own working directory (a member) is in place first.
struct MainWindowFixture {
    std::unique_ptr<Reading> w;
    Model *model = nullptr;
    TestPatient patient;

    enum Parts { WindowOnly = 0, WithModel = 1, WithPatient = 3 };

    // beforeWindow runs on the fresh databases before anything opens them:
    // what the installation holds when the program starts (sensor type, ...).
    void setUpWindow(Parts parts = WithPatient, const std::function<void()> &beforeWindow = {})
    {
        resetDatabases();
        AppShutdown::resetForTests();
        if (beforeWindow)
            beforeWindow();
        if (parts & WithModel)
            model = new Model;
        if ((parts & WithPatient) == WithPatient)
            patient = addPatient(*model);
        w = openWindow();
    }

    // Also hides every window a test opened, so the next test starts with
    // all secondary windows hidden.
    void tearDownWindow()
    {
        w.reset();
        delete model;
        model = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            top->hide();
    }

    // Closes the window first, so the program's own shutdown stops the hint
    // task, the device monitors and the sensor.
    void shutDownWindow()
    {
        if (w)
            w->close();
        tearDownWindow();
    }
};

} // namespace workbench_test
