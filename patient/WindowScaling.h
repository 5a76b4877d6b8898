#pragma once

class QWidget;

// Fixes a window at its designed size scaled by its screen's logical DPI over
// 96: the width by the DPI, the height by the horizontal DPI, each truncated.
// Both values go to the debug output under `name`.
void fixSizeForScreenDpi(QWidget *window, const char *name);
