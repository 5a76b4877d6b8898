#include "ImageHistory.h"

void ImageHistory::reset(const QImage &image)
{
    *s.index = 0;
    *s.count = 1;
    s.images[0] = image;
    s.contrast[0] = 100;
    s.brightness[0] = 100;
    s.gamma[0] = 10;
    *s.sliderBase = image;
}

void ImageHistory::push(const QImage &image, const SliderPositions &positions)
{
    ++*s.index;
    *s.count = *s.index + 1;
    const int k = currentSlot();
    s.images[k] = image;
    s.contrast[k] = positions.contrast;
    s.brightness[k] = positions.brightness;
    s.gamma[k] = positions.gamma;
}

void ImageHistory::replaceCurrent(const QImage &image)
{
    s.images[currentSlot()] = image;
}

SliderPositions ImageHistory::slotPositions(int k) const
{
    const int i = k % kCapacity;
    return SliderPositions{s.contrast[i], s.brightness[i], s.gamma[i]};
}

bool ImageHistory::canUndo() const
{
    return *s.index > 0 && *s.index > *s.count - kCapacity;
}

bool ImageHistory::canRedo() const
{
    return *s.index < *s.count - 1;
}

bool ImageHistory::undo()
{
    if (!canUndo())
        return false;
    --*s.index;
    return true;
}

bool ImageHistory::redo()
{
    if (!canRedo())
        return false;
    ++*s.index;
    return true;
}
