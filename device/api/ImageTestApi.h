#pragma once

// Interface of the multi-scale contrast library ("image_test"). The library
// enhances an 8-bit, 3-channel BGR image in place.

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#if defined(IMAGE_TEST_BUILD)
#define IMAGE_TEST_API __declspec(dllexport)
#else
#define IMAGE_TEST_API __declspec(dllimport)
#endif
#else
#define IMAGE_TEST_API __attribute__((visibility("default")))
#endif

// Tag the caller puts into ImageTestRecord::format; any other value is refused.
constexpr std::int32_t kImageTestFormat = 137224; // 0x21808

// Describes the image handed to IPFuncMUSICA; laid out as a fixed 32-byte record.
struct ImageTestRecord {
    std::int32_t width;    // pixels
    std::int32_t height;   // pixels
    std::int32_t stride;   // bytes per row, at least 3 * width
    std::int32_t format;   // kImageTestFormat
    unsigned char *pixels; // first pixel, B G R per pixel
    std::int64_t channels; // 3
};

static_assert(sizeof(void *) == 8, "the record expects 64-bit pointers");
static_assert(sizeof(ImageTestRecord) == 32, "the record is 32 bytes");
static_assert(offsetof(ImageTestRecord, stride) == 8, "stride at offset 8");
static_assert(offsetof(ImageTestRecord, format) == 12, "format at offset 12");
static_assert(offsetof(ImageTestRecord, pixels) == 16, "pixels at offset 16");
static_assert(offsetof(ImageTestRecord, channels) == 24, "channels at offset 24");

// Results of IPFuncMUSICA. On any error the pixels are left untouched.
enum ImageTestResult : int {
    kImageTestOk = 0,
    kImageTestBadArgument = -1, // null pointer, or the record's pixels differ from the pixel argument
    kImageTestBadFormat = -2,   // size, stride, channel count or format tag not accepted
    kImageTestFailed = -3,      // internal failure (out of memory)
};

extern "C" {
// Multi-scale contrast amplification of the image the record describes, in place.
// `pixels` must equal record->pixels. Thread-safe; the result does not depend on
// the number of threads.
IMAGE_TEST_API int IPFuncMUSICA(ImageTestRecord *record, unsigned char *pixels);
}
