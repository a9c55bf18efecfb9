#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

// Parameter values of a statement, one result row (a value per column) or one result column.
using TParams = QVariantList;
// The rows of a result, each with every column.
using TResults = QList<QVariantList>;

// A record id.
class TEntity {
public:
    explicit TEntity(std::int64_t id) : ID(id) {}
    virtual ~TEntity() = default;
    std::int64_t ID;
};

// A record id with its display name.
class TSearchEntity : public TEntity {
public:
    TSearchEntity(QString name, std::int64_t id) : TEntity(id), Name(std::move(name)) {}
    QString Name;
};

// An id with its kind, attached as item data to list and combo items.
class Tcid {
public:
    Tcid(std::int32_t type, std::int64_t id) : ID(id), type_(type) {}
    std::int64_t ID;
    std::int32_t type_;
};

// Lists in insertion order that do not own their entries. Look-ups walk from the first
// entry and stop at the first hit.
template <class T> class TEntityListOf : public QList<T*> {
public:
    // True when some entry's id equals the value; Null matches nothing.
    bool Exists(const QVariant& findId) const { return GetByID(findId) != nullptr; }

    // The id of the first entry whose id differs from the given one; Null when none does.
    QVariant FindAnotherID(std::int64_t id) const
    {
        const T* e = findAnother(id);
        return e ? QVariant::fromValue<qlonglong>(e->ID) : QVariant();
    }

    // The first entry whose id equals the value, or nullptr.
    T* GetByID(const QVariant& findId) const
    {
        if (!findId.isValid() || findId.isNull())
            return nullptr;
        // A text or fractional value compares as a number, as the controls compare values;
        // whole numbers compare exactly, so large ids are not rounded through a double.
        bool ok = false;
        const qlonglong whole = findId.toLongLong(&ok);
        const double wanted = findId.toDouble();
        const bool exact = ok && static_cast<double>(whole) == wanted;
        if (!ok && findId.typeId() != QMetaType::Double && findId.typeId() != QMetaType::Float)
            return nullptr;
        for (T* e : *this) {
            if (e && (exact ? e->ID == whole : static_cast<double>(e->ID) == wanted))
                return e;
        }
        return nullptr;
    }

protected:
    const T* findAnother(std::int64_t id) const
    {
        for (const T* e : *this) {
            if (e && e->ID != id)
                return e;
        }
        return nullptr;
    }
};

using TEntityList = TEntityListOf<TEntity>;

class TSearchEntityList : public TEntityListOf<TSearchEntity> {
public:
    // The name of the entry FindAnotherID gives; empty when there is none.
    QString FindAnotherName(std::int64_t id) const
    {
        const TSearchEntity* e = findAnother(id);
        return e ? e->Name : QString();
    }
};
