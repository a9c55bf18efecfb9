#include "tarvik/settings/workstation_camera.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/video_devices.h"

#include <QSignalBlocker>
#include <QWidget>

namespace tarvik {

namespace {

const char* const kDevices = "cbWOP_WEBCAM_NAME";
const char* const kResolutions = "cbWOP_WEBCAM_RSLT";
// Marks the entry of a stored camera that is not connected now.
const char* const kAbsentProperty = "absentCamera";

struct CameraLists {
    TUComboBoxEx* devices = nullptr;
    TUComboBoxEx* resolutions = nullptr;
    explicit operator bool() const { return devices && resolutions; }
};

CameraLists listsOf(QWidget* form)
{
    return {form->findChild<TUComboBoxEx*>(QString::fromLatin1(kDevices)),
            form->findChild<TUComboBoxEx*>(QString::fromLatin1(kResolutions))};
}

bool isAbsentEntry(const CameraLists& l, int index)
{
    return l.devices->itemData(index, Qt::UserRole).toString() == QLatin1String(kAbsentProperty);
}

// One line per format of the chosen device, "width x height", valued by its index; the
// first line is selected. "<none>" and a camera that is not connected have none.
void refillResolutions(const CameraLists& l)
{
    const QSignalBlocker block(l.resolutions);
    l.resolutions->Clear();
    const int index = l.devices->currentIndex();
    const bool device = index > 0;
    l.resolutions->setEnabled(device);
    if (!device || isAbsentEntry(l, index))
        return;
    VideoDeviceSource* source = videoDeviceSource();
    if (!source)
        return;
    const QList<QSize> sizes = source->Resolutions(l.devices->GetValueOfIndex(index).toString());
    for (int i = 0; i < sizes.size(); ++i)
        l.resolutions->AddValue(QStringLiteral("%1x%2").arg(sizes[i].width()).arg(sizes[i].height()),
                                QString::number(i));
    l.resolutions->setCurrentIndex(l.resolutions->count() > 0 ? 0 : -1);
}

} // namespace

void BuildWorkstationCameraPage(QWidget* form)
{
    const CameraLists l = listsOf(form);
    if (!l)
        return;
    {
        const QSignalBlocker block(l.devices);
        if (VideoDeviceSource* source = videoDeviceSource())
            for (const QString& name : source->DeviceNames())
                l.devices->AddValue(name, name);
        l.devices->setCurrentIndex(0);
    }
    refillResolutions(l);
    QObject::connect(l.devices, &QComboBox::currentIndexChanged, form, [l](int) { refillResolutions(l); });
}

void LoadWorkstationCameraPage(QWidget* form, TOptionManager& options)
{
    const CameraLists l = listsOf(form);
    if (!l)
        return;
    const TopValue* name = options.GetOption(QStringLiteral("WEBCAM_NAME"));
    const TopValue* line = options.GetOption(QStringLiteral("WEBCAM_RSLT"));
    const QString camera = name && !name->IsNull() ? name->AsString() : QString();
    {
        const QSignalBlocker block(l.devices);
        // The entry of a camera missing when the window was filled for another workstation.
        for (int i = l.devices->count() - 1; i > 0; --i)
            if (isAbsentEntry(l, i))
                l.devices->DeleteValueAndItem(i);
        int found = camera.isEmpty() ? 0 : -1;
        for (int i = 1; found < 0 && i < l.devices->count(); ++i)
            if (l.devices->GetValueOfIndex(i).toString() == camera)
                found = i;
        if (found < 0) {
            found = l.devices->AddValue(QObject::tr("%1 (not connected)").arg(camera), camera);
            l.devices->setItemData(found, QString::fromLatin1(kAbsentProperty), Qt::UserRole);
        }
        l.devices->setCurrentIndex(found);
    }
    refillResolutions(l);
    bool isNumber = false;
    const int stored = line && !line->IsNull() ? line->AsString().toInt(&isNumber) : 0;
    if (!isNumber)
        return;
    if (isAbsentEntry(l, l.devices->currentIndex())) {
        const QSignalBlocker block(l.resolutions);
        l.resolutions->AddValue(QObject::tr("Line %1, as stored").arg(stored + 1), QString::number(stored));
        l.resolutions->setCurrentIndex(0);
    } else if (stored >= 0 && stored < l.resolutions->count()) {
        l.resolutions->setCurrentIndex(stored);
    }
}

} // namespace tarvik
