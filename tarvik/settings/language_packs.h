#pragma once
// Language packs: a language's texts as XML entries (one per kind of text) in a ".lng"
// container, and the same entries applied row by row to another language.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace fbsql {
class Connection;
}

namespace tarvik {

// The parts of a pack a user chooses.
struct LanguageParts {
    bool interface = true;
    bool columns = true;
    bool messages = true;
    bool reports = true;
    bool dialogs = true;
};

// The seven entry names, in the order they are written and applied.
const QStringList& LanguageEntryNames();

// An entry that is not well-formed XML.
class LanguageEntryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the chosen entries of the language with the code (sumwords.xml always) into
// the target pack, or into "<code>.lng" of the current folder when the target is empty.
// Raises on a database or file error.
void ExportLanguage(fbsql::Connection& db, const QString& code, const LanguageParts& parts, const QString& target);
// The entries a pack holds (its whole container checked first: a bad one raises).
QStringList LanguagePackEntries(const QString& packFile);
// Applies the chosen entries of the pack (sumwords.xml whenever it is there) to the
// language, each row committed on its own. Raises on the first failure; the rows before
// it stay applied.
void ImportLanguage(fbsql::Connection& db, std::int64_t languageId, const QString& packFile,
                    const LanguageParts& parts);

} // namespace tarvik
