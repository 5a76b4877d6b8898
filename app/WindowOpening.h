#pragma once

class QWidget;

// Windows of their own that must serve without a window manager too: there
// they have no title bar, nothing places them and nothing gives them the
// keyboard. GUI thread only.
namespace WindowOpening
{

// Esc does what a title bar's close button would, the window's cancel. For
// windows that are not dialogs (a QDialog takes Esc as its reject).
void closeOnEscape(QWidget *window);

// Where window opens over owner: centred on it, and kept on owner's screen
// (no further off it than owner is).
// A shown window keeps the place the user gave it.
void centreOn(QWidget *window, const QWidget *owner);

// Centred on owner, shown, raised and with the keyboard, so that Esc
// reaches it. When it closes, owner, if still shown, takes the keyboard back.
void openOver(QWidget *window, QWidget *owner);

} // namespace WindowOpening
