#include "tarvik/core/component_props.h"

#include <QMetaProperty>

#include <stdexcept>

namespace {

QMetaProperty findProperty(const QObject* component, const QString& name)
{
    if (!component)
        return {};
    const QMetaObject* mo = component->metaObject();
    const int index = mo->indexOfProperty(name.toLatin1().constData());
    return index < 0 ? QMetaProperty() : mo->property(index);
}

}  // namespace

bool GetComponentProp(const QObject* component, const QString& name, QVariant& value)
{
    const QMetaProperty p = findProperty(component, name);
    if (!p.isValid())
        return false;
    const QVariant v = p.read(component);
    if (p.isEnumType()) {
        const QMetaEnum e = p.enumerator();
        const int raw = v.toInt();
        value = QString::fromLatin1(p.isFlagType() ? e.valueToKeys(raw) : QByteArray(e.valueToKey(raw)));
    } else {
        value = v;
    }
    return true;
}

bool SetComponentProp(QObject* component, const QString& name, const QVariant& value)
{
    const QMetaProperty p = findProperty(component, name);
    if (!p.isValid())
        return false;
    QVariant v = value;
    if (p.isEnumType() && v.typeId() == QMetaType::QString) {
        const QMetaEnum e = p.enumerator();
        bool ok = false;
        const QByteArray keys = v.toString().toLatin1();
        const int raw = p.isFlagType() ? e.keysToValue(keys.constData(), &ok) : e.keyToValue(keys.constData(), &ok);
        if (!ok)
            throw std::invalid_argument("'" + v.toString().toStdString() + "' is not a value of " + p.name());
        v = raw;
    }
    if (!p.isWritable() || !p.write(component, v))
        throw std::invalid_argument(std::string("property ") + p.name() + " cannot take the value '" +
                                    value.toString().toStdString() + "'");
    return true;
}

bool SetComponentObjectProp(QObject* component, const QString& name, QObject* object)
{
    const QMetaProperty p = findProperty(component, name);
    if (!p.isValid())
        return false;
    const QMetaObject* wanted = p.metaType().metaObject();
    if (!wanted || !(p.metaType().flags() & QMetaType::PointerToQObject))
        throw std::invalid_argument(std::string("property ") + p.name() + " does not hold an object");
    if (object && !object->metaObject()->inherits(wanted))
        throw std::invalid_argument(std::string(object->metaObject()->className()) + " is not a " +
                                    wanted->className());
    QVariant v(p.metaType(), &object);
    if (!p.isWritable() || !p.write(component, v))
        throw std::invalid_argument(std::string("property ") + p.name() + " cannot be set");
    return true;
}
