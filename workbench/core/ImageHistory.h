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

// The undo/redo ring of the image being edited, working on storage that its
// owner keeps (the main window's history members). Step k lives in slot
// k mod capacity; index and count run on past the capacity. A step is an
// image (shared with the step before when only strokes were added), the
// strokes on it and, once shown, its display copy with the strokes. The
// image the sliders apply to is kept apart from the ring so it survives
// when slot 0 is reused.
//
// The steps held stay within a memory budget: a new step that would pass it
// releases the oldest ones first, so undo reaches back less far on a huge
// image. The step just added is always kept. GUI thread.
class ImageHistory
{
public:
    static constexpr int kCapacity = 128;

    // The owner's arrays, taken by reference to their exact size so that a
    // capacity that differs from the arrays does not compile.
    struct Storage {
        QImage (&images)[kCapacity]; // each step's image without its strokes
        int (&contrast)[kCapacity];  // slider positions of each step
        int (&brightness)[kCapacity];
        int (&gamma)[kCapacity];
        int *index; // current step since the last reset
        int *count; // steps since the last reset
        QImage *sliderBase;
        QVector<Stroke> (&strokes)[kCapacity]; // painted over images[k], oldest first
        QImage (&shown)[kCapacity];            // display copy with the strokes; may be stale or null
        int *first;                            // oldest step still held
    };

    explicit ImageHistory(const Storage &storage) : s(storage) {}

    // A fresh history whose step 0 is image, with neutral slider positions;
    // every other step's memory is released.
    void reset(const QImage &image);
    // No step at all, every step's memory released.
    void clear();
    // Adds a step after the current one and drops any redo steps.
    void push(const QImage &image, const SliderPositions &positions);
    // Adds a step that is the current one with stroke drawn over it; shown is
    // its display copy (null when not made yet).
    void pushStroke(const Stroke &stroke, const QImage &shown, const SliderPositions &positions);
    // Replaces the image of the current step in place (same positions, no strokes).
    void replaceCurrent(const QImage &image);
    // Replaces the current step's newest stroke (a redrawn one); false without one.
    bool replaceLastStroke(const Stroke &stroke, const QImage &shown);

    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();

    int index() const { return *s.index; }
    int count() const { return *s.count; }
    int oldest() const { return *s.first; }
    int currentSlot() const { return *s.index % kCapacity; }
    // The current step at full size, its strokes painted on: what is stored
    // and exported. Null when there is no step or no memory to paint it on.
    QImage current() const { return composed(*s.index); }
    // The current step's image without its strokes (no copy).
    const QImage &base() const { return s.images[currentSlot()]; }
    const QVector<Stroke> &strokes() const { return s.strokes[currentSlot()]; }
    SliderPositions currentPositions() const { return slotPositions(*s.index); }
    // Step k's image without its strokes.
    const QImage &slot(int k) const { return s.images[k % kCapacity]; }
    // Step k at full size with its strokes; null when out of memory.
    QImage composed(int k) const;
    SliderPositions slotPositions(int k) const;
    const QImage &sliderBase() const { return *s.sliderBase; }

    // The current step scaled to fill display with its strokes drawn, kept
    // for the next call; null when out of memory.
    QImage shownAt(const QSize &display) const;

    // Bytes of image data the steps held and the slider base take.
    qint64 bytes() const;
    void setBudget(qint64 bytes) { budget = bytes; }
    qint64 budgetBytes() const { return budget; }
    // A quarter of the machine's memory or 1 GiB, whichever is smaller.
    static qint64 defaultBudget(qint64 machineBytes);
    // The budget set in megabytes (a positive number), else the default.
    static qint64 budgetFrom(const QString &megabytes, qint64 machineBytes);
    // The machine's physical memory; 0 when it cannot be told.
    static qint64 machineMemory();

private:
    void clearSlot(int k);
    // Releases redo steps past the current one.
    void dropAfterCurrent();
    // Releases the oldest steps until the budget holds or only the current is left.
    void trim();

    Storage s;
    qint64 budget = std::numeric_limits<qint64>::max();
};

// Storage of one history for use without a window.
struct HistoryBuffers {
    QImage images[ImageHistory::kCapacity];
    int contrast[ImageHistory::kCapacity] = {100};
    int brightness[ImageHistory::kCapacity] = {100};
    int gamma[ImageHistory::kCapacity] = {10};
    int index = 0;
    int count = 0;
    QImage sliderBase;
    QVector<Stroke> strokes[ImageHistory::kCapacity];
    QImage shown[ImageHistory::kCapacity];
    int first = 0;

    ImageHistory ring()
    {
        return ImageHistory(
            {images, contrast, brightness, gamma, &index, &count, &sliderBase, strokes, shown, &first});
    }
};
