/*
 * Holds one process-wide set of callbacks and forwards the devices' requests to them.
 * setDeviceServices replaces the whole set, while deviceServices gives a reference through which
 * single callbacks can be changed. A callback is tested before it is called, because calling an
 * empty std::function throws; a fallback answers when it is empty.
 */
#include "tarvik/devices/serial/device_services.h"

#include "common/fbexception/fbexception.h"

#include <QDebug>

namespace tarvik::devices {

namespace {
DeviceServices& storage()
{
    static DeviceServices s;
    return s;
}
} // namespace

void setDeviceServices(DeviceServices services) { storage() = std::move(services); }
DeviceServices& deviceServices() { return storage(); }

QVariant deviceOption(const QString& name)
{
    return storage().option ? storage().option(name) : QVariant();
}

void deviceError(const QString& key)
{
    if (storage().error)
        storage().error(key);
    else
        qWarning().noquote() << "device error:" << key;
}

// With no callback to ask, the answer is no, so false does not prove that the user was asked.
bool deviceConfirm(const QString& key)
{
    return storage().confirm ? storage().confirm(key) : false;
}

void deviceErrorText(const QString& text)
{
    if (storage().errorText)
        storage().errorText(text);
    else
        qWarning().noquote() << "device error:" << text;
}

QString deviceMessage(const QString& key)
{
    return storage().message ? storage().message(key) : GetMessageText(key);
}

} // namespace tarvik::devices
