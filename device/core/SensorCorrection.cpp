#include "SensorCorrection.h"

#include "ChannelLevels.h"

SensorCorrection SensorCorrection::forType(const QString &type)
{
    // The smaller flat panels deliver flatter images than the others.
    if (type == QLatin1String("K1"))
        return {120, 26};
    if (type == QLatin1String("K1.5"))
        return {120, 0};
    return {};
}

QImage SensorCorrection::apply(const QImage &image) const
{
    if (isNone() || image.isNull())
        return image;
    // Both steps are per-level maps, so one table gives the levels of the two
    // operations one after the other, in a single pass.
    ChannelLevels::Table table{};
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<std::uint8_t>(
            ChannelLevels::brightnessLevel(ChannelLevels::contrastLevel(v, contrast), brightness));
    return ChannelLevels::applyTable(image, table);
}
