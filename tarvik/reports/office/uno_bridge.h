#pragma once
// Inside the wrapper only: the suite's component types behind OORef, and the calls the
// wrapper's sources share.
#include "tarvik/reports/office/oo_ref.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/uno/XInterface.hpp>
#include <rtl/ustring.hxx>

#include <vector>

namespace css = com::sun::star;

namespace tarvik::reports {

struct OOObject {
    css::uno::Reference<css::uno::XInterface> x;
};

namespace uno_bridge {

inline rtl::OUString ou(const QString& s)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()), static_cast<sal_Int32>(s.size()));
}
inline rtl::OUString ou(const char* s)
{
    return rtl::OUString::createFromAscii(s);
}
inline QString qs(const rtl::OUString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

inline OORef wrap(const css::uno::Reference<css::uno::XInterface>& x)
{
    if (!x.is())
        return OORef();
    return OORef(std::make_shared<OOObject>(OOObject{x}));
}
template <class I> OORef wrap(const css::uno::Reference<I>& x)
{
    return wrap(css::uno::Reference<css::uno::XInterface>(x, css::uno::UNO_QUERY));
}
inline OORef wrapAny(const css::uno::Any& a)
{
    css::uno::Reference<css::uno::XInterface> x;
    a >>= x;
    return wrap(x);
}

// The held object as interface I; an empty reference or one that lacks I raises the
// suite's error, as a late-bound call on it would.
template <class I> css::uno::Reference<I> as(const OORef& r)
{
    if (!r.isSet())
        throw EOleError("the object is not bound to a suite object");
    css::uno::Reference<I> i(r.get()->x, css::uno::UNO_QUERY);
    if (!i.is())
        throw EOleError("the suite object does not offer the member called");
    return i;
}

// The component context of the running suite (started on the first call).
css::uno::Reference<css::uno::XComponentContext> context();
// A service of the suite by name.
css::uno::Reference<css::uno::XInterface> createService(const char* name);

// A "com.sun.star.beans.PropertyValue" of the name and value.
css::beans::PropertyValue MakePropertyValue(const char* name, const css::uno::Any& value);
css::uno::Sequence<css::beans::PropertyValue> PropertyValues(const std::vector<css::beans::PropertyValue>& values);

css::uno::Any toAny(const QVariant& v);
QVariant fromAny(const css::uno::Any& a);

// One struct property read and written whole.
css::uno::Any getAny(const OORef& object, const char* name);
void setAny(const OORef& object, const char* name, const css::uno::Any& value);

// A suite exception as the wrapper raises it.
[[noreturn]] void raise(const css::uno::Exception& e);

} // namespace uno_bridge

// Every call into the suite runs inside this: a suite exception becomes EOleError.
#define OO_CALL(...)                                                                                                   \
    try {                                                                                                              \
        __VA_ARGS__                                                                                                    \
    } catch (const css::uno::Exception& e) {                                                                           \
        ::tarvik::reports::uno_bridge::raise(e);                                                                       \
    }

} // namespace tarvik::reports
