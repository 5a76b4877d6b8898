/*
 * Forwards the coordinator's four signals to the relay's own signals of the same names.
 */
#include "DeviceRelay.h"

#include "DeviceControl.h"

DeviceRelay::DeviceRelay(DeviceControl *control)
{
    // Queued connections post each emission to the relay's thread, so spies fill only when that
    // thread's event loop runs.
    connect(control, &DeviceControl::change_device_state, this, &DeviceRelay::change_device_state,
            Qt::QueuedConnection);
    connect(control, &DeviceControl::add_result, this, &DeviceRelay::add_result, Qt::QueuedConnection);
    connect(control, &DeviceControl::store_failed, this, &DeviceRelay::store_failed, Qt::QueuedConnection);
    connect(control, &DeviceControl::expose_failed_signal, this, &DeviceRelay::expose_failed_signal,
            Qt::QueuedConnection);
}
