#pragma once
#include "common/dataset/field.h"
#include "common/fbsql/fb_api.h"

#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace fbsql {
class Statement;
}

namespace dataset {

// A growing array of plain values kept with realloc: growing and the final shrink resize
// the block in place where the allocator can (large blocks are remapped), where a vector
// copies every value into new room each time.
template <class T>
class PodArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodArray() = default;
    PodArray(const PodArray& o) { assign(o); }
    PodArray(PodArray&& o) noexcept
        : m_data(std::exchange(o.m_data, nullptr)), m_size(std::exchange(o.m_size, 0)), m_cap(std::exchange(o.m_cap, 0))
    {
    }
    PodArray& operator=(const PodArray& o)
    {
        if (this != &o)
            assign(o);
        return *this;
    }
    PodArray& operator=(PodArray&& o) noexcept
    {
        if (this != &o) {
            std::free(m_data);
            m_data = std::exchange(o.m_data, nullptr);
            m_size = std::exchange(o.m_size, 0);
            m_cap = std::exchange(o.m_cap, 0);
        }
        return *this;
    }
    ~PodArray() { std::free(m_data); }

    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_cap; }
    bool empty() const { return m_size == 0; }
    const T* data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }

    void push_back(T v)
    {
        if (m_size == m_cap)
            grow(m_size + 1);
        m_data[m_size++] = v;
    }
    void append(const T* p, std::size_t n)
    {
        if (n == 0)
            return;
        if (m_size + n > m_cap)
            grow(m_size + n);
        std::memcpy(m_data + m_size, p, n * sizeof(T));
        m_size += n;
    }
    void insert(std::size_t at, T v)
    {
        if (m_size == m_cap)
            grow(m_size + 1);
        std::memmove(m_data + at + 1, m_data + at, (m_size - at) * sizeof(T));
        m_data[at] = v;
        ++m_size;
    }
    void erase(std::size_t at)
    {
        std::memmove(m_data + at, m_data + at + 1, (m_size - at - 1) * sizeof(T));
        --m_size;
    }
    void clear() { m_size = 0; }
    // Drops the values from n on.
    void truncate(std::size_t n)
    {
        if (n < m_size)
            m_size = n;
    }
    // Gives back the room beyond the values, unless it is little (a reallocation would
    // cost more than the room).
    void shrink_to_fit()
    {
        constexpr std::size_t kSlackKept = 256;  // bytes
        if ((m_cap - m_size) * sizeof(T) <= kSlackKept)
            return;
        if (m_size == 0) {
            std::free(std::exchange(m_data, nullptr));
            m_cap = 0;
            return;
        }
        if (void* p = std::realloc(m_data, m_size * sizeof(T))) {
            m_data = static_cast<T*>(p);
            m_cap = m_size;
        }
    }

private:
    void grow(std::size_t atLeast)
    {
        std::size_t cap = m_cap < 16 ? 16 : m_cap * 2;
        if (cap < atLeast)
            cap = atLeast;
        void* p = std::realloc(m_data, cap * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        m_data = static_cast<T*>(p);
        m_cap = cap;
    }
    void assign(const PodArray& o)
    {
        if (o.m_size > m_cap)
            grow(o.m_size);
        if (o.m_size)
            std::memcpy(m_data, o.m_data, o.m_size * sizeof(T));
        m_size = o.m_size;
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_cap = 0;
};

// The slots of a column: 32 bits each while every value fits, 64 once one does not (the
// column then widens, once). Most whole numbers, dates, times and the places of a
// column's first texts fit, so a row of such columns costs half the room.
class SlotArray {
public:
    class Ref {
    public:
        Ref(SlotArray& a, std::size_t i) : m_a(a), m_i(i) {}
        operator std::uint64_t() const { return std::as_const(m_a)[m_i]; }
        Ref& operator=(std::uint64_t v)
        {
            m_a.set(m_i, v);
            return *this;
        }

    private:
        SlotArray& m_a;
        std::size_t m_i;
    };

    std::size_t size() const { return m_wide ? m_w.size() : m_n.size(); }
    bool wide() const { return m_wide; }
    std::uint64_t operator[](std::size_t i) const { return m_wide ? m_w[i] : m_n[i]; }
    Ref operator[](std::size_t i) { return Ref(*this, i); }
    void set(std::size_t i, std::uint64_t v)
    {
        if (!m_wide && !fits(v))
            widen();
        if (m_wide)
            m_w[i] = v;
        else
            m_n[i] = static_cast<std::uint32_t>(v);
    }
    void push_back(std::uint64_t v)
    {
        if (!m_wide && !fits(v))
            widen();
        if (m_wide)
            m_w.push_back(v);
        else
            m_n.push_back(static_cast<std::uint32_t>(v));
    }
    void insert(std::size_t at, std::uint64_t v)
    {
        if (!m_wide && !fits(v))
            widen();
        if (m_wide)
            m_w.insert(at, v);
        else
            m_n.insert(at, static_cast<std::uint32_t>(v));
    }
    void erase(std::size_t at)
    {
        if (m_wide)
            m_w.erase(at);
        else
            m_n.erase(at);
    }
    void shrink_to_fit()
    {
        m_n.shrink_to_fit();
        m_w.shrink_to_fit();
    }
    bool empty() const { return size() == 0; }
    void clear()
    {
        m_n = PodArray<std::uint32_t>();
        m_w = PodArray<std::uint64_t>();
        m_wide = false;
    }
    // Empties it, keeping the room of its narrow slots for the next values.
    void empty_keeping_room()
    {
        m_n.clear();
        m_w = PodArray<std::uint64_t>();
        m_wide = false;
    }
    std::size_t roomBytes() const
    {
        return m_n.capacity() * sizeof(std::uint32_t) + m_w.capacity() * sizeof(std::uint64_t);
    }

private:
    static bool fits(std::uint64_t v) { return v <= 0xFFFFFFFFu; }
    void widen()
    {
        PodArray<std::uint64_t> w;
        for (std::size_t i = 0; i < m_n.size(); ++i)
            w.push_back(m_n[i]);
        m_w = std::move(w);
        m_n = PodArray<std::uint32_t>();
        m_wide = true;
    }

    PodArray<std::uint32_t> m_n;
    PodArray<std::uint64_t> m_w;
    bool m_wide = false;
};

// The ids of a buffer's rows in row order. Fetched rows take ids that follow each other,
// so none is kept while the ids run first, first + 1, ...; they are spelt out at the
// first row that breaks the run (one inserted or removed in the middle).
class RowIds {
public:
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::uint64_t operator[](std::size_t i) const { return m_spelt ? m_ids[i] : m_first + i; }
    void push_back(std::uint64_t id)
    {
        if (!m_spelt) {
            if (m_count == 0)
                m_first = id;
            else if (id != m_first + m_count)
                spell();
        }
        if (m_spelt)
            m_ids.push_back(id);
        ++m_count;
    }
    void insert(std::size_t at, std::uint64_t id)
    {
        if (!m_spelt) {
            if (at == m_count) {
                push_back(id);
                return;
            }
            spell();
        }
        m_ids.insert(at, id);
        ++m_count;
    }
    void erase(std::size_t at)
    {
        if (!m_spelt) {
            if (at + 1 == m_count) {
                --m_count;
                return;
            }
            spell();
        }
        m_ids.erase(at);
        --m_count;
    }
    // The row of an id; -1 when no row has it.
    int find(std::uint64_t id) const
    {
        if (!m_spelt)
            return id >= m_first && id - m_first < m_count ? static_cast<int>(id - m_first) : -1;
        for (std::size_t i = 0; i < m_count; ++i) {
            if (m_ids[i] == id)
                return static_cast<int>(i);
        }
        return -1;
    }
    void shrink_to_fit() { m_ids.shrink_to_fit(); }
    void clear()
    {
        m_ids.clear();
        m_count = 0;
        m_spelt = false;
    }
    // Empties it, keeping the room of its spelt ids for the next ones.
    void empty_keeping_room()
    {
        m_ids.empty_keeping_room();
        m_count = 0;
        m_spelt = false;
    }
    std::size_t roomBytes() const { return m_ids.roomBytes(); }

private:
    void spell()
    {
        for (std::size_t i = m_ids.size(); i < m_count; ++i)
            m_ids.push_back(m_first + i);
        m_spelt = true;
    }

    SlotArray m_ids;
    std::uint64_t m_first = 0;
    std::size_t m_count = 0;
    bool m_spelt = false;
};

// A blob cell not read yet: the id the server gave it.
struct BlobRef {
    ISC_QUAD id;
};

// The rows of a query, kept column by column in the form the server sent them: whole
// numbers and scaled numerics as 64-bit integers, floats as doubles, dates, times and
// timestamps as the server's day and 1/10000 s counts, texts and bytes in one block of
// UTF-8 per column, blobs as their ids until they are read. A cell becomes a QVariant
// only when it is asked for (see fromStorage for the forms), so a row costs little more
// than its values. A value that does not fit its column's form (one that code put into
// a field of no known type) is kept aside as it is.
class RowBuffer {
public:
    RowBuffer() = default;
    ~RowBuffer() { clear(); }
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    // Starts over for a new field list; the statement gives the wire form of each column.
    void reset(const std::vector<FieldDef>& fields, const fbsql::Statement& st);
    void clear();

    int rowCount() const { return static_cast<int>(m_ids.size()); }
    bool empty() const { return m_ids.empty(); }
    std::uint64_t id(int row) const { return m_ids[static_cast<std::size_t>(row)]; }
    int rowOf(std::uint64_t id) const;

    // Appends the statement's current row.
    void appendFetched(std::uint64_t id, const fbsql::Statement& st);
    // A row of Nulls at the position.
    void insertEmpty(int at, std::uint64_t id);
    void remove(int row);
    // Gives back the room that growing left over (once every row is read).
    void shrink();

    bool isNull(int row, int field) const { return tagAt(row, field) == TagNull; }
    bool isUnreadBlob(int row, int field) const { return tagAt(row, field) == TagBlob; }
    QVariant get(int row, int field) const;
    // A whole number or a scaled numeric's raw value; false for Null or another kind.
    bool wholeAt(int row, int field, std::int64_t& value) const
    {
        const Column& c = m_columns[static_cast<std::size_t>(field)];
        const auto r = static_cast<std::size_t>(row);
        if (c.kind != Kind::Whole || c.tag(r) != TagValue)
            return false;
        value = static_cast<std::int64_t>(c.slot[r]);
        return true;
    }
    // A whole number of a SmallInt, Integer or BigInt field; false for Null or another kind.
    bool integerAt(int row, int field, std::int64_t& value) const
    {
        const Column& c = m_columns[static_cast<std::size_t>(field)];
        return c.type != FieldType::Numeric && wholeAt(row, field, value);
    }
    // A whole number or a scaled numeric as its raw value and the field's scale.
    bool scaledAt(int row, int field, std::int64_t& raw, int& scale) const
    {
        const Column& c = m_columns[static_cast<std::size_t>(field)];
        scale = c.type == FieldType::Numeric ? c.scale : 0;
        return wholeAt(row, field, raw);
    }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // A cell as callers see it: get's value, a scaled numeric as a double.
    QVariant valueAt(int row, int field) const
    {
        if (m_columns[static_cast<std::size_t>(field)].type != FieldType::Numeric)
            return get(row, field);
        return numericAt(row, field);
    }
    // A text cell read without a QVariant ("" for Null); false for a cell of another kind
    // (a value kept aside, a blob).
    bool textAt(int row, int field, QString& text) const;
    void set(int row, int field, const QVariant& stored);
    std::vector<QVariant> rowValues(int row) const;
    void setRowValues(int row, const std::vector<QVariant>& values);

private:
    QVariant numericAt(int row, int field) const;
    enum class Kind : std::uint8_t { Whole, Double, Bool, Date, Time, Timestamp, Text, Bytes, Other };
    enum Tag : std::uint8_t { TagNull = 0, TagValue = 1, TagBoxed = 2, TagBlob = 3 };
    // How a fetched cell of the column is read from the row message, worked out once per
    // column from its wire type (and kept aside whole for a field of no known type).
    enum class Load : std::uint8_t {
        Short,
        Long,
        Int64,
        Float,
        Double,
        Bool,
        Date,
        Time,
        Timestamp,
        Char,
        Varying,
        Blob,
        Boxed
    };
    static Load loadOf(unsigned wire, Kind kind);
    struct Column {
        Kind kind = Kind::Other;
        Load load = Load::Boxed;
        FieldType type = FieldType::Unknown;
        int scale = 0; // of a Numeric field
        bool octets = false;
        unsigned offset = 0;      // in the statement's row message
        unsigned nullOffset = 0;
        unsigned length = 0;      // of a CHAR column
        // A text slot holds the cell's offset in the column's block above its length, in
        // as few bits as the column's longest cell needs (most texts are short, so most
        // slots stay within 32 bits).
        std::uint8_t lengthBits = 24;
        std::uint64_t maxInline() const { return (std::uint64_t{1} << lengthBits) - 1; }
        std::uint64_t textSlot(std::size_t offset, std::size_t len) const
        {
            return (static_cast<std::uint64_t>(offset) << lengthBits) | len;
        }
        std::size_t slotOffset(std::uint64_t s) const { return static_cast<std::size_t>(s >> lengthBits); }
        std::size_t slotLength(std::uint64_t s) const { return static_cast<std::size_t>(s & maxInline()); }
        SlotArray slot;
        // The cells' tags: none while every cell holds a value in the column's own form
        // (most columns never hold anything else), spelt out at the first that does not.
        PodArray<std::uint8_t> tags;
        PodArray<char> arena;           // Text, Bytes, and blobs once read
        std::vector<QVariant> boxed;

        std::uint8_t tag(std::size_t row) const { return tags.empty() ? std::uint8_t{TagValue} : tags[row]; }
        void setTag(std::size_t row, std::uint8_t t)
        {
            if (tags.empty()) {
                if (t == TagValue)
                    return;
                spellTags();
            }
            tags[row] = t;
        }
        // The tag of a cell about to be appended (before its slot is).
        void pushTag(std::uint8_t t)
        {
            if (tags.empty()) {
                if (t == TagValue)
                    return;
                spellTags();
            }
            tags.push_back(t);
        }
        // One tag per slot.
        void spellTags()
        {
            for (std::size_t i = tags.size(); i < slot.size(); ++i)
                tags.push_back(TagValue);
        }
    };
    std::uint8_t tagAt(int row, int field) const
    {
        return m_columns[static_cast<std::size_t>(field)].tag(static_cast<std::size_t>(row));
    }
    // Keep a value in the column's own store; give the slot and the tag that find it.
    static std::uint64_t storeBytes(Column& c, const char* data, std::size_t len, std::uint8_t& tag);
    static std::uint64_t storeBoxed(Column& c, const QVariant& v, std::uint8_t& tag);
    void putBytes(Column& c, std::size_t row, const char* data, std::size_t len);
    void putBoxed(Column& c, std::size_t row, const QVariant& v);

    // The emptied store of a small buffer, kept for the next buffer this thread fills.
    struct Store {
        std::vector<Column> columns;
        RowIds ids;
    };
    // This thread's stores; none once they are gone (at the thread's end).
    static std::vector<Store>* spareStores();

    std::vector<Column> m_columns;
    RowIds m_ids;
};

}  // namespace dataset

Q_DECLARE_METATYPE(dataset::BlobRef)
