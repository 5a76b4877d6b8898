#pragma once

class QLineEdit;
class QWidget;

// Keeps the characters a stored text cannot hold out of line edits as the
// user types or pastes, and a pasted line break on the edit's one line
// (StoredText::oneLine). A typing aid: the database's writes apply the same
// rule to whatever reaches them. GUI thread only.
namespace StoredTextEntry
{

// Every line edit below form, as it is now.
void guard(QWidget *form);
void guard(QLineEdit *edit);

} // namespace StoredTextEntry
