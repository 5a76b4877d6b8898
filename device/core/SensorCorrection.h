#pragma once

#include <QImage>
#include <QString>

// The fixed lift a sensor model's new images get before they are stored: a
// contrast step, then a brightness step, in the amounts the workbench's
// contrast and brightness operations take. A zero amount leaves its step out.
struct SensorCorrection {
    int contrast = 0;
    int brightness = 0;

    bool isNone() const { return contrast == 0 && brightness == 0; }
    // By the configured sensor type, matched exactly; other types get none.
    static SensorCorrection forType(const QString &type);
    // The image with both steps applied, as RGB; the image itself when there
    // is nothing to correct; null when it could not be made. Any thread.
    QImage apply(const QImage &image) const;
};
