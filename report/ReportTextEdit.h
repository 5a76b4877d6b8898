#pragma once

#include <QTextEdit>

// A report's text box: plain text only. Rich text from the clipboard or a
// drop comes in as its plain text, and characters a report file cannot
// carry (a PDF's page break among them) are left out on the way in. GUI
// thread only.
class ReportTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ReportTextEdit(QWidget *parent = nullptr);

    // The text as typed, line breaks as '\n'. Unlike toPlainText(), a
    // no-break space stays one: it is what keeps two words on one line.
    static QString typedText(const QTextEdit *edit);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
