#include "ManualPages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

} // namespace

bool keepHeadingsWithText(QTextDocument &doc)
{
    bool moved = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!isHeading(block) || (block.previous().isValid() && isHeading(block.previous())))
            continue;
        QTextBlock text = block.next();
        while (text.isValid() && isHeading(text))
            text = text.next();
        if (!text.isValid())
            break;
        if (!breaksBefore(block) && linePage(doc, text, 0) > headingPage(doc, block)) {
            // The text moves with its heading; a break of its own would part them again.
            setBreakBefore(text, false);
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
        if (!block.text().contains(QChar::ObjectReplacementCharacter))
            continue;
        if (!breaksBefore(block) && linePage(doc, block, -1) > linePage(doc, block, 0)) {
            setBreakBefore(block, true);
            moved = true;
        }
    }
    return moved;
}

void paginate(QTextDocument &doc)
{
    for (int round = 0; round < 20; ++round) {
        const bool pictures = keepPicturesWhole(doc);
        if (!keepHeadingsWithText(doc) && !pictures)
            return;
    }
}

QVector<int> headingPages(const QTextDocument &doc)
{
    QVector<int> pages;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (isHeading(block))
            pages << headingPage(doc, block);
    }
    return pages;
}

} // namespace ManualPages
