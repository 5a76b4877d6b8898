#pragma once

#include "ImageHistory.h"
#include "ToolGeometry.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The drawing tools' state machine: presses, moves, releases and wheel turns
// on the current cell become drawings and requests to the window (push,
// show, move the label, set sliders). It owns its state and touches no
// widget; the colours come with each event's frame. GUI thread.
//
// The user draws on the display copy, and positions are display-copy pixels.
// What follows the mouse is painted on a fresh display copy (preview()), so a
// move costs no more than showing the image. A finished stroke becomes a
// Stroke, its geometry kept, painted onto the full-size image only when that
// is stored or exported (positions and pen widths scaled by image / display
// copy): a stored image keeps the pixels of the image it came from and
// measures the same, and a step costs no full-size copy.
//
// The length calibration belongs to the image it was made on: showImage()
// with another image's key returns the scale to its default and forgets the
// measured lengths.
class ToolSession
{
public:
    // The tools' state, owned here; the main window's design names refer
    // to it through state(), read only.
    struct State {
        int toolMode = ToolGeometry::ToolPan;
        int angleState = 0;              // 0 vertex awaited, 1 second point, 2 closing click
        bool secondClickPending = false; // distance and implant: first click done
        QPointF pressPoint;
        QPointF currentPoint;
        QPointF angleSecondPoint;
        bool leftPressed = false; // a left press landed on the image, no release yet
        QPoint pressScreenPos;
        QPoint labelPosAtPress;
        bool loupeDragging = false;
        bool rightPressed = false;
        QPoint rightPressPos;
        int contrastAtPress = 100;
        int brightnessAtPress = 100;
        QVector<QPointF> freehandPoints;
        // Distance members: raw lengths are at factor 1.
        QLineF lastDistanceLine;
        double liveDistanceRawMm = 0.0;
        double lastDistanceRawMm = 0.0;
        double lastDistanceMm = 0.0;
        double mmFactor = 1.0;
        bool lastIsDistance = false; // the current step ends with a finished distance
    };

    // The length calibration of the shown image.
    struct Calibration {
        double factor = 1.0;
        double lengthMm = 0.0;
    };

    // What the window shows when an event comes. Positions are in the
    // coordinates the window's mouse events come in.
    struct Frame {
        bool showsImage = false; // the current cell shows a list entry
        ToolGeometry::CellView view;
        QImage step;        // the current history step, full size (its strokes may be apart)
        QImage shown;       // its display copy with its strokes; null: made from step
        QSize display;      // the current cell's display size
        QSize original;     // the shown file's image, which the scale refers to
        QSize cell;         // the current cell's size; invalid without a cell
        QPoint labelPos;    // the image label's position in its cell
        int contrast = 100; // slider values
        int brightness = 100;
        bool canUndo = false;
        QHash<QString, QColor> colours; // the tools' pens by tool key; red when missing
    };

    struct Pointer {
        QPointF pos;
        QPoint screen;                           // whole screen pixels
        Qt::MouseButton button = Qt::NoButton;   // the one pressed or released
        Qt::MouseButtons buttons = Qt::NoButton; // held during the event
    };

    enum class Push {
        None,
        Working, // the working image as it is
        Stroke,  // the current step with stroke drawn over it, shown as strokeShown
    };

    // What the window does with an event's outcome, in this order: undo,
    // cursor, label position, display size, sliders (brightness first),
    // show the current step, show preview() as it is, push the working
    // image or the stroke (which shows it), open the text menu. After a push
    // with distanceFinished it calls finishDistance(). outOfMemory: a stroke
    // could not be kept; the user is told and the current step shown.
    struct Effect {
        bool undo = false;
        std::optional<Qt::CursorShape> cursor;
        std::optional<QPoint> labelPos;
        std::optional<QSize> display;
        std::optional<ToolGeometry::Adjustment> sliders;
        bool showStep = false;    // the current step without any drawing
        bool showPreview = false; // preview(), already at the display size
        Push push = Push::None;
        Stroke stroke;      // with Push::Stroke
        QImage strokeShown; // its step's display copy
        bool outOfMemory = false;
        bool distanceFinished = false;
        bool textMenu = false; // the preset texts' menu at the press
    };

    void select(int mode);
    Effect press(const Pointer &p, const Frame &f);
    Effect move(const Pointer &p, const Frame &f);
    Effect release(const Pointer &p, const Frame &f);
    // The new display size, or none when the wheel is not over a shown image.
    std::optional<QSize> wheel(const QPointF &pos, int angleDeltaY, const Frame &f);
    // A text chosen for the last press, painted with the active tool's pen;
    // only the text tool makes it a step.
    Effect text(const QString &text, const Frame &f);

    // Scales lengths so that the last finished distance reads realMm; false
    // (and nothing changes) when no distance was measured on this image or
    // realMm is zero. A second calibration replaces the first.
    bool calibrate(double realMm);
    Calibration calibration() const;
    // A calibration taken back, as calibration() gave it.
    void restore(const Calibration &c);
    // The finished distance pushed last is the current step's end.
    void finishDistance() { st.lastIsDistance = true; }
    // Ends a finished distance's claim on the current step; with clicks also
    // forgets a half-made angle, a pending second click and a freehand line.
    void endMeasurement(bool clicks = false);
    // The image now shown, by a key that tells images apart (its file). A
    // different image measures with the default scale; true when it was one.
    bool showImage(const QString &key);
    // The measurement state of a freshly shown image.
    void resetMeasurement();

    // The last distance again, with its length at the current factor, drawn
    // on a display copy of drawnOn's size of the frame's step.
    Stroke redrawnDistance(const Frame &f, const QSize &drawnOn) const;

    // What follows the mouse: a display copy of the current step with the
    // stroke being drawn (or the loupe).
    const QImage &preview() const { return previewImage; }

    int mode() const { return st.toolMode; }
    int angleState() const { return st.angleState; }
    bool secondClickPending() const { return st.secondClickPending; }
    const State &state() const { return st; }

    // The image scaled to fill the display size; unchanged when either is empty.
    static QImage displayCopy(const QImage &image, const QSize &display);
    // Its size, without scaling anything.
    static QSize displayCopySize(const QImage &image, const QSize &display);

private:
    // A stroke in display-copy positions, painted onto an image of any scale.
    using Figure = std::function<void(QImage &, const QSizeF &)>;

    // A fresh, unshared display copy of the current step with its strokes;
    // null when out of memory.
    static QImage stepCopy(const Frame &f);

    static QColor colour(const Frame &f, const char *key);
    // Paints the figure on a fresh display copy and keeps it for commit().
    void showFigure(const Frame &f, Effect &e, Figure figure);
    // The kept figure as the stroke to push; the step unchanged when nothing
    // was drawn.
    void commit(const Frame &f, Effect &e);
    void distancePreview(const Frame &f, Effect &e);
    void anglePreview(const Frame &f, Effect &e);

    // A figure that the preview does not show (yet).
    void setFigure(Figure paint);
    // Tells the images a preview was made from apart.
    static qint64 sourceKey(const Frame &f);

    State st;
    QString shownImage;
    QImage previewImage;
    Figure figure;
    bool previewIsFigure = false; // previewImage is figure drawn on previewSource
    qint64 previewSource = 0;
    // A left press came since the image was shown; a release without one
    // (the end of the double-click that chose a cell) is no click here.
    bool pressedSinceStart = false;
};
