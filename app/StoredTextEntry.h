#pragma once

class QLineEdit;
class QWidget;

// Keeps the characters a stored text cannot hold (StoredText) out of line
// edits as the user types or pastes, so that a pasted page break never
// reaches the database and from there a report file. GUI thread only.
namespace StoredTextEntry
{

// Every line edit below form, as it is now.
void guard(QWidget *form);
void guard(QLineEdit *edit);

} // namespace StoredTextEntry
