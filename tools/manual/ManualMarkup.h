#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The manual's source format, a small subset of Markdown:
//   # Title            document title (first line)
//   ## Section         ### Subsection
//   - item             bullet list;  1. item   numbered list
//   | a | b |          table rows (the first row is the header; a row of
//                      dashes after it is skipped)
//   ![Caption](file)   a screenshot, fitted to the page width
//   @pending text      a section the program does not offer yet
//   **bold**           inside any text
// Blank lines end paragraphs, lists and tables. Pure; any thread.
namespace ManualMarkup
{

struct Document {
    QString title;
    QString html;
    QStringList images; // file names referred to, in order
};

// widthOf: the width a screenshot of that file name is drawn at, in the
// page's pixels.
Document toHtml(const QString &source, const std::function<int(const QString &)> &widthOf);

} // namespace ManualMarkup
