#include "StartNotice.h"

#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>

namespace
{

StartNotice::PointHook &pointHook()
{
    static StartNotice::PointHook hook;
    return hook;
}

bool endedAt(const char *point)
{
    if (pointHook())
        pointHook()(point);
    if (!TerminationSignals::handlePending())
        return false;
    qWarning() << "start notice closed unread on signal" << TerminationSignals::caught();
    return true;
}

} // namespace

namespace StartNotice
{

void setPointHook(PointHook hook)
{
    pointHook() = std::move(hook);
}

std::unique_ptr<QMessageBox> alreadyRunning()
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Warning"),
                                      QStringLiteral("Application is alreadly running!"), QMessageBox::Ok);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

std::unique_ptr<QMessageBox> refusal(const QString &title, const QString &text)
{
    return std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> warning(const QString &text)
{
    return std::make_unique<QMessageBox>(
        QMessageBox::Warning, QCoreApplication::translate("StartSequence", "提示"), text, QMessageBox::Ok);
}

bool exec(const std::function<std::unique_ptr<QMessageBox>()> &make)
{
    if (endedAt("before-box"))
        return false;
    const std::unique_ptr<QMessageBox> box = make();
    if (endedAt("box-built"))
        return false;
    // Shown here rather than by exec, so the signal is looked for once more
    // before the loop; exec would otherwise show it without its modality.
    // QMessageBox's own setWindowModality makes it a plain dialog again,
    // which would drop a stay-on-top hint its maker gave it.
    const Qt::WindowFlags flags = box->windowFlags();
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags(flags);
    box->show();
    if (endedAt("box-shown"))
        return false;
    // The log tells that the user was told (the box's own words may be in
    // any language; the log is English).
    qWarning() << "start notice shown";
    box->exec();
    if (TerminationSignals::caught() == 0)
        return true;
    // A signal ended the box's loop in the signal pipe's own event. What
    // follows, the program's teardown (libraries' static destructors, the
    // display connection), takes up to a second under load; the box leaves
    // the screen now, not with it.
    box->hide();
    QCoreApplication::processEvents();
    return false;
}

} // namespace StartNotice
