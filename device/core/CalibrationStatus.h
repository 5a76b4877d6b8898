#pragma once

// What the calibration window shows for the run's signals; widget-free so the
// tables can be checked without a window.
namespace CalibrationStatus
{
// Source text (context "CalibrationWidget") for a failRead code; codes are
// read as unsigned, so negative ones fall to "其他错误".
const char *failureText(int code);
// Thumbnail 0 to 7 for an endData index 2 to 9; -1 for any other index.
int thumbnailFor(int index);
} // namespace CalibrationStatus
