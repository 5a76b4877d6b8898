#pragma once

#include <QVector>

class QTextDocument;

// Page breaks of a manual laid out on pages (QTextDocument::setPageSize).
// GUI thread (text layout).
namespace ManualPages
{

// A heading whose first line of text would start on a later page than the
// heading itself moves to that page, together with the headings right above
// it, so no heading is left alone at the bottom of a page. True when a
// heading moved.
bool keepHeadingsWithText(QTextDocument &doc);

// A paragraph holding a picture (the picture and its caption) that would be
// split across two pages starts on the second. True when one moved.
bool keepPicturesWhole(QTextDocument &doc);

// A table row whose lines would fall on two pages starts the next page: the
// rows from it on move into a table of their own, under a copy of the header
// row, that begins a page (the whole table does when the row is its first
// under the header). Rows taller than a page stay as they are. True when a
// row moved.
bool keepTableRowsWhole(QTextDocument &doc);

// All three rules, until none moves anything.
void paginate(QTextDocument &doc);

// The page (from 0) of every heading of level 2 or 3, in document order.
QVector<int> headingPages(const QTextDocument &doc);

} // namespace ManualPages
