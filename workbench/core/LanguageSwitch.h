#pragma once

#include <QString>
#include <QStringList>

// The rule behind the language menu: which keys exist and what choosing one
// does against the stored key. Keys are compared exactly (case-sensitive):
// "EN" is not "en". No widgets, no database.
namespace LanguageSwitch
{

// The twelve keys in the order the choice is checked.
const QStringList &keys();
bool isKey(const QString &key);

enum class Step {
    Ignore,        // not a language key: nothing happens
    AlreadyStored, // the chosen key is stored already: nothing is written
    Store,         // the chosen key replaces (or becomes) the stored one
};

Step decide(const QString &chosen, const QString &stored);

} // namespace LanguageSwitch
