/*
 * Moves page breaks in a QTextDocument that is laid out on pages so that table rows, pictures and
 * headings are not split from what belongs with them. It can also report the page each heading
 * lands on. Each rule reads the pages of blocks from the document layout through linePage and
 * pageAt, then changes block or table formats, which moves everything after the change. paginate
 * repeats the three rules until a round changes nothing, because each move can split something
 * further down. headingPages is then read from the final layout.
 */
#include "ManualPages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ManualPages
{

namespace
{

bool breaksBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

bool isHeading(const QTextBlock &block)
{
    // Only levels 2 and 3 count as headings here, so level-1 titles and plain paragraphs are never
    // kept with following text.
    const int level = block.blockFormat().headingLevel();
    return level == 2 || level == 3;
}

// The layout runs in steps on a timer once a document is large; the size
// asks for the whole of it.
QRectF boxOf(const QTextDocument &doc, const QTextBlock &block)
{
    doc.documentLayout()->documentSize();
    return doc.documentLayout()->blockBoundingRect(block);
}

int pageAt(const QTextDocument &doc, qreal y)
{
    // With a page height of 1000, y = 1999 gives page 1 and y = 2000 gives page 2. Negative y
    // floors to a negative page.
    return int(std::floor(y / doc.pageSize().height()));
}

// The page of the block's line `index` (from the end when negative).
int linePage(const QTextDocument &doc, const QTextBlock &block, int index)
{
    const QRectF box = boxOf(doc, block);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return pageAt(doc, box.top() + 1);
    const QTextLine line = layout->lineAt(index < 0 ? layout->lineCount() + index : index);
    // The line's bottom minus one is used, so a line ending exactly at y = 2000 on 1000-high pages
    // counts as page 1 and not page 2.
    return pageAt(doc, box.top() + line.y() + line.height() - 1);
}

int headingPage(const QTextDocument &doc, const QTextBlock &block)
{
    return linePage(doc, block, 0);
}

void setBreakBefore(const QTextBlock &block, bool on)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    QTextCursor(block).mergeBlockFormat(format);
}

struct Span {
    int first = 0; // pages of the first and the last line
    int last = 0;
};

// The pages a table row's lines lie on, over every cell.
Span rowPages(const QTextDocument &doc, QTextTable *table, int row)
{
    // The span starts inverted, so the first line seen sets both ends through min and max.
    Span span{INT_MAX, -1};
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        // Walks every block from the cell's first position up to its last, so cells holding
        // several paragraphs are covered.
        for (QTextBlock b = doc.findBlock(cell.firstPosition());
             b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
            span.first = std::min(span.first, linePage(doc, b, 0));
            span.last = std::max(span.last, linePage(doc, b, -1));
        }
    }
    return span;
}

qreal rowHeight(const QTextDocument &doc, QTextTable *table, int row)
{
    // Sentinels that any real block box replaces. The height runs from the highest block top to
    // the lowest block bottom over all cells of the row.
    qreal top = 1e18, bottom = -1e18;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        for (QTextBlock b = doc.findBlock(cell.firstPosition());
             b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
            const QRectF box = boxOf(doc, b);
            top = std::min(top, box.top());
            bottom = std::max(bottom, box.bottom());
        }
    }
    return bottom - top;
}

QTextDocumentFragment cellContents(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects the whole cell, keeping its rich text and images, for reinsertion into another
    // table.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection();
}

// The columns' shares of the laid-out table, so both parts of a split table
// keep the same columns.
QVector<QTextLength> columnShares(const QTextDocument &doc, QTextTable *table)
{
    QVector<qreal> lefts;
    for (int column = 0; column < table->columns(); ++column)
        lefts << boxOf(doc, doc.findBlock(table->cellAt(0, column).firstPosition())).left();
    const QRectF whole = doc.documentLayout()->frameBoundingRect(table);
    lefts << whole.right();
    QVector<QTextLength> shares;
    for (int column = 0; column < table->columns(); ++column)
        shares << QTextLength(QTextLength::PercentageLength, 100.0 * (lefts[column + 1] - lefts[column]) /
                                                                 std::max<qreal>(1, whole.width()));
    return shares;
}

// Rows `from` to the end move into a new table after `table`, under a copy
// of its header row, starting a page.
void moveRowsToNextPage(QTextDocument &doc, QTextTable *table, int from)
{
    QTextTableFormat format = table->format();
    format.setColumnWidthConstraints(columnShares(doc, table));
    // The original table gets fixed column shares before the copy. Its page break policy is left
    // as it was, because the break is only added to the format at 148, after this call.
    table->setFormat(format);
    // Row 0 is the header row that each new table repeats. It is followed by every row from `from`
    // to the end.
    QVector<int> rows{0};
    for (int row = from; row < table->rows(); ++row)
        rows << row;
    QVector<QTextDocumentFragment> contents;
    QVector<QTextCharFormat> cellFormats;
    // Contents and cell formats are stored flat, at index row * columns + column, before anything
    // is inserted or removed. Inserting first would shift the positions the fragments are read
    // from.
    for (int row : rows) {
        for (int column = 0; column < table->columns(); ++column) {
            contents << cellContents(table, row, column);
            cellFormats << table->cellAt(row, column).format();
        }
    }
    QTextCursor cursor(&doc);
    // The position just past the table's last cell, so the new table follows it directly.
    cursor.setPosition(table->lastPosition() + 1);
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTable *rest = cursor.insertTable(rows.size(), table->columns(), format);
    for (int i = 0; i < rows.size(); ++i) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = rest->cellAt(i, column);
            cell.setFormat(cellFormats[i * table->columns() + column]);
            cell.firstCursorPosition().insertFragment(contents[i * table->columns() + column]);
        }
    }
    // Rows are removed only after their contents were copied into the new table.
    table->removeRows(from, table->rows() - from);
}

QVector<QTextTable *> tablesOf(QTextFrame *frame)
{
    QVector<QTextTable *> tables;
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        // Recurses into every child frame, so tables nested in other frames or cells are found
        // too.
        tables << tablesOf(child);
    }
    return tables;
}

} // namespace

bool keepTableRowsWhole(QTextDocument &doc)
{
    // Stops at the first row it changes and returns true. Every position after that change is
    // stale, so paginate calls it again with a fresh layout.
    for (QTextTable *table : tablesOf(doc.rootFrame())) {
        for (int row = 0; row < table->rows(); ++row) {
            const Span span = rowPages(doc, table, row);
            // A row whose lines share one page is left alone, and so is a row at least 80% of a
            // page high. With 1000-high pages, a row 850 high is never moved.
            if (span.first == span.last || rowHeight(doc, table, row) >= doc.pageSize().height() * 0.8)
                continue;
            // Row 0 or 1 has no rows of its own above it to leave behind, so the whole table moves
            // instead of being split.
            if (row <= 1) {
                QTextTableFormat format = table->format();
                if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    break; // already at the top of a page
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFormat(format);
            } else {
                moveRowsToNextPage(doc, table, row);
            }
            return true; // positions changed: look again from the start
        }
    }
    return false;
}

bool keepHeadingsWithText(QTextDocument &doc)
{
    bool moved = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Only the first heading of a run of consecutive headings is handled, so the whole run
        // moves as one with the break set on its first heading.
        if (!isHeading(block) || (block.previous().isValid() && isHeading(block.previous())))
            continue;
        QTextBlock text = block.next();
        while (text.isValid() && isHeading(text))
            text = text.next();
        // Headings with no text after them end the scan.
        if (!text.isValid())
            break;
        if (!breaksBefore(block) && linePage(doc, text, 0) > headingPage(doc, block)) {
            // The text moves with its heading; a break of its own (or of the
            // table it starts) would part them again.
            setBreakBefore(text, false);
            // Finds the table that contains the text block, if there is one.
            if (auto *table = qobject_cast<QTextTable *>(QTextCursor(text).currentFrame())) {
                QTextTableFormat format = table->format();
                format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                table->setFormat(format);
            }
            setBreakBefore(block, true);
            moved = true;
        }
    }
    return moved;
}

bool keepPicturesWhole(QTextDocument &doc)
{
    bool moved = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Only paragraphs holding an inline object, such as an image, are checked.
        if (!block.text().contains(QChar::ObjectReplacementCharacter))
            continue;
        // The paragraph moves when its last line lies on a later page than its first line. A
        // paragraph that already breaks before is left as it is.
        if (!breaksBefore(block) && linePage(doc, block, -1) > linePage(doc, block, 0)) {
            setBreakBefore(block, true);
            moved = true;
        }
    }
    return moved;
}

void paginate(QTextDocument &doc)
{
    // Stops after 50 rounds even if rules are still moving things.
    for (int round = 0; round < 50; ++round) {
        // The row and picture rules run first into locals and the heading rule runs inside the
        // condition. All three therefore run in every round, whatever the others returned.
        const bool rows = keepTableRowsWhole(doc);
        const bool pictures = keepPicturesWhole(doc);
        if (!keepHeadingsWithText(doc) && !pictures && !rows)
            return;
    }
}

QVector<int> headingPages(const QTextDocument &doc)
{
    QVector<int> pages;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // One entry per level 2 or 3 heading, in the same order isHeading sees them, so the list
        // can be matched index by index against a list of headings.
        if (isHeading(block))
            pages << headingPage(doc, block);
    }
    return pages;
}

} // namespace ManualPages
