#include "SensorCorrection.h"

SensorCorrection SensorCorrection::forType(const QString &type)
{
    // The smaller flat panels deliver flatter images than the others.
    if (type == QLatin1String("K1"))
        return {120, 26};
    if (type == QLatin1String("K1.5"))
        return {120, 0};
    return {};
}
