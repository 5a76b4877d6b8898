/*
 * Watches each line edit for user edits and replaces the text with its StoredText::oneLine form,
 * keeping the cursor where the user left it.
 */
#include "StoredTextEntry.h"

#include "StoredText.h"

#include <QLineEdit>

namespace StoredTextEntry
{

void guard(QWidget *form)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        guard(edit);
}

void guard(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString kept = StoredText::oneLine(text);
        if (kept == text)
            return;
        // The cursor stays after what was typed or pasted.
        const int cursor = StoredText::oneLine(text.left(edit->cursorPosition())).size();
        // setText emits textChanged but not textEdited, so this replacement does not run the
        // handler again.
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}

} // namespace StoredTextEntry
