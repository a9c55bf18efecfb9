/*
 * Describes the option sub-pages of the fiscal printer models in one table and builds them into a
 * stack, from which one is shown by model number. An option may stand on several sub-pages, so
 * each gets its own control: the first has the usual name, the later ones carry the sub-page's
 * tag, and text and number copies are tied to show the same value. The stack must be built before
 * a model can be shown, as it is found again by its object name.
 */
#include "tarvik/settings/workstation_fiscal_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include <iterator>
#include <map>
#include <string_view>

namespace tarvik {

namespace {

using K = OptionKind;

constexpr const char* kSerialTcp = "Serial port|TCP/IP";
constexpr const char* kSpeeds = "Default|4800|9600|19200|38400|57600|115200";
// The order must match kFamilyModels, because the row chosen in the combo picks the model text
// there: the third family, Maria, has index 2 and gets the third text.
constexpr const char* kFamilies =
    "Datecs/EXELLIO/KBM|Datecs|Maria|IK\u0421/MG/\u0424\u0420|Mini-FP|Mini-T/Mini-FP|MG/IPOS.XM|LeoCAS";
// Shown 1 to 5, stored 3 to 7.
constexpr const char* kCreditN = "1->3|2->4|3->5|4->6|5->7";

// These entries are shared by several sub-pages. Using the same entry keeps caption and range
// alike in all copies.
const OptionEntry kIndicator{"F_INDICATOR", K::Edit, "Indicator"};
const OptionEntry kTimeRange{"F_TIME_RANGE", K::Spin, "Time range", "", 1, 10000};
const OptionEntry kHeader{"F_HEADER", K::Edit, "Cheque header"};
const OptionEntry kFooter{"F_FOOTER", K::Edit, "Cheque footer"};
const OptionEntry kBaudRate{"F_BR", K::Spin, "Baud rate", "", 0, 115200};

// A row holds the sub-page's object name, the tag for its control names, the caption, the model
// numbers that show it and its options. The order matters: the first row with an option owns the
// plainly named control, so moving a row can rename controls. A model number should stand in one
// row only, since a later row would win.
const std::vector<FiscalModelPage> kModelPages = {
    {"tsFPVikingP10", "VikingP10", "Viking P10", {12}, {kIndicator, kTimeRange}},
    {"tsFPVikingP20", "VikingP20", "Viking P20", {13}, {kIndicator, kTimeRange}},
    {"tsFPMaria",
     "Maria",
     "Maria 301",
     {3},
     {
         kHeader,
         kFooter,
         {"FP_MARIA_CASH", K::Check, "Cash payments"},
         {"FP_MARIA_CHANGE", K::Check, "Print the change"},
         {"FP_MARIA_OPEN_CASH_BOX", K::Check, "Open the cash drawer"},
         {"FP_MARIA_CONNECT_TYPE", K::Index, "Connection", "Serial port|Ethernet"},
         {"FP_MARIA_IP", K::Edit, "Address"},
     }},
    {"tsFPUniversal",
     "Universal",
     "Universal driver",
     {11, 16},
     {
         {"UNIVERSAL_FISCAL_TYPE", K::Index, "Protocol family", kFamilies},
         {"FP_UN_CONNECT_TYPE", K::Index, "Connection", kSerialTcp},
         {"UNIVERSAL_FISCAL_SPEED", K::Index, "Speed", kSpeeds},
         {"FP_UD_TCP_ID", K::Edit, "Address"},
         {"FP_UD_PORT", K::Spin, "Port", "", 0, 65535},
     }},
    {"tsFPDatecs", "Datecs", "Datecs", {7}, {kBaudRate, kHeader, kFooter, kTimeRange, kIndicator}},
    {"tsFPExellio", "Exellio", "Exellio", {4, 10}, {kBaudRate}},
    {"tsFPIKS", "IKS", "IKS", {5}, {{"F_CALC_REST", K::Check, "Calculate the change"}, kBaudRate, kHeader, kFooter}},
    {"tsFPMiniFP01", "MiniFP01", "MINI-FP01", {2}, {kIndicator, kTimeRange}},
    {"tsFPMiniFP6", "MiniFP6", "MINI-FP6", {1}, {kIndicator, kTimeRange}},
    {"tsFPMiniFP54",
     "MiniFP54",
     "MINI-FP54",
     {9},
     {
         kIndicator,
         kTimeRange,
         {"FP54_USE_TCP", K::Index, "Connection", kSerialTcp},
         {"FP54_IP", K::Edit, "Address"},
         {"FP54_PORT", K::Spin, "Port", "", 0, 65535},
         {"FP54_PASS", K::Masked, "Password"},
         {"FP54_CreditN", K::Codes, "Pay form of credit", kCreditN},
     }},
    {"tsFPMiniFP81",
     "MiniFP81",
     "MINI-FP81",
     {8},
     {
         kIndicator,
         kTimeRange,
         {"FP81_USE_TCP", K::Index, "Connection", kSerialTcp},
         {"FP81_IP", K::Edit, "Address"},
         {"FP81_PORT", K::Spin, "Port", "", 0, 65535},
         {"FP81_PASS", K::Masked, "Password"},
         {"FP81_CreditN", K::Codes, "Pay form of credit", kCreditN},
     }},
    {"tsFPMini500", "Mini500", "Mini500", {6}, {kFooter, kHeader, kBaudRate}},
    {"tsFPEmap", "Emap", "EMAP", {14, 17}, {{"EMAP_TEMPO_3_SPEED", K::Index, "Speed", kSpeeds}}},
    {"tsFPMG",
     "MG",
     "MG",
     {15},
     {
         {"F_HOST", K::Edit, "Host"},
         {"F_LOGIN", K::Edit, "Login"},
         {"F_PASS", K::Masked, "Password"},
     }},
    {"tsFPService",
     "Service",
     "Fiscal service",
     {99},
     {
         {"KFS_TYPE", K::Codes, "Printer", "MG_787TL->1|UniversalDriver->2|MiniFP54->3|MiniFP81->4"},
         {"KFS_UNIVERSAL_TYPE", K::Index, "Protocol family", kFamilies},
         {"KFS_CONNECT_TYPE", K::Index, "Connection", kSerialTcp},
         {"KFS_SPEED", K::Index, "Speed", kSpeeds},
         {"KFS_IP", K::Edit, "Address"},
         {"KFS_PORT", K::Spin, "Port", "", 0, 65535},
         {"KFS_SERVICE_HOST", K::Edit, "Service host"},
         {"KFS_SERVICE_PORT", K::Spin, "Service port", "", 0, 65535},
         {"KFS_LOGIN", K::Edit, "Login"},
         {"KFS_PASS", K::Masked, "Password"},
         {"KFP_BANK_PAY_ID", K::Spin, "Pay form of bank payments", "", 0, 99},
     }},
};

// One text per family, in the order of kFamilies; a new family needs an entry in both.
const char* const kFamilyModels[] = {
    "Datecs FP3530T (Datecs protocol)\nExellio FPU-550, FPU-550ES, FPU-260, LP-1000, FP-700, FP-2000, FPP-350\n"
    "KBM FP-S651, FP-CMP10",
    "Datecs FP3530T, FP-3141T, FP-T260, CMP-10, CMP-10M, FP-T88, FP-320 (Krypton protocol), FP-101 SMART, FP-7197",
    "Maria 301MTM, 304T, 304T1, 304T2",
    "IKS-483 LT, IKS-E260T, IKS E-810T, IKS-C651T, IKS-A8800, IKS-E07, MG-T808TL\n"
    "MG N707TS, MG-P777TL, MG-T787TL, FR90.XM over RS-232, FR7",
    "MINI-FP4, MINI-FP6",
    "MINI-T 400ME, 51.01, 61.01, MINI-FP54.01, 81.01, 82.01, Viking P10, P201, P21",
    "MG N707TS, MG T787TL, MG P777TL, FR90.XM over TCP/IP",
    "LeoCAS-200, LeoCAS-201",
};

// The read-only list of the models of the family chosen in the combo.
void addFamilyMemo(QFormLayout* form, const char* combo, const char* memoName)
{
    auto* memo = new QPlainTextEdit(form->parentWidget());
    memo->setObjectName(QString::fromLatin1(memoName));
    memo->setReadOnly(true);
    memo->setMaximumHeight(70);
    form->addRow(memo);
    // The combo is looked up by name among the sub-page's children, so its option row must have
    // been added before this call.
    if (auto* family = form->parentWidget()->findChild<QComboBox*>(QString::fromLatin1(combo))) {
        QObject::connect(family, &QComboBox::currentIndexChanged, memo,
                         [memo](int i) { memo->setPlainText(FiscalFamilyModels(i)); });
        // The signal reports later changes only, so the text for the current family is set once by
        // hand.
        memo->setPlainText(FiscalFamilyModels(family->currentIndex()));
    }
}

// Copies a change of one copy into the others, their own change handlers held back.
void tieCopies(const std::vector<QWidget*>& copies)
{
    // Each handler holds the whole list and updates all the other copies itself, so a blocked copy
    // has nothing to pass on. Only line edits and spin boxes are tied; a shared option with
    // another kind of control would need a branch of its own.
    for (QWidget* w : copies) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QObject::connect(e, &QLineEdit::textChanged, e, [copies, e](const QString& text) {
                for (QWidget* other : copies)
                    if (auto* o = qobject_cast<QLineEdit*>(other); o && o != e && o->text() != text) {
                        // Without the block the copy would run its own handler and go over the
                        // list again for the same change.
                        const QSignalBlocker hold(o);
                        o->setText(text);
                    }
            });
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            QObject::connect(s, &QSpinBox::valueChanged, s, [copies, s](int v) {
                for (QWidget* other : copies)
                    if (auto* o = qobject_cast<QSpinBox*>(other); o && o != s && o->value() != v) {
                        const QSignalBlocker hold(o);
                        o->setValue(v);
                    }
            });
        }
    }
}

} // namespace

const std::vector<FiscalModelPage>& FiscalModelPages()
{
    return kModelPages;
}

// Keeps control names unique, so that a search by name finds one definite control. The tag goes in
// before "WOP_": a plain name edWOP_F_INDICATOR stays so on Viking P10, the first sub-page with
// that option, and becomes edVikingP20WOP_F_INDICATOR on Viking P20.
QString FiscalControlName(const FiscalModelPage& page, const OptionEntry& entry)
{
    // The first sub-page carrying the option holds the control named as everywhere.
    for (const FiscalModelPage& p : kModelPages) {
        for (const OptionEntry& e : p.options) {
            if (QLatin1String(e.option) != QLatin1String(entry.option))
                continue;
            // Compares addresses, so the page passed in must be an element of FiscalModelPages()
            // and not a copy of one.
            if (&p == &page)
                return OptionControlName(entry);
            const QString plain = OptionControlName(entry);
            const int at = plain.indexOf(QLatin1String("WOP_"));
            return plain.left(at) + QString::fromLatin1(page.tag) + plain.mid(at);
        }
    }
    // An option that stands on no sub-page keeps its plain name.
    return OptionControlName(entry);
}

QString FiscalFamilyModels(int family)
{
    // A combo without a selection reports -1, which gives an empty text and so clears the list of
    // models.
    if (family < 0 || family >= static_cast<int>(std::size(kFamilyModels)))
        return {};
    return QString::fromUtf8(kFamilyModels[family]);
}

// Call it once per form: a second call would add another stack with the same object names.
void BuildFiscalModelPages(QFormLayout* fiscalPage)
{
    auto* stack = new QStackedWidget(fiscalPage->parentWidget());
    stack->setObjectName(QStringLiteral("pcFiscalModels"));
    // This empty page has to be added first, because ShowFiscalModelPage falls back to the widget
    // at index 0.
    auto* none = new QWidget(stack);
    none->setObjectName(QStringLiteral("tsFPNone"));
    stack->addWidget(none);
    // Collects the controls by option across all sub-pages; F_BR, for one, ends with four: Datecs,
    // Exellio, IKS and Mini500.
    std::map<QString, std::vector<QWidget*>> copies;
    for (const FiscalModelPage& page : kModelPages) {
        auto* body = new QGroupBox(QString::fromUtf8(page.caption), stack);
        body->setObjectName(QString::fromLatin1(page.name));
        auto* form = new QFormLayout(body);
        for (const OptionEntry& e : page.options)
            copies[QString::fromLatin1(e.option)].push_back(AddOptionRow(form, e, FiscalControlName(page, e)));
        // The tag is a plain char pointer; the string_view makes this a comparison of text and not
        // of addresses.
        if (page.tag == std::string_view("Universal"))
            addFamilyMemo(form, "cbWOP_UNIVERSAL_FISCAL_TYPE", "mUniversalFamilyModels");
        else if (page.tag == std::string_view("Service"))
            addFamilyMemo(form, "cbWOP_KFS_UNIVERSAL_TYPE", "mServiceFamilyModels");
        stack->addWidget(body);
    }
    // Tied only after the last sub-page, when the lists are complete, since each handler takes its
    // own copy of the list.
    for (const auto& [option, widgets] : copies)
        if (widgets.size() > 1)
            tieCopies(widgets);
    fiscalPage->addRow(stack);
}

// Does nothing on a form without the stack. It only switches the view, so values entered on a
// sub-page remain when another model is chosen.
void ShowFiscalModelPage(QWidget* form, int model)
{
    auto* stack = form->findChild<QStackedWidget*>(QStringLiteral("pcFiscalModels"));
    if (!stack)
        return;
    // Model 100 hides the whole stack, whereas any other number without a sub-page shows the empty
    // first page.
    stack->setVisible(model != 100);
    // Stays the choice unless a row lists the model: 11 and 16 both lead to tsFPUniversal, while 0
    // is in no row and keeps the empty page.
    QWidget* shown = stack->widget(0);
    for (const FiscalModelPage& page : kModelPages)
        for (int m : page.models)
            if (m == model)
                shown = stack->findChild<QWidget*>(QString::fromLatin1(page.name));
    stack->setCurrentWidget(shown);
}

} // namespace tarvik
