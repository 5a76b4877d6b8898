#pragma once

#include <QByteArray>
#include <QString>

// Which characters a stored text may hold. Reports, templates and the
// patient folders' markers are XML, and XML 1.0 cannot carry the C0 controls
// other than tab, line feed and carriage return, nor U+FFFE, U+FFFF or a lone
// surrogate: one such character written makes the whole file unreadable.
// A PDF's page break (form feed) comes along with pasted text, so every
// text the program stores is cleaned of them at entry and again before a
// write. Any thread.
namespace StoredText
{

// True for a character XML 1.0 can carry (lone surrogates are judged by
// storable(), which sees their neighbours).
bool isStorable(char32_t c);
// text without the characters XML cannot carry; everything else unchanged.
QString storable(const QString &text);
// storable(text) on one line, for a value that is shown in one line (a name,
// a phone, a clinic's address): each line break (CR LF, CR, LF, NEL, U+2028,
// U+2029) becomes one space.
QString oneLine(const QString &text);
// XML bytes (UTF-8) with the raw characters XML refuses taken out (C0
// controls, U+FFFE, U+FFFF), so that a file written before they were kept out
// of stored texts reads again. Bytes below 0x20 are never part of a
// multi-byte UTF-8 sequence, and EF BF BE/BF only ever encode those two.
QByteArray readableXml(const QByteArray &utf8);

} // namespace StoredText
