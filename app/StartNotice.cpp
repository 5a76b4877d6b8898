#include "StartNotice.h"

namespace StartNotice
{

std::unique_ptr<QMessageBox> alreadyRunning()
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Warning"),
                                      QStringLiteral("Application is alreadly running!"), QMessageBox::Ok);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

} // namespace StartNotice
