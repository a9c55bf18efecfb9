#include "tarvik/settings/language_packs.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/lng/lng_pack.h"
#include "common/sql/sql_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace tarvik {

namespace {

struct EntryDef {
    const char* name;
    const char* select;
    QStringList attributes;
    const char* apply;
};

// The entries as the pack format fixes them: file name, rows, attributes, statement.
const std::vector<EntryDef>& entries()
{
    static const std::vector<EntryDef> defs = {
        {"interface.xml",
         "select FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS from LOCALIZE_GET(:LNG_ID)",
         {QStringLiteral("FORM_NAME"), QStringLiteral("CONTROL_NAME"), QStringLiteral("CAPTION"),
          QStringLiteral("HINT"), QStringLiteral("ITEMS")},
         "execute procedure FORM_LOCALIZE_SET(:LNG_ID, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS, 1)"},
        {"columns.xml",
         "select FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :LNG_ID",
         {QStringLiteral("FORM_NAME"), QStringLiteral("GRID_NAME"), QStringLiteral("COL_NAME"),
          QStringLiteral("COL_TITLE")},
         "execute procedure COLUMNS_LOCALIZE_SET(:LNG_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE)"},
        {"dailogs.xml",
         "select MSG_ID, MSG_VALUE from LNG_DIALOGS where LNG_ID = :LNG_ID",
         {QStringLiteral("MSG_ID"), QStringLiteral("MSG_VALUE")},
         "execute procedure DIALOGS_LOCALIZE_SET(:LNG_ID, :MSG_ID, :MSG_VALUE)"},
        {"rep_msg.xml",
         "select MSG_ID, MSG_VALUE from LNG_REP_MSG where LNG_ID = :LNG_ID",
         {QStringLiteral("MSG_ID"), QStringLiteral("MSG_VALUE")},
         "execute procedure REP_MSG_LOCALIZE_SET(:LNG_ID, :MSG_ID, :MSG_VALUE)"},
        {"reports.xml",
         "select REP_NAME, REP_LOCAL_NAME from LNG_REPORTS where LNG_ID = :LNG_ID",
         {QStringLiteral("REP_NAME"), QStringLiteral("REP_LOCAL_NAME")},
         "update or insert into LNG_REPORTS (REP_NAME, LNG_ID, REP_LOCAL_NAME, IS_TRANSLATED) values (:REP_NAME, "
         ":LNG_ID, "
         ":REP_LOCAL_NAME, 1)"},
        {"messages.xml",
         "select MSG_ID , MSG_VALUE from LNG_MESSAGES where LNG_ID = :LNG_ID",
         {QStringLiteral("MSG_ID"), QStringLiteral("MSG_VALUE")},
         "execute procedure MESSAGES_LOCALIZE_SET(:LNG_ID, :MSG_ID, :MSG_VALUE)"},
        {"sumwords.xml",
         "select F.VAL as AF, S.COMMENT as COMMENT_, S.TEXT from SYS_SUM_IN_WORDS S, DIC_ADDITIONAL_FEATURES F where "
         "S.LNG_ID = :LNG_ID and S.CURR_ID = F.ID",
         {QStringLiteral("AF"), QStringLiteral("COMMENT_"), QStringLiteral("TEXT")},
         "execute procedure SUM_WORDS_LOCALIZE_SET(:LNG_ID, :AF, :COMMENT_, :TEXT)"},
    };
    return defs;
}

bool chosen(const QString& entry, const LanguageParts& p)
{
    if (entry == QLatin1String("interface.xml"))
        return p.interface;
    if (entry == QLatin1String("columns.xml"))
        return p.columns;
    if (entry == QLatin1String("dailogs.xml"))
        return p.dialogs;
    if (entry == QLatin1String("rep_msg.xml") || entry == QLatin1String("reports.xml"))
        return p.reports;
    if (entry == QLatin1String("messages.xml"))
        return p.messages;
    return true; // sumwords.xml
}

QByteArray buildEntry(fbsql::Connection& db, fbsql::Transaction& tr, const EntryDef& def, const QVariant& lngId)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("LNG"));
    fbsql::Statement st(db, tr, QString::fromLatin1(def.select));
    st.bindAll({lngId});
    st.execute();
    while (st.fetch()) {
        w.writeStartElement(QStringLiteral("ROW"));
        for (int i = 0; i < def.attributes.size(); ++i)
            w.writeAttribute(def.attributes[i], st.isNull(i) ? QString() : st.value(i).toString());
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace

const QStringList& LanguageEntryNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const EntryDef& d : entries())
            n << QLatin1String(d.name);
        return n;
    }();
    return names;
}

void ExportLanguage(fbsql::Connection& db, const QString& code, const LanguageParts& parts, const QString& target)
{
    const QVariant lngId = DBExecValue(db, QStringLiteral("select ID from LNG_LANGUAGES where CODE = :CODE"), {code});
    if (!lngId.isValid() || lngId.isNull())
        throw std::runtime_error(("No language with the code " + code).toStdString());
    std::vector<LngEntry> out;
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    for (const EntryDef& def : entries())
        if (chosen(QLatin1String(def.name), parts))
            out.push_back({QLatin1String(def.name), buildEntry(db, tr, def, lngId)});
    const QString file = target.isEmpty() ? QDir::current().filePath(code + QStringLiteral(".lng")) : target;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(BuildLngPack(out)) < 0 || !f.flush())
        throw std::runtime_error((file + QStringLiteral(": ") + f.errorString()).toStdString());
}

QStringList LanguagePackEntries(const QString& packFile)
{
    QFile f(packFile);
    if (!f.open(QIODevice::ReadOnly))
        throw LngPackError((packFile + QStringLiteral(": ") + f.errorString()).toStdString());
    QStringList names;
    for (const LngEntry& e : ReadLngPack(f.readAll()))
        names << e.name;
    return names;
}

void ImportLanguage(fbsql::Connection& db, std::int64_t languageId, const QString& packFile, const LanguageParts& parts)
{
    // The entries go to a folder of this import alone, removed afterwards whatever happens,
    // so no other pack's entries and no other user's files can mix in.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("No temporary folder for the language pack");
    UnpackLngFile(packFile, folder.path());
    for (const EntryDef& def : entries()) {
        const QString name = QLatin1String(def.name);
        const QString path = folder.filePath(name);
        if (!chosen(name, parts) || !QFile::exists(path))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error((path + QStringLiteral(": ") + f.errorString()).toStdString());
        QXmlStreamReader r(&f);
        int depth = 0;
        while (!r.atEnd()) {
            const QXmlStreamReader::TokenType t = r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                ++depth;
                if (depth != 2)
                    continue;
                TParams params{QVariant::fromValue<qlonglong>(languageId)};
                for (const QString& a : def.attributes)
                    params << r.attributes().value(a).toString();
                // The statements name LNG_ID first, or (reports) second.
                if (name == QLatin1String("reports.xml"))
                    params.swapItemsAt(0, 1);
                auto tr = CreateWriteTransaction(db);
                DBExecValue(db, QString::fromLatin1(def.apply), params, tr.get());
                tr->commit();
            } else if (t == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        f.close();
        QFile::remove(path);
        if (r.hasError())
            throw LanguageEntryError((name + QStringLiteral(": ") + r.errorString()).toStdString());
    }
}

} // namespace tarvik
