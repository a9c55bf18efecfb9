#pragma once
// What the counter's small devices need of the program around them: the workstation's
// options and the main window's messages. The main window fills it in; until then
// options read as missing and messages go to the log only.
#include <QString>
#include <QVariant>

#include <functional>

namespace tarvik::devices {

struct DeviceServices {
    std::function<QVariant(const QString& name)> option;
    // The main window's error and warning by message key; a yes/no question.
    std::function<void(const QString& key)> error;
    std::function<bool(const QString& key)> confirm;
    // An error whose text is already made (a device's own text).
    std::function<void(const QString& text)> errorText;
    // The text of a message key in the user's language (the loaded messages when unset).
    std::function<QString(const QString& key)> message;
    // The label-scale exports' handlers of the main window: one step of the progress
    // window per call; a PLU that cannot be written (3 stop, 4 write again, 5 go on).
    std::function<void(int percent)> scalesProgress;
    std::function<int(int plu, const QString& goodsName)> scalesError;
};

void setDeviceServices(DeviceServices services);
DeviceServices& deviceServices();
QVariant deviceOption(const QString& name);
void deviceError(const QString& key);
bool deviceConfirm(const QString& key);
void deviceErrorText(const QString& text);
QString deviceMessage(const QString& key);

} // namespace tarvik::devices
