/*
 * Shows, hides, enables and sometimes overwrites the option controls of one form according to what
 * other controls on it hold. InstallWorkstationPageRules ties the deciding controls to rule
 * functions, and ApplyWorkstationPageRules runs most of these directly, for the state just after
 * loading. The rules keep no state of their own: they find controls by object name and read
 * current values on each run. A control that is not found is skipped, or ends its rule when the
 * rule depends on it. Renaming a control therefore switches its part of a rule off without any
 * error.
 */
#include "tarvik/settings/workstation_rules.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/settings/workstation_fiscal_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <utility>

namespace tarvik {

namespace {

// Searches the form's whole child tree. The result is null both when no child has the name and
// when the one that has it is not a W, so callers test it; W = QWidget finds the control whatever
// its kind.
template <class W>
W* control(QWidget* form, const char* name)
{
    return form->findChild<W*>(QString::fromLatin1(name));
}

// Shows or hides a control with the label of its row.
void showRow(QWidget* form, QWidget* w, bool visible)
{
    // Callers pass lookups straight in, so a null control is normal here.
    if (!w)
        return;
    w->setVisible(visible);
    // The label is first sought by name, "l" plus the control's: "sWOP_F_COM_NUM" goes with
    // "lsWOP_F_COM_NUM". Only when there is none is the form layout asked for the label of the
    // row.
    if (auto* label = form->findChild<QLabel*>(QStringLiteral("l") + w->objectName())) {
        label->setVisible(visible);
    } else if (auto* rows = w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr) {
        if (QWidget* unnamed = rows->labelForField(w))
            unnamed->setVisible(visible);
    }
}

void secondMonitorRule(QWidget* form)
{
    auto* on = control<QCheckBox>(form, "chWOP_FRONT_CHECK_WIN_SEC_MON");
    if (!on)
        return;
    for (const char* name : {"sWOP_SEC_MONITOR_WIDTH", "sWOP_SEC_MONITOR_HEIGHT", "sWOP_SEC_MONITOR_TOP",
                             "sWOP_SEC_MONITOR_LEFT"})
        showRow(form, control<QWidget>(form, name), on->isChecked());
}

// The code of the chosen fiscal model, not its position in the list. A missing combo, no selection
// or a code that is not a number all give 0, which fiscalRule treats as no model.
int modelOf(QWidget* form)
{
    auto* model = control<TUComboBoxEx>(form, "cbWOP_F_MODEL");
    if (!model || model->currentIndex() < 0)
        return 0;
    return model->GetValueOfIndex(model->currentIndex()).toInt();
}

// Gives -1 for a missing combo as well as for no selection, so a test such as "== 1" is simply
// false then.
int indexOf(QWidget* form, const char* name)
{
    auto* c = control<QComboBox>(form, name);
    return c ? c->currentIndex() : -1;
}

// Fits the fiscal controls to the model, the connection kinds and the separate service, and
// decides last whether the COM number applies. Without the COM number control nothing is done.
// Besides visibility it changes values: two combos and the COM number.
void fiscalRule(QWidget* form)
{
    auto* com = control<QSpinBox>(form, "sWOP_F_COM_NUM");
    if (!com)
        return;
    const int m = modelOf(form);
    ShowFiscalModelPage(form, m);
    for (const char* name : {"chWOP_F_USE_DEFAULT", "chWOP_USE_FRONT_CASH", "chWOP_FISCAL_CARD_PAY",
                             "chWOP_FISCAL_PRINT_NOTE", "chWOP_FP_DONT_PRINT_FISCAL_POSITION", "chWOP_FISCAL_SERVICE",
                             "cbWOP_FISCAL_SERVICE_TG", "edWOP_FISCAL_SERV_SUBDIV"})
        showRow(form, control<QWidget>(form, name), m > 0);

    // The universal driver: the CheckBox model speaks only the Maria family.
    auto* family = control<QComboBox>(form, "cbWOP_UNIVERSAL_FISCAL_TYPE");
    // When this changes the index, the combo's signal runs fiscalRule again from inside this call.
    // The inner run finds 2 already set, emits nothing more and ends, so the nesting stops there.
    if (m == 16 && family)
        family->setCurrentIndex(2);
    showRow(form, family, m != 16);
    if (auto* memo = control<QWidget>(form, "mUniversalFamilyModels"))
        memo->setVisible(m != 16);
    // Index 1 is the network connection: it swaps the speed row for the id and port rows. The flag
    // is used again below for the COM number.
    const bool udTcp = indexOf(form, "cbWOP_FP_UN_CONNECT_TYPE") == 1;
    showRow(form, control<QWidget>(form, "cbWOP_UNIVERSAL_FISCAL_SPEED"), !udTcp);
    showRow(form, control<QWidget>(form, "edWOP_FP_UD_TCP_ID"), udTcp);
    showRow(form, control<QWidget>(form, "sWOP_FP_UD_PORT"), udTcp);

    const bool tcp54 = indexOf(form, "cbWOP_FP54_USE_TCP") == 1;
    for (const char* name : {"edWOP_FP54_IP", "sWOP_FP54_PORT", "edWOP_FP54_PASS"})
        showRow(form, control<QWidget>(form, name), tcp54);
    const bool tcp81 = indexOf(form, "cbWOP_FP81_USE_TCP") == 1;
    for (const char* name : {"edWOP_FP81_IP", "sWOP_FP81_PORT", "edWOP_FP81_PASS"})
        showRow(form, control<QWidget>(form, name), tcp81);
    const bool mariaNet = indexOf(form, "cbWOP_FP_MARIA_CONNECT_TYPE") == 1;
    showRow(form, control<QWidget>(form, "edWOP_FP_MARIA_IP"), mariaNet);

    // The separate fiscal service.
    const int kfsType = [form] {
        auto* type = control<TUComboBoxEx>(form, "cbWOP_KFS_TYPE");
        return type && type->currentIndex() >= 0 ? type->GetValueOfIndex(type->currentIndex()).toInt() : 0;
    }();
    auto* kfsConnect = control<QComboBox>(form, "cbWOP_KFS_CONNECT_TYPE");
    // Type 1 has a fixed connection, so it is set here and its combo hidden. This has to come
    // before kfsTcp is read below. With type 1, kfsTcp becomes true: the address, login and
    // password are shown, the speed and port are not. With type 2 and index 1, the address and
    // port are shown, the login and password are not.
    if (kfsType == 1 && kfsConnect)
        kfsConnect->setCurrentIndex(1);
    showRow(form, kfsConnect, kfsType != 1);
    showRow(form, control<QWidget>(form, "cbWOP_KFS_UNIVERSAL_TYPE"), kfsType == 2);
    if (auto* memo = control<QWidget>(form, "mServiceFamilyModels"))
        memo->setVisible(kfsType == 2);
    const bool kfsTcp = indexOf(form, "cbWOP_KFS_CONNECT_TYPE") == 1;
    showRow(form, control<QWidget>(form, "cbWOP_KFS_SPEED"), !kfsTcp);
    showRow(form, control<QWidget>(form, "edWOP_KFS_IP"), kfsTcp);
    showRow(form, control<QWidget>(form, "sWOP_KFS_PORT"), kfsTcp && kfsType != 1);
    showRow(form, control<QWidget>(form, "edWOP_KFS_LOGIN"), kfsType == 1);
    showRow(form, control<QWidget>(form, "edWOP_KFS_PASS"), kfsType == 1);

    if (auto* several = control<QWidget>(form, "frFiscals"))
        several->setVisible(m == 100);
    // Leaves before the minimum and the value are touched below; going on would alter the stored
    // number.
    if (m == 100) {
        // Several devices: the number is theirs, this one keeps its value.
        showRow(form, com, false);
        return;
    }
    // Starts from "a model is chosen and it is not 15"; each test below can only take the row
    // away, for the model whose own connection combo says network. Model 9 with cbWOP_FP54_USE_TCP
    // at index 1 gives false, while the same combo has no effect on model 8.
    bool shown = m > 0 && m != 15;
    // For model 16 the family was set above, so in practice the connection kind decides; for 11
    // family index 6 also hides the number. A missing family combo counts as index 0.
    if (m == 11 || m == 16)
        shown = shown && (family ? family->currentIndex() : 0) != 6 && !udTcp;
    if (m == 9)
        shown = shown && !tcp54;
    if (m == 8)
        shown = shown && !tcp81;
    if (m == 3)
        shown = shown && !mariaNet;
    // Model 99 takes its connection from the separate service's combo, hence kfsTcp.
    if (m == 99)
        shown = shown && !kfsTcp;
    showRow(form, com, shown);
    // The minimum goes first because the spin box limits its value to the range: with a minimum of
    // 1 the reset to 0 below would end at 1. In the other direction, raising the minimum lifts a
    // stored 0 to 1 once the row is shown.
    com->setMinimum(shown ? 1 : 0);
    // A model without a serial connection stores no port number.
    if (!shown && com->value() > com->minimum())
        com->setValue(0);
}

// Services printed on the fiscal printer need their tax group and subdivision; without
// them neither is kept.
void fiscalServiceRule(QWidget* form)
{
    auto* on = control<QCheckBox>(form, "chWOP_FISCAL_SERVICE");
    // A checked box leaves both values alone; only clearing it resets them.
    if (!on || on->isChecked())
        return;
    if (auto* tg = control<QComboBox>(form, "cbWOP_FISCAL_SERVICE_TG"))
        tg->setCurrentIndex(0);
    if (auto* subdiv = control<TUButtonEdit>(form, "edWOP_FISCAL_SERV_SUBDIV"))
        subdiv->SetValue(QVariant());
}

// Chooses the terminal's connection rows from two list positions. For example, type 5 with
// connection 0 shows the COM number and baud rate; with connection 1 it shows the address and port
// instead.
void bankTerminalRule(QWidget* form)
{
    auto* type = control<QComboBox>(form, "cbWOP_PAY_TERMINAL_TYPE");
    auto* con = control<QComboBox>(form, "cbWOP_PAYTERMINAL_CON_TYPE");
    if (!type || !con)
        return;
    const int t = type->currentIndex();
    const int c = con->currentIndex();
    // The connection combo counts only for these two types. For the others it is hidden and
    // whatever index it still holds has no effect.
    const bool serialKind = t == 3 || t == 5;
    showRow(form, control<QWidget>(form, "edWOP_PAY_TERMINAL_FOP"), false);
    showRow(form, con, serialKind);
    showRow(form, control<QWidget>(form, "sWOP_PRIVATE_READ_TIMEOUT"), t == 4);
    showRow(form, control<QWidget>(form, "btShowMerchantsList"), t == 4);
    showRow(form, control<QWidget>(form, "sWOP_PAY_TERMINAL_PRIVATE_PORT"), t == 2);
    showRow(form, control<QWidget>(form, "sWOP_PAYTERMINAL_COM"), serialKind && c == 0);
    showRow(form, control<QWidget>(form, "cbWOP_TERMINAL_BAUDRATE"), t == 5 && c == 0);
    showRow(form, control<QWidget>(form, "edWOP_PAY_TERMINAL_IP"), t == 4 || (serialKind && c == 1));
    showRow(form, control<QWidget>(form, "sWOP_PAY_TERMINAL_PORT"), t == 1 || t == 4 || (t == 5 && c == 1));
}

// Any screen type but the first disables the search kind and sets it to item 1. Going back to the
// first type enables the group again but does not bring back the earlier choice.
void shopFindRule(QWidget* form)
{
    auto* screen = control<TUDBRadioGroup>(form, "rgWOP_SHOP_SCREEN_TYPE");
    auto* find = control<TUDBRadioGroup>(form, "rgWOP_SHOP_FIND_TYPE");
    if (!screen || !find)
        return;
    const bool keyboard = screen->ItemIndex() == 0;
    find->setEnabled(keyboard);
    if (!keyboard)
        find->SetItemIndex(1);
}

// The id row belongs to the third choice of the type alone.
void responsibilityRule(QWidget* form)
{
    auto* type = control<QComboBox>(form, "cbWOP_SERVICE_CENTER_RESP_TYPE");
    if (type)
        showRow(form, control<QWidget>(form, "edWOP_SERVICE_CENTER_RESP_ID"), type->currentIndex() == 2);
}

// Only the settings of the loyalty service in use are shown.
void loyaltyRule(QWidget* form)
{
    auto* proxy = control<QCheckBox>(form, "chWOP_KK_USE_PROXY");
    if (!proxy)
        return;
    // The services are told apart by list position, so reordering the combo's items would break
    // this. Index 0 or no selection hides all of these rows.
    const int service = indexOf(form, "cbWOP_KK_USE");
    for (const char* name : {"chWOP_KK_USE_PROXY", "edWOP_KK_MASK", "edWOP_KK_URL", "edWOP_KK_USER", "edWOP_KK_PROXY",
                             "sWOP_KK_PORT", "edWOP_KK_PROXY_USER", "edKK_PASS", "edKKProxyPass"})
        showRow(form, control<QWidget>(form, name), service == 1);
    showRow(form, control<QWidget>(form, "edWOP_UP_LOYAL_TOKEN"), service == 2);
    showRow(form, control<QWidget>(form, "edWOP_UDS_GAME_TOKEN"), service == 3);
    // Being enabled depends on the proxy box alone and being visible on the service, so the two
    // are set separately.
    for (const char* name : {"edWOP_KK_PROXY", "sWOP_KK_PORT", "edWOP_KK_PROXY_USER", "edKKProxyPass"})
        if (auto* w = control<QWidget>(form, name))
            w->setEnabled(proxy->isChecked());
}

// The status colours are chosen only when the chessboard does not pick them at random; a
// surcharge's kind only when the surcharge applies.
void hotelRule(QWidget* form)
{
    // Disabling leaves the chosen colours as they are.
    if (auto* random = control<QCheckBox>(form, "chWOP_HT_RANDOM_COLORS"))
        for (const char* name : {"clWOP_HT_PREP_COLOR", "clWOP_HT_RESERV_COLOR", "clWOP_HT_ACCOM_COLOR",
                                 "clWOP_HT_OUTSER_COLOR"})
            if (auto* w = control<QWidget>(form, name))
                w->setEnabled(!random->isChecked());
    const std::pair<const char*, const char*> surcharges[] = {{"chWOP_HT_EARLY_APPLY", "cbWOP_HT_EARLY_SURCHARGE"},
                                                              {"chWOP_HT_LATE_APPLY", "cbWOP_HT_LATE_SURCHARGE"}};
    // Each surcharge is handled by itself; a missing control in one pair does not stop the other.
    for (const auto& [apply, kind] : surcharges)
        if (auto* on = control<QCheckBox>(form, apply))
            if (auto* w = control<QWidget>(form, kind))
                w->setEnabled(on->isChecked());
}

}  // namespace

// The controls are looked up once, here, so they must exist already; one added later is not
// watched. The form is the context of the signal connections, which end with it. A second call
// would connect the lambdas again and run each rule twice per change.
void InstallWorkstationPageRules(QWidget* form)
{
    for (const char* name : {"chWOP_HT_RANDOM_COLORS", "chWOP_HT_EARLY_APPLY", "chWOP_HT_LATE_APPLY"})
        if (auto* c = control<QCheckBox>(form, name))
            QObject::connect(c, &QCheckBox::toggled, form, [form] { hotelRule(form); });
    if (auto* service = control<QCheckBox>(form, "chWOP_FISCAL_SERVICE"))
        QObject::connect(service, &QCheckBox::toggled, form, [form] { fiscalServiceRule(form); });
    if (auto* on = control<QCheckBox>(form, "chWOP_FRONT_CHECK_WIN_SEC_MON"))
        QObject::connect(on, &QCheckBox::toggled, form, [form] { secondMonitorRule(form); });
    // fiscalRule reads all eight of these, so a change to any one recomputes the whole fiscal
    // page.
    for (const char* name : {"cbWOP_F_MODEL", "cbWOP_FP54_USE_TCP", "cbWOP_FP81_USE_TCP", "cbWOP_FP_MARIA_CONNECT_TYPE",
                             "cbWOP_UNIVERSAL_FISCAL_TYPE", "cbWOP_FP_UN_CONNECT_TYPE", "cbWOP_KFS_TYPE",
                             "cbWOP_KFS_CONNECT_TYPE"})
        if (auto* c = control<QComboBox>(form, name))
            QObject::connect(c, &QComboBox::currentIndexChanged, form, [form] { fiscalRule(form); });
    for (const char* name : {"cbWOP_PAY_TERMINAL_TYPE", "cbWOP_PAYTERMINAL_CON_TYPE"})
        if (auto* c = control<QComboBox>(form, name))
            QObject::connect(c, &QComboBox::currentIndexChanged, form, [form] { bankTerminalRule(form); });
    // A single handler, not a signal: this assignment replaces one set earlier.
    if (auto* screen = control<TUDBRadioGroup>(form, "rgWOP_SHOP_SCREEN_TYPE"))
        screen->OnClick = [form] { shopFindRule(form); };
    if (auto* c = control<QComboBox>(form, "cbWOP_SERVICE_CENTER_RESP_TYPE"))
        QObject::connect(c, &QComboBox::currentIndexChanged, form, [form] { responsibilityRule(form); });
    if (auto* proxy = control<QCheckBox>(form, "chWOP_KK_USE_PROXY"))
        QObject::connect(proxy, &QCheckBox::toggled, form, [form] { loyaltyRule(form); });
    if (auto* service = control<QComboBox>(form, "cbWOP_KK_USE"))
        QObject::connect(service, &QComboBox::currentIndexChanged, form, [form] { loyaltyRule(form); });
}

// Needed even with the connections in place, because loading a value equal to the one a control
// already holds emits no change signal. Some rules also write values, so call it after loading, or
// the load would overwrite them.
void ApplyWorkstationPageRules(QWidget* form)
{
    secondMonitorRule(form);
    fiscalRule(form);
    bankTerminalRule(form);
    shopFindRule(form);
    responsibilityRule(form);
    loyaltyRule(form);
    hotelRule(form);
}

}  // namespace tarvik
