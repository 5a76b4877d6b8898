#pragma once

#include <QMessageBox>

#include <memory>

// Notices a start shows before it has a window of its own.
namespace StartNotice
{

// The running instance's login window stays on top of others, so this notice
// does too: behind it, the second start would wait unseen for a click.
std::unique_ptr<QMessageBox> alreadyRunning();

} // namespace StartNotice
