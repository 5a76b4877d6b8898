#pragma once

#include <QWidget>

namespace Ui
{
class Distancesetting;
}

// Length calibration: shows the measured length and sends the real one.
// GUI thread only.
class Distancesetting : public QWidget
{
    Q_OBJECT

public:
    explicit Distancesetting(QWidget *parent = nullptr);
    ~Distancesetting() override;

    double measuredLength() const { return m_measuredLength; }

signals:
    // The real length the user typed, in millimetres.
    void changevalue(double i);

public slots:
    void getvalue(double i);
    // The answer to changevalue, given while it is being sent: whether the
    // value was taken as the new scale.
    void calibrationTaken(bool taken);
    // The same, refused for the reason shown instead of success.
    void calibrationRefused(const QString &why);

private slots:
    void on_save_clicked();
    void on_cancel_clicked();

private:
    // Shows the status for a second, the rest of the program running, then closes.
    void finish(const QString &status);
    // The status wraps, and shrinks when wrapping is not enough.
    void showStatus(const QString &status);

    double m_measuredLength = 0.0;
    bool m_taken = false;
    QString m_refused;
    Ui::Distancesetting *m_ui = nullptr;
    int m_statusPointSize = 0;
    // The wait runs a nested event loop; a second save waits for the first.
    bool m_saving = false;
};
