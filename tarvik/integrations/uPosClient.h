#pragma once
// The mobile POS client: a connection to one station and the record sets it exchanges.
// TConnection keeps a station as a folder of exchange files: the folder is named by the
// section name under the stations' root (TARVIK_MPOS_ROOT, else "mpos" in the program
// folder); a file "password" in it, when present, must hold the password. There the
// station program finds "Goods.Pgl" and "Cards.Pdc" and leaves "Protocols.lst" (Name,
// PosName, State, Changed, Created) with each protocol under "protocols/PosName/Name".
// Every file is a record set: a header line "PGRS", type and capacity, a line of field
// names and one line per record, fields separated by tabs (tab, line break and backslash
// written as \t, \n and \\). Every failed call raises.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace tarvik::integrations {

class IRecordset {
public:
    virtual ~IRecordset() = default;
    virtual void Save() = 0;
    virtual void SaveAs(const QString& fileName) = 0;
    virtual void MoveTo(int recordNumber) = 0;
    virtual int RecordCount() const = 0;
    virtual void MoveNext() = 0;
    virtual void Append() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual QVariant FieldValue(const QString& name) const = 0;
    virtual void SetFieldValue(const QString& name, const QVariant& value) = 0;
};

class IConnection {
public:
    virtual ~IConnection() = default;
    virtual void Connect1(const QString& SectionName, const QString& Password, const QString& Ip, quint16 Port,
                          int TimeOut) = 0;
    virtual void ConnectNow() = 0;
    virtual std::shared_ptr<IRecordset> CreateRecordset(int RecordsetType, const QString& FieldsDefinition) = 0;
    virtual void UploadGoodsList() = 0;
    virtual void UploadDiscountCards() = 0;
    virtual void GetProtocolsList(int ProtocolStates, const QString& ClientName) = 0;
    virtual void DownloadProtocol(const QString& FileName, const QString& ClientName) = 0;
    virtual void FinishTask() = 0;
    virtual std::shared_ptr<IRecordset> TaskRecordset() const = 0;
    virtual void ChangeProtocolState(int NewState, const QString& FileName, const QString& ClientName,
                                     bool ChangeCountsTime) = 0;
    virtual void Disconnect() = 0;
};

// Record-set types.
enum : int {
    kPosGoodsList = 170,
    kPosDiscountCards = 172,
    kPosProtocolList = 180,
    kPosProtocol = 181,
};

// The record set of the exchange files (see above). A discount-card set holds one record
// per card number from 0; it starts with 1000 records and moving on from its last record
// grows it to the next size of 1000, 2000, 5000, 10000 and so on.
class TRecordset : public IRecordset {
public:
    TRecordset(int type, QStringList fields, QString fileName = {});
    // Reads a record-set file; raises when it cannot be read or is no record set.
    static std::shared_ptr<TRecordset> Load(const QString& fileName);
    static QStringList FieldsOf(int type);

    void Save() override;
    void SaveAs(const QString& fileName) override;
    void MoveTo(int recordNumber) override;
    int RecordCount() const override { return int(m_rows.size()); }
    void MoveNext() override;
    void Append() override;
    void Edit() override;
    void Post() override;
    QVariant FieldValue(const QString& name) const override;
    void SetFieldValue(const QString& name, const QVariant& value) override;

    // Where a file name without a folder is saved.
    void SetFolder(const QString& folder) { m_dir = folder; }
    int Type() const { return m_type; }
    int RecNo() const { return m_current; }
    const QString& FileName() const { return m_file; }

private:
    int fieldIndex(const QString& name) const;
    int m_type;
    QStringList m_fields;
    QString m_file;
    QString m_dir;
    std::vector<QStringList> m_rows;
    int m_current = -1;
    bool m_editing = false;
};

// The file-folder connection described above.
class TConnection : public IConnection {
public:
    TConnection();
    ~TConnection() override;
    void Connect1(const QString& SectionName, const QString& Password, const QString& Ip, quint16 Port,
                  int TimeOut) override;
    void ConnectNow() override;
    std::shared_ptr<IRecordset> CreateRecordset(int RecordsetType, const QString& FieldsDefinition) override;
    void UploadGoodsList() override;
    void UploadDiscountCards() override;
    void GetProtocolsList(int ProtocolStates, const QString& ClientName) override;
    void DownloadProtocol(const QString& FileName, const QString& ClientName) override;
    void FinishTask() override;
    std::shared_ptr<IRecordset> TaskRecordset() const override;
    void ChangeProtocolState(int NewState, const QString& FileName, const QString& ClientName,
                             bool ChangeCountsTime) override;
    void Disconnect() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The root folder of the stations.
QString PosStationsRoot();

} // namespace tarvik::integrations
