#pragma once

// While a patient-data import replaces the images folder, and until the
// restart after one that could not put the old set back, no frame may write
// there, not even the pipeline's work files: the sensor back ends keep a frame
// out of it while this is on. Set on the GUI thread, read on the sensor
// libraries' callback threads.
namespace ImagesHold
{
void set(bool held);
bool on();
} // namespace ImagesHold
