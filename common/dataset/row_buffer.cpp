/*
 * Stores query rows column by column: reset lays out the columns from the field list and the
 * statement, appendFetched copies a row's cells from the message into slots, and get turns a slot
 * back into a QVariant. A cell is a slot plus a tag that says how to read it: a value in the
 * column's own form, an index into boxed, a blob id or Null. set writes the same forms and boxes
 * what does not fit. reset must come before any row is added, and clearing a small buffer hands
 * its store to a per-thread pool for the next reset.
 */
#include "common/dataset/row_buffer.h"

#include "common/fbsql/sql_time.h"
#include "common/fbsql/statement.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dataset {

namespace {
constexpr unsigned kCharsetOctets = 1;
// The slot of a cell of a column of no declared length (a text blob once read): up to
// 16 MB inline.
constexpr std::uint8_t kBlobLengthBits = 24;

template <class T>
T load(const unsigned char* p)
{
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// A double is stored as its bit pattern, so it comes back exactly; 1.0 has bits set above the low
// 32, so such a value widens the column's slots.
std::uint64_t doubleBits(double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

double bitsDouble(std::uint64_t u)
{
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

std::uint64_t quadBits(const ISC_QUAD& q)
{
    std::uint64_t u;
    std::memcpy(&u, &q, sizeof u);
    return u;
}

ISC_QUAD bitsQuad(std::uint64_t u)
{
    ISC_QUAD q;
    std::memcpy(&q, &u, sizeof q);
    return q;
}

// Whether the bytes are all ASCII, read eight at a time.
bool isAscii(const char* p, std::size_t n)
{
    // The bytes are ORed together and their top bits tested once at the end; 11 bytes make one
    // 8-byte word and three single bytes.
    std::uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + sizeof seen <= n; i += sizeof seen) {
        std::uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        seen |= w;
    }
    for (; i < n; ++i)
        seen |= static_cast<unsigned char>(p[i]);
    return (seen & 0x8080808080808080u) == 0;
}

// A cell's UTF-8 as text: an ASCII one (codes, numbers, many names) is widened as it is,
// which costs a fraction of decoding it; any other goes through the decoder.
QString cellText(const char* p, std::size_t n)
{
    if (n == 0)
        return QString::fromLatin1(p, 0);
    if (!isAscii(p, n))
        return QString::fromUtf8(p, static_cast<qsizetype>(n));
    QString text(static_cast<qsizetype>(n), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>(p[i]);
    return text;
}

// The same made inside a QVariant, where copying a text in would count its references
// (a null text has none to count).
QVariant cellTextVariant(const char* p, std::size_t n)
{
    QVariant v{QString()};
    v.setValue(cellText(p, n)); // moved into the variant's own room
    return v;
}
}  // namespace

// A query that reads a row or two (a lookup, a single-row select) leaves its store here,
// and the next one fills it without an allocation; the store of a larger buffer is freed.
constexpr std::size_t kSpareStores = 8;
// Counts the room of ids, slots, tags, texts and boxed entries; with eight stores a thread keeps
// at most 32 KB of it.
constexpr std::size_t kSmallStoreBytes = 4096;

namespace {
// Buffers that outlive the thread's store (a static one at exit) free their own.
thread_local bool t_spareAlive = true;
}  // namespace

// Gives null once the thread's pool is destroyed, and both callers then work without it. The flag
// is a plain bool beside the pool, so it can still be read after the pool's destructor has cleared
// it.
std::vector<RowBuffer::Store>* RowBuffer::spareStores()
{
    struct Spare {
        std::vector<Store> stores;
        ~Spare() { t_spareAlive = false; }
    };
    thread_local Spare spare;
    return t_spareAlive ? &spare.stores : nullptr;
}

void RowBuffer::reset(const std::vector<FieldDef>& fields, const fbsql::Statement& st)
{
    // clear may hand this buffer's own store to the pool, where the next step finds it on top, so
    // a buffer filled again can reuse its own room.
    clear();
    if (std::vector<Store>* spare = spareStores(); spare && !spare->empty()) {
        m_columns = std::move(spare->back().columns);
        m_ids = std::move(spare->back().ids);
        spare->pop_back();
    }
    // Adopted columns still carry the settings of their last query; the loop sets each of them
    // anew, and only the room of their arrays is carried over.
    m_columns.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Column& c = m_columns[i];
        c.type = fields[i].type;
        c.scale = fields[i].scale;
        const fbsql::Column& sc = st.column(static_cast<int>(i));
        c.octets = sc.charSet == kCharsetOctets;
        c.offset = st.columnOffset(static_cast<int>(i));
        c.nullOffset = st.columnNullOffset(static_cast<int>(i));
        c.length = sc.length;
        switch (c.type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Numeric:
            c.kind = Kind::Whole;
            break;
        case FieldType::Float:
            c.kind = Kind::Double;
            break;
        case FieldType::Boolean:
            c.kind = Kind::Bool;
            break;
        case FieldType::Date:
            c.kind = Kind::Date;
            break;
        case FieldType::Time:
            c.kind = Kind::Time;
            break;
        case FieldType::Timestamp:
            c.kind = Kind::Timestamp;
            break;
        case FieldType::String:
        case FieldType::TextBlob:
            c.kind = Kind::Text;
            break;
        case FieldType::Bytes:
        case FieldType::Blob:
            c.kind = Kind::Bytes;
            break;
        case FieldType::Unknown:
            c.kind = Kind::Other;
            break;
        }
        // The low bit of the wire type only says that the column may be Null, so it is masked off
        // before the type is looked up.
        c.load = loadOf(sc.type & ~1u, c.kind);
        c.lengthBits = kBlobLengthBits;
        // Just enough bits for the declared length: 20 bytes need 5 bits, which hold lengths up to
        // 31 and leave 27 of a 32-bit slot for the offset. A length of 0 counts as 1, so at least
        // one bit remains.
        if (c.load == Load::Char || c.load == Load::Varying)
            c.lengthBits = static_cast<std::uint8_t>(std::bit_width(std::max(sc.length, 1u)));
    }
}

RowBuffer::Load RowBuffer::loadOf(unsigned wire, Kind kind)
{
    Load l = Load::Boxed;
    switch (wire) {
    case SQL_SHORT:
        l = Load::Short;
        break;
    case SQL_LONG:
        l = Load::Long;
        break;
    case SQL_INT64:
        l = Load::Int64;
        break;
    case SQL_FLOAT:
        l = Load::Float;
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        l = Load::Double;
        break;
    case SQL_BOOLEAN:
        l = Load::Bool;
        break;
    case SQL_TYPE_DATE:
        l = Load::Date;
        break;
    case SQL_TYPE_TIME:
        l = Load::Time;
        break;
    case SQL_TIMESTAMP:
        l = Load::Timestamp;
        break;
    case SQL_TEXT:
        l = Load::Char;
        break;
    case SQL_VARYING:
        l = Load::Varying;
        break;
    case SQL_BLOB:
        // Returned before the test below: a blob stays an id even in a field of no known type.
        return Load::Blob;
    default:
        return Load::Boxed;
    }
    // A field of no known type keeps whatever the statement makes of the cell.
    return kind == Kind::Other ? Load::Boxed : l;
}

void RowBuffer::clear()
{
    if (m_columns.empty() && m_ids.empty())
        return;
    std::size_t bytes = m_ids.roomBytes();
    for (const Column& c : m_columns)
        bytes += c.slot.roomBytes() + c.tags.capacity() + c.arena.capacity() + c.boxed.capacity() * sizeof(QVariant);
    std::vector<Store>* spare = spareStores();
    if (!spare || bytes > kSmallStoreBytes || spare->size() >= kSpareStores) {
        m_columns.clear();
        m_ids.clear();
        return;
    }
    // The values go and the room stays, except that of 64-bit slots. Tags must be emptied too,
    // because a column without tags means that each cell is in the column's own form.
    for (Column& c : m_columns) {
        c.slot.empty_keeping_room();
        c.tags.clear();
        c.arena.clear();
        c.boxed.clear();
    }
    m_ids.empty_keeping_room();
    // The pool's vector may have to grow, and an exception must not leave clear, which the
    // destructor runs.
    try {
        spare->push_back({std::move(m_columns), std::move(m_ids)});
    } catch (const std::bad_alloc&) {
        // Not kept: freed below.
    }
    m_columns = {};
    m_ids = RowIds();
}

int RowBuffer::rowOf(std::uint64_t id) const
{
    return m_ids.find(id);
}

std::uint64_t RowBuffer::storeBytes(Column& c, const char* data, std::size_t len, std::uint8_t& tag)
{
    // A longer length would spill into the offset's bits: with 5 length bits, 40 bytes exceed the
    // limit of 31, and the value is boxed instead.
    if (len > c.maxInline())
        return storeBoxed(c,
                          c.kind == Kind::Text ? QVariant(QString::fromUtf8(data, static_cast<qsizetype>(len)))
                                               : QVariant(QByteArray(data, static_cast<qsizetype>(len))),
                          tag);
    const std::size_t offset = c.arena.size();
    c.arena.append(data, len);
    tag = TagValue;
    return c.textSlot(offset, len);
}

std::uint64_t RowBuffer::storeBoxed(Column& c, const QVariant& v, std::uint8_t& tag)
{
    // The slot is the index of the entry. Entries are not taken out singly, so indexes held by
    // other cells stay valid; one that its cell has left remains until clear.
    c.boxed.push_back(v);
    tag = TagBoxed;
    return c.boxed.size() - 1;
}

void RowBuffer::putBytes(Column& c, std::size_t row, const char* data, std::size_t len)
{
    // A cell written over and over (an edit session) reuses the room of its last value, so
    // the column's block grows by what a value outgrows, not by every value written. A
    // Null cell of a text column still knows where its last bytes lie.
    const std::uint8_t tag = c.tag(row);
    if ((tag == TagValue || tag == TagNull) && len <= c.maxInline()) {
        const std::uint64_t s = c.slot[row];
        const std::size_t offset = c.slotOffset(s);
        const std::size_t had = c.slotLength(s);
        // The cell's bytes end the arena, so it can be cut back and written again: with 100 bytes
        // held and the cell at 90, 15 new bytes leave 105 and the offset stays 90. A Null cell
        // that never had a text has slot 0 and gets here only while the arena is empty.
        if (offset + had == c.arena.size()) {
            c.arena.truncate(offset);
            c.arena.append(data, len);
            c.slot[row] = c.textSlot(offset, len);
            c.setTag(row, TagValue);
            return;
        }
        // Elsewhere in the arena a value no longer than the old one overwrites it in place; the
        // slot's new length hides the bytes left over.
        if (len <= had) {
            if (len)
                std::memmove(&c.arena[offset], data, len);
            c.slot[row] = c.textSlot(offset, len);
            c.setTag(row, TagValue);
            return;
        }
    }
    if (tag == TagBoxed && len > c.maxInline()) {
        c.boxed[c.slot[row]] = c.kind == Kind::Text ? QVariant(QString::fromUtf8(data, static_cast<qsizetype>(len)))
                                                    : QVariant(QByteArray(data, static_cast<qsizetype>(len)));
        return;
    }
    std::uint8_t stored = TagValue;
    c.slot[row] = storeBytes(c, data, len, stored);
    c.setTag(row, stored);
}

void RowBuffer::putBoxed(Column& c, std::size_t row, const QVariant& v)
{
    if (c.tag(row) == TagBoxed) {
        c.boxed[c.slot[row]] = v;
        return;
    }
    std::uint8_t stored = TagBoxed;
    c.slot[row] = storeBoxed(c, v, stored);
    c.setTag(row, stored);
}

void RowBuffer::appendFetched(std::uint64_t id, const fbsql::Statement& st)
{
    const unsigned char* message = st.rowMessage();
    if (!message)
        return;
    m_ids.push_back(id);
    // The bounds are read once: the cells' bytes are written through char pointers, which
    // the compiler must otherwise assume may change them.
    Column* const first = m_columns.data();
    const std::size_t count = m_columns.size();
    for (std::size_t i = 0; i < count; ++i) {
        Column& c = first[i];
        // A nonzero indicator means Null. The slot is pushed all the same, so the slots of each
        // column stay in step with the row ids.
        if (load<short>(message + c.nullOffset) != 0) {
            // Before the slot: the first tag that is not TagValue makes pushTag write one tag per
            // slot already there. Three slots give three tags and this is the fourth; with the
            // slot pushed first there would be five.
            c.pushTag(TagNull);
            c.slot.push_back(0);
            continue;
        }
        const unsigned char* p = message + c.offset;
        std::uint64_t s = 0;
        std::uint8_t tag = TagValue;
        switch (c.load) {
        case Load::Short:
            // Sign-extended to 64 bits so that get can cast it back; a negative number therefore
            // sets the high bits and widens the column.
            s = static_cast<std::uint64_t>(static_cast<std::int64_t>(load<std::int16_t>(p)));
            break;
        case Load::Long:
            s = static_cast<std::uint64_t>(static_cast<std::int64_t>(load<std::int32_t>(p)));
            break;
        case Load::Int64:
            s = load<std::uint64_t>(p);
            break;
        case Load::Float:
            s = doubleBits(static_cast<double>(load<float>(p)));
            break;
        case Load::Double:
            s = doubleBits(load<double>(p));
            break;
        case Load::Bool:
            s = *p != 0 ? 1 : 0;
            break;
        case Load::Date:
            // Through 32 unsigned bits, so that a negative day count still fits a narrow slot; get
            // casts the sign back.
            s = static_cast<std::uint32_t>(load<ISC_DATE>(p));
            break;
        case Load::Time:
            s = load<ISC_TIME>(p);
            break;
        case Load::Timestamp: {
            const auto x = load<ISC_TIMESTAMP>(p);
            // The day count in the upper half, the 1/10000 s ticks in the lower; get and set use
            // the same layout.
            s = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x.timestamp_date)) << 32) | x.timestamp_time;
            break;
        }
        case Load::Char: {
            const char* t = reinterpret_cast<const char*>(p);
            std::size_t len = c.length;
            // A CHAR arrives padded with blanks to its full length, so "AB" in five bytes is cut
            // back to two; OCTETS bytes keep their length.
            if (!c.octets) {
                while (len > 0 && t[len - 1] == ' ')
                    --len;
            }
            s = storeBytes(c, t, len, tag);
            break;
        }
        case Load::Varying: {
            const std::size_t len = load<std::uint16_t>(p);
            const char* t = reinterpret_cast<const char*>(p + sizeof(std::uint16_t));
            if (len > c.maxInline()) {
                s = storeBytes(c, t, len, tag); // longer than the column says: kept aside
                break;
            }
            const std::size_t offset = c.arena.size();
            c.arena.append(t, len);
            s = c.textSlot(offset, len);
            break;
        }
        case Load::Blob:
            s = load<std::uint64_t>(p);
            tag = TagBlob;
            break;
        case Load::Boxed:
            s = storeBoxed(c, st.value(static_cast<int>(i)), tag);
            break;
        }
        c.pushTag(tag);
        c.slot.push_back(s);
    }
}

void RowBuffer::insertEmpty(int at, std::uint64_t id)
{
    const auto k = static_cast<std::size_t>(at);
    m_ids.insert(k, id);
    for (Column& c : m_columns) {
        // No tags means no Nulls, so they are spelt out before one goes in, and before the slot is
        // inserted, while tags and slots still match in number.
        c.spellTags();
        c.tags.insert(k, TagNull);
        c.slot.insert(k, 0);
    }
}

// The removed row's texts and boxed values stay in their stores, unreachable, until the buffer is
// cleared.
void RowBuffer::remove(int row)
{
    const auto k = static_cast<std::size_t>(row);
    m_ids.erase(k);
    for (Column& c : m_columns) {
        if (!c.tags.empty())
            c.tags.erase(k);
        c.slot.erase(k);
    }
}

void RowBuffer::shrink()
{
    m_ids.shrink_to_fit();
    for (Column& c : m_columns) {
        c.slot.shrink_to_fit();
        c.tags.shrink_to_fit();
        c.arena.shrink_to_fit();
    }
}

QVariant RowBuffer::get(int row, int field) const
{
    const Column& c = m_columns[static_cast<std::size_t>(field)];
    const auto r = static_cast<std::size_t>(row);
    const std::uint64_t s = c.slot[r];
    // The tag comes first: for Null, boxed and blob cells the slot is not in the form that the
    // column's kind tells of.
    switch (c.tag(r)) {
    case TagNull:
        return {};
    case TagBoxed:
        return c.boxed[s];
    case TagBlob:
        return QVariant::fromValue(BlobRef{bitsQuad(s)});
    default:
        break;
    }
    switch (c.kind) {
    case Kind::Whole:
        // SmallInt and Integer come back as int, BigInt and Numeric as qlonglong; a Numeric is the
        // raw value here, still unscaled.
        if (c.type == FieldType::SmallInt || c.type == FieldType::Integer)
            return static_cast<int>(static_cast<std::int64_t>(s));
        return QVariant::fromValue<qlonglong>(static_cast<qlonglong>(s));
    case Kind::Double:
        return bitsDouble(s);
    case Kind::Bool:
        return s != 0;
    case Kind::Date:
        return fbsql::daysToDate(static_cast<std::int32_t>(static_cast<std::uint32_t>(s)));
    case Kind::Time:
        return fbsql::timeVariant(static_cast<std::uint32_t>(s));
    case Kind::Timestamp:
        return fbsql::timestampVariant(static_cast<std::int32_t>(static_cast<std::uint32_t>(s >> 32)),
                                       static_cast<std::uint32_t>(s));
    case Kind::Text:
        return cellTextVariant(c.arena.data() + c.slotOffset(s), c.slotLength(s));
    case Kind::Bytes:
        return QByteArray(c.arena.data() + c.slotOffset(s), static_cast<qsizetype>(c.slotLength(s)));
    case Kind::Other:
        break;
    }
    return {};
}

QVariant RowBuffer::numericAt(int row, int field) const
{
    const Column& c = m_columns[static_cast<std::size_t>(field)];
    // The scale counts decimal places as a negative number: at -2 a raw 1250 reads as 12.5.
    const auto scale = static_cast<double>(fbsql::pow10(-c.scale));
    std::int64_t raw = 0;
    if (wholeAt(row, field, raw))
        return static_cast<double>(raw) / scale;
    const QVariant v = get(row, field);
    if (!v.isValid())
        return v;
    return static_cast<double>(v.toLongLong()) / scale;
}

bool RowBuffer::textAt(int row, int field, QString& text) const
{
    const Column& c = m_columns[static_cast<std::size_t>(field)];
    const auto r = static_cast<std::size_t>(row);
    if (c.kind != Kind::Text)
        return false;
    switch (c.tag(r)) {
    case TagNull:
        text.clear();
        return true;
    case TagValue: {
        const std::uint64_t s = c.slot[r];
        text = cellText(c.arena.data() + c.slotOffset(s), c.slotLength(s));
        return true;
    }
    default:
        return false;
    }
}

void RowBuffer::set(int row, int field, const QVariant& v)
{
    Column& c = m_columns[static_cast<std::size_t>(field)];
    const auto r = static_cast<std::size_t>(row);
    if (!v.isValid() || v.isNull()) {
        // A text's slot stays: the cell's next value takes its room.
        const bool keepsRoom = (c.kind == Kind::Text || c.kind == Kind::Bytes) && c.tag(r) == TagValue;
        // A boxed cell's slot is an index, which putBytes would later take for a place in the
        // arena, so it must be zeroed.
        if (!keepsRoom)
            c.slot[r] = 0;
        c.setTag(r, TagNull);
        return;
    }
    const int t = v.typeId();
    if (t == qMetaTypeId<BlobRef>()) {
        c.slot[r] = quadBits(v.value<BlobRef>().id);
        c.setTag(r, TagBlob);
        return;
    }
    // Not a reference to memory: assigning goes through SlotArray::set, which widens the slots
    // when the value needs more than 32 bits.
    SlotArray::Ref s = c.slot[r];
    switch (c.kind) {
    case Kind::Whole:
        // A Numeric must arrive here as its raw value, 1250 for 12.50 at scale -2. A type the test
        // refuses leaves the switch and is boxed.
        if (fbsql::isWholeNumberType(t)) {
            s = static_cast<std::uint64_t>(v.toLongLong());
            c.setTag(r, TagValue);
            return;
        }
        break;
    case Kind::Double:
        if (t == QMetaType::Double || t == QMetaType::Float) {
            s = doubleBits(v.toDouble());
            c.setTag(r, TagValue);
            return;
        }
        break;
    case Kind::Bool:
        if (t == QMetaType::Bool) {
            s = v.toBool() ? 1 : 0;
            c.setTag(r, TagValue);
            return;
        }
        break;
    case Kind::Date:
        if (t == QMetaType::QDate && v.toDate().isValid()) {
            s = static_cast<std::uint32_t>(fbsql::dateToDays(v.toDate()));
            c.setTag(r, TagValue);
            return;
        }
        break;
    case Kind::Time: {
        std::uint32_t ticks = 0;
        // A QDateTime is left to be boxed, so that its date is not lost.
        if (t != QMetaType::QDateTime && fbsql::timeTicksOf(v, ticks)) {
            s = ticks;
            c.setTag(r, TagValue);
            return;
        }
        break;
    }
    case Kind::Timestamp: {
        std::int32_t date = 0;
        std::uint32_t ticks = 0;
        if (t != QMetaType::QDate && fbsql::timestampOf(v, date, ticks)) {
            s = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(date)) << 32) | ticks;
            c.setTag(r, TagValue);
            return;
        }
        break;
    }
    case Kind::Text:
        if (t == QMetaType::QString) {
            const QByteArray utf8 = v.toString().toUtf8();
            putBytes(c, r, utf8.constData(), static_cast<std::size_t>(utf8.size()));
            return;
        }
        break;
    case Kind::Bytes:
        if (t == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            putBytes(c, r, b.constData(), static_cast<std::size_t>(b.size()));
            return;
        }
        break;
    case Kind::Other:
        break;
    }
    // Whatever the kind did not take is kept with its own type, and get returns it unchanged.
    putBoxed(c, r, v);
}

// A snapshot in storage form, with unread blobs as BlobRef and numerics unscaled, so that
// setRowValues can put it back.
std::vector<QVariant> RowBuffer::rowValues(int row) const
{
    std::vector<QVariant> out(m_columns.size());
    for (std::size_t f = 0; f < m_columns.size(); ++f)
        out[f] = get(row, static_cast<int>(f));
    return out;
}

void RowBuffer::setRowValues(int row, const std::vector<QVariant>& values)
{
    for (std::size_t f = 0; f < m_columns.size() && f < values.size(); ++f)
        set(row, static_cast<int>(f), values[f]);
}

}  // namespace dataset
