#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

// Forms whose controls sit at fixed places follow the layout direction. Qt
// mirrors layouts, not positions set by hand: right to left, each direct
// child of the panel takes its mirror image across it, so labels stand right
// of their fields, reading starts at the right and confirm stands right of
// cancel, as in the yes/no prompt. Back to left to right restores the form.
// Texts and layouts inside the children follow the direction by themselves.
// GUI thread only.
class FixedLayoutMirror : public QObject
{
    Q_OBJECT

public:
    // Places panel's children for window's direction now and at every later
    // change. The panel spans the window's width (the window itself when
    // null). Install once the form has its final positions; the mirror is
    // owned by the window.
    static void install(QWidget *window, QWidget *panel = nullptr);

    // Keeps field's text and empty-field cursor on the reading side of its
    // direction, now and at every later change. A line edit places them by
    // the typed text's own direction, or by the keyboard's while empty, and
    // ignores its layout direction: right to left, an empty field would wait
    // at the left of a mirrored form. The mirror is owned by the field.
    static void anchorText(QLineEdit *field);

    // The same for a label that shows a value beside its caption: a plain
    // text label places its text by the text's own direction, so a number
    // or a date would stand at the far side of a right-to-left column.
    static void anchorText(QLabel *label);

    // The window's geometry for a rectangle given as if left to right, for
    // children placed after install().
    static QRect visualRect(const QWidget *window, const QRect &logical);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FixedLayoutMirror(QWidget *window, QWidget *panel);
    void follow();

    QWidget *m_window;
    QWidget *m_panel;
    bool m_mirrored = false;
};
