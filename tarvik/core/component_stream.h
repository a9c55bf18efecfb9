#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tarvik {

// A blob that is not a binary component stream.
class ComponentStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One property value of a binary component stream ("TPF0"), the form in which older
// data stored fonts and pictures.
struct TStreamValue {
    enum class Type {
        Null,
        List,
        Int,
        Extended,
        String,
        Ident,
        False,
        True,
        Binary,
        Set,
        Nil,
        Collection,
        Single,
        Currency,
        Date,
        Int64
    };
    Type type = Type::Null;
    std::int64_t integer = 0;       // Int, Int64, Currency (ten-thousandths)
    double real = 0;                // Extended, Single, Date
    QString text;                   // String, Ident
    QByteArray binary;              // Binary
    QStringList items;              // Set
    std::vector<TStreamValue> list; // List

    static TStreamValue ofInt(std::int64_t v);
    static TStreamValue ofString(const QString& v);
    static TStreamValue ofIdent(const QString& v);
    static TStreamValue ofSet(const QStringList& v);
    static TStreamValue ofBinary(const QByteArray& v);
};

struct TStreamedProperty {
    QByteArray name; // dotted for nested objects: "WFont.Height"
    TStreamValue value;
};

struct TStreamedComponent {
    QByteArray className;
    QByteArray name;
    std::vector<TStreamedProperty> properties;
    std::vector<TStreamedComponent> children;

    const TStreamValue* property(const QByteArray& propertyName) const;
};

// Reads one component (with its children) from a stream that begins with "TPF0".
TStreamedComponent ReadComponentStream(const QByteArray& data);
// Writes one component in the same form.
QByteArray WriteComponentStream(const TStreamedComponent& component);

} // namespace tarvik
