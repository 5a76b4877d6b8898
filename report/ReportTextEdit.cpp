#include "ReportTextEdit.h"

#include "StoredText.h"

#include <QMimeData>

ReportTextEdit::ReportTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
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
