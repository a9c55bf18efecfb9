#pragma once
// What every class of the office-suite wrapper holds: references to objects of the suite,
// and the property access they share. The suite's own types stay inside the wrapper's
// sources; callers see texts, numbers and these references.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace tarvik::reports {

// An error the suite raised (a missing file, a refused filter, a call on an unbound
// object), passed to the caller with the suite's text.
class EOleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OOObject;

// A held reference to one object of the suite (a variant of the automation world):
// empty until bound; copying it copies the reference.
class OORef {
public:
    OORef() = default;
    explicit OORef(std::shared_ptr<OOObject> object) : m_object(std::move(object)) {}
    bool isSet() const;
    void clear() { m_object.reset(); }
    OOObject* get() const { return m_object.get(); }
    // The same suite object (by identity), for the tests and the collections.
    bool sameAs(const OORef& other) const;

private:
    std::shared_ptr<OOObject> m_object;
};

// A colour of the system (byte 0 red, byte 1 green, byte 2 blue) as the suite holds it
// and back: red and blue exchanged, the highest byte cleared.
std::uint32_t ColorToSuite(std::uint32_t color);
std::uint32_t ColorFromSuite(std::uint32_t value);

// A file name as the suite's URL: every space "%20", every backslash "/", "file:///" in
// front.
QString FileNameToURL(const QString& fileName);

// One property of a held object, by the suite's property name. Reading gives a Boolean,
// an integer, a double or a text; writing converts the value to the property's own type
// (an enumeration takes its ordinal). Suite errors raise EOleError; an unbound reference
// raises it too.
QVariant GetOOProperty(const OORef& object, const char* name);
void SetOOProperty(const OORef& object, const char* name, const QVariant& value);

// Typed shortcuts of the property mapping rule.
inline int GetOOInt(const OORef& o, const char* n)
{
    return GetOOProperty(o, n).toInt();
}
inline double GetOODouble(const OORef& o, const char* n)
{
    return GetOOProperty(o, n).toDouble();
}
inline bool GetOOBool(const OORef& o, const char* n)
{
    return GetOOProperty(o, n).toBool();
}
inline QString GetOOString(const OORef& o, const char* n)
{
    return GetOOProperty(o, n).toString();
}
inline std::uint32_t GetOOColor(const OORef& o, const char* n)
{
    return ColorFromSuite(static_cast<std::uint32_t>(GetOOProperty(o, n).toLongLong()));
}
inline void SetOOInt(const OORef& o, const char* n, int v)
{
    SetOOProperty(o, n, v);
}
inline void SetOODouble(const OORef& o, const char* n, double v)
{
    SetOOProperty(o, n, v);
}
inline void SetOOBool(const OORef& o, const char* n, bool v)
{
    SetOOProperty(o, n, v);
}
inline void SetOOString(const OORef& o, const char* n, const QString& v)
{
    SetOOProperty(o, n, v);
}
inline void SetOOColor(const OORef& o, const char* n, std::uint32_t v)
{
    SetOOProperty(o, n, static_cast<int>(ColorToSuite(v)));
}

} // namespace tarvik::reports

// Members of a wrapper class that read and write one suite property of the held object
// `obj` through the mapping rule: a getter Name() and a setter SetName(value).
#define OO_PROP_INT(Name, Suite, obj)                                                                                  \
    int Name() const                                                                                                   \
    {                                                                                                                  \
        return ::tarvik::reports::GetOOInt(obj, Suite);                                                                \
    }                                                                                                                  \
    void Set##Name(int v)                                                                                              \
    {                                                                                                                  \
        ::tarvik::reports::SetOOInt(obj, Suite, v);                                                                    \
        NotifyChange();                                                                                                \
    }
#define OO_PROP_DOUBLE(Name, Suite, obj)                                                                               \
    double Name() const                                                                                                \
    {                                                                                                                  \
        return ::tarvik::reports::GetOODouble(obj, Suite);                                                             \
    }                                                                                                                  \
    void Set##Name(double v)                                                                                           \
    {                                                                                                                  \
        ::tarvik::reports::SetOODouble(obj, Suite, v);                                                                 \
        NotifyChange();                                                                                                \
    }
#define OO_PROP_BOOL(Name, Suite, obj)                                                                                 \
    bool Name() const                                                                                                  \
    {                                                                                                                  \
        return ::tarvik::reports::GetOOBool(obj, Suite);                                                               \
    }                                                                                                                  \
    void Set##Name(bool v)                                                                                             \
    {                                                                                                                  \
        ::tarvik::reports::SetOOBool(obj, Suite, v);                                                                   \
        NotifyChange();                                                                                                \
    }
#define OO_PROP_STRING(Name, Suite, obj)                                                                               \
    QString Name() const                                                                                               \
    {                                                                                                                  \
        return ::tarvik::reports::GetOOString(obj, Suite);                                                             \
    }                                                                                                                  \
    void Set##Name(const QString& v)                                                                                   \
    {                                                                                                                  \
        ::tarvik::reports::SetOOString(obj, Suite, v);                                                                 \
        NotifyChange();                                                                                                \
    }
#define OO_PROP_COLOR(Name, Suite, obj)                                                                                \
    std::uint32_t Name() const                                                                                         \
    {                                                                                                                  \
        return ::tarvik::reports::GetOOColor(obj, Suite);                                                              \
    }                                                                                                                  \
    void Set##Name(std::uint32_t v)                                                                                    \
    {                                                                                                                  \
        ::tarvik::reports::SetOOColor(obj, Suite, v);                                                                  \
        NotifyChange();                                                                                                \
    }
#define OO_PROP_ENUM(Name, Type, Suite, obj)                                                                           \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return static_cast<Type>(::tarvik::reports::GetOOInt(obj, Suite));                                             \
    }                                                                                                                  \
    void Set##Name(Type v)                                                                                             \
    {                                                                                                                  \
        ::tarvik::reports::SetOOInt(obj, Suite, static_cast<int>(v));                                                  \
        NotifyChange();                                                                                                \
    }
