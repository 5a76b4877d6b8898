// The drawing tools' state machine without a window: scripted mouse events
// on a shown image, the effects they ask for, and the distance scale of each
// image. Expected readings come from tests/data/workbench/measurement/measurement.py.
#include "ImageHistory.h"
#include "MeasurementTable.h"
#include "ToolSession.h"

#include <QFile>
#include <QtTest>

using namespace ToolGeometry;

namespace
{

// The image label lies at (10, 10) in the window, inside a 1500 x 1000 cell;
// the screen is the window moved by (1000, 500).
const QPoint kLabel(10, 10);
const QPoint kScreen(1000, 500);

// One reading of the oracle table, by row name and column.
QString oracle(const QString &row, const QString &column)
{
    return workbench_test::distanceTable(row, column);
}

// The window's part: the tools' storage, a real history ring, and the
// effects applied the way the main window applies them.
struct Bench {
    ImageHistory history;
    ToolSession tools;
    // The session's own state, by the names the rows use.
    const int &angleState = tools.state().angleState;
    const bool &secondClickPending = tools.state().secondClickPending;
    const QVector<QPointF> &freehandPoints = tools.state().freehandPoints;
    const QLineF &lastDistanceLine = tools.state().lastDistanceLine;
    const bool &leftPressed = tools.state().leftPressed;
    const bool &rightPressed = tools.state().rightPressed;
    const double &lastRaw = tools.state().lastDistanceRawMm;
    const double &lastMm = tools.state().lastDistanceMm;
    const double &factor = tools.state().mmFactor;
    const bool &lastIsDistance = tools.state().lastIsDistance;
    QImage working;
    QHash<QString, QColor> colours;

    bool showsImage = true;
    QSize display;
    QSize original;
    QPoint labelPos = kLabel;
    ToolGeometry::Adjustment sliders;
    int pushes = 0;

    explicit Bench(const QSize &image = QSize(300, 200), const QSize &shown = QSize())
    {
        original = image;
        display = shown.isValid() ? shown : image;
        QImage grey(image, QImage::Format_RGB32);
        grey.fill(QColor(90, 90, 90));
        history.reset(grey);
        working = grey;
    }

    ToolSession::Frame frame() const
    {
        ToolSession::Frame f;
        f.showsImage = showsImage;
        const QSize shown = ToolSession::displayCopySize(history.base(), display);
        // Without an image the label shows no pixmap and takes no clicks.
        f.view = {QRect(0, 0, 1500, 1000), showsImage ? QRect(labelPos, shown) : QRect()};
        f.step = history.base();
        f.shown = history.shownAt(display);
        f.display = display;
        f.original = original;
        f.cell = QSize(1500, 1000);
        f.labelPos = labelPos;
        f.contrast = sliders.contrast;
        f.brightness = sliders.brightness;
        f.canUndo = history.canUndo();
        f.colours = colours;
        return f;
    }

    // What an effect asked for, one letter each: u undo, c closed hand,
    // o open hand, p label moved, a sliders set, t current step shown,
    // s preview shown, W working image pushed, K stroke pushed, d distance
    // finished, m text
    // menu; "-" for nothing.
    QString apply(const ToolSession::Effect &e)
    {
        QString t;
        if (e.undo) {
            history.undo();
            t += 'u';
        }
        if (e.cursor)
            t += *e.cursor == Qt::ClosedHandCursor ? 'c' : 'o';
        if (e.labelPos) {
            labelPos = *e.labelPos;
            t += 'p';
        }
        if (e.display)
            display = *e.display;
        if (e.sliders) {
            sliders = *e.sliders;
            t += 'a';
        }
        if (e.showStep)
            t += 't';
        if (e.showPreview)
            t += 's';
        if (e.push == ToolSession::Push::Working) {
            history.apply({ImageHistory::Kind::Adjustment,
                           working,
                           {},
                           {},
                           {},
                           SliderPositions{sliders.contrast, sliders.brightness, 10}});
            tools.endMeasurement();
            ++pushes;
            t += 'W';
        }
        if (e.push == ToolSession::Push::Stroke) {
            history.apply({ImageHistory::Kind::Stroke,
                           {},
                           e.stroke,
                           e.strokeShown,
                           {},
                           SliderPositions{sliders.contrast, sliders.brightness, 10}});
            working = history.base();
            tools.endMeasurement();
            ++pushes;
            t += 'K';
        }
        if (e.distanceFinished) {
            tools.finishDistance();
            t += 'd';
        }
        if (e.textMenu)
            t += 'm';
        return t.isEmpty() ? QStringLiteral("-") : t;
    }

    // Runs a script of events at image positions: Lx,y left press, lx,y left
    // release, Mx,y move with the left button held, mx,y move with no
    // button, Rx,y / rx,y right press / release, Dx,y move with the right
    // button held. Returns the effects, one word per event.
    QString run(const QString &script)
    {
        QStringList trace;
        for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
            const QStringList xy = word.mid(1).split(',');
            const QPoint at = QPoint(xy[0].toInt(), xy[1].toInt()) + labelPos;
            ToolSession::Pointer p{QPointF(at), at + kScreen, Qt::NoButton, Qt::NoButton};
            const QChar c = word[0];
            if (c == 'L' || c == 'l')
                p.button = Qt::LeftButton;
            if (c == 'R' || c == 'r')
                p.button = Qt::RightButton;
            if (c == 'L' || c == 'M')
                p.buttons = Qt::LeftButton;
            if (c == 'R' || c == 'D')
                p.buttons = Qt::RightButton;
            if (c == 'L' || c == 'R')
                trace << apply(tools.press(p, frame()));
            else if (c == 'l' || c == 'r')
                trace << apply(tools.release(p, frame()));
            else
                trace << apply(tools.move(p, frame()));
        }
        return trace.join(' ');
    }

    // A finished distance from a to b, in image positions.
    void measure(QPoint a, QPoint b)
    {
        run(QStringLiteral("L%1,%2 l%1,%2 m%3,%4 L%3,%4 l%3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()));
    }
};

} // namespace

class tst_ToolSession : public QObject
{
    Q_OBJECT

private slots:
    void clickProtocol_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("effects");
        QTest::addColumn<int>("angleState");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("toolAfter");

        // Freehand, rectangle and ellipse: each drag move is drawn, the release is one step.
        QTest::newRow("line") << int(ToolLine) << "L50,50 M60,60 M70,70 l70,70"
                              << "- s s K" << 0 << false << int(ToolLine);
        QTest::newRow("rectangle") << int(ToolRect) << "L50,50 M90,80 l90,80"
                                   << "- s K" << 0 << false << int(ToolRect);
        QTest::newRow("ellipse") << int(ToolCircle) << "L50,50 M90,80 l90,80"
                                 << "- s K" << 0 << false << int(ToolCircle);
        // A release counts wherever its press landed.
        QTest::newRow("rectangle, press beside the image") << int(ToolRect) << "L-5,50 l-5,50"
                                                           << "- K" << 0 << false << int(ToolRect);
        // Distance and implant: two clicks, the line follows the mouse in between
        // but not while the button is held.
        QTest::newRow("distance") << int(ToolDistance) << "L50,50 l50,50 m90,60 L90,60 M120,60 l90,60"
                                  << "- - s - - Kd" << 0 << false << int(ToolDistance);
        QTest::newRow("implant") << int(ToolImplant) << "L50,50 l50,50 m90,60 L90,60 l90,60"
                                 << "- - s - K" << 0 << false << int(ToolImplant);
        QTest::newRow("distance, first click only") << int(ToolDistance) << "L50,50 l50,50 m90,60"
                                                    << "- - s" << 0 << true << int(ToolDistance);
        QTest::newRow("distance, move beside the image") << int(ToolDistance) << "L50,50 l50,50 m350,60"
                                                         << "- - -" << 0 << true << int(ToolDistance);
        // Angle: vertex, first ray (a step), closing click (a step).
        QTest::newRow("angle") << int(ToolAngle) << "L50,50 l50,50 m90,50 L90,50 l90,50 m50,20 L50,20 l50,20"
                               << "- - s K - s K -" << 0 << false << int(ToolAngle);
        QTest::newRow("angle, two clicks") << int(ToolAngle) << "L50,50 l50,50 m90,50 L90,50 l90,50"
                                           << "- - s K -" << 2 << false << int(ToolAngle);
        // A right press ends any tool in panning; after the first ray it steps back.
        QTest::newRow("angle, right press after the first ray")
            << int(ToolAngle) << "L50,50 l50,50 L90,50 l90,50 R60,60 r60,60 m60,60"
            << "- - K - uot - -" << 0 << false << int(ToolPan);
        QTest::newRow("distance, right press between clicks")
            << int(ToolDistance) << "L50,50 l50,50 R60,60 r60,60"
            << "- - ot -" << 0 << false << int(ToolPan);
        QTest::newRow("line, right press while drawing")
            << int(ToolLine) << "L50,50 M60,60 R60,60 r60,60 l60,60"
            << "- s ot - o" << 0 << false << int(ToolPan);
        // Right drags: one slider step per 20 px, a step only past 9 px.
        QTest::newRow("right drag") << int(ToolPan) << "R100,100 D140,40 r140,40"
                                    << "ot a W" << 0 << false << int(ToolPan);
        QTest::newRow("right drag within 9 px") << int(ToolPan) << "R100,100 D109,91 r109,91"
                                                << "ot a -" << 0 << false << int(ToolPan);
        // Panning and the loupe move the label; the loupe never makes a step.
        QTest::newRow("pan") << int(ToolPan) << "L50,50 M80,40 l80,40"
                             << "c p o" << 0 << false << int(ToolPan);
        QTest::newRow("loupe") << int(ToolLoupe) << "m100,100 L100,100 M110,100 l110,100 m20,20"
                               << "s - ps - -" << 0 << false << int(ToolLoupe);
        // The text tool opens its menu at the press; the menu takes the release.
        QTest::newRow("text") << int(ToolText) << "L50,50"
                              << "m" << 0 << false << int(ToolText);
    }
    void clickProtocol()
    {
        QFETCH(int, tool);
        QFETCH(QString, script);
        QFETCH(QString, effects);
        QFETCH(int, angleState);
        QFETCH(bool, pending);
        QFETCH(int, toolAfter);
        Bench b;
        b.tools.select(tool);
        QCOMPARE(b.run(script), effects);
        QCOMPARE(b.angleState, angleState);
        QCOMPARE(b.secondClickPending, pending);
        QCOMPARE(b.tools.mode(), toolAfter);
        QVERIFY(!b.leftPressed);
        QVERIFY(!b.rightPressed);
        QVERIFY(b.freehandPoints.isEmpty());
    }

    void nothingWithoutAnImage_data()
    {
        QTest::addColumn<int>("tool");
        for (int tool : {ToolPan, ToolLine, ToolRect, ToolDistance, ToolAngle, ToolLoupe})
            QTest::newRow(qPrintable(QString::number(tool))) << tool;
    }
    void nothingWithoutAnImage()
    {
        QFETCH(int, tool);
        Bench b;
        b.showsImage = false;
        b.tools.select(tool);
        // Without an image only a release's cursor and click count run.
        QCOMPARE(b.run("L50,50 M60,60 l60,60 R60,60 D90,90 r90,90"),
                 tool == ToolPan ? "- - o - - -" : "- - - - - -");
        QCOMPARE(b.tools.mode(), tool);
        QCOMPARE(b.history.count(), 1);
    }

    // The dragged sliders and what the drag pushes.
    void rightDragSliders()
    {
        Bench b;
        b.sliders = {120, 80};
        b.run("R100,100 D140,40");
        QCOMPARE(b.sliders.contrast, 122);
        QCOMPARE(b.sliders.brightness, 83);
        b.run("D-300,-3000");
        QCOMPARE(b.sliders.contrast, 100);
        QCOMPARE(b.sliders.brightness, 200);
    }

    void panFollowsTheScreen()
    {
        Bench b;
        b.run("L50,50");
        const QPoint start = b.labelPos;
        b.run("M80,40"); // the label moved with the mouse: 30 right, 10 up
        QCOMPARE(b.labelPos, start + QPoint(30, -10));
    }

    void textIsAStepInTheTextToolOnly_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("effects");
        QTest::newRow("text") << int(ToolText) << "K"; // the push shows it
        QTest::newRow("distance") << int(ToolDistance) << "s";
        QTest::newRow("pan") << int(ToolPan) << "s";
    }
    void textIsAStepInTheTextToolOnly()
    {
        QFETCH(int, tool);
        QFETCH(QString, effects);
        Bench b;
        b.tools.select(ToolText);
        b.run("L40,60");
        b.tools.select(tool);
        QCOMPARE(b.apply(b.tools.text("caries", b.frame())), effects);
        // Painted from the press point on: kept in the text tool, only shown in the others.
        const QImage shown = tool == ToolText ? b.history.current() : b.tools.preview();
        QVERIFY(shown.pixelColor(30, 65) == QColor(90, 90, 90));
        bool painted = false;
        for (int y = 55; y < 85 && !painted; ++y)
            for (int x = 40; x < 120 && !painted; ++x)
                painted = shown.pixelColor(x, y) != QColor(90, 90, 90);
        QVERIFY(painted);
    }

    void wheelOnTheImageOnly()
    {
        Bench b(QSize(600, 400), QSize(300, 200));
        b.tools.finishDistance();
        QVERIFY(!b.tools.wheel(QPointF(kLabel + QPoint(400, 20)), 120, b.frame()));
        QVERIFY(b.lastIsDistance);
        // 50 px more on both sides; the height is at least 300.
        QCOMPARE(b.tools.wheel(QPointF(kLabel + QPoint(20, 20)), 120, b.frame()).value_or(QSize()),
                 QSize(350, 300));
        QVERIFY(!b.lastIsDistance);
        b.showsImage = false;
        QVERIFY(!b.tools.wheel(QPointF(kLabel + QPoint(20, 20)), 120, b.frame()));
    }

    // The distance shown while the mouse moves and the one recorded at the
    // second click, on display copies of several sizes.
    void distanceReadings_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QSize>("original");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Each row draws dx, dy of its oracle row on a display copy of its drawn width.
        QTest::newRow("half-size display copy") << "half-size display copy" << QSize(1370, 680) << false
                                                << QSize(685, 340) << QPoint(100, 200) << QPoint(300, 200);
        QTest::newRow("display at 0.35") << "display at 0.35" << QSize(1370, 1360) << false << QSize(479, 100)
                                         << QPoint(20, 30) << QPoint(120, 30);
        QTest::newRow("turned image") << "turned image" << QSize(1370, 1360) << true << QSize(476, 100)
                                      << QPoint(200, 20) << QPoint(200, 220);
        QTest::newRow("diagonal up-left") << "diagonal up-left" << QSize(1370, 1000) << false
                                          << QSize(1370, 1000) << QPoint(350, 450) << QPoint(50, 50);
    }
    void distanceReadings()
    {
        QFETCH(QString, row);
        QFETCH(QSize, original);
        QFETCH(bool, turned);
        QFETCH(QSize, display);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Bench b(original, display);
        if (turned) {
            QImage step(original.transposed(), QImage::Format_RGB32);
            step.fill(Qt::gray);
            b.history.reset(step);
        }
        b.tools.select(ToolDistance);
        b.measure(from, to);
        QCOMPARE(QString::number(b.lastMm, 'f', 1) + "mm", oracle(row, "text"));
        QVERIFY(std::abs(b.lastRaw - oracle(row, "mm").toDouble()) < 1e-9);
        QVERIFY(b.lastIsDistance);
        QCOMPARE(b.pushes, 1);
    }

    // A second click right after the first measures nothing, not the last line.
    void doubleClickMeasuresNothing()
    {
        Bench b;
        b.tools.select(ToolDistance);
        b.measure(QPoint(10, 10), QPoint(200, 10));
        QVERIFY(b.lastRaw > 0);
        b.run("L50,50 l50,50 L50,50 l50,50");
        QCOMPARE(b.lastRaw, 0.0);
        QCOMPARE(b.lastDistanceLine, QLineF(50, 50, 50, 50));
    }

    // The calibration scales the image it was made on and no other: another
    // image measures with the default scale and has no measured length to
    // calibrate against until one is drawn on it.
    void calibrationBelongsToItsImage()
    {
        Bench b(QSize(1370, 680), QSize(685, 340));
        b.tools.showImage("images/1.bmp");
        b.tools.select(ToolDistance);
        b.measure(QPoint(100, 200), QPoint(300, 200));
        const double raw = oracle("half-size display copy", "mm").toDouble();
        QVERIFY(b.tools.calibrate(10.0));
        QVERIFY(std::abs(b.factor - 10.0 / raw) < 1e-12);
        // The same raw length on the same image, also after it was shown again.
        b.tools.showImage("images/1.bmp");
        b.measure(QPoint(100, 300), QPoint(300, 300));
        QCOMPARE(QString::number(b.lastMm, 'f', 1), QString("10.0"));

        b.tools.showImage("images/2.bmp");
        QCOMPARE(b.factor, 1.0);
        QCOMPARE(b.lastMm, 0.0); // what the calibration window offers
        QVERIFY(!b.tools.calibrate(10.0));
        QCOMPARE(b.factor, 1.0);
        b.measure(QPoint(100, 200), QPoint(300, 200));
        QCOMPARE(QString::number(b.lastMm, 'f', 1) + "mm", oracle("half-size display copy", "text"));

        // Calibrating the second image divides by its own length.
        QVERIFY(b.tools.calibrate(5.0));
        QVERIFY(std::abs(b.factor - 5.0 / raw) < 1e-12);
        // A second calibration replaces the first instead of compounding it.
        QVERIFY(b.tools.calibrate(20.0));
        QVERIFY(std::abs(b.factor - 20.0 / raw) < 1e-12);
        QVERIFY(!b.tools.calibrate(0.0));
    }

    // The redraw after a calibration writes the corrected length over the
    // step before the distance.
    void redrawnDistanceReadsTheRealLength()
    {
        Bench b(QSize(1370, 680), QSize(685, 340));
        b.tools.select(ToolDistance);
        b.measure(QPoint(100, 200), QPoint(300, 200));
        QVERIFY(b.tools.calibrate(10.0));
        const QImage before = b.history.composed(b.history.index() - 1);
        const QImage measured = b.history.current();
        const Stroke redrawnStroke = b.tools.redrawnDistance(b.frame(), b.history.strokes().last().drawnOn);
        QVERIFY(b.history.apply({ImageHistory::Kind::RedrawnStroke, {}, redrawnStroke, {}, b.display, {}}));
        const QImage redrawn = b.history.current();
        QCOMPARE(redrawn.size(), QSize(1370, 680));
        QVERIFY(redrawn != measured);
        // Nothing but the line (y 400 at the image's size) and its text beside it changes.
        QCOMPARE(redrawn.copy(0, 500, 1370, 180), before.copy(0, 500, 1370, 180));
        QCOMPARE(redrawn.copy(0, 0, 1370, 300), before.copy(0, 0, 1370, 300));
    }

    // A finished stroke is stored at the step's own size: drawn on a display
    // copy half as large, its pixels lie at twice the positions.
    void strokesKeepTheImagesSize_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QPoint>("stroke"); // a point on the stroke, at the image's size
        QTest::addColumn<QPoint>("clear");  // a point the stroke leaves alone
        QTest::newRow("rectangle") << int(ToolRect) << "L50,50 M90,80 l90,80" << QPoint(100, 130)
                                   << QPoint(140, 130);
        QTest::newRow("line") << int(ToolLine) << "L50,50 M50,60 M50,90 l50,90" << QPoint(100, 150)
                              << QPoint(120, 150);
        QTest::newRow("distance") << int(ToolDistance) << "L20,150 l20,150 m200,150 L200,150 l200,150"
                                  << QPoint(300, 300) << QPoint(300, 250);
        QTest::newRow("angle") << int(ToolAngle) << "L50,150 l50,150 m200,150 L200,150 l200,150"
                               << QPoint(300, 300) << QPoint(300, 320);
    }
    void strokesKeepTheImagesSize()
    {
        QFETCH(int, tool);
        QFETCH(QString, script);
        QFETCH(QPoint, stroke);
        QFETCH(QPoint, clear);
        Bench b(QSize(1370, 680), QSize(685, 340));
        b.colours["drawRect"] = b.colours["line"] = b.colours["distance"] = b.colours["drawArc"] = Qt::green;
        b.tools.select(tool);
        b.run(script);
        QCOMPARE(b.pushes, 1);
        const QImage step = b.history.current();
        QCOMPARE(step.size(), QSize(1370, 680));
        QCOMPARE(step.pixelColor(stroke), QColor(Qt::green));
        QCOMPARE(step.pixelColor(clear), QColor(90, 90, 90));
    }

    // A release whose press came before the image was shown (the end of the
    // double-click that chose a cell) is no click on it.
    void releaseWithoutPressSinceTheImageWasShown()
    {
        Bench b;
        b.tools.select(ToolDistance);
        b.run("L50,50 l50,50 m90,60");
        QVERIFY(b.secondClickPending);
        b.tools.endMeasurement(true);
        QCOMPARE(b.run("l90,60"), QString("-"));
        QVERIFY(!b.secondClickPending);
        // The next click is the first of a new distance.
        QCOMPARE(b.run("L70,70 l70,70"), QString("- -"));
        QVERIFY(b.secondClickPending);
        QCOMPARE(b.pushes, 0);
    }

    // Forgetting clicks: what the window does when the steps they drew on are gone.
    void endMeasurementWithClicks()
    {
        Bench b;
        b.tools.select(ToolAngle);
        b.run("L50,50 l50,50 L90,50 l90,50");
        QCOMPARE(b.angleState, 2);
        b.tools.endMeasurement();
        QCOMPARE(b.angleState, 2);
        b.tools.endMeasurement(true);
        QCOMPARE(b.angleState, 0);
        QCOMPARE(b.run("m60,60"), QString("-"));
    }
};

QTEST_MAIN(tst_ToolSession)
#include "tst_toolsession.moc"
