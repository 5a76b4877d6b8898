#pragma once

#include <QObject>

// The one place that tells every window showing a patient that her stored
// record changed or is gone, so that none keeps fields it loaded earlier.
// Emitted after the write has succeeded, by whoever wrote. GUI thread only.
class PatientEvents : public QObject
{
    Q_OBJECT

public:
    static PatientEvents &instance();

signals:
    void patientChanged(qint64 id);
    void patientDeleted(qint64 id);

private:
    PatientEvents() = default;
};
