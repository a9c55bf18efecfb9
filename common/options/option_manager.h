#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>


namespace fbsql {
class Connection;
class Transaction;
}

namespace tarvik {

// A typed read of an option value that cannot be converted.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One workstation option: its name and its raw value (text or Null from the database,
// or what a typed writer put there until the set is saved).
class TopValue {
public:
    TopValue(QString opName, QVariant opValue);

    const QString& OptionName() const { return m_name; }
    const QVariant& Value() const { return m_value; }
    void setValue(const QVariant& v) { m_value = v; }

    bool AsBoolean() const;
    void setAsBoolean(bool v) { m_value = v; }
    QDateTime AsDateTime() const;
    void setAsDateTime(const QDateTime& v) { m_value = v; }
    double AsFloat() const;
    void setAsFloat(double v) { m_value = v; }
    std::int32_t AsInteger() const;
    void setAsInteger(std::int32_t v) { m_value = v; }
    QString AsString() const;
    void setAsString(const QString& v) { m_value = v; }
    std::int64_t AsTFBID() const;
    void setAsTFBID(std::int64_t v) { m_value = static_cast<qlonglong>(v); }
    bool IsNull() const;
    bool ValidID() const;

    // The value as the database stores it: Null, or text that the readers read back.
    QVariant storedText() const;

private:
    QString m_name;
    QVariant m_value;
};

// The options of one workstation: every name of the option catalogue
// (SEC_WS_DEF_OPTIONS) with the workstation's own value or the default, looked up by
// name without case. Values change in memory until UpdateOptions stores them all.
class TOptionManager : public QObject {
    Q_OBJECT
public:
    // Loads the options of the workstation over this connection; userId is the user
    // logged in when the set was made (informational). Read in within when given.
    TOptionManager(fbsql::Connection& db, std::int64_t wsId, std::int64_t userId = 0,
                   fbsql::Transaction* within = nullptr);
    ~TOptionManager() override;

    std::int64_t WS_ID() const { return m_wsId; }
    void setWS_ID(std::int64_t id) { m_wsId = id; }
    std::int64_t USER_ID() const { return m_userId; }
    void setUSER_ID(std::int64_t id) { m_userId = id; }
    // The workstation's subdivision, -1 when it has none.
    std::int64_t SUBDIVISION_ID() const { return m_subdivisionId; }
    int OptionCount() const { return static_cast<int>(m_options.size()); }

    // The form whose controls are bound to the options (not owned).
    QObject* OptionForm() const { return m_optionForm; }
    void setOptionForm(QObject* form) { m_optionForm = form; }

    TopValue* GetOption(const QString& name) const;
    TopValue* OptionByIndex(int index) const;
    void AddOption(const QString& opName, const QVariant& opValue);
    void PutOption(const QString& name, std::unique_ptr<TopValue> value);
    bool ClearOptionsList();
    void ClearOptionsValues();
    void LoadDefaultOptions();
    void ReloadOptions();
    // Stores every entry through WS_OPTION_UPDATE in one transaction.
    void UpdateOptions();

private:
    void LoadFromDatabase(int mode, fbsql::Transaction* within = nullptr);
    // Puts entry i into the index of the names; reindex makes the index again from the entries.
    void indexEntry(std::size_t i);
    void reindex();

    fbsql::Connection& m_db;
    std::int64_t m_wsId;
    std::int64_t m_userId;
    std::int64_t m_subdivisionId = -1;
    QPointer<QObject> m_optionForm;
    std::vector<std::unique_ptr<TopValue>> m_options;
    // An entry's place by its name without case (the first entry of a name).
    QHash<QString, std::size_t> m_index;
};

}  // namespace tarvik
