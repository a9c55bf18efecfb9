/*
 * Builds the fiscal device editor from tables and registers the catalogue that opens it. pages()
 * holds which type numbers own a page and which columns it edits, and the TfFiscalDevice
 * constructor turns that into tabs, labels and bound controls, kept in two maps under page name
 * and column. After that the combos drive the view: edFiscalTypeChange picks the tab, and the
 * connection handlers read a combo through comboValue and switch rows through show. The handlers
 * repeat the page and column strings of the tables, so a rename has to be made in both places.
 * TfCFG_FISCALS sets the user's rights in FormCreate and opens its list in FormShow.
 */
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"

#include "tarvik/catalogues/device_editors/uCenterRespMerchantEditor.h"
#include "tarvik/catalogues/device_editors/uFiscalDeviceWS.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace tarvik::fiscal {

namespace {

using Items = std::vector<std::pair<const char*, int>>;

// The letter is the second character of Field::kind. A letter without its own case falls to the
// default and gets UL, which is how "Lu" is resolved, so a mistyped letter shows the device kinds
// instead of failing. The lists are function statics, so the returned references stay valid while
// the program runs.
const Items& list(char name)
{
    static const Items A{{"1", 3}, {"2", 4}, {"3", 5}, {"4", 6}, {"5", 7}};
    // The numbers of A with 0 added for the default. Caption and stored value differ: pay form "1"
    // is stored as 3 and "5" as 7.
    static const Items B{{"default", 0}, {"1", 3}, {"2", 4}, {"3", 5}, {"4", 6}, {"5", 7}};
    // C1 and C2 store the same 0 and 1 under different captions; the USE_TCP handlers test for
    // these two numbers.
    static const Items C1{{"Com-port", 0}, {"TCP/IP", 1}};
    static const Items C2{{"Use com-port", 0}, {"Use tcp/ip", 1}};
    static const Items S1{{"4800", 4800}, {"9600", 9600}, {"19200", 19200}, {"38400", 38400}, {"57600", 57600},
                          {"115200", 115200}};
    // BR_ID is encoded differently by the two speed lists. S1 stores the rate itself and S2 a
    // position: 9600 is stored as 9600 by an "Ls" field and as 2 by an "LS" field. The lists
    // cannot be merged without converting stored rows.
    static const Items S2{{"defvalue", 0}, {"4800", 1}, {"9600", 2}, {"19200", 3}, {"38400", 4}, {"57600", 5},
                          {"115200", 6}};
    // cbKelvoFiscalService_FISCAL_SUBTYPEChange compares with these values, so renumbering them
    // changes which fields it shows.
    static const Items T{{"MG_787TL", 1}, {"UniversalDriver", 2}, {"MiniFP54", 3}, {"MiniFP81", 4}, {"CheckBox", 5},
                         {"Maria", 6}};
    static const Items U{{"Datecs/EXELLIO/KBM", 0}, {"Datecs", 1}, {"Maria", 2}, {"IKС/MG/ФР", 3}, {"Mini-FP", 4},
                         {"Mini-T/Mini-FP", 5}, {"MG/IPOS.XM", 6}};
    // Starts as a copy of U, so U has to be declared first and entries added there appear here
    // too. The value 7 is taken by LeoCAS and must stay free in U.
    static const Items UL = [] {
        Items u = U;
        u.emplace_back("LeoCAS", 7);
        return u;
    }();
    switch (name) {
    case 'A': return A;
    case 'B': return B;
    case 'c': return C1;
    case 'C': return C2;
    case 's': return S1;
    case 'S': return S2;
    case 'T': return T;
    case 'U': return U;
    default: return UL;
    }
}

// One field of a page: the column and how it is edited ('E' text, 'N' number, 'P'
// password, 'X' the True/False check box, or a value list's letter after 'L').
struct Field {
    // Also the second half of the map key, so a column may occur once in a page; a repeat would
    // replace the earlier entry in m_controls and m_labels.
    const char* column;
    // The constructor gives a plain text edit to a first character it does not know.
    const char* kind;
    const char* caption;
};

struct Page {
    // Has to start with two characters that can be dropped, as mid(2) cuts them off for object
    // names: "tsDatecs" with "BR_ID" gives the label "lDatecs_BR_ID" and the control
    // "edDatecs_BR_ID".
    const char* name;
    const char* caption;
    // The FISCAL_TYPE_ID values that open the page. No value stands on two pages, so a type shows
    // at most one tab.
    std::vector<int> types;
    std::vector<Field> fields;
};

// The table is built on the first call and kept, so the raw pointers in it have to point to string
// literals, as they do here. Its order is the order of the tabs.
const std::vector<Page>& pages()
{
    const Field com{"COM_NUM", "N", "Com port"};
    const Field ind{"INDICATOR", "E", "Indicator"};
    const Field tr{"TIME_RANGE", "N", "Time range"};
    const Field pass{"PASS", "P", "Password"};
    const Field login{"LOGIN", "E", "Login"};
    const Field ip{"IP", "E", "IP address"};
    const Field port{"PORT", "N", "Port"};
    const Field head{"HEADER", "E", "Header"};
    const Field foot{"FOOTER", "E", "Footer"};
    const Field creditA{"CREDIT_ID", "LA", "Credit pay form"};
    const Field creditB{"CREDIT_ID", "LB", "Credit pay form"};
    const Field bankB{"KFP_BANK_PAY_ID", "LB", "Bank pay form"};
    const Field s1{"BR_ID", "Ls", "Speed"};
    const Field s2{"BR_ID", "LS", "Speed"};
    const std::vector<Field> fp54{com, tr, ind, {"USE_TCP", "LC", "Connection"}, ip, port, creditB, pass, bankB};
    static const std::vector<Page> all{
        {"tsViking_p10", "Viking p-10", {12}, {com, ind, tr, creditA, pass}},
        {"tsViking_p20", "Viking p-20", {13}, {com, ind, tr, creditA, pass}},
        {"tsMaria", "Maria-301", {3}, {com, head, foot, {"USE_TCP", "Lc", "Connection"}, ip}},
        {"tsUniversalDriver",
         "UniversalDriver",
         {11, 16},
         {{"USE_TCP", "Lc", "Connection"}, com, s2, ip, port, {"UNIVERSAL_FISCAL_TYPE_ID", "Lu", "Device kind"},
          bankB, {"CERT_PAY_ID", "LB", "Certificate pay form"}}},
        {"tsDatecs", "Datecs FP-3141T", {7}, {com, head, foot, tr, ind, s1}},
        {"tsExcellio", "Excellio FPU-550", {4}, {com, s1}},
        {"tsExcellioNew", "ExellioFPU550 NewDriver", {10}, {com, s1}},
        {"tsIKS", "IKS-483LT", {5}, {com, head, foot, {"CALC_REST", "X", "Calculate the rest"}, s1}},
        {"tsMiniFP01", "MINI-FP(.01)", {2}, {com, tr, ind}},
        {"tsMiniFP6", "MINI-FP6", {1}, {com, tr, ind}},
        {"tsMiniFP54", "MINI-FP54", {9}, fp54},
        {"tsMiniFP81", "MINI-FP81", {8}, fp54},
        {"tsMiniFP500", "Mini500", {6}, {com, pass, login, s1}},
        {"tsEmapTempo3", "EMAP-TEMPO-3", {14}, {com, s2}},
        {"tsMG787TL", "MG-T787TL", {15}, {ip, pass, login}},
        {"tsKelvoFiscalService",
         "KelvoFiscalService",
         {99},
         {{"FISCAL_SUBTYPE", "LT", "Service kind"}, {"USE_TCP", "LC", "Connection"}, com, s2, ip, port, login, pass,
          {"UNIVERSAL_FISCAL_TYPE_ID", "LU", "Device kind"}, {"SERVICE_HOST", "E", "Service host"},
          {"SERVICE_PORT", "N", "Service port"}, head, foot, creditB, bankB}},
    };
    return all;
}

// Listed in display order, not by number. The numbers are matched with Page::types; 11 and 16 both
// lead to the UniversalDriver page.
const Items& fiscalTypes()
{
    static const Items types{{"Viking p-10", 12},
                             {"Viking p-20", 13},
                             {"МАРІЯ-301 мтм", 3},
                             {"UniversalDriver(ArtSoft)", 11},
                             {"CheckBox", 16},
                             {"Datecs FP-3141T", 7},
                             {"Excellio FPU-550", 4},
                             {"ExellioFPU550 NewDriver", 10},
                             {"IKS-483LT", 5},
                             {"MINI-FP(.01)", 2},
                             {"MINI-FP6", 1},
                             {"MINI-FP54", 9},
                             {"MINI-FP81", 8},
                             {"Mini500", 6},
                             {"EMAP-TEMPO-3", 14},
                             {"MG-T787TL", 15},
                             {"PosnetXL2Online", 17},
                             {"KelvoFiscalService", 99}};
    return types;
}

// Several pages bind the same column, so the page name has to be in the key: "tsMaria/IP" and
// "tsMG787TL/IP" are two controls for one column.
QString key(const QString& pageName, const QString& column)
{
    return pageName + QLatin1Char('/') + column;
}

// The names the handlers of the connection and kind combos are bound under.
QString comboName(const QString& pageName, const QString& column)
{
    // The one name that does not follow the pattern below.
    if (pageName == QLatin1String("tsMaria") && column == QLatin1String("USE_TCP"))
        return QStringLiteral("cbMariaConnectType");
    const QString page = pageName.mid(2);
    // Two pages use the prefix "cb" and the rest "ed", as in "cbKelvoFiscalService_USE_TCP" and
    // "edMiniFP54_USE_TCP".
    const bool cb = page == QLatin1String("UniversalDriver") || page == QLatin1String("KelvoFiscalService");
    return (cb ? QStringLiteral("cb") : QStringLiteral("ed")) + page + QLatin1Char('_') + column;
}

} // namespace

TfFiscalDevice::TfFiscalDevice(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFiscalDevice"));
    setWindowTitle(QStringLiteral("Fiscal device"));
    resize(560, 560);
    auto* lName = new QLabel(QStringLiteral("Name"), this);
    lName->setObjectName(QStringLiteral("lName"));
    lName->setGeometry(8, 8, 200, 16);
    edName = new TUDBEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->SetDataField(QStringLiteral("NAME"));
    edName->setGeometry(8, 26, 260, 24);
    auto* lType = new QLabel(QStringLiteral("Device type"), this);
    lType->setObjectName(QStringLiteral("lFiscalType"));
    lType->setGeometry(280, 8, 200, 16);
    edFiscalType = new TUDBComboBoxEx(this);
    edFiscalType->setObjectName(QStringLiteral("edFiscalType"));
    edFiscalType->SetDataField(QStringLiteral("FISCAL_TYPE_ID"));
    edFiscalType->setGeometry(280, 26, 270, 24);
    for (const auto& [text, value] : fiscalTypes())
        edFiscalType->AddValue(QString::fromUtf8(text), value);
    // Set after the values are added, so filling the combo cannot run the handler while ts is
    // still null.
    edFiscalType->OnChange = [this] { edFiscalTypeChange(); };

    ts = new QTabWidget(this);
    ts->setObjectName(QStringLiteral("ts"));
    ts->setGeometry(8, 60, 544, 450);
    // The controls of all pages are made up front; a change of type later shows and hides tabs
    // without creating anything.
    for (const Page& p : pages()) {
        auto* w = new QWidget;
        const QString pageName = QString::fromLatin1(p.name);
        w->setObjectName(pageName);
        int top = 8;
        for (const Field& f : p.fields) {
            const QString column = QString::fromLatin1(f.column);
            auto* l = new QLabel(QString::fromUtf8(f.caption), w);
            l->setObjectName(QStringLiteral("l") + pageName.mid(2) + QLatin1Char('_') + column);
            l->setGeometry(8, top + 4, 170, 18);
            QWidget* c = nullptr;
            const char kind = f.kind[0];
            if (kind == 'L') {
                auto* combo = new TUDBComboBoxEx(w);
                combo->setObjectName(comboName(pageName, column));
                for (const auto& [text, value] : list(f.kind[1]))
                    combo->AddValue(QString::fromUtf8(text), value);
                combo->SetDataField(column);
                c = combo;
            } else if (kind == 'N') {
                auto* e = new TUDBCalcEdit(w);
                e->SetDataField(column);
                c = e;
            } else if (kind == 'X') {
                auto* x = new TUDBCheckBox(w);
                x->SetDataField(column);
                x->SetValueChecked(QStringLiteral("True"));
                x->SetValueUnchecked(QStringLiteral("False"));
                c = x;
            } else {
                auto* e = new TUDBEdit(w);
                e->SetDataField(column);
                if (kind == 'P')
                    e->setEchoMode(QLineEdit::Password);
                c = e;
            }
            // Combos already have their name from comboName; the other kinds get theirs here.
            if (c->objectName().isEmpty())
                c->setObjectName(QStringLiteral("ed") + pageName.mid(2) + QLatin1Char('_') + column);
            c->setGeometry(184, top, 330, 24);
            // The handlers find controls and labels through these maps. The widgets are children
            // of the page, which deletes them; the maps just point to them.
            m_controls.insert(key(pageName, column), c);
            m_labels.insert(key(pageName, column), l);
            top += 30;
        }
        ts->addTab(w, QString::fromUtf8(p.caption));
    }
    // Binds a member handler to the combo found under page and column. If the strings match no
    // combo, the cast gives null and nothing is bound, without a message. It is used after the
    // pages are built because the handlers touch other rows of the page.
    const auto onChange = [this](const char* pageName, const char* column, void (TfFiscalDevice::*handler)()) {
        if (auto* c = qobject_cast<TUDBComboBoxEx*>(control(QString::fromLatin1(pageName), QString::fromLatin1(column))))
            c->OnChange = [this, handler] { (this->*handler)(); };
    };
    onChange("tsMaria", "USE_TCP", &TfFiscalDevice::cbMariaConnectTypeChange);
    onChange("tsUniversalDriver", "USE_TCP", &TfFiscalDevice::cbUniversalDriver_USE_TCPChange);
    onChange("tsMiniFP54", "USE_TCP", &TfFiscalDevice::edMiniFP54_USE_TCPChange);
    onChange("tsMiniFP81", "USE_TCP", &TfFiscalDevice::edMiniFP81_USE_TCPChange);
    onChange("tsKelvoFiscalService", "FISCAL_SUBTYPE", &TfFiscalDevice::cbKelvoFiscalService_FISCAL_SUBTYPEChange);
    onChange("tsKelvoFiscalService", "USE_TCP", &TfFiscalDevice::cbKelvoFiscalService_USE_TCPChange);
    // Every page is hidden until a type shows its own.
    for (int i = 0; i < ts->count(); ++i)
        ts->setTabVisible(i, false);
}

QWidget* TfFiscalDevice::page(const QString& name) const
{
    for (int i = 0; i < ts->count(); ++i)
        if (ts->widget(i)->objectName() == name)
            return ts->widget(i);
    return nullptr;
}

QWidget* TfFiscalDevice::control(const QString& pageName, const QString& column) const
{
    // QMap::value returns a null pointer for an unknown key and inserts nothing, so callers test
    // the result.
    return m_controls.value(key(pageName, column));
}

QLabel* TfFiscalDevice::label(const QString& pageName, const QString& column) const
{
    return m_labels.value(key(pageName, column));
}

bool TfFiscalDevice::pageShown(const QString& name) const
{
    QWidget* w = page(name);
    // An unknown page name answers false, the same as a hidden tab.
    return w && ts->isTabVisible(ts->indexOf(w));
}

// Turns a missing combo, an empty selection and a null value alike into -1. The callers compare
// with 0 and 1, so -1 hides both the com port and the address rows.
int TfFiscalDevice::comboValue(const QString& pageName, const QString& column) const
{
    auto* c = qobject_cast<TUDBComboBoxEx*>(control(pageName, column));
    if (!c)
        return -1;
    // The index is checked at both ends before Value() is read, so an index past the added values
    // counts as no selection.
    const QVariant v = c->currentIndex() >= 0 && c->currentIndex() < c->valueCount() ? c->Value() : QVariant();
    return v.isNull() ? -1 : v.toInt();
}

// Control and label are switched together, so no caption is left beside an empty place. A column
// the page does not have is ignored.
void TfFiscalDevice::show(const QString& pageName, const QString& column, bool on)
{
    if (QWidget* c = control(pageName, column))
        c->setVisible(on);
    if (QLabel* l = label(pageName, column))
        l->setVisible(on);
}

// Goes through the pages, shows the one whose types hold the number and hides the others; type 13,
// for example, shows tsViking_p20. An unset type becomes -1, which no page lists, so the tabs are
// all hidden and no tab is selected here.
void TfFiscalDevice::edFiscalTypeChange()
{
    const QVariant v = edFiscalType->currentIndex() >= 0 ? edFiscalType->Value() : QVariant();
    const int type = v.isNull() ? -1 : v.toInt();
    int shown = -1;
    for (const Page& p : pages()) {
        const int i = ts->indexOf(page(QString::fromLatin1(p.name)));
        const bool on = std::find(p.types.begin(), p.types.end(), type) != p.types.end();
        ts->setTabVisible(i, on);
        if (on)
            shown = i;
    }
    if (shown >= 0)
        ts->setCurrentIndex(shown);
    const QString universal = QStringLiteral("tsUniversalDriver");
    const int ui = ts->indexOf(page(universal));
    // Types 11 and 16 share this page. For 16 the device kind is set to 2 and its row hidden,
    // while 11 leaves the choice to the user. The tab takes the caption of the chosen type, so it
    // tells which of the two is being edited.
    if (type == 16) {
        if (auto* c = qobject_cast<TUDBComboBoxEx*>(control(universal, QStringLiteral("UNIVERSAL_FISCAL_TYPE_ID"))))
            c->SetValue(2);
        ts->setTabText(ui, edFiscalType->currentText());
    } else if (type == 11) {
        ts->setTabText(ui, edFiscalType->currentText());
    }
    // Run for the other types as well, so the row is visible again once type 16 is left.
    show(universal, QStringLiteral("UNIVERSAL_FISCAL_TYPE_ID"), type != 16);
}

// 0 shows the com port and 1 the address; with the connection unset both are hidden.
void TfFiscalDevice::cbMariaConnectTypeChange()
{
    const int tcp = comboValue(QStringLiteral("tsMaria"), QStringLiteral("USE_TCP"));
    show(QStringLiteral("tsMaria"), QStringLiteral("COM_NUM"), tcp == 0);
    show(QStringLiteral("tsMaria"), QStringLiteral("IP"), tcp == 1);
}

// The speed goes with the com port and the port number with the address: 0 leaves COM_NUM and
// BR_ID, 1 leaves IP and PORT.
void TfFiscalDevice::cbUniversalDriver_USE_TCPChange()
{
    const QString p = QStringLiteral("tsUniversalDriver");
    const int tcp = comboValue(p, QStringLiteral("USE_TCP"));
    show(p, QStringLiteral("COM_NUM"), tcp == 0);
    show(p, QStringLiteral("BR_ID"), tcp == 0);
    show(p, QStringLiteral("IP"), tcp == 1);
    show(p, QStringLiteral("PORT"), tcp == 1);
}

// Has no speed row to switch, as the page has no BR_ID field.
void TfFiscalDevice::edMiniFP54_USE_TCPChange()
{
    const QString p = QStringLiteral("tsMiniFP54");
    const int tcp = comboValue(p, QStringLiteral("USE_TCP"));
    show(p, QStringLiteral("COM_NUM"), tcp == 0);
    show(p, QStringLiteral("IP"), tcp == 1);
    show(p, QStringLiteral("PORT"), tcp == 1);
}

// The same rule as edMiniFP54_USE_TCPChange. Both pages are built from one field list, so another
// field that depends on the connection has to be handled in both methods.
void TfFiscalDevice::edMiniFP81_USE_TCPChange()
{
    const QString p = QStringLiteral("tsMiniFP81");
    const int tcp = comboValue(p, QStringLiteral("USE_TCP"));
    show(p, QStringLiteral("COM_NUM"), tcp == 0);
    show(p, QStringLiteral("IP"), tcp == 1);
    show(p, QStringLiteral("PORT"), tcp == 1);
}

// Switches rows by the service kind, a value of the "LT" list. Kind 4, for example, shows the
// connection, bank and credit rows and hides login, password, header, footer and device kind. An
// unset kind hides the rows switched here. SERVICE_HOST and SERVICE_PORT are not touched.
void TfFiscalDevice::cbKelvoFiscalService_FISCAL_SUBTYPEChange()
{
    const QString p = QStringLiteral("tsKelvoFiscalService");
    const int s = comboValue(p, QStringLiteral("FISCAL_SUBTYPE"));
    show(p, QStringLiteral("UNIVERSAL_FISCAL_TYPE_ID"), s == 2);
    show(p, QStringLiteral("USE_TCP"), s > 1);
    // Kind 1 offers no connection choice, so its hidden combo is set to TCP. With an old 0 left in
    // it, the last step would show the com port instead of the address.
    if (s == 1)
        if (auto* c = qobject_cast<TUDBComboBoxEx*>(control(p, QStringLiteral("USE_TCP"))))
            c->SetValue(1);
    show(p, QStringLiteral("LOGIN"), s == 1);
    show(p, QStringLiteral("PASS"), s == 1);
    show(p, QStringLiteral("HEADER"), s == 6);
    show(p, QStringLiteral("FOOTER"), s == 6);
    show(p, QStringLiteral("KFP_BANK_PAY_ID"), s == 3 || s == 4);
    show(p, QStringLiteral("CREDIT_ID"), s >= 2 && s <= 5);
    // BR_ID and PORT depend on the kind as well as the connection, so they are worked out again
    // even if USE_TCP did not change. This goes last, after the combo may have been set to 1.
    cbKelvoFiscalService_USE_TCPChange();
}

// The speed needs kind 2 and a com port together, and kind 6 gets an address without a port
// number. Kind 2 with connection 0 shows COM_NUM and BR_ID; kind 6 with connection 1 shows IP
// alone.
void TfFiscalDevice::cbKelvoFiscalService_USE_TCPChange()
{
    const QString p = QStringLiteral("tsKelvoFiscalService");
    const int s = comboValue(p, QStringLiteral("FISCAL_SUBTYPE"));
    const int tcp = comboValue(p, QStringLiteral("USE_TCP"));
    show(p, QStringLiteral("COM_NUM"), tcp == 0);
    show(p, QStringLiteral("BR_ID"), s == 2 && tcp == 0);
    show(p, QStringLiteral("IP"), tcp == 1);
    show(p, QStringLiteral("PORT"), tcp == 1 && s != 6);
}

TfCFG_FISCALS::TfCFG_FISCALS(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fCFG_FISCALS"));
    setWindowTitle(QStringLiteral("Fiscal devices"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 380);
    frFiscals = new uGeoGrid::TfrGrid(this);
    frFiscals->setObjectName(QStringLiteral("frFiscals"));
    frFiscals->setNewName(frFiscals->objectName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frFiscals);
    // frFiscals has to exist by now, as FormCreate uses it without a check.
    ensureCreated();
}

void TfCFG_FISCALS::FormCreate()
{
    TfTemplateEx::FormCreate();
    frFiscals->setGenerator(QStringLiteral("GEN_CFG_FISCALS_ID"));
    frFiscals->Editor = [](QWidget* owner) -> QDialog* { return new TfFiscalDevice(owner); };
    // The answer is read as a number and has to be above 0, so a null RESULT denies the right.
    const auto right = [](const char* act) {
        return SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER('CFG_FISCALS', null, :ACT)"),
                            {QString::fromLatin1(act)})
                   .toInt() > 0;
    };
    frFiscals->setCanInsert(right("I"));
    frFiscals->setCanUpdate(right("U"));
    frFiscals->setCanDelete(right("D"));
    // In the tables above 8 is MINI-FP81, and in the connection lists 0 is the com port.
    frFiscals->AddPreValue(QStringLiteral("FISCAL_TYPE_ID"), 8);
    frFiscals->AddPreValue(QStringLiteral("USE_TCP"), 0);
}

void TfCFG_FISCALS::FormShow()
{
    TfTemplateEx::FormShow();
    // Showing the window again while the query is active does not read the rows a second time.
    if (!frFiscals->qr() || !frFiscals->qr()->isActive())
        frFiscals->Open();
}

// The lambdas make a new window at each call, with the caller's owner as parent. "fFiscalDevice"
// and "fFiscalDeviceWS" are also the object names these dialogs give themselves.
void RegisterFiscalDeviceForms()
{
    RegisterTableForm(QStringLiteral("CFG_FISCALS"), [](QWidget* owner) { return new TfCFG_FISCALS(owner); });
    // The editor of the global options window's fiscal devices page.
    RegisterRecordEditor(QStringLiteral("fFiscalDevice"), [](QWidget* owner) -> QDialog* {
        return new TfFiscalDevice(owner);
    });
    // The editors of the workstation options window's fiscal devices and merchants.
    RegisterRecordEditor(QStringLiteral("fFiscalDeviceWS"), [](QWidget* owner) -> QDialog* {
        return new TfFiscalDeviceWS(owner);
    });
    RegisterRecordEditor(QStringLiteral("fCenterRespMerchantEditor"), [](QWidget* owner) -> QDialog* {
        return new TfCenterRespMerchantEditor(owner);
    });
}

} // namespace tarvik::fiscal
