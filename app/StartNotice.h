#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

// Notices a start shows before it has a window of its own. GUI thread.
namespace StartNotice
{

// The running instance's login window stays on top of others, so this notice
// does too: behind it, the second start would wait unseen for a click.
std::unique_ptr<QMessageBox> alreadyRunning();
// A start that does not go on, and why.
std::unique_ptr<QMessageBox> refusal(const QString &title, const QString &text);
// What the user must hear before the first window.
std::unique_ptr<QMessageBox> warning(const QString &text);

// Called with the point of a box's making ("before-box", "box-built",
// "box-shown") just before a pending termination signal is looked for there.
// Empty by default; a test sets it to send a signal at an exact point.
using PointHook = std::function<void(const char *point)>;
void setPointHook(PointHook hook);

// Builds the box with make and runs it until it is closed. Building and first
// showing a box takes a good part of a second (fonts, the display's
// libraries), and a session end must not wait for them: a termination signal
// that came before the box is built, once it is built or once it is shown
// is handled at that point and the box is dropped unread. False when a
// termination signal ended the box.
bool exec(const std::function<std::unique_ptr<QMessageBox>()> &make);

} // namespace StartNotice
