#pragma once

// The version the about window shows and the manuals name on their title page.
inline constexpr int kProgramVersion = 20231013;
