#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include <functional>
#include <limits>

// Positions of the contrast, brightness and gamma sliders stored with a step.
struct SliderPositions {
    int contrast = 100;
    int brightness = 100;
    int gamma = 10;
    bool operator==(const SliderPositions &o) const
    {
        return contrast == o.contrast && brightness == o.brightness && gamma == o.gamma;
    }
    bool operator!=(const SliderPositions &o) const { return !(*this == o); }
};

// A finished drawing kept as geometry: its figure in the positions of the
// display copy it was drawn on, painted onto an image of any size by scaling
// those positions (and pen widths and fonts) by image / drawnOn. A step that
// adds a stroke costs the stroke, not another full-size image.
struct Stroke {
    std::function<void(QImage &, const QSizeF &)> paint; // empty: nothing drawn
    QSize drawnOn;

    void paintOn(QImage &image) const;
};

// The undo/redo ring of the image being edited; it owns its state, and the
// main window's design names refer to the public part of it. Step k lives in
// slot k mod capacity; index and count run on past the capacity. A step is a
// picture (shared with the step before when only strokes were added), the
// strokes on it, the picture the sliders were applied to and, once shown, its
// display copy with the strokes.
//
// Every step enters through apply(): an edit either becomes a step or leaves
// the history exactly as it was.
//
// The steps held stay within a memory budget: a new step that would pass it
// releases the oldest ones first, so undo reaches back less far on a huge
// image. The step just added is always kept. GUI thread.
class ImageHistory
{
public:
    static constexpr int kCapacity = 128;

    // What an edit does to the current step.
    enum class Kind {
        Picture,       // a new picture (a filter, a rotation): strokes drawn in, sliders neutral
        Adjustment,    // the sliders moved: the picture under the strokes changes, strokes kept
        Underlay,      // a new picture under the strokes (a display mode): strokes kept, sliders neutral
        Stroke,        // the current step with one more stroke over it
        RedrawnStroke, // the current step's newest stroke replaced, in place
        Replacement,   // the current step's picture replaced in place (a stored result)
    };
    struct Edit {
        Kind kind = Kind::Picture;
        QImage image;              // Picture, Adjustment, Underlay, Replacement
        Stroke stroke;             // Stroke, RedrawnStroke
        QImage shown;              // Stroke: its display copy, null when not made yet
        QSize display;             // RedrawnStroke: the display copy it must be shown at
        SliderPositions positions; // Adjustment, Stroke: the sliders of the new step
    };

    // The window reads these through its design names; only this class writes them.
    QImage images[kCapacity]; // each step's picture without its strokes
    int contrast[kCapacity] = {100};
    int brightness[kCapacity] = {100};
    int gamma[kCapacity] = {10};
    int stepIndex = 0;    // current step since the last reset
    int stepCount = 0;    // steps since the last reset
    QImage sliderPicture; // what the current step's sliders apply to

    // A fresh history whose step 0 is image, with neutral slider positions;
    // every other step's memory is released.
    void reset(const QImage &image);
    // No step at all, every step's memory released.
    void clear();
    // The edit as a new step (or in place of the current one); false, with
    // nothing changed, for an edit without its image or stroke, a redrawn
    // stroke on a step without one, or a redrawn stroke that cannot be shown.
    bool apply(const Edit &edit);

    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    // Undo stops short of the reset because memory let the step before the
    // oldest held go; the ring's own limit of kCapacity steps is no shortage.
    bool stepsLetGo() const { return first > 0 && first == memoryFirst && !canUndo(); }

    int index() const { return stepIndex; }
    int count() const { return stepCount; }
    int oldest() const { return first; }
    int currentSlot() const { return stepIndex % kCapacity; }
    // The current step at full size, its strokes painted on: what is stored
    // and exported. Null when there is no step or no memory to paint it on.
    QImage current() const { return composed(stepIndex); }
    // The current step's image without its strokes (no copy).
    const QImage &base() const { return images[currentSlot()]; }
    const QVector<Stroke> &strokes() const { return strokeLists[currentSlot()]; }
    SliderPositions currentPositions() const { return slotPositions(stepIndex); }
    // Step k's image without its strokes.
    const QImage &slot(int k) const { return images[k % kCapacity]; }
    // Step k at full size with its strokes; null when out of memory.
    QImage composed(int k) const;
    // picture (a preview of the current step) with the current step's strokes; null when out of memory.
    QImage withStrokes(const QImage &picture) const;
    SliderPositions slotPositions(int k) const;

    // The current step scaled to fill display with its strokes drawn, kept
    // for the next call; null when out of memory.
    QImage shownAt(const QSize &display) const;

    // Bytes of image data the steps held and the slider base take.
    qint64 bytes() const;
    void setBudget(qint64 bytes) { budget = bytes; }
    // The machine's physical memory; 0 when it cannot be told.
    static qint64 machineMemory();

private:
    void clearSlot(int k);
    // Releases redo steps past the current one.
    void dropAfterCurrent();
    // A new step after the current one: picture, strokes, slider base and positions.
    void push(const QImage &image, QVector<Stroke> strokes, const QImage &adjusted,
              const SliderPositions &positions);
    bool replaceLastStroke(const Stroke &stroke, const QSize &display);
    void replaceCurrent(const QImage &image);
    // Releases the oldest steps until the budget holds or only the current is left.
    void trim();

    QVector<Stroke> strokeLists[kCapacity]; // painted over images[k], oldest first
    mutable QImage shown[kCapacity];        // display copy with the strokes; may be stale or null
    QImage adjustedFrom[kCapacity];         // what each step's sliders apply to
    int first = 0;                          // oldest step still held
    int memoryFirst = 0;                    // steps before it were released for the budget
    qint64 budget = std::numeric_limits<qint64>::max();
};
