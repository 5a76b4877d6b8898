#include "DisplayMode.h"

#include "ChannelLevels.h"
#include "ImageOps.h"

QImage DisplayMode::source(const QImage &picture) const
{
    const auto it = made.constFind(picture.cacheKey());
    return it == made.constEnd() ? picture : it->from;
}

QImage DisplayMode::apply(int index, const QImage &picture) const
{
    const float gamma = ImageOps::presetGamma(index);
    if (gamma < 0 || picture.isNull())
        return QImage();
    // One table over the words; the result is allocated before it is
    // written, and comes back null when it cannot be.
    return ChannelLevels::applyTable(source(picture), ImageOps::gammaTable(gamma));
}

void DisplayMode::applied(int index, const QImage &picture, const QImage &result)
{
    made.insert(result.cacheKey(), Made{index, source(picture)});
}

int DisplayMode::indexOf(const QImage &picture) const
{
    return made.value(picture.cacheKey()).index;
}
