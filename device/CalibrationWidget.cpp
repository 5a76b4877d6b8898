#include "CalibrationWidget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Stand-in: the eight-frame calibration comes later; the window already
// behaves as the main window expects (shown, closed, end action).
CalibrationWidget::CalibrationWidget(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("校准"));
    m_status = new QLabel(this);
    m_start = new QPushButton(tr("开始"), this);
    m_end = new QPushButton(tr("结束"), this);
    m_start->setObjectName("start");
    m_end->setObjectName("end");
    m_end->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_end);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
}

CalibrationWidget::~CalibrationWidget() = default;

void CalibrationWidget::closeslot()
{
    m_status->clear();
    m_start->setEnabled(true);
    m_end->setEnabled(false);
}

void CalibrationWidget::closeEvent(QCloseEvent *event)
{
    closeslot();
    emit close_widget_signal();
    QWidget::closeEvent(event);
}
