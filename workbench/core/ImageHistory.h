#pragma once

#include <QImage>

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

// The undo/redo ring of the image being edited, working on storage that its
// owner keeps (the main window's history members). Step k lives in slot
// k mod capacity; index and count run on past the capacity, so the oldest
// reachable step is count - capacity. The image the sliders apply to is kept
// apart from the ring so it survives when slot 0 is reused. GUI thread.
class ImageHistory
{
public:
    static constexpr int kCapacity = 128;

    // The owner's arrays, taken by reference to their exact size so that a
    // capacity that differs from the arrays does not compile.
    struct Storage {
        QImage (&images)[kCapacity];
        int (&contrast)[kCapacity]; // slider positions of each step
        int (&brightness)[kCapacity];
        int (&gamma)[kCapacity];
        int *index; // current step since the last reset
        int *count; // steps since the last reset
        QImage *sliderBase;
    };

    explicit ImageHistory(const Storage &storage) : s(storage) {}

    // A fresh history whose step 0 is image, with neutral slider positions.
    void reset(const QImage &image);
    // Adds a step after the current one and drops any redo steps.
    void push(const QImage &image, const SliderPositions &positions);
    // Replaces the image of the current step in place (same positions).
    void replaceCurrent(const QImage &image);

    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();

    int index() const { return *s.index; }
    int count() const { return *s.count; }
    int currentSlot() const { return *s.index % kCapacity; }
    const QImage &current() const { return s.images[currentSlot()]; }
    SliderPositions currentPositions() const { return slotPositions(*s.index); }
    const QImage &slot(int k) const { return s.images[k % kCapacity]; }
    SliderPositions slotPositions(int k) const;
    const QImage &sliderBase() const { return *s.sliderBase; }

private:
    Storage s;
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

    ImageHistory ring()
    {
        return ImageHistory({images, contrast, brightness, gamma, &index, &count, &sliderBase});
    }
};
