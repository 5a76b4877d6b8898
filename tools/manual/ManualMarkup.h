#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The manual's source format, a small subset of Markdown:
//   # Title            document title (first line)
//   @subtitle text     a line of the title page under the title
//   @contents Heading  where the table of contents goes, under that heading
//   ## Section         ### Subsection
//   - item             bullet list;  1. item   numbered list
//   | a | b |          table rows (the first row is the header; a row of
//                      dashes after it is skipped)
//   ![Caption](file)   a screenshot, fitted to the page width
//   @pending text      a section not written yet (the marker counts anywhere
//                      in a line, list items and table rows too): listed in `pending`, so
//                      that the build refuses to ship the manual
//   **bold**           inside any text
// Blank lines end paragraphs, lists and tables. Pure; any thread.
namespace ManualMarkup
{

struct Heading {
    int level = 0; // 2 or 3
    QString text;  // plain text, markup removed
};

struct Document {
    QString title;
    QString titlePageHtml; // title and subtitles
    QString contentsTitle; // empty: no table of contents
    QString html;          // everything after the title page
    QStringList images;    // file names referred to, in order
    QVector<Heading> headings;
    QStringList pending; // "line N: text" of every pending marker
};

// widthOf: the width a screenshot of that file name is drawn at, in the
// page's pixels.
Document toHtml(const QString &source, const std::function<int(const QString &)> &widthOf);

} // namespace ManualMarkup
