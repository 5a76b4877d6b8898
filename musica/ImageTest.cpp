/*
 * Exposes musica::enhance to C callers: it checks the record and its pixel pointer, wraps the
 * caller's rows in a cv::Mat without copying, and maps the outcome to a return code.
 */
#include "ImageTestApi.h"
#include "MultiScaleContrast.h"

#include <exception>

extern "C" IMAGE_TEST_API int IPFuncMUSICA(ImageTestRecord *record, unsigned char *pixels)
{
    if (record == nullptr || pixels == nullptr || record->pixels != pixels)
        return kImageTestBadArgument;
    const ImageTestRecord r = *record;
    // A stride below three bytes per pixel would make rows overlap; the 64-bit product keeps 3 *
    // width from overflowing.
    if (r.format != kImageTestFormat || r.channels != 3 || r.width <= 0 || r.height <= 0 ||
        static_cast<std::int64_t>(r.stride) < 3 * static_cast<std::int64_t>(r.width))
        return kImageTestBadFormat;
    try {
        cv::Mat image(r.height, r.width, CV_8UC3, pixels, static_cast<std::size_t>(r.stride));
        return musica::enhance(image) ? kImageTestOk : kImageTestBadFormat;
    } catch (const std::exception &) {
        // Nothing may cross the C boundary; the pixels are written only at the very end.
        return kImageTestFailed;
    }
}
