#include "tarvik/tax_ppd/uPPD_DEVICES_EDITOR.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <vector>

namespace tarvik::ppd {

namespace {

struct Firmware {
    const char* caption;
    const char* serial;  // the SERIAL_NUMBER prefix after the model's letters
    const char* shown1;  // the SHOW_SERIAL prefix, in its two parts
    const char* shown2;
};

struct Model {
    const char* caption;
    const char* letters;  // "ПБ" or "PS"
    const char* shownFirst;  // the first part of the shown prefix for an unknown firmware
    std::vector<Firmware> firmware;
};

const std::vector<Model>& models()
{
    static const std::vector<Model> table{
        {"MINI-T400ME", "ПБ", "",
         {{"4101-1", "41011", "41011", ""},
          {"4101-2", "41012", "41012", ""},
          {"4101-3", "41013", "41013", ""},
          {"4101-4", "41014", "41014", ""},
          {"4101-6", "41016", "41016", ""}}},
        {"MINI-T400.01ME", "PS", "", {{"4101n1", "41011", "41011", ""}}},
        {"MINI-500ME", "ПБ", "LD", {{"56-02", "562", "LD", "510"}, {"56-06", "566", "LD", "566"}}},
        {"MINI-500.02ME", "ПБ", "!52-",
         {{"52-02", "571", "!52-", "01!#571"},
          {"52-03", "573", "!52-", "03!#573"},
          {"52-05", "575", "!52-", "05!#575"},
          {"52-07", "577", "!52-", "07!#577"}}},
        {"MINI-500.03ME", "ПБ", "!53-", {{"53-01", "580", "!53-", "01!#580"}}},
        {"MINI-600.01ME", "ПБ", "!61-", {{"61-01", "611", "!61-", "01!#611"}, {"61-02", "612", "!61-", "02!#612"}}},
        {"MINI-600.04ME", "ПБ", "!64-", {{"64-01", "641", "!64-", "01!#641"}}},
        {"MINI-600.05ME", "ПБ", "!65-", {{"65-01", "651", "!65-", "01!#651"}}},
        {"UNIQ-PS01.1", "PS", "", {{"01.1", "", "", ""}}},
        {"MINI-T51", "ПБ", "", {{"5101-2", "5101", "5101", ""}}},
        {"MINI-T61", "ПБ", "", {{"6101-2", "6101", "6101", ""}}},
    };
    return table;
}

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

QStringList PPDModelCaptions()
{
    QStringList out;
    for (const Model& m : models())
        out << u(m.caption);
    return out;
}

QStringList FillFirmwareList(int model)
{
    QStringList out;
    if (model < 0 || model >= int(models().size()))
        return out;
    for (const Firmware& f : models()[std::size_t(model)].firmware)
        out << u(f.caption);
    return out;
}

QPair<QString, QString> GetSerialPrefixes(int model, int firmware)
{
    if (model < 0 || model >= int(models().size()))
        return {};
    const Model& m = models()[std::size_t(model)];
    // Any firmware of the one-firmware PS model gives its letters alone.
    if (model == 8)
        return {u(m.letters), QString()};
    if (firmware < 0 || firmware >= int(m.firmware.size()))
        return {u(m.letters), u(m.shownFirst)};
    const Firmware& f = m.firmware[std::size_t(firmware)];
    return {u(m.letters) + u(f.serial), u(f.shown1) + u(f.shown2)};
}

TfPPD_DEVICES_EDITOR::TfPPD_DEVICES_EDITOR(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fPPD_DEVICES_EDITOR"));
    auto* form = new QFormLayout(this);
    edCASS_TYPE_ID_NTR = new QComboBox(this);
    edCASS_TYPE_ID_NTR->setObjectName(QStringLiteral("edCASS_TYPE_ID_NTR"));
    edCASS_TYPE_ID_NTR->addItems(PPDModelCaptions());
    edCASS_TYPE_ID_NTR->setCurrentIndex(-1);
    edPO_NUM_NTR = new QComboBox(this);
    edPO_NUM_NTR->setObjectName(QStringLiteral("edPO_NUM_NTR"));
    edSHOW_SERIAL = new QLineEdit(this);
    edSHOW_SERIAL->setObjectName(QStringLiteral("edSHOW_SERIAL"));
    edSERIAL_NUMBER = new QLineEdit(this);
    edSERIAL_NUMBER->setObjectName(QStringLiteral("edSERIAL_NUMBER"));
    form->addRow(QStringLiteral("Cass type"), edCASS_TYPE_ID_NTR);
    form->addRow(QStringLiteral("PO num"), edPO_NUM_NTR);
    form->addRow(QStringLiteral("Show serial"), edSHOW_SERIAL);
    form->addRow(QStringLiteral("Serial number"), edSERIAL_NUMBER);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    connect(edCASS_TYPE_ID_NTR, &QComboBox::currentIndexChanged, this, [this] {
        if (m_attached)
            edCASS_TYPE_ID_NTRChange();
    });
    connect(edPO_NUM_NTR, &QComboBox::currentIndexChanged, this, [this] {
        if (m_attached)
            edPO_NUM_NTRChange();
    });
    connect(edSHOW_SERIAL, &QLineEdit::textEdited, this, [this] {
        if (m_attached)
            edSHOW_SERIALChange();
    });
    AttachChangeHandlers();
}

void TfPPD_DEVICES_EDITOR::setRow(int model, int firmware, const QString& showSerial, const QString& serialNumber)
{
    DetachChangeHandlers();
    edCASS_TYPE_ID_NTR->setCurrentIndex(model);
    edPO_NUM_NTR->clear();
    edPO_NUM_NTR->addItems(FillFirmwareList(model));
    edPO_NUM_NTR->setCurrentIndex(firmware);
    edSHOW_SERIAL->setText(showSerial);
    edSERIAL_NUMBER->setText(serialNumber);
    AttachChangeHandlers();
}

int TfPPD_DEVICES_EDITOR::model() const
{
    return edCASS_TYPE_ID_NTR->currentIndex();
}

int TfPPD_DEVICES_EDITOR::firmware() const
{
    return edPO_NUM_NTR->currentIndex();
}

void TfPPD_DEVICES_EDITOR::AttachChangeHandlers()
{
    m_attached = true;
}

void TfPPD_DEVICES_EDITOR::DetachChangeHandlers()
{
    m_attached = false;
}

void TfPPD_DEVICES_EDITOR::edCASS_TYPE_ID_NTRChange()
{
    edPO_NUM_NTR->clear();
    edPO_NUM_NTR->addItems(FillFirmwareList(model()));
    // Refilling moved the firmware already; selecting the first makes sure the serials follow.
    edPO_NUM_NTR->setCurrentIndex(edPO_NUM_NTR->count() > 0 ? 0 : -1);
    edPO_NUM_NTRChange();
}

void TfPPD_DEVICES_EDITOR::edPO_NUM_NTRChange()
{
    if (model() < 0 || firmware() < 0)
        return;
    const auto [serial, shown] = GetSerialPrefixes(model(), firmware());
    edSHOW_SERIAL->setText(shown);
    edSERIAL_NUMBER->setText(serial);
}

void TfPPD_DEVICES_EDITOR::edSHOW_SERIALChange()
{
    if (model() < 0 || firmware() < 0)
        return;
    const auto [serial, shown] = GetSerialPrefixes(model(), firmware());
    // The prefix cannot be typed over: as many characters as it has are replaced by it.
    const QString factory = edSHOW_SERIAL->text().mid(shown.size());
    edSERIAL_NUMBER->setText(serial + factory);
    edSHOW_SERIAL->setText(shown + factory);
    edSHOW_SERIAL->setCursorPosition(int(edSHOW_SERIAL->text().size()));
}

TfPPD_SUBDIV_DEP_EDITOR::TfPPD_SUBDIV_DEP_EDITOR(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fPPD_SUBDIV_DEP_EDITOR"));
    auto* form = new QFormLayout(this);
    edDEPARTAMENT = new QComboBox(this);
    edDEPARTAMENT->setObjectName(QStringLiteral("edDEPARTAMENT"));
    form->addRow(QStringLiteral("Departament"), edDEPARTAMENT);
    FillDepartments();
}

void TfPPD_SUBDIV_DEP_EDITOR::FillDepartments()
{
    edDEPARTAMENT->clear();
    for (int i = 0; i <= 63; ++i)
        edDEPARTAMENT->addItem(QString::number(i + 1), i);
}

int TfPPD_SUBDIV_DEP_EDITOR::departament() const
{
    return edDEPARTAMENT->currentIndex() < 0 ? -1 : edDEPARTAMENT->currentData().toInt();
}

} // namespace tarvik::ppd
