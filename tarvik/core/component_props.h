#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

// Reading and writing a declared property of a component by its name, as the forms
// framework does for stored layouts and translations.

// The property's value; enumerations and flags come back as their key names ("A|B" for
// flags). False, and the value untouched, when the class has no such property.
bool GetComponentProp(const QObject* component, const QString& name, QVariant& value);

// Writes the property from a value; false when there is no such property. A value the
// property cannot take throws std::invalid_argument.
bool SetComponentProp(QObject* component, const QString& name, const QVariant& value);

// Sets an object-typed property. The object's class must be the property's class or
// derive from it (std::invalid_argument otherwise); false when there is no such property.
bool SetComponentObjectProp(QObject* component, const QString& name, QObject* object);
