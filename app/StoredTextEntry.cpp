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
        const QString kept = StoredText::storable(text);
        if (kept.size() == text.size())
            return;
        // The cursor stays after what was typed or pasted.
        const int cursor = edit->cursorPosition();
        const int removedBefore = cursor - StoredText::storable(text.left(cursor)).size();
        edit->setText(kept);
        edit->setCursorPosition(cursor - removedBefore);
    });
}

} // namespace StoredTextEntry
