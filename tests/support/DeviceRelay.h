#pragma once

#include <QObject>
#include <QString>

class DeviceControl;

// The coordinator emits on its monitor thread; a QSignalSpy connected there
// directly would be filled while the test thread reads it. The relay re-emits
// on the thread it lives on (the test thread), where the spies listen.
class DeviceRelay : public QObject
{
    Q_OBJECT
public:
    explicit DeviceRelay(DeviceControl *control);

signals:
    void change_device_state(int state);
    void add_result(int chose_tooth, QString iamge_url);
    void store_failed(int reason, QString keptFile);
    void expose_failed_signal(int cause);
};
