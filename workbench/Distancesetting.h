#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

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

private slots:
    void on_save_clicked();
    void on_cancel_clicked();

private:
    double m_measuredLength = 0.0;
    QLineEdit *m_distance = nullptr;
    QLabel *m_status = nullptr;
};
