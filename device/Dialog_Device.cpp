#include "Dialog_Device.h"

#include "TextFit.h"

#include "ui_Dialog_Device.h"

namespace
{
constexpr int kMinMessagePointSize = 10;
}

Dialog_Device::Dialog_Device(QWidget *parent) : QDialog(parent), m_ui(new Ui::Dialog_Device)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("提示"));
    // Above the main window, or a window manager may open it underneath.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    fitMessage();
}

void Dialog_Device::fitMessage()
{
    // The size is fixed, so the message's box is known before the first show.
    layout()->activate();
    m_ui->widget->layout()->activate();
    QLabel *label = m_ui->message_text;
    const TextFit::Fit fit =
        TextFit::fit(label->text(), label->font(), label->contentsRect().size(), kMinMessagePointSize);
    QFont font = label->font();
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

void Dialog_Device::showOnTop()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

Dialog_Device::~Dialog_Device()
{
    delete m_ui;
}

void Dialog_Device::on_pushButton_clicked()
{
    close();
}
