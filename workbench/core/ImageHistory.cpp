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
    if (!paint || image.isNull() || drawnOn.isEmpty())
        return;
    paint(image, QSizeF(double(image.width()) / drawnOn.width(), double(image.height()) / drawnOn.height()));
}

void ImageHistory::clearSlot(int k)
{
    const int i = k % kCapacity;
    s.images[i] = QImage();
    s.strokes[i].clear();
    s.shown[i] = QImage();
}

void ImageHistory::reset(const QImage &image)
{
    for (int i = 0; i < kCapacity; ++i)
        clearSlot(i);
    *s.index = 0;
    *s.count = 1;
    *s.first = 0;
    s.images[0] = image;
    s.contrast[0] = 100;
    s.brightness[0] = 100;
    s.gamma[0] = 10;
    *s.sliderBase = image;
}

void ImageHistory::clear()
{
    reset(QImage());
    *s.count = 0;
}

void ImageHistory::dropAfterCurrent()
{
    for (int k = *s.index + 1; k < *s.count; ++k)
        clearSlot(k);
    *s.count = *s.index + 1;
}

void ImageHistory::push(const QImage &image, const SliderPositions &positions)
{
    dropAfterCurrent();
    ++*s.index;
    *s.count = *s.index + 1;
    *s.first = std::max(*s.first, *s.count - kCapacity);
    const int k = currentSlot();
    clearSlot(k);
    s.images[k] = image;
    s.contrast[k] = positions.contrast;
    s.brightness[k] = positions.brightness;
    s.gamma[k] = positions.gamma;
    trim();
}

void ImageHistory::pushStroke(const Stroke &stroke, const QImage &shown, const SliderPositions &positions)
{
    // Copies of the implicitly shared image and the geometry, no pixels.
    const QImage image = base();
    QVector<Stroke> strokes = this->strokes();
    if (stroke.paint)
        strokes.append(stroke);
    push(image, positions);
    const int k = currentSlot();
    s.strokes[k] = std::move(strokes);
    s.shown[k] = shown;
    trim();
}

void ImageHistory::replaceCurrent(const QImage &image)
{
    const int k = currentSlot();
    s.images[k] = image;
    s.strokes[k].clear();
    s.shown[k] = QImage();
    trim();
}

bool ImageHistory::replaceLastStroke(const Stroke &stroke, const QImage &shown)
{
    QVector<Stroke> &strokes = s.strokes[currentSlot()];
    if (strokes.isEmpty())
        return false;
    strokes.last() = stroke;
    s.shown[currentSlot()] = shown;
    return true;
}

QImage ImageHistory::composed(int k) const
{
    const int i = k % kCapacity;
    if (s.strokes[i].isEmpty())
        return s.images[i];
    // Null when the pixels cannot be allocated.
    QImage out = s.images[i].copy();
    if (out.isNull())
        return out;
    for (const Stroke &stroke : s.strokes[i])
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
    QImage &cached = s.shown[currentSlot()];
    if (cached.size() == size)
        return cached;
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
    QSet<qint64> counted;
    const auto add = [&](const QImage &image) {
        if (!image.isNull() && !counted.contains(image.cacheKey())) {
            counted.insert(image.cacheKey());
            total += image.sizeInBytes();
        }
    };
    add(*s.sliderBase);
    for (int k = *s.first; k < *s.count; ++k) {
        add(s.images[k % kCapacity]);
        add(s.shown[k % kCapacity]);
    }
    return total;
}

void ImageHistory::trim()
{
    while (*s.first < *s.index && bytes() > budget) {
        clearSlot(*s.first);
        ++*s.first;
    }
}

SliderPositions ImageHistory::slotPositions(int k) const
{
    const int i = k % kCapacity;
    return SliderPositions{s.contrast[i], s.brightness[i], s.gamma[i]};
}

bool ImageHistory::canUndo() const
{
    return *s.index > *s.first;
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

qint64 ImageHistory::defaultBudget(qint64 machineBytes)
{
    constexpr qint64 kGiB = qint64(1) << 30;
    if (machineBytes <= 0)
        return kGiB;
    return std::min(machineBytes / 4, kGiB);
}

qint64 ImageHistory::budgetFrom(const QString &megabytes, qint64 machineBytes)
{
    bool ok = false;
    const double mb = megabytes.trimmed().toDouble(&ok);
    if (!ok || !(mb > 0))
        return defaultBudget(machineBytes);
    return qint64(mb * 1024 * 1024);
}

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
