/*
 * Keeps the undo history of image edits in a ring of kCapacity slots, indexed by step number
 * modulo the capacity. Each step holds a base picture, the strokes drawn over it, a cached
 * rendering at display size, the picture its sliders apply to, and the slider positions. apply
 * turns an edit into a new step, or into a change of the current step. push drops the redo branch,
 * and trim then frees the oldest steps while the counted bytes exceed budget. first is the oldest
 * step still held, and undo cannot go past it.
 */
#include "ImageHistory.h"

#include <QSet>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

void Stroke::paintOn(QImage &image) const
{
    // A stroke without a painter or a drawing size paints nothing; this also keeps the scale below
    // from dividing by zero.
    if (!paint || image.isNull() || drawnOn.isEmpty())
        return;
    // The scale runs from the size the stroke was drawn on to the target: a stroke drawn on
    // 500x400 and painted onto 1000x800 gets a scale of (2, 2).
    paint(image, QSizeF(double(image.width()) / drawnOn.width(), double(image.height()) / drawnOn.height()));
}

void ImageHistory::clearSlot(int k)
{
    const int i = k % kCapacity;
    images[i] = QImage();
    strokeLists[i].clear();
    shown[i] = QImage();
    adjustedFrom[i] = QImage();
}

void ImageHistory::reset(const QImage &image)
{
    for (int i = 0; i < kCapacity; ++i)
        clearSlot(i);
    stepIndex = 0;
    stepCount = 1;
    first = 0;
    memoryFirst = 0;
    images[0] = image;
    adjustedFrom[0] = image;
    contrast[0] = 100;
    brightness[0] = 100;
    gamma[0] = 10;
    sliderPicture = image;
}

void ImageHistory::clear()
{
    reset(QImage());
    // With stepCount at 0 there is no step, so Stroke and Replacement edits are refused until a
    // picture arrives.
    stepCount = 0;
}

void ImageHistory::dropAfterCurrent()
{
    for (int k = stepIndex + 1; k < stepCount; ++k)
        clearSlot(k);
    stepCount = stepIndex + 1;
}

bool ImageHistory::apply(const Edit &edit)
{
    const bool hasStroke = bool(edit.stroke.paint);
    const bool hasImage = !edit.image.isNull();
    switch (edit.kind) {
    case Kind::Picture:
        if (hasImage)
            push(edit.image, {}, edit.image, SliderPositions{});
        return hasImage;
    case Kind::Adjustment:
        // The strokes stay over the new picture; the sliders keep applying
        // to the picture the current step's sliders applied to.
        if (hasImage)
            push(edit.image, strokes(), adjustedFrom[currentSlot()], edit.positions);
        return hasImage;
    case Kind::Underlay:
        // The sliders start again from the new picture.
        if (hasImage)
            push(edit.image, strokes(), edit.image, SliderPositions{});
        return hasImage;
    case Kind::Stroke: {
        if (stepCount == 0)
            return false;
        // Copies of the implicitly shared images and the geometry, no pixels.
        // A click that drew nothing still makes a step, as the tools count on.
        QVector<Stroke> list = strokes();
        if (hasStroke)
            list.append(edit.stroke);
        // The step reuses the same base picture with a longer stroke list, so it costs no new
        // pixels beyond its cached rendering.
        push(base(), std::move(list), adjustedFrom[currentSlot()], edit.positions);
        shown[currentSlot()] = edit.shown;
        // Trimmed again because the rendering stored after push adds bytes.
        trim();
        return true;
    }
    case Kind::RedrawnStroke:
        // The current step changes in place, so no undo step is added.
        return hasStroke && replaceLastStroke(edit.stroke, edit.display);
    case Kind::Replacement:
        if (hasImage && stepCount > 0)
            replaceCurrent(edit.image);
        return hasImage && stepCount > 0;
    }
    return false;
}

void ImageHistory::push(const QImage &image, QVector<Stroke> strokes, const QImage &adjusted,
                        const SliderPositions &positions)
{
    dropAfterCurrent();
    ++stepIndex;
    stepCount = stepIndex + 1;
    // At most kCapacity steps are kept. With a capacity of 10, pushing step 10 moves first to 1,
    // because step 10 takes the slot step 0 used.
    first = std::max(first, stepCount - kCapacity);
    const int k = currentSlot();
    clearSlot(k);
    images[k] = image;
    strokeLists[k] = std::move(strokes);
    adjustedFrom[k] = adjusted;
    sliderPicture = adjusted;
    contrast[k] = positions.contrast;
    brightness[k] = positions.brightness;
    gamma[k] = positions.gamma;
    trim();
}

void ImageHistory::replaceCurrent(const QImage &image)
{
    const int k = currentSlot();
    images[k] = image;
    adjustedFrom[k] = image;
    sliderPicture = image;
    strokeLists[k].clear();
    shown[k] = QImage();
    trim();
}

bool ImageHistory::replaceLastStroke(const Stroke &stroke, const QSize &display)
{
    QVector<Stroke> &list = strokeLists[currentSlot()];
    if (list.isEmpty())
        return false;
    const Stroke old = list.last();
    const QImage oldShown = shown[currentSlot()];
    list.last() = stroke;
    shown[currentSlot()] = QImage();
    // A redrawn stroke that cannot be shown is not kept.
    if (shownAt(display).isNull() && !base().isNull()) {
        list.last() = old;
        shown[currentSlot()] = oldShown;
        return false;
    }
    return true;
}

QImage ImageHistory::composed(int k) const
{
    const int i = k % kCapacity;
    if (strokeLists[i].isEmpty())
        return images[i];
    // Null when the pixels cannot be allocated.
    QImage out = images[i].copy();
    if (out.isNull())
        return out;
    for (const Stroke &stroke : strokeLists[i])
        stroke.paintOn(out);
    return out;
}

QImage ImageHistory::withStrokes(const QImage &picture) const
{
    if (strokes().isEmpty())
        return picture;
    QImage out = picture.copy();
    if (out.isNull())
        return out;
    for (const Stroke &stroke : strokes())
        stroke.paintOn(out);
    return out;
}

QImage ImageHistory::shownAt(const QSize &display) const
{
    const QImage &image = base();
    if (image.isNull() || display.width() <= 0 || display.height() <= 0)
        return current();
    // As QImage::scaled sizes its result.
    const QSize size = image.size().scaled(display, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1));
    QImage &cached = shown[currentSlot()];
    // The cache counts only when its size matches, so a new display size renders again; push and
    // replaceCurrent reset the cache.
    if (cached.size() == size)
        return cached;
    // The picture is scaled first, then each stroke is painted with the scale from its drawing
    // size to this size.
    QImage copy = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (copy.isNull())
        return copy;
    for (const Stroke &stroke : strokes())
        stroke.paintOn(copy);
    cached = copy;
    return copy;
}

qint64 ImageHistory::bytes() const
{
    qint64 total = 0;
    // Pictures shared between fields or steps have the same cache key and count once, so a Stroke
    // step that reuses its base picture adds nothing.
    QSet<qint64> counted;
    const auto add = [&](const QImage &image) {
        if (!image.isNull() && !counted.contains(image.cacheKey())) {
            counted.insert(image.cacheKey());
            total += image.sizeInBytes();
        }
    };
    add(sliderPicture);
    for (int k = first; k < stepCount; ++k) {
        add(images[k % kCapacity]);
        add(shown[k % kCapacity]);
        add(adjustedFrom[k % kCapacity]);
    }
    return total;
}

void ImageHistory::trim()
{
    // The current step is never freed, so it survives even when it alone exceeds the budget.
    while (first < stepIndex && bytes() > budget) {
        clearSlot(first);
        ++first;
        memoryFirst = first;
    }
}

SliderPositions ImageHistory::slotPositions(int k) const
{
    const int i = k % kCapacity;
    return SliderPositions{contrast[i], brightness[i], gamma[i]};
}

bool ImageHistory::canUndo() const
{
    // Undo stops at the oldest step still held, which trimming or the ring may have moved past
    // step 0.
    return stepIndex > first;
}

bool ImageHistory::canRedo() const
{
    return stepIndex < stepCount - 1;
}

bool ImageHistory::undo()
{
    if (!canUndo())
        return false;
    --stepIndex;
    // The sliders apply again to the picture that the restored step's sliders started from.
    sliderPicture = adjustedFrom[currentSlot()];
    return true;
}

bool ImageHistory::redo()
{
    if (!canRedo())
        return false;
    ++stepIndex;
    sliderPicture = adjustedFrom[currentSlot()];
    return true;
}

// Returns total physical memory in bytes, or 0 when the system cannot report it.
qint64 ImageHistory::machineMemory()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return qint64(status.ullTotalPhys);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page <= 0)
        return 0;
    return qint64(pages) * page;
#endif
}
