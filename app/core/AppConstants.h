#pragma once

// The installation key marks the single rows of the configuration database
// (the installation language and the remembered login).
inline constexpr char kInstallationKey[] = "456";
