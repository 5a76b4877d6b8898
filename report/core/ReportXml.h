#pragma once

#include "ReportFileLimit.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading the report editor's XML files (templates and saved reports) with
// their cost bounded before the DOM parser sees them: it recurses once per
// nesting level, so a few hundred kilobytes of nested elements would
// overflow the stack, and every element costs a node. Our files nest six
// deep; a template at its page limit holds a few thousand elements. Any thread.
namespace ReportXml
{

constexpr qint64 MaxFileBytes = ReportFileLimit::MaxBytes;
constexpr int MaxDepth = 32;
constexpr int MaxElements = 200000;
// Our elements carry no attributes. The readers compare each attribute of an
// element with every other one, so their count is bounded per element (and
// per file) before any reader sees the tag.
constexpr int MaxAttributesPerElement = 16;
constexpr int MaxAttributes = 10000;

// True and doc filled when bytes are well-formed XML within the bounds and
// without a document type (which could define entities or attribute lists,
// refused before any reader sees them); otherwise false
// with the reason in why (for the log). An element holding only blanks
// (spaces, tabs, line breaks, no-break spaces) keeps them as its text: a
// report box may hold nothing else. Blanks between elements are layout.
bool parse(const QByteArray &bytes, QDomDocument &doc, QString *why = nullptr);

// The whole file, or false (with why) when it cannot be read or is larger
// than MaxFileBytes; the size is judged before anything is read.
bool readFile(const QString &path, QByteArray &bytes, QString *why = nullptr);

// A saved report or template read and parsed, with the characters older
// versions wrote raw and XML refuses left out (StoredText::readableXml).
// Every reader of stored reports goes through here, so that what one reader
// can read, all can.
bool readStored(const QString &path, QDomDocument &doc, QString *why = nullptr);

} // namespace ReportXml
