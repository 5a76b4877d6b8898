#pragma once

#include <QImage>
#include <opencv2/core.hpp>

#include "ChannelLevels.h"

// Pixel arithmetic of the workbench. Every function is pure: it takes images by
// value (implicitly shared) and returns a new one; a null image comes back null.
// Edited images are 32-bit RGB (QImage::Format_RGB32); other formats are brought
// into that form first. Runs on any thread.
namespace ImageOps
{

// The per-level rules of brightness and contrast are ChannelLevels'; the
// image functions apply them to blue, green and red.
ChannelLevels::Table gammaTable(float gamma);

QImage adjustBrightness(QImage image, int amount);
QImage adjustContrast(QImage image, int amount);
// dst becomes a copy of src with every byte looked up when src has 1 or 3
// channels; other channel counts are copied unchanged.
void applyGammaLut(const cv::Mat &src, cv::Mat &dst, float gamma);
QImage adjustGamma(QImage image, float gamma);

// Blue, green, red byte order for the filter library; the matrix owns its data.
// Empty for a null image.
cv::Mat toBgrMat(const QImage &image);
// 1 channel: grey in all three; 3 channels: blue, green, red; 4 channels: ARGB
// words. Any other type gives a null image. Always returns Format_RGB32.
QImage matToQImage(const cv::Mat &m);

// Slider positions as the sliders hold them: contrast and brightness 0..200
// (100 neutral), gamma 0..200 in tenths (10 neutral).
float gammaFromPosition(int gammaPosition);
// The slider pipeline done step by step: brightness, contrast, gamma.
QImage sliderPipelineReference(const QImage &base, int contrastPosition, int brightnessPosition,
                               int gammaPosition);
// The same result through one composed table per channel.
ChannelLevels::Table sliderLut(int contrastPosition, int brightnessPosition, int gammaPosition);
QImage sliderPipeline(const QImage &base, int contrastPosition, int brightnessPosition, int gammaPosition);

// Reads an image file into 32-bit RGB; null when it cannot be read. Reads the
// file every time: a pixmap cache keyed by path and modification second would
// hand back the old pixels of a file rewritten within the same second.
QImage readFile(const QString &path);

// The image scaled to fit within bound, aspect kept, by area averaging when
// it shrinks; Format_RGB32, null for a null image.
QImage thumbnail(const QImage &image, const QSize &bound);

// Display presets of the mode list: the gamma of index 0..2, or a negative
// value for an index that is no preset.
float presetGamma(int index);

QImage denoise(const QImage &image);
// Smooth, grey, sharpen: the result is always grey.
QImage sharpen(const QImage &image);
QImage invert(const QImage &image);
// Clockwise on screen; width and height swap.
QImage rotate90(const QImage &image);
QImage mirror(const QImage &image, bool horizontal, bool vertical);

} // namespace ImageOps
