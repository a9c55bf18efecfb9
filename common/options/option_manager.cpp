/*
 * Keeps the options of one workstation in memory between the database and the callers. Loading
 * turns each row into a TopValue holding raw text or Null; the typed getters convert that value on
 * every read, and saving sends the text form of every entry back. A vector owns the entries, and a
 * hash from case-folded name to position finds them, so code that adds, renames or removes entries
 * must keep the two in step. Pointers handed out by the lookups last until the entry is replaced
 * or the list is cleared or reloaded.
 */
#include "common/options/option_manager.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QLocale>

#include <optional>

namespace tarvik {

namespace {
// Also takes an empty string as empty, which IsNull does not: AsBoolean reads "" as false, while
// AsInteger throws on it.
bool isEmptyValue(const QVariant& v)
{
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Text forms shared by the writer and the readers, so that stored values read back.
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
}  // namespace

TopValue::TopValue(QString opName, QVariant opValue) : m_name(std::move(opName)), m_value(std::move(opValue)) {}

bool TopValue::IsNull() const { return m_value.isNull() || !m_value.isValid(); }

bool TopValue::AsBoolean() const
{
    if (isEmptyValue(m_value))
        return false;
    if (m_value.typeId() == QMetaType::Bool)
        return m_value.toBool();
    bool ok = false;
    // A text must be a whole number equal to 1 to be true: " 1 " gives true, "2" and "true" give
    // false without an exception.
    const qlonglong v = m_value.toString().trimmed().toLongLong(&ok);
    return ok && v == 1;
}

std::int32_t TopValue::AsInteger() const
{
    if (IsNull())
        return 0;
    // QVariant would turn a bool into "true" or "false", which toInt rejects.
    if (m_value.typeId() == QMetaType::Bool)
        return m_value.toBool() ? 1 : 0;
    bool ok = false;
    // A number outside the 32-bit range clears ok too: "9000000000" throws here and is read by
    // AsTFBID.
    const int v = m_value.toString().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError("'" + m_value.toString().toStdString() + "' is not a valid integer value");
    return v;
}

std::int64_t TopValue::AsTFBID() const
{
    if (IsNull())
        return 0;
    bool ok = false;
    const qlonglong v = m_value.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError("'" + m_value.toString().toStdString() + "' is not a valid integer value");
    return v;
}

double TopValue::AsFloat() const
{
    if (IsNull())
        return 0;
    if (m_value.typeId() == QMetaType::Double)
        return m_value.toDouble();
    bool ok = false;
    // The C locale expects a decimal point whatever the system settings, matching what storedText
    // writes.
    const double v = QLocale::c().toDouble(m_value.toString().trimmed(), &ok);
    if (!ok)
        throw EConvertError("'" + m_value.toString().toStdString() + "' is not a valid floating point value");
    return v;
}

QDateTime TopValue::AsDateTime() const
{
    if (IsNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime();
    // The stored form comes first, then ISO text such as "2024-03-01T10:20:30"; only text that
    // fits neither throws.
    QDateTime v = QDateTime::fromString(m_value.toString().trimmed(), dateTimeFormat);
    if (!v.isValid())
        v = QDateTime::fromString(m_value.toString().trimmed(), Qt::ISODate);
    if (!v.isValid())
        throw EConvertError("'" + m_value.toString().toStdString() + "' is not a valid date and time");
    return v;
}

QString TopValue::AsString() const { return IsNull() ? QString() : storedText().toString(); }

bool TopValue::ValidID() const
{
    if (IsNull())
        return false;
    bool ok = false;
    // Text that is no number gives false instead of an exception, so "x" can be tested without a
    // try block.
    const double v = QLocale::c().toDouble(storedText().toString().trimmed(), &ok);
    return ok && v > 0;
}

QVariant TopValue::storedText() const
{
    if (IsNull())
        return {};
    switch (m_value.typeId()) {
    // The form that AsBoolean and AsInteger read back from text.
    case QMetaType::Bool: return m_value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Seventeen significant digits are enough to restore any finite double exactly; 0.1 is written
    // as "0.10000000000000001".
    case QMetaType::Double: return QLocale::c().toString(m_value.toDouble(), 'g', 17);
    case QMetaType::QDateTime: return m_value.toDateTime().toString(dateTimeFormat);
    default: return m_value.toString();
    }
}

TOptionManager::TOptionManager(fbsql::Connection& db, std::int64_t wsId, std::int64_t userId,
                               fbsql::Transaction* within)
    : m_db(db), m_wsId(wsId), m_userId(userId)
{
    // The options and the workstation's subdivision in one transaction.
    std::optional<fbsql::Transaction> own;
    // When the caller passes a transaction, own stays empty and the caller remains the one who
    // ends it.
    fbsql::Transaction& tr = within ? *within : own.emplace(m_db, fbsql::TransactionSet::Read);
    LoadFromDatabase(0, &tr);
    fbsql::Statement st(m_db, tr, QStringLiteral("select SUBDIVISION_ID from WS_ROW_GET(:WID)"));
    st.bind(0, static_cast<qlonglong>(m_wsId));
    st.execute();
    // Without a row, or with a Null in it, the member keeps its initial -1.
    if (st.fetch() && !st.isNull(0))
        m_subdivisionId = st.value(0).toLongLong();
}

TOptionManager::~TOptionManager() { ClearOptionsList(); }

TopValue* TOptionManager::GetOption(const QString& name) const
{
    const auto it = m_index.constFind(name.toCaseFolded());
    return it == m_index.constEnd() ? nullptr : m_options[*it].get();
}

TopValue* TOptionManager::OptionByIndex(int index) const
{
    if (index < 0 || index >= OptionCount())
        return nullptr;
    return m_options[static_cast<std::size_t>(index)].get();
}

void TOptionManager::AddOption(const QString& opName, const QVariant& opValue)
{
    PutOption(opName, std::make_unique<TopValue>(opName, opValue));
}

// Replaces the entry found under name at the same position, or appends a new one. The value must
// not be null, because its name is read on both paths. Replacing destroys the old TopValue, so
// earlier pointers to it become invalid.
void TOptionManager::PutOption(const QString& name, std::unique_ptr<TopValue> value)
{
    const auto it = m_index.constFind(name.toCaseFolded());
    if (it != m_index.constEnd()) {
        // Compared before the move, which destroys the old entry and empties value. If an entry
        // found as "A" is replaced by one named "B", the old key would still lead here, so the
        // index is rebuilt.
        const bool renamed = m_options[*it]->OptionName().compare(value->OptionName(), Qt::CaseInsensitive) != 0;
        m_options[*it] = std::move(value);
        if (renamed)
            reindex();
        return;
    }
    m_options.push_back(std::move(value));
    indexEntry(m_options.size() - 1);
}

void TOptionManager::indexEntry(std::size_t i)
{
    // The first entry of a name is the one looked up.
    const QString key = m_options[i]->OptionName().toCaseFolded();
    if (!m_index.contains(key))
        m_index.insert(key, i);
}

void TOptionManager::reindex()
{
    m_index.clear();
    for (std::size_t i = 0; i < m_options.size(); ++i)
        indexEntry(i);
}

bool TOptionManager::ClearOptionsList()
{
    m_options.clear();
    // Positions left behind would make GetOption reach into an empty vector.
    m_index.clear();
    return m_options.empty();
}

// Entries and names stay, so the index and the pointers to entries remain valid.
void TOptionManager::ClearOptionsValues()
{
    for (auto& o : m_options)
        o->setValue(QVariant());
}

void TOptionManager::LoadDefaultOptions()
{
    // Loading merges into the list by name, so options missing from the result would survive
    // without this. The stored values do not change until UpdateOptions runs.
    ClearOptionsList();
    LoadFromDatabase(1);
}

// Changes not yet stored are lost.
void TOptionManager::ReloadOptions()
{
    ClearOptionsList();
    LoadFromDatabase(0);
}

void TOptionManager::LoadFromDatabase(int mode, fbsql::Transaction* within)
{
    std::optional<fbsql::Transaction> own;
    if (!within)
        within = &own.emplace(m_db, fbsql::TransactionSet::Read);
    fbsql::Transaction& tr = *within;
    // Only the query of mode 0 has a parameter, hence the conditional bind below.
    const QString sql =
        mode == 0 ? QStringLiteral("select NAME, PARAM_VALUE from WS_OPTIONS_LIST(:wsid)")
                  : QStringLiteral("select trim(SWD.NAME), SWD.DEF_VALUE as PARAM_VALUE from SEC_WS_DEF_OPTIONS SWD");
    fbsql::Statement st(m_db, tr, sql);
    if (mode == 0)
        st.bind(0, static_cast<qlonglong>(m_wsId));
    st.execute();
    while (st.fetch()) {
        // A name padded with blanks would not match the key that GetOption looks up.
        const QString name = st.value(0).toString().trimmed();
        // Null stays an invalid QVariant, so that IsNull can tell it from an empty text.
        const QVariant value = st.isNull(1) ? QVariant() : QVariant(st.value(1).toString());
        PutOption(name, std::make_unique<TopValue>(name, value));
    }
}

void TOptionManager::UpdateOptions()
{
    // Values stored before a failure stay stored: the transaction ends with a commit.
    fbsql::Transaction tr(m_db, fbsql::TransactionSet::Write, fbsql::Transaction::EndAction::Commit);
    fbsql::Statement st(m_db, tr, QStringLiteral("execute procedure WS_OPTION_UPDATE(:WS_ID, :OP_NAME, :OP_VALUE)"));
    for (const auto& o : m_options) {
        // The id is read at saving time: after setWS_ID, entries loaded for one workstation are
        // stored under the other.
        st.bind(0, static_cast<qlonglong>(m_wsId));
        st.bind(1, o->OptionName());
        st.bind(2, o->storedText());
        st.execute();
    }
    if (tr.isActive())
        tr.commit();
}

}  // namespace tarvik
