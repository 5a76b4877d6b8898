#pragma once

// Image pipeline of the flat-panel sensor: raw 16-bit frame -> enhanced 8-bit
// "images/result.bmp". Runs on the sensor library's callback thread; touches no
// widget and no database. Paths are relative to the working directory.

#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>

// Work files, replaced by every frame.
extern const char *const kIrayOriginalFile; // "images/ori_sdk.bmp"
extern const char *const kIrayClaheFile;    // "images/3_CLAHE.bmp"
extern const char *const kIrayGammaFile;    // "images/3_Gamma.bmp"
extern const char *const kIrayResultFile;   // "images/result.bmp"

// Raw value scaled to 0..255 against the frame maximum (double, truncated);
// 0 when max is 0.
int iray_normalise(std::uint16_t raw, std::uint16_t max);

// Tone curve on a normalised value: 0 up to 1, 255 from 250 on, a 0.4 power
// curve (single precision, truncated) in between.
std::uint8_t iray_tone(int n);

// The frame as written to "images/ori_sdk.bmp": normalised, tone-mapped and
// inverted, 8-bit gray, width x height, rows without gaps. Empty for a null
// pointer or a non-positive size.
cv::Mat iray_frame_to_gray(const std::uint16_t *pixels, int width, int height);
// The same into `out`, reusing its buffer when it has the size already.
void iray_frame_to_gray(const std::uint16_t *pixels, int width, int height, cv::Mat &out);

// Contrast-limited adaptive histogram equalisation with the pipeline's settings
// (clip limit 2.0, 10 x 10 tiles) on an 8-bit gray image. Empty for other input.
cv::Mat iray_clahe(const cv::Mat &gray);
// The same into `out` (not `gray`), reusing its buffer.
void iray_clahe(const cv::Mat &gray, cv::Mat &out);

// Writes an image as BMP so that `path` only ever holds a complete file
// (temporary file, then rename). False when the image is empty or writing fails.
bool iray_write_bmp(const cv::Mat &image, const QString &path);

// Maps the frame to 8 bits, writes "images/ori_sdk.bmp" and runs
// device_iRay_process_image on it. Removes a stale "images/result.bmp" first and
// returns true only when a new one was written; on false none exists.
bool device_iRay_receive_image(const std::uint16_t *pixels, int width, int height);

// Enhances the image at `path` (CLAHE, adaptive gamma, multi-scale contrast) and
// writes the work files and "images/result.bmp". Removes a stale result first,
// stops at the first failed read or write and then leaves no result.
bool device_iRay_process_image(const QString &path);
