#pragma once

#include <QWidget>

class DeviceCalibration;
class QLabel;

namespace Ui
{
class CalibrationWidget;
}

// The XV sensor's calibration: start and end, the run's status line and a
// thumbnail per stored frame. The main window closes the XV device before
// showing it and reopens it on close_widget_signal.
// GUI thread only; the run's signals arrive queued.
class CalibrationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CalibrationWidget(QWidget *parent = nullptr);
    ~CalibrationWidget() override;

signals:
    void beginCalib();
    void endCalib();
    // After the window closed and a running calibration has released the library.
    void close_widget_signal();

public slots:
    void showImg(int index);
    void failRead(int error);
    // Ends a running calibration and waits until it has let go of the library.
    void closeslot();

private slots:
    void on_pushButton_begin_expose_clicked();
    void on_pushButton_end_expose_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *thumbnail(int number) const;
    // Status text of the running run; late signals of an ended run are dropped.
    void showStatus(const char *text);

    Ui::CalibrationWidget *m_ui;
    DeviceCalibration *m_calibration;
    bool m_running = false;
};
