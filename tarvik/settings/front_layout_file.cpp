#include "tarvik/settings/front_layout_file.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace tarvik {

namespace {

using datapacket::Field;
using datapacket::FieldKind;

Field str(const char* name, int width) { return {QLatin1String(name), QStringLiteral("string"), width, {}}; }
Field i4(const char* name) { return {QLatin1String(name), QStringLiteral("i4"), 0, {}}; }
Field blob(const char* name) { return {QLatin1String(name), QStringLiteral("bin.hex"), 0, QStringLiteral("Binary")}; }

const QString kSaveSql = QStringLiteral(
    "execute procedure FRONT_INTERFACE_PROPERTIES_SAVE(:WS_ID, :TABLE_NAME, :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT_, "
    ":HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER, :TAG, :GRID_NAME, :GRID, :WS_FONTS_NAME, :WS_FONTS_VALUE, "
    ":PARAM_NAME, :PARAM_VALUE)");

}  // namespace

const std::vector<Field>& FrontFileFields()
{
    static const std::vector<Field> fields{
        str("TABLE_NAME", 64), str("FORM_NAME", 64),    str("CONTROL_NAME", 64), i4("TOP"),
        i4("LEFT_"),           i4("HEIGHT"),            i4("WIDTH"),             i4("VISIBLE"),
        i4("ENABLED"),         i4("TAB_ORDER"),         {QStringLiteral("TAG"), QStringLiteral("i8"), 0, {}},
        str("GRID_NAME", 64),  blob("GRID"),            str("WS_FONTS_NAME", 31), blob("WS_FONTS_VALUE"),
        str("PARAM_NAME", 255), str("PARAM_VALUE", 255)};
    return fields;
}

datapacket::Packet FrontLayoutPacket(fbsql::Connection& db, std::int64_t wsId)
{
    datapacket::Packet p;
    p.fields = FrontFileFields();
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr, QStringLiteral("select * from FRONT_INTERFACE_PROPERTIES_LOAD(:WS_ID)"));
    st.bindAll({QVariant::fromValue<qlonglong>(wsId)});
    st.execute();
    std::vector<int> columns;
    for (const Field& f : p.fields)
        columns.push_back(st.columnIndex(f.name));
    while (st.fetch()) {
        datapacket::Record r(p.fields.size());
        for (std::size_t i = 0; i < p.fields.size(); ++i) {
            const int c = columns[i];
            if (c < 0 || st.isNull(c))
                continue;
            switch (p.fields[i].kind()) {
            case FieldKind::String: r[i] = st.value(c).toString(); break;
            case FieldKind::Integer: r[i] = st.value(c).toLongLong(); break;
            case FieldKind::Blob: r[i] = st.value(c).toByteArray(); break;
            }
        }
        p.rows.push_back(std::move(r));
    }
    tr.commit();
    return p;
}

void SaveFrontFile(fbsql::Connection& db, std::int64_t wsId, const QString& path)
{
    const QByteArray bytes = datapacket::WritePacket(FrontLayoutPacket(db, wsId));
    QSaveFile f(path);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

int ApplyFrontPacket(fbsql::Connection& db, std::int64_t wsId, const datapacket::Packet& packet)
{
    std::vector<int> at;
    for (const Field& f : FrontFileFields())
        at.push_back(packet.fieldIndex(f.name));
    int stored = 0;
    for (const datapacket::Record& r : packet.rows) {
        QVariantList values{QVariant::fromValue<qlonglong>(wsId)};
        const auto& fields = FrontFileFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const int c = at[i];
            const QVariant v = c >= 0 && static_cast<std::size_t>(c) < r.size() ? r[static_cast<std::size_t>(c)] : QVariant();
            switch (fields[i].kind()) {
            case FieldKind::String: values << (v.isValid() ? v.toString() : QString()); break;
            case FieldKind::Integer: values << (v.isValid() ? QVariant::fromValue<qlonglong>(v.toLongLong()) : QVariant()); break;
            case FieldKind::Blob: values << (v.isValid() ? QVariant(v.toByteArray()) : QVariant()); break;
            }
        }
        fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
        fbsql::Statement st(db, tr, kSaveSql);
        st.bindAll(values);
        st.execute();
        tr.commit();
        ++stored;
    }
    return stored;
}

int LoadFrontFile(fbsql::Connection& db, std::int64_t wsId, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    return ApplyFrontPacket(db, wsId, datapacket::ReadPacket(f.readAll()));
}

}  // namespace tarvik
