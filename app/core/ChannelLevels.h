#pragma once

#include <QImage>
#include <array>
#include <cstdint>

// Per-level maps of 8-bit colour channels: the brightness and contrast rules
// that both the workbench's edits and the sensor correction of new exposures
// apply. Pure; runs on any thread.
namespace ChannelLevels
{

using Table = std::array<std::uint8_t, 256>;

int clampLevel(int v);
int brightnessLevel(int v, int amount);
int contrastLevel(int v, int amount);

// The image as 32-bit RGB (QImage::Format_RGB32); a null image stays null.
QImage asRgb32(const QImage &image);
// Blue, green and red of every pixel looked up in table, alpha made opaque;
// Format_RGB32, null for a null image or when memory ran out.
QImage applyTable(const QImage &image, const Table &table);

} // namespace ChannelLevels
