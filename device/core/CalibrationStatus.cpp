/*
 * Turns the calibration run's failure codes into source texts and its end-data indices into
 * thumbnail slots. QT_TRANSLATE_NOOP only marks each string for translation under the
 * "CalibrationWidget" context and yields it unchanged, so the caller must translate the returned
 * text in that context.
 */
#include "CalibrationStatus.h"

#include <QtGlobal>

namespace CalibrationStatus
{

const char *failureText(int code)
{
    // The library's error codes 1 to 20, then the calibration run's own.
    static const char *const library[] = {
        QT_TRANSLATE_NOOP("CalibrationWidget", "The detector is not connected"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "No need to stop because the detector is not exposing"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "The detector already exposed and is receiving image data"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to send STOP_EXPOSURE command"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to turn on detector"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to turn off detector"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to configure detector"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to send EXPOSURE command"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to create internal receive image data thread"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to get detector id"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Unsupported detector type"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Image process module is not loaded"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to load calibration file"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Calibration file does not exist"),
        QT_TRANSLATE_NOOP("CalibrationWidget", " Failed to set low power mode for the detector"),
        QT_TRANSLATE_NOOP("CalibrationWidget",
                          "Failed to init detector, reason: Configuration file doesn't exist"),
        QT_TRANSLATE_NOOP("CalibrationWidget", "Failed to start device detect thread"),
        QT_TRANSLATE_NOOP("CalibrationWidget",
                          "Failed to generate calibration file, reason: Input parameter is NULL"),
        QT_TRANSLATE_NOOP(
            "CalibrationWidget",
            "Failed to generate calibration file, reason: No raw files or failed to open raw files"),
        QT_TRANSLATE_NOOP("CalibrationWidget",
                          "Failed to generate calibration file, reason: Algorithm returns error"),
    };
    // Read as unsigned so that negative codes cannot index the table: -1 becomes 4294967295, fails
    // the range test and falls to the default text. Code 1 takes the first entry and code 20 the
    // last, since u - 1 runs from 0 to 19.
    const unsigned u = unsigned(code);
    if (u >= 1 && u <= 20)
        return library[u - 1];
    // Codes 97 to 99 have their own texts; 0, 21 to 96 and anything above 99 get the default.
    switch (u) {
    case 97:
        return QT_TRANSLATE_NOOP("CalibrationWidget", "校准模式设置失败！");
    case 98:
        return QT_TRANSLATE_NOOP("CalibrationWidget", "未找到设备！");
    case 99:
        return QT_TRANSLATE_NOOP("CalibrationWidget", "设备断开！");
    default:
        return QT_TRANSLATE_NOOP("CalibrationWidget", "其他错误");
    }
}

int thumbnailFor(int index)
{
    // Offsets the index by two: index 2 gives thumbnail 0, 9 gives 7 and 5 gives 3, while 1 and 10
    // give -1.
    return index >= 2 && index <= 9 ? index - 2 : -1;
}

} // namespace CalibrationStatus
