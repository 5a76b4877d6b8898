/*
 * Converts the manual's markup text into HTML one line at a time. toHtml feeds each line to a
 * Builder, which keeps one open block (paragraph, bullet list, numbered list or table) in m_open.
 * A blank line, or a line of a different kind, makes close write the block's end tag, and the last
 * close in toHtml ends whatever is still open. The title and subtitles go to titlePageHtml and
 * everything else to html, while headings, image names and pending markers are collected
 * alongside.
 */
#include "ManualMarkup.h"

#include <QRegularExpression>

namespace ManualMarkup
{

namespace
{

// Escaping comes first, so <, > and & in the text stay text. It leaves asterisks alone, so the
// non-greedy match then pairs each ** with the next one: "**a** and **b**" gives two bold runs,
// and an unpaired ** stays literal.
QString inlineText(const QString &text)
{
    QString html = text.toHtmlEscaped();
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    return html;
}

// A list draws its numeral or bullet in the format of the item's first
// character: an item opening with bold text would get a bold numeral.
QString itemText(const QString &text)
{
    const QString html = inlineText(text);
    // A leading zero-width space gives the list marker the format of a plain character instead of
    // bold.
    return html.startsWith(QLatin1String("<b>")) ? QStringLiteral("&#8203;") + html : html;
}

QString plainText(const QString &text)
{
    QString plain = text;
    // Strips every ** without escaping; this is the form stored in title, contentsTitle and
    // headings.
    return plain.remove(QStringLiteral("**"));
}

// "| a | b |" gives ["a", "b"]. Only one outer pipe is removed on each side, and empty inner cells
// are kept.
QStringList cells(const QString &row)
{
    QString inner = row.trimmed();
    if (inner.startsWith(QLatin1Char('|')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('|')))
        inner.chop(1);
    QStringList out;
    for (const QString &c : inner.split(QLatin1Char('|')))
        out << c.trimmed();
    return out;
}

class Builder
{
public:
    Document doc;
    std::function<int(const QString &)> widthOf;

    // Counts every line, blank ones included, starting at 1; pending entries report it.
    int lineNumber = 0;

    void line(const QString &raw)
    {
        ++lineNumber;
        // Trimming drops indentation, so nested lists cannot be written, and it also removes a
        // trailing \r left by the '\n' split.
        const QString l = raw.trimmed();
        static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+(.*)$"));
        static const QRegularExpression image(QStringLiteral("^!\\[(.*)\\]\\((.+)\\)$"));
        if (l.isEmpty()) {
            close();
            return;
        }
        if (l.startsWith(QLatin1String("# "))) {
            close();
            // A later "# " line replaces the title but adds another <h1> to the title page.
            doc.title = l.mid(2).trimmed();
            doc.titlePageHtml += QStringLiteral("<h1>%1</h1>\n").arg(inlineText(doc.title));
        } else if (l.startsWith(QLatin1String("@subtitle"))) {
            close();
            doc.titlePageHtml +=
                QStringLiteral("<p class=\"subtitle\">%1</p>\n").arg(inlineText(l.mid(9).trimmed()));
        } else if (l.startsWith(QLatin1String("@contents"))) {
            close();
            doc.contentsTitle = plainText(l.mid(9).trimmed());
        } else if (l.startsWith(QLatin1String("## "))) {
            heading(2, l.mid(3).trimmed());
        } else if (l.startsWith(QLatin1String("### "))) {
            heading(3, l.mid(4).trimmed());
        } else if (l.startsWith(QLatin1String("- "))) {
            open(List::Bullets);
            doc.html += QStringLiteral("<li>%1</li>\n").arg(itemText(l.mid(2).trimmed()));
        } else if (const auto m = numbered.match(l); m.hasMatch()) {
            open(List::Numbers);
            doc.html += QStringLiteral("<li>%1</li>\n").arg(itemText(m.captured(1)));
        } else if (l.startsWith(QLatin1Char('|'))) {
            tableRow(l);
        } else if (const auto m = image.match(l); m.hasMatch()) {
            close();
            doc.images << m.captured(2);
            doc.html +=
                QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%3\"/><br/><i>%2</i></p>\n")
                    .arg(m.captured(2).toHtmlEscaped(), inlineText(m.captured(1)),
                         QString::number(widthOf(m.captured(2))));
        } else if (l.startsWith(QLatin1String("@pending"))) {
            close();
            doc.pending << QStringLiteral("line %1: %2").arg(lineNumber).arg(l.mid(8).trimmed());
            doc.html += QStringLiteral("<p style=\"color:#666666;\"><i>%1</i></p>\n")
                            .arg(inlineText(l.mid(8).trimmed()));
            // Returning here skips the scan below, so a line starting with @pending is listed only
            // once.
            return;
        } else {
            // Consecutive text lines join into one paragraph, separated by a space, until a blank
            // line or a line of another kind.
            if (m_open != List::Paragraph) {
                close();
                doc.html += QStringLiteral("<p>");
                m_open = List::Paragraph;
            } else {
                doc.html += QLatin1Char(' ');
            }
            doc.html += inlineText(l);
        }
        // A marker inside a list item, a table row or a paragraph is as
        // unwritten as one on a line of its own.
        if (const int at = l.indexOf(QLatin1String("@pending")); at >= 0)
            doc.pending << QStringLiteral("line %1: %2").arg(lineNumber).arg(l.mid(at + 8).trimmed());
    }

    void close()
    {
        switch (m_open) {
        case List::None:
            break;
        case List::Paragraph:
            doc.html += QStringLiteral("</p>\n");
            break;
        case List::Bullets:
            doc.html += QStringLiteral("</ul>\n");
            break;
        case List::Numbers:
            doc.html += QStringLiteral("</ol>\n");
            break;
        case List::Table:
            doc.html += QStringLiteral("</table>\n");
            break;
        }
        m_open = List::None;
        // Resetting the row count makes the next table start with a header row.
        m_tableRows = 0;
    }

private:
    void heading(int level, const QString &text)
    {
        close();
        doc.headings.push_back({level, plainText(text)});
        doc.html += QStringLiteral("<h%1>%2</h%1>\n").arg(level).arg(inlineText(text));
    }

    enum class List { None, Paragraph, Bullets, Numbers, Table };
    List m_open = List::None;
    int m_tableRows = 0;

    void open(List kind)
    {
        // A line of the same kind continues the open block; another kind ends it first, so a
        // bullet right after a numbered item starts a new <ul>.
        if (m_open == kind)
            return;
        close();
        m_open = kind;
        if (kind == List::Bullets)
            doc.html += QStringLiteral("<ul>\n");
        else if (kind == List::Numbers)
            doc.html += QStringLiteral("<ol>\n");
        else if (kind == List::Table)
            doc.html +=
                QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n");
    }

    void tableRow(const QString &l)
    {
        static const QRegularExpression rule(QStringLiteral("^\\|[\\s|:-]+\\|?$"));
        open(List::Table);
        // Only a separator in the second row is skipped; a later row of dashes becomes a data row.
        if (m_tableRows == 1 && rule.match(l).hasMatch())
            return;
        const QString tag = m_tableRows == 0 ? QStringLiteral("th") : QStringLiteral("td");
        doc.html += QStringLiteral("<tr>");
        for (const QString &c : cells(l))
            doc.html += QStringLiteral("<%1>%2</%1>").arg(tag, inlineText(c));
        doc.html += QStringLiteral("</tr>\n");
        ++m_tableRows;
    }
};

} // namespace

Document toHtml(const QString &source, const std::function<int(const QString &)> &widthOf)
{
    Builder b;
    b.widthOf = widthOf;
    for (const QString &l : source.split(QLatin1Char('\n')))
        b.line(l);
    // Ends a block still open when the source does not finish with a blank line.
    b.close();
    return b.doc;
}

} // namespace ManualMarkup
