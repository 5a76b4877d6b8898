/*
 * Drives one device calibration run from two buttons. Begin clears the eight thumbnails and emits
 * beginCalib to DeviceCalibration's beginExpose; the run's status signals come back queued and
 * change the message only while m_running is set. endData fills the thumbnail that
 * CalibrationStatus picks for its index. A read failure, closeslot and closing the window all go
 * through the end handler, which emits endCalib, waits for the run and re-enables Begin. The
 * widget deletes both m_ui and m_calibration itself.
 */
#include "CalibrationWidget.h"

#include "CalibrationStatus.h"
#include "DeviceCalibration.h"

#include "ui_CalibrationWidget.h"

#include <QCloseEvent>
#include <QPixmap>

CalibrationWidget::CalibrationWidget(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::CalibrationWidget), m_calibration(new DeviceCalibration)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // End is enabled only between a Begin click and the run's end or finish.
    m_ui->pushButton_end_expose->setEnabled(false);

    connect(this, &CalibrationWidget::beginCalib, m_calibration, &DeviceCalibration::beginExpose);
    connect(this, &CalibrationWidget::endCalib, m_calibration, &DeviceCalibration::endExpose);
    // The run emits on a pool thread.
    const auto queued = Qt::QueuedConnection;
    connect(
        m_calibration, &DeviceCalibration::waitDevice, this, [this] { showStatus(QT_TR_NOOP("连接设备中")); },
        queued);
    connect(
        m_calibration, &DeviceCalibration::waitData, this, [this] { showStatus(QT_TR_NOOP("等待曝光")); },
        queued);
    connect(
        m_calibration, &DeviceCalibration::beginData, this, [this] { showStatus(QT_TR_NOOP("数据处理中")); },
        queued);
    connect(
        m_calibration, &DeviceCalibration::finishCalib, this,
        [this] {
            // Clearing m_running first makes showStatus drop any status signal still queued behind
            // finishCalib, so the finish text stays.
            m_running = false;
            m_ui->label_message->setText(tr("校准完成"));
            m_ui->pushButton_begin_expose->setEnabled(true);
            m_ui->pushButton_end_expose->setEnabled(false);
        },
        queued);
    connect(m_calibration, &DeviceCalibration::endData, this, &CalibrationWidget::showImg, queued);
    connect(m_calibration, &DeviceCalibration::failRead, this, &CalibrationWidget::failRead, queued);
}

CalibrationWidget::~CalibrationWidget()
{
    delete m_calibration;
    delete m_ui;
}

QLabel *CalibrationWidget::thumbnail(int number) const
{
    // Numbers 0 to 7 pick the eight labels in order; the array is indexed without a check, so
    // callers must stay in that range.
    QLabel *const labels[] = {m_ui->label,   m_ui->label_2, m_ui->label_3, m_ui->label_4,
                              m_ui->label_5, m_ui->label_6, m_ui->label_7, m_ui->label_8};
    return labels[number];
}

void CalibrationWidget::showStatus(const char *text)
{
    // The text arrives untranslated (marked by QT_TR_NOOP) and is translated here, at display
    // time.
    if (m_running)
        m_ui->label_message->setText(tr(text));
}

void CalibrationWidget::on_pushButton_begin_expose_clicked()
{
    for (int i = 0; i < 8; ++i)
        thumbnail(i)->clear();
    m_running = true;
    m_ui->pushButton_begin_expose->setEnabled(false);
    m_ui->pushButton_end_expose->setEnabled(true);
    emit beginCalib();
}

void CalibrationWidget::on_pushButton_end_expose_clicked()
{
    m_running = false;
    emit endCalib();
    // A new start must not meet the old run still holding the library.
    m_calibration->waitForEnd();
    m_ui->label_message->clear();
    m_ui->pushButton_begin_expose->setEnabled(true);
    m_ui->pushButton_end_expose->setEnabled(false);
}

void CalibrationWidget::showImg(int index)
{
    const int number = CalibrationStatus::thumbnailFor(index);
    // A negative number means this index has no thumbnail.
    if (number < 0)
        return;
    QLabel *label = thumbnail(number);
    const QPixmap frame(QStringLiteral("./images/1ori_sdk.bmp"));
    // The frame is read from a fixed file on every call and scaled to the first label's size; an
    // unreadable file clears the chosen label.
    label->setPixmap(
        frame.isNull() ? QPixmap()
                       : frame.scaled(m_ui->label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CalibrationWidget::failRead(int error)
{
    // Ending first matters: the end handler clears the message, and only then is the failure text
    // set.
    on_pushButton_end_expose_clicked();
    m_ui->label_message->setText(tr(CalibrationStatus::failureText(error)));
}

void CalibrationWidget::closeslot()
{
    on_pushButton_end_expose_clicked();
}

void CalibrationWidget::showEvent(QShowEvent *event)
{
    m_ui->label_message->clear();
    QWidget::showEvent(event);
}

void CalibrationWidget::closeEvent(QCloseEvent *event)
{
    on_pushButton_end_expose_clicked();
    emit close_widget_signal();
    QWidget::closeEvent(event);
}
