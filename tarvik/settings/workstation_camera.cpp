/*
 * Runs the camera page of an options form as free functions that find their widgets by object
 * name, so no state is kept between calls. Building fills the device list once and connects it, so
 * that a new choice refills the resolutions. Loading then selects the stored device and, after the
 * refill, the stored resolution, so it has to follow the build. A stored camera that is missing
 * gets a marked entry, which the refill and the settings button check before they ask the device
 * source for anything. The settings dialog makes one control per camera setting and sends changes
 * straight to the camera.
 */
#include "tarvik/settings/workstation_camera.h"

#include "common/options/option_manager.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/video_devices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace tarvik {

namespace {

const char* const kDevices = "cbWOP_WEBCAM_NAME";
const char* const kResolutions = "cbWOP_WEBCAM_RSLT";
// Marks the entry of a stored camera that is not connected now.
const char* const kAbsentProperty = "absentCamera";

// The page counts as present when both lists exist. The button may be null, so its users test it
// separately.
struct CameraLists {
    TUComboBoxEx* devices = nullptr;
    TUComboBoxEx* resolutions = nullptr;
    QPushButton* properties = nullptr;
    explicit operator bool() const { return devices && resolutions; }
};

CameraLists listsOf(QWidget* form)
{
    return {form->findChild<TUComboBoxEx*>(QString::fromLatin1(kDevices)),
            form->findChild<TUComboBoxEx*>(QString::fromLatin1(kResolutions)),
            form->findChild<QPushButton*>(QStringLiteral("btWebCamProperties"))};
}

// The mark sits in the item's UserRole data, so a connected camera with a similar caption is not
// mistaken for a missing one.
bool isAbsentEntry(const CameraLists& l, int index)
{
    return l.devices->itemData(index, Qt::UserRole).toString() == QLatin1String(kAbsentProperty);
}

// One line per format of the chosen device, "width x height", valued by its index; the
// first line is selected. "<none>" and a camera that is not connected have none.
void refillResolutions(const CameraLists& l)
{
    // Handlers of the resolution list stay silent while it is emptied and filled, so passing
    // states are not taken for a user's choice.
    const QSignalBlocker block(l.resolutions);
    l.resolutions->Clear();
    const int index = l.devices->currentIndex();
    const bool device = index > 0;
    l.resolutions->setEnabled(device);
    if (l.properties)
        l.properties->setEnabled(device && !isAbsentEntry(l, index));
    if (!device || isAbsentEntry(l, index))
        return;
    VideoDeviceSource* source = videoDeviceSource();
    if (!source)
        return;
    const QList<QSize> sizes = source->Resolutions(l.devices->GetValueOfIndex(index).toString());
    // The stored value is the position in the source's list, not the size: if the second format is
    // 1280x720, its line reads "1280x720" and its value is "1".
    for (int i = 0; i < sizes.size(); ++i)
        l.resolutions->AddValue(QStringLiteral("%1x%2").arg(sizes[i].width()).arg(sizes[i].height()),
                                QString::number(i));
    l.resolutions->setCurrentIndex(l.resolutions->count() > 0 ? 0 : -1);
}

} // namespace

// The handlers keep a pointer to the source, so it must outlive the dialog. The controls are read
// once, here; they are read again only after a refused value.
TfCameraProperties::TfCameraProperties(VideoDeviceSource& source, const QString& device, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fCameraProperties"));
    setWindowTitle(tr("Settings of %1").arg(device));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    layout->addLayout(rows);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lStatus"));
    m_status->setWordWrap(true);
    const QList<VideoDeviceControl> controls = source.Controls(device);
    if (controls.isEmpty())
        m_status->setText(tr("The camera offers no settings."));
    for (const VideoDeviceControl& c : controls) {
        const QString name = QStringLiteral("ctl%1").arg(c.id);
        // Gives the camera the value; a refused one puts the control back to the camera's
        // own value and says so.
        VideoDeviceSource* camera = &source;
        // Device and control are captured by value because the list they come from ends with the
        // constructor. The caller passes in "back", which knows how to show a value in its own
        // widget.
        auto apply = [this, camera, device, c](int value, const std::function<void(int)>& back) {
            if (camera->SetControl(device, c.id, value)) {
                m_status->clear();
                return;
            }
            // The value read at opening serves as fallback if the camera no longer lists this
            // control.
            int now = c.value;
            for (const VideoDeviceControl& k : camera->Controls(device))
                if (k.id == c.id)
                    now = k.value;
            back(now);
            m_status->setText(tr("The camera did not take the value of \"%1\".").arg(c.name));
        };
        switch (c.kind) {
        case VideoDeviceControl::Kind::Boolean: {
            auto* box = new QCheckBox(c.name, this);
            box->setObjectName(name);
            box->setChecked(c.value != 0);
            // Connected after the initial setChecked, so opening the dialog sends nothing to the
            // camera.
            connect(box, &QCheckBox::toggled, this, [box, apply](bool on) {
                apply(on ? 1 : 0, [box](int v) {
                    const QSignalBlocker block(box);
                    box->setChecked(v != 0);
                });
            });
            rows->addRow(box);
            break;
        }
        case VideoDeviceControl::Kind::Menu: {
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (const auto& [value, caption] : c.items)
                combo->addItem(caption, value);
            // A value missing from the menu gives index -1, which leaves the combo without a
            // selection.
            combo->setCurrentIndex(combo->findData(c.value));
            // The activated signal comes from a user's choice and not from setCurrentIndex, so
            // setting the index in code does not write to the camera.
            connect(combo, &QComboBox::activated, this, [combo, apply](int index) {
                apply(combo->itemData(index).toInt(), [combo](int v) {
                    const QSignalBlocker block(combo);
                    combo->setCurrentIndex(combo->findData(v));
                });
            });
            rows->addRow(c.name, combo);
            break;
        }
        case VideoDeviceControl::Kind::Integer: {
            auto* row = new QWidget(this);
            auto* h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            auto* slider = new QSlider(Qt::Horizontal, row);
            auto* spin = new QSpinBox(row);
            spin->setObjectName(name);
            // The ranges come before the values because setValue clamps to the current range: with
            // Qt's default of 0 to 99, a value of 128 would be shown as 99.
            slider->setRange(c.minimum, c.maximum);
            slider->setSingleStep(c.step);
            spin->setRange(c.minimum, c.maximum);
            spin->setSingleStep(c.step);
            slider->setValue(c.value);
            spin->setValue(c.value);
            h->addWidget(slider, 1);
            h->addWidget(spin);
            // Slider and spin box drive each other, and the exchange ends because setting an equal
            // value emits nothing. Only the spin box is connected to the camera, so a slider move
            // is sent once, by way of the spin box.
            connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
            connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
            connect(spin, &QSpinBox::valueChanged, this, [spin, slider, apply](int v) {
                apply(v, [spin, slider](int back) {
                    // Both are blocked, or putting the old value back would be sent to the camera
                    // as a new change. Blocked, they no longer follow each other, so each is set
                    // by hand.
                    const QSignalBlocker b1(spin), b2(slider);
                    spin->setValue(back);
                    slider->setValue(back);
                });
            });
            rows->addRow(c.name, row);
            break;
        }
        }
    }
    layout->addWidget(m_status);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("pnlClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

void BuildWorkstationCameraPage(QWidget* form)
{
    CameraLists l = listsOf(form);
    if (!l)
        return;
    // The resolutions are the chosen camera's, not words: the window's stored texts leave
    // them be.
    MarkShowsData(l.resolutions);
    if (auto* page = qobject_cast<QFormLayout*>(l.devices->parentWidget()->layout())) {
        // Stored in the struct before the handlers below copy it; a copy made earlier would hold a
        // null button and never enable or disable it.
        l.properties = new QPushButton(QObject::tr("Camera settings..."), l.devices->parentWidget());
        l.properties->setObjectName(QStringLiteral("btWebCamProperties"));
        page->addRow(QString(), l.properties);
        QObject::connect(l.properties, &QPushButton::clicked, form, [l, form] {
            VideoDeviceSource* source = videoDeviceSource();
            const int index = l.devices->currentIndex();
            // The choice is checked again at the click, since the source may be gone or the
            // selection may not be a connected device.
            if (!source || index <= 0 || isAbsentEntry(l, index))
                return;
            // The camera is opened for its settings only while they are shown.
            TfCameraProperties properties(*source, l.devices->GetValueOfIndex(index).toString(), form);
            properties.exec();
        });
    }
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
        // The selection changes silently here and the resolutions are refilled once afterwards.
        // Entries are removed from the last to the first, because a deletion shifts those behind
        // it, and entry 0 is kept.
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
    // Must come before the stored line is applied, since it empties the list and selects the first
    // line.
    refillResolutions(l);
    bool isNumber = false;
    const int stored = line && !line->IsNull() ? line->AsString().toInt(&isNumber) : 0;
    // With no stored line, or one that is not a number, the selection made by the refill stands.
    if (!isNumber)
        return;
    if (isAbsentEntry(l, l.devices->currentIndex())) {
        const QSignalBlocker block(l.resolutions);
        l.resolutions->AddValue(QObject::tr("Line %1, as stored").arg(stored + 1), QString::number(stored));
        l.resolutions->setCurrentIndex(0);
    } else if (stored >= 0 && stored < l.resolutions->count()) {
        // Reached only for an index inside the list: with three formats, 0 to 2 are taken, while a
        // stored 5 leaves the first line selected.
        l.resolutions->setCurrentIndex(stored);
    }
}

} // namespace tarvik
