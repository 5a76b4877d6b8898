#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Sensor calibration window. GUI thread only.
class CalibrationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CalibrationWidget(QWidget *parent = nullptr);
    ~CalibrationWidget() override;

signals:
    // Emitted when the window closes, after any running calibration ended.
    void close_widget_signal();

public slots:
    // Ends a running calibration; harmless when none runs.
    void closeslot();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_status = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_end = nullptr;
};
