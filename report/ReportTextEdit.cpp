#include "ReportTextEdit.h"

#include "StoredText.h"

#include <QMimeData>
#include <QTextDocument>

ReportTextEdit::ReportTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

QString ReportTextEdit::typedText(const QTextEdit *edit)
{
    QString text = edit->document()->toRawText();
    for (QChar &c : text) {
        // Paragraph and line separators, and the marks of frames, which a
        // plain text box holds none of but toPlainText() would also turn.
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:
        case 0xFDD1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

bool ReportTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void ReportTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        textCursor().insertText(StoredText::storable(source->text()));
    ensureCursorVisible();
}
