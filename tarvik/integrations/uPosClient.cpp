/*
 * Exchanges goods, discount cards and protocols with a mobile station through tab-separated files
 * in the station's folder. TRecordset is the in-memory table that reads and writes those files,
 * and TConnection moves them between a temporary working folder and the station. Connect1 must
 * come before ConnectNow, and the exchange calls raise until that has succeeded. Uploads and state
 * changes act at once, whereas GetProtocolsList and DownloadProtocol only queue a task: FinishTask
 * runs it and TaskRecordset hands out the result. To send goods, create a set, fill it, save it
 * under the expected file name and then upload.
 */
#include "tarvik/integrations/uPosClient.h"

#include "common/fbexception/fbexception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace tarvik::integrations {

namespace {

// Being noreturn, it may end a function that returns a value, as in the default branch of
// FieldsOf.
[[noreturn]] void fail(const QString& text)
{
    RaiseFBError(text);
}

const char* kHeader = "PGRS";
const char* kGoodsFile = "Goods.Pgl";
const char* kCardsFile = "Cards.Pdc";
const char* kProtocolList = "Protocols.lst";
// Must stay in ascending order, because MoveNext searches it with upper_bound. The first entry is
// also the size of a new card set.
constexpr int kCardSizes[] = {1000,   2000,   5000,    10000,   20000,   50000,   100000,
                              200000, 500000, 1000000, 2000000, 5000000, 10000000};

// Keeps a value on one line and in one column. Carriage returns are dropped and do not come back
// on reading: CR LF between "a" and "b" is written as a\nb and read as a plain line feed.
QString escaped(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

// One pass from left to right, so an escaped backslash followed by "t" gives a backslash and a
// "t", not a tab. An unknown escape yields its second character, which also covers the doubled
// backslash; a single backslash at the end is kept.
QString unescaped(const QString& v)
{
    QString out;
    for (int i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size()) {
            const QChar n = v[++i];
            out += n == QLatin1Char('t')   ? QChar(QLatin1Char('\t'))
                   : n == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                                           : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// A protocol or client name names one file of the station's folder, never a path.
void checkName(const QString& name)
{
    // "." and ".." hold no separator, so they need their own test; joined to a folder they would
    // name that folder or its parent.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        fail(QStringLiteral("Not a protocol name: ") + name);
}

} // namespace

// An unset and an empty variable count the same. The fallback is relative to the process's current
// directory at the time of the call.
QString PosStationsRoot()
{
    const QString root = qEnvironmentVariable("TARVIK_MPOS_ROOT");
    return root.isEmpty() ? QDir::current().filePath(QStringLiteral("mpos")) : root;
}

// The order given here is the column order in the file. The goods list has 27 fields: the 12 named
// ones and Discount0 to Discount14.
QStringList TRecordset::FieldsOf(int type)
{
    switch (type) {
    case kPosGoodsList: {
        QStringList f = {QStringLiteral("Department"), QStringLiteral("Tax"),     QStringLiteral("Dividable"),
                         QStringLiteral("LocalCode"),  QStringLiteral("BarCode"), QStringLiteral("Name"),
                         QStringLiteral("Count"),      QStringLiteral("Price"),   QStringLiteral("Count0"),
                         QStringLiteral("Price0"),     QStringLiteral("Count1"),  QStringLiteral("Price1")};
        for (int n = 0; n < 15; ++n)
            f << QStringLiteral("Discount%1").arg(n);
        return f;
    }
    case kPosDiscountCards:
        return {QStringLiteral("CardGroup")};
    case kPosProtocolList:
        return {QStringLiteral("Name"), QStringLiteral("PosName"), QStringLiteral("State"), QStringLiteral("Changed"),
                QStringLiteral("Created")};
    case kPosProtocol:
        return {QStringLiteral("RecordType"),  QStringLiteral("LocalCode"),    QStringLiteral("Count"),
                QStringLiteral("Price"),       QStringLiteral("Sum"),          QStringLiteral("DiscountSum"),
                QStringLiteral("DateTime"),    QStringLiteral("Percent"),      QStringLiteral("CheckNumber"),
                QStringLiteral("PaymentData"), QStringLiteral("CurrentCheck"), QStringLiteral("LoginId"),
                QStringLiteral("PortType"),    QStringLiteral("Refund"),       QStringLiteral("CardGroup"),
                QStringLiteral("CardId"),      QStringLiteral("Infotype")};
    default:
        fail(QStringLiteral("Unknown record-set type %1").arg(type));
    }
}

// A new card set gets 1000 empty rows, so a card number can serve as the row index. No record is
// current yet, even then: call MoveTo or MoveNext before Edit.
TRecordset::TRecordset(int type, QStringList fields, QString fileName)
    : m_type(type), m_fields(std::move(fields)), m_file(std::move(fileName))
{
    if (m_type == kPosDiscountCards)
        m_rows.assign(kCardSizes[0], QStringList());
}

std::shared_ptr<TRecordset> TRecordset::Load(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read ") + fileName);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // The third header field must be present, but its value is not used: the number of rows comes
    // from the lines that follow.
    const QStringList head = in.readLine().split(QLatin1Char('\t'));
    if (head.size() < 3 || head[0] != QLatin1String(kHeader))
        fail(QStringLiteral("Not a record set: ") + fileName);
    bool ok = false;
    const int type = head[1].toInt(&ok);
    if (!ok)
        fail(QStringLiteral("Not a record set: ") + fileName);
    auto rs = std::make_shared<TRecordset>(type, in.readLine().split(QLatin1Char('\t')), fileName);
    // The constructor has already given a card set its 1000 rows; without the clear, the loaded
    // records would land behind them and card numbers would no longer match.
    rs->m_rows.clear();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        QStringList values;
        for (const QString& v : line.split(QLatin1Char('\t')))
            values << unescaped(v);
        // An empty line still becomes a row, so the records after it keep their numbers.
        rs->m_rows.push_back(line.isEmpty() ? QStringList() : values);
    }
    rs->m_current = rs->m_rows.empty() ? -1 : 0;
    return rs;
}

void TRecordset::Save()
{
    if (m_file.isEmpty())
        fail(QStringLiteral("The record set has no file"));
    SaveAs(m_file);
}

// Posts an open edit first. A relative name goes into the folder from SetFolder if there is one;
// an absolute name is used as it is. QSaveFile writes a temporary file and replaces the target on
// commit, so a failed save leaves the earlier file in place. The file name is remembered only
// after success, and later Save calls go there.
void TRecordset::SaveAs(const QString& name)
{
    if (m_editing)
        Post();
    const QString fileName = QFileInfo(name).isAbsolute() || m_dir.isEmpty() ? name : QDir(m_dir).filePath(name);
    QSaveFile f(fileName);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(QStringLiteral("Cannot write ") + fileName);
    QByteArray out = QByteArray(kHeader) + '\t' + QByteArray::number(m_type) + '\t' +
                     QByteArray::number(qsizetype(m_rows.size())) + '\n' + m_fields.join(QLatin1Char('\t')).toUtf8() +
                     '\n';
    for (const QStringList& row : m_rows) {
        QStringList values;
        for (const QString& v : row)
            values << escaped(v);
        out += values.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    if (f.write(out) != out.size() || !f.commit())
        fail(QStringLiteral("Cannot write ") + fileName);
    m_file = fileName;
}

// Valid numbers run from 0 to RecordCount() - 1. Moving ends an edit without undoing it, since
// SetFieldValue has already written to the row.
void TRecordset::MoveTo(int recordNumber)
{
    if (recordNumber < 0 || recordNumber >= RecordCount())
        fail(QStringLiteral("No record %1 of %2").arg(recordNumber).arg(RecordCount()));
    m_editing = false;
    m_current = recordNumber;
}

void TRecordset::MoveNext()
{
    m_editing = false;
    if (m_type == kPosDiscountCards && m_current == RecordCount() - 1) {
        // Picks the first size greater than the present one: 1000 rows grow to 2000, and a loaded
        // set of 1500 also grows to 2000. A set already at the largest size raises.
        const int* next = std::upper_bound(std::begin(kCardSizes), std::end(kCardSizes), RecordCount());
        if (next == std::end(kCardSizes))
            fail(QStringLiteral("The card set cannot grow"));
        m_rows.resize(std::size_t(*next));
    }
    // Other sets may step one position past the last record and stay there; reading or editing at
    // that position raises.
    if (m_current < RecordCount())
        ++m_current;
}

// The new row starts without values and is open for editing at once, so no Edit call is needed.
// Card sets refuse it because their row number is the card number.
void TRecordset::Append()
{
    if (m_type == kPosDiscountCards)
        fail(QStringLiteral("Cards are written by their number"));
    m_rows.emplace_back();
    m_current = RecordCount() - 1;
    m_editing = true;
}

void TRecordset::Edit()
{
    if (m_current < 0 || m_current >= RecordCount())
        fail(QStringLiteral("No current record to edit"));
    m_editing = true;
}

// Only closes the edit; the values are in the row already, and they reach the disk with Save or
// SaveAs.
void TRecordset::Post()
{
    if (!m_editing)
        fail(QStringLiteral("The record is not being edited"));
    m_editing = false;
}

int TRecordset::fieldIndex(const QString& name) const
{
    const int i = int(m_fields.indexOf(name));
    if (i < 0)
        fail(QStringLiteral("No field ") + name);
    return i;
}

QVariant TRecordset::FieldValue(const QString& name) const
{
    const int i = fieldIndex(name);
    if (m_current < 0 || m_current >= RecordCount())
        fail(QStringLiteral("No current record"));
    const QStringList& row = m_rows[std::size_t(m_current)];
    // Rows may be shorter than the field list, for example untouched cards; their absent fields
    // read as an empty string.
    return i < row.size() ? row[i] : QString();
}

void TRecordset::SetFieldValue(const QString& name, const QVariant& value)
{
    const int i = fieldIndex(name);
    if (!m_editing)
        fail(QStringLiteral("The record is not being edited"));
    // The index needs no range check: m_editing is set only by Edit, which checks it, and by
    // Append, and both moves clear it.
    QStringList& row = m_rows[std::size_t(m_current)];
    // Fills a short row up to the full field count, so that the assignment below has an element to
    // write to.
    while (row.size() < m_fields.size())
        row << QString();
    row[i] = value.toString();
}

// The state behind one connection. The work folder is temporary and is removed with this object,
// so files saved there do not outlast the connection. "pending" is a queued task and "task" the
// result of the last one that finished.
struct TConnection::Private {
    QString section, password;
    QString folder;
    bool connected = false;
    QTemporaryDir work;
    std::shared_ptr<IRecordset> task;
    std::function<std::shared_ptr<IRecordset>()> pending;

    void needConnection() const
    {
        if (!connected)
            fail(QStringLiteral("Not connected to the station"));
    }
    QString workFile(const QString& name) const
    {
        return QFileInfo(name).isAbsolute() ? name : QDir(work.path()).filePath(name);
    }
    // Sends a file saved in the work folder beforehand. It is copied under a ".part" name and then
    // renamed, so a half-copied file does not appear under the name the station looks for.
    void upload(const char* name) const
    {
        needConnection();
        const QString from = workFile(QString::fromLatin1(name));
        if (!QFileInfo::exists(from))
            fail(QStringLiteral("Nothing saved to upload: ") + QString::fromLatin1(name));
        const QString to = QDir(folder).filePath(QString::fromLatin1(name));
        const QString part = to + QStringLiteral(".part");
        // QFile::copy and QFile::rename both refuse an existing target, hence the removal before
        // each of them.
        QFile::remove(part);
        if (!QFile::copy(from, part))
            fail(QStringLiteral("Cannot send ") + QString::fromLatin1(name));
        QFile::remove(to);
        if (!QFile::rename(part, to))
            fail(QStringLiteral("Cannot send ") + QString::fromLatin1(name));
    }
};

TConnection::TConnection() : d(std::make_unique<Private>())
{
}
TConnection::~TConnection() = default;

// Only stores the settings and drops the connected state, so ConnectNow is needed again after each
// call. Address, port and timeout play no part in a folder exchange.
void TConnection::Connect1(const QString& SectionName, const QString& Password, const QString& /*Ip*/, quint16 /*Port*/,
                           int /*TimeOut*/)
{
    checkName(SectionName);
    d->section = SectionName;
    d->password = Password;
    d->folder = QDir(PosStationsRoot()).filePath(SectionName);
    d->connected = false;
}

void TConnection::ConnectNow()
{
    if (d->section.isEmpty())
        fail(QStringLiteral("The connection is not prepared"));
    if (!QFileInfo(d->folder).isDir())
        fail(QStringLiteral("The station cannot be reached: ") + d->section);
    QFile pass(QDir(d->folder).filePath(QStringLiteral("password")));
    if (pass.exists()) {
        // The file's content is trimmed before the comparison, so a line break at its end does no
        // harm. An unreadable password file counts as a refusal.
        if (!pass.open(QIODevice::ReadOnly) || QString::fromUtf8(pass.readAll()).trimmed() != d->password)
            fail(QStringLiteral("The station refused the password of section ") + d->section);
    }
    if (!d->work.isValid())
        fail(QStringLiteral("No working folder for the exchange"));
    d->connected = true;
}

// An empty definition gives the type's standard fields; otherwise the names are split at
// semicolons. A card set receives its file name here and can use Save directly, while other types
// need SaveAs first. For goods that name must be "Goods.Pgl", or UploadGoodsList does not find the
// file.
std::shared_ptr<IRecordset> TConnection::CreateRecordset(int RecordsetType, const QString& FieldsDefinition)
{
    d->needConnection();
    const QStringList fields =
        FieldsDefinition.isEmpty() ? TRecordset::FieldsOf(RecordsetType) : FieldsDefinition.split(QLatin1Char(';'));
    const QString file = RecordsetType == kPosDiscountCards ? d->workFile(QString::fromLatin1(kCardsFile)) : QString();
    auto rs = std::make_shared<TRecordset>(RecordsetType, fields, file);
    rs->SetFolder(d->work.path());
    return rs;
}

void TConnection::UploadGoodsList()
{
    d->upload(kGoodsFile);
}

void TConnection::UploadDiscountCards()
{
    d->upload(kCardsFile);
}

void TConnection::GetProtocolsList(int ProtocolStates, const QString& ClientName)
{
    d->needConnection();
    const QString folder = d->folder;
    // The folder and filters are captured by value, so the queued task does not depend on later
    // changes to the connection. A new request replaces one not yet run.
    d->pending = [folder, ProtocolStates, ClientName]() -> std::shared_ptr<IRecordset> {
        auto out = std::make_shared<TRecordset>(kPosProtocolList, TRecordset::FieldsOf(kPosProtocolList));
        const QString file = QDir(folder).filePath(QString::fromLatin1(kProtocolList));
        // A station without a list file yields an empty set, not an error.
        if (!QFileInfo::exists(file))
            return out;
        auto all = TRecordset::Load(file);
        for (int i = 0; i < all->RecordCount(); ++i) {
            all->MoveTo(i);
            // The state must match exactly; "*" as the client name accepts every client.
            if (all->FieldValue(QStringLiteral("State")).toInt() != ProtocolStates)
                continue;
            if (ClientName != QLatin1String("*") && all->FieldValue(QStringLiteral("PosName")).toString() != ClientName)
                continue;
            out->Append();
            for (const QString& f : TRecordset::FieldsOf(kPosProtocolList))
                out->SetFieldValue(f, all->FieldValue(f));
            out->Post();
        }
        // After the last Append the final record is current, so the set is moved back to its start
        // for the caller.
        if (out->RecordCount() > 0)
            out->MoveTo(0);
        return out;
    };
}

// The names are checked now, but the file is read in FinishTask, so a missing protocol raises
// there.
void TConnection::DownloadProtocol(const QString& FileName, const QString& ClientName)
{
    d->needConnection();
    checkName(FileName);
    checkName(ClientName);
    const QString file =
        QDir(d->folder).filePath(QStringLiteral("protocols/") + ClientName + QLatin1Char('/') + FileName);
    d->pending = [file]() -> std::shared_ptr<IRecordset> { return TRecordset::Load(file); };
}

void TConnection::FinishTask()
{
    d->needConnection();
    if (d->pending) {
        // The task is taken out before it runs: if it raises, it is not repeated by the next call,
        // and the previous result stays in place. Without a queued task the call changes nothing.
        auto run = std::move(d->pending);
        d->pending = nullptr;
        d->task = run();
    }
}

// Null until a task has finished. The set is shared with the caller, and Disconnect does not clear
// it.
std::shared_ptr<IRecordset> TConnection::TaskRecordset() const
{
    return d->task;
}

// Works at once, without FinishTask. It changes the first record matching both names and writes
// the whole list back to the file it was loaded from; no match raises.
void TConnection::ChangeProtocolState(int NewState, const QString& FileName, const QString& ClientName,
                                      bool /*ChangeCountsTime*/)
{
    d->needConnection();
    const QString file = QDir(d->folder).filePath(QString::fromLatin1(kProtocolList));
    auto all = TRecordset::Load(file);
    for (int i = 0; i < all->RecordCount(); ++i) {
        all->MoveTo(i);
        if (all->FieldValue(QStringLiteral("Name")).toString() == FileName &&
            all->FieldValue(QStringLiteral("PosName")).toString() == ClientName) {
            all->Edit();
            all->SetFieldValue(QStringLiteral("State"), NewState);
            all->Post();
            all->Save();
            return;
        }
    }
    fail(QStringLiteral("The station has no protocol ") + FileName);
}

// Drops a task not yet run but keeps the section, password and folder, so ConnectNow can connect
// again without Connect1.
void TConnection::Disconnect()
{
    d->connected = false;
    d->pending = nullptr;
}

} // namespace tarvik::integrations
