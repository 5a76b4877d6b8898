/*
 * Length calibration window. getvalue puts the measured length in the field and keeps it. Save
 * checks the typed real length and emits changevalue. The receiver must answer through
 * calibrationTaken or calibrationRefused before that emit returns, because m_taken is reset just
 * before it and read just after. finish then shows a status for a second and closes, and m_saving
 * blocks a second save meanwhile.
 */
#include "Distancesetting.h"
#include "ui_Distancesetting.h"

#include "Measurement.h"
#include "TextFit.h"
#include "WindowOpening.h"

#include <QEventLoop>
#include <QLayout>
#include <QRegExpValidator>
#include <QTimer>

namespace
{
constexpr int kMinStatusPointSize = 7;
} // namespace

Distancesetting::Distancesetting(QWidget *parent) : QWidget(parent), m_ui(new Ui::Distancesetting)
{
    m_ui->setupUi(this);
    WindowOpening::closeOnEscape(this);
    // Typed text is limited to Measurement::lengthPattern, matched case-sensitively.
    m_ui->distance->setValidator(
        new QRegExpValidator(QRegExp(Measurement::lengthPattern(), Qt::CaseSensitive), this));
    m_ui->save_time->hide();
    // The designed size is kept because showStatus may shrink the label's font; each fit starts
    // again from this size.
    m_statusPointSize = m_ui->save_time->font().pointSize();
    // The buttons keep their captions whole however long the status is; the
    // status takes the room left of them.
    ensurePolished();
    for (QPushButton *button : {m_ui->save, m_ui->cancel}) {
        button->ensurePolished();
        // A button never gets narrower than its caption needs, so only the status label gives up
        // width.
        button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    }
}

void Distancesetting::showStatus(const QString &status)
{
    QLabel *label = m_ui->save_time;
    label->show();
    // Activating the layout now lets contentsRect give the size of the just-shown label before
    // fitting.
    layout()->activate();
    QFont font = label->font();
    font.setPointSize(m_statusPointSize);
    const TextFit::Fit fit = TextFit::fit(status, font, label->contentsRect().size(), kMinStatusPointSize);
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

Distancesetting::~Distancesetting()
{
    delete m_ui;
}

void Distancesetting::getvalue(double i)
{
    m_ui->distance->setText(QString("%1").arg(i));
    m_measuredLength = i;
}

void Distancesetting::on_save_clicked()
{
    if (m_saving)
        return;
    m_ui->save_time->show();
    // Without a measured length there is nothing to scale against.
    if (m_measuredLength == 0.0) {
        finish(tr("无校正数据 "));
        return;
    }
    const QString text = m_ui->distance->text();
    // An empty field closes the window quietly, with no status.
    if (text.isEmpty()) {
        m_ui->save_time->hide();
        close();
        return;
    }
    if (text.toDouble() == 0.0) {
        finish(tr("无校正数据 "));
        return;
    }
    // Success is told only when the main window took the value: it refuses
    // one for an image on which nothing was measured.
    m_taken = false;
    m_refused.clear();
    emit changevalue(text.toDouble());
    // With no receiver connected, m_taken stays false and m_refused stays empty, so the
    // not-measured text is shown.
    if (m_taken)
        finish(tr("校正成功 "));
    else
        finish(m_refused.isEmpty() ? tr("本图像未测量长度 ") : m_refused);
}

void Distancesetting::calibrationTaken(bool taken)
{
    m_taken = taken;
}

void Distancesetting::calibrationRefused(const QString &why)
{
    // A refusal overrides a taken answer given earlier in the same emission.
    m_taken = false;
    m_refused = why;
}

void Distancesetting::finish(const QString &status)
{
    // Set before the nested loop, so a Save click during the wait returns early.
    m_saving = true;
    showStatus(status);
    QEventLoop wait;
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec();
    m_ui->save_time->hide();
    close();
    // Cleared only after closing, so a reopened window can save again.
    m_saving = false;
}

void Distancesetting::on_cancel_clicked()
{
    close();
}
