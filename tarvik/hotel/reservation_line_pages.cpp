// The reservation line editor's pages: the client page, the additional page and the list pages
// with the cheque, payment and service parts they carry.
#include "tarvik/hotel/reservation_line_editor.h"

#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/guest_services.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/hotel/reservation_payment.h"
#include "tarvik/hotel/reservation_line_prints.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace tarvik {

using namespace catalogue_controls;
using namespace reservation_line;

namespace {

// Creates a catalogue form for a lookup to open. Delete-on-close stays off so the form outlives
// its closing and the caller, which holds the pointer, can still read from it.
template <class F> TfDicEx* pickerOf()
{
    auto* f = new F();
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

// Makes a grid frame that fills the page with a 4 pixel margin and follows its resizing. The size
// is taken from the page at the time of the call, so the page needs its design size beforehand.
uGeoGrid::TfrGrid* listFrame(QWidget* page, const char* name)
{
    auto* f = new uGeoGrid::TfrGrid(page);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(4, 4, page->width() - 8, page->height() - 8);
    f->setCaptionVisible(false);
    SetAnchors(f, akLeft | akTop | akRight | akBottom);
    return f;
}

} // namespace

// Creates the client page's controls, stores them in the editor's members and connects their
// handlers. No data is loaded here. Positions are absolute; in the field rows a caption sits 18
// pixels above its control, as with y 8 and y 26 in the first row, so both move together.
void TfJOR_HT_RESERVATION_DT_EDITOR::buildClientPage()
{
    QWidget* p = tsClient;
    label(p, "lSurname", QStringLiteral("Surname"), 8, 8, 200);
    edSURNAME = control<TUDBEdit>(p, "edSURNAME", "SURNAME", QRect(8, 26, 200, 24));
    label(p, "lName", QStringLiteral("Name"), 216, 8, 200);
    edNAME = control<TUDBEdit>(p, "edNAME", "NAME", QRect(216, 26, 200, 24));
    label(p, "lSecName", QStringLiteral("Second name"), 424, 8, 200);
    edSEC_NAME = control<TUDBEdit>(p, "edSEC_NAME", "SEC_NAME", QRect(424, 26, 200, 24));
    label(p, "lCodeName", QStringLiteral("Short name"), 632, 8, 200);
    edCODE_NAME = control<TUDBEdit>(p, "edCODE_NAME", "CODE_NAME", QRect(632, 26, 200, 24));
    // Creates and places a button without connecting it; the click handlers are attached
    // separately further on.
    auto button = [p](const char* name, const char* caption, const QRect& r) {
        auto* b = new QPushButton(QString::fromUtf8(caption), p);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        return b;
    };
    btSearch = button("btSearch", "Search", QRect(840, 26, 140, 24));
    label(p, "lBirthday", QStringLiteral("Birthday"), 8, 56, 200);
    edBIRTHDAY = control<TUDBDateTimeEditor>(p, "edBIRTHDAY", "BIRTHDAY", QRect(8, 74, 200, 24));
    // A birthday has no time part, unlike the check-in and check-out editors below, which use
    // dtDateTime.
    edBIRTHDAY->SetKind(TdtKind::dtDate);
    label(p, "lDoc", QStringLiteral("Document"), 216, 56, 200);
    edCLIENT_DOC = control<TUDBEdit>(p, "edCLIENT_DOC", "CLIENT_DOC", QRect(216, 74, 200, 24));
    label(p, "lDocSeria", QStringLiteral("Series"), 424, 56, 100);
    edCLIENT_DOC_SERIA = control<TUDBEdit>(p, "edCLIENT_DOC_SERIA", "CLIENT_DOC_SERIA", QRect(424, 74, 100, 24));
    label(p, "lDocNum", QStringLiteral("Number"), 532, 56, 300);
    edCLIENT_DOC_NUM = control<TUDBEdit>(p, "edCLIENT_DOC_NUM", "CLIENT_DOC_NUM", QRect(532, 74, 300, 24));
    btClientClear = button("btClientClear", "Clear", QRect(840, 74, 140, 24));
    label(p, "lAddress", QStringLiteral("Address"), 8, 104, 548);
    edADDRESS = control<TUDBEdit>(p, "edADDRESS", "ADDRESS", QRect(8, 122, 548, 24));
    btCardSearch = button("btCardSearch", "By card", QRect(564, 122, 132, 24));
    btCarSearch = button("btCarSearch", "By car", QRect(700, 122, 136, 24));
    btPhoneFind = button("btPhoneFind", "By phone", QRect(840, 122, 140, 24));

    // The values 0, 1 and 2 are what catalogueOfKind turns into a catalogue, so an entry added
    // here needs a matching row there. The optional empty entry carries a null variant, for which
    // catalogueOfKind returns no catalogue.
    auto kindCombo = [p](const char* name, const char* field, const QRect& r, bool mayBeEmpty) {
        auto* c = control<TUDBComboBoxEx>(p, name, field, r);
        if (mayBeEmpty)
            c->AddValue(FormMessage(QStringLiteral("htnone")), QVariant());
        c->AddValue(FormMessage(QStringLiteral("htorg")), 0);
        c->AddValue(FormMessage(QStringLiteral("htemployee")), 1);
        c->AddValue(FormMessage(QStringLiteral("htclient")), 2);
        return c;
    };
    label(p, "lPayer", QStringLiteral("Payer"), 8, 152, 460);
    // The payer combo has no empty entry, so a user can change the payer's kind but not take it
    // away. The agent combo below does have one, since an agent is optional.
    edPayerType = kindCombo("edPayerType", "PAYER_TYPE_HID", QRect(8, 170, 150, 24), false);
    edPayerID = control<TUDBLookupCombo>(p, "edPayerID", "PAYER_ID", QRect(162, 170, 306, 24));
    label(p, "lAgent", QStringLiteral("Agent"), 476, 152, 500);
    edAgentType = kindCombo("edAgentType", "AGENT_TYPE_HID", QRect(476, 170, 150, 24), true);
    edAgentID = control<TUDBLookupCombo>(p, "edAgentID", "AGENT_ID", QRect(630, 170, 350, 24));
    // Payer and agent behave alike, so one loop wires both pairs. The field names are string
    // literals and outlive the lambdas that keep them.
    for (auto [kind, id, field] :
         {std::tuple{edPayerType, edPayerID, "PAYER_ID"}, std::tuple{edAgentType, edAgentID, "AGENT_ID"}}) {
        // activated fires for a user's choice and not when code sets the index, hence byUser is
        // true. The captures are written out as kind = kind because structured bindings can't be
        // captured by plain name before C++20.
        connect(kind, qOverload<int>(&QComboBox::activated), this,
                [this, kind = kind, id = id, field = field](int) { kindChanged(kind, id, field, true); });
        id->OnBtnClick = [this, kind = kind, id = id, field = field](QObject*) { pickKindRecord(kind, id, field); };
    }

    label(p, "lVisit", QStringLiteral("Visit"), 8, 200, 250);
    edVisit = lookup(
        p, "edVisit", "VISIT_ID", QStringLiteral("DIC_VISIT"), QStringLiteral("NAME"),
        [] { return pickerOf<TfDIC_VISIT>(); }, QRect(8, 218, 250, 24));
    // The button goes to the editor's own handler, edVisitBtnClick.
    edVisit->OnBtnClick = [this](QObject*) { guarded([this] { edVisitBtnClick(); }); };
    label(p, "lTypeSetl", QStringLiteral("Settlement"), 266, 200, 150);
    // This combo and the price and sale combos after it are created directly, without a field
    // name, unlike those made through control<>. The two settlement choices are fixed here, while
    // the price and sale lists start empty; FillSalesList fills the latter.
    cbTYPE_SETL_ID = new TUComboBoxEx(p);
    cbTYPE_SETL_ID->setObjectName(QStringLiteral("cbTYPE_SETL_ID"));
    cbTYPE_SETL_ID->setGeometry(266, 218, 150, 24);
    cbTYPE_SETL_ID->AddValue(FormMessage(QStringLiteral("htroom")), 0);
    cbTYPE_SETL_ID->AddValue(FormMessage(QStringLiteral("htplace")), 1);
    label(p, "lTypePrice", QStringLiteral("Price type"), 424, 200, 200);
    cbTYPE_PRICE_ID = new TUComboBoxEx(p);
    cbTYPE_PRICE_ID->setObjectName(QStringLiteral("cbTYPE_PRICE_ID"));
    cbTYPE_PRICE_ID->setGeometry(424, 218, 200, 24);
    label(p, "lSale", QStringLiteral("Sale"), 632, 200, 340);
    cbSaleID_NTR = new TUComboBoxEx(p);
    cbSaleID_NTR->setObjectName(QStringLiteral("cbSaleID_NTR"));
    cbSaleID_NTR->setGeometry(632, 218, 348, 24);

    rbStatus = new QGroupBox(QStringLiteral("Status"), p);
    rbStatus->setObjectName(QStringLiteral("rbStatus"));
    rbStatus->setGeometry(8, 250, 560, 56);
    // The position in this array is the index in rbStatusItems and the number in the object name,
    // so "Accommodation" is rbStatus2. Reordering the captions would change what each index means.
    const char* statuses[5] = {"Preparation", "Reservation", "Accommodation", "Ouster", "Canceled"};
    for (int i = 0; i < 5; ++i) {
        rbStatusItems[i] = new QRadioButton(QString::fromUtf8(statuses[i]), rbStatus);
        rbStatusItems[i]->setObjectName(QStringLiteral("rbStatus%1").arg(i));
        // Buttons are 110 apart and 108 wide: the fifth runs from 448 to 556, just inside the 560
        // wide box. A sixth would need a wider box.
        rbStatusItems[i]->setGeometry(8 + i * 110, 24, 108, 24);
    }
    cbEarly = new QCheckBox(QStringLiteral("Early check-in surcharge"), p);
    cbEarly->setObjectName(QStringLiteral("cbEarly"));
    cbEarly->setGeometry(576, 254, 250, 22);
    cbLate = new QCheckBox(QStringLiteral("Late check-out surcharge"), p);
    cbLate->setObjectName(QStringLiteral("cbLate"));
    cbLate->setGeometry(576, 280, 250, 22);
    btAutoPay = button("btAutoPay", "Pay", QRect(840, 254, 140, 48));
    // Starts hidden; UpdateAutoPayButton decides later whether it is shown and enabled.
    btAutoPay->setVisible(false);
    // AutoPay is tested at the click and not here, because buildListPages assigns it separately
    // and it may still be empty when this page is built.
    connect(btAutoPay, &QPushButton::clicked, this, [this] {
        if (AutoPay)
            guarded(AutoPay);
    });

    gbPersons = new QGroupBox(QStringLiteral("Persons"), p);
    gbPersons->setObjectName(QStringLiteral("gbPersons"));
    gbPersons->setGeometry(8, 314, 560, 76);
    // Each row ties an editor member to its object name and caption. The member is held by address
    // so that the loop can store the new spin box in it.
    const struct {
        QSpinBox** edit;
        const char* name;
        const char* labelName;
        const char* caption;
    } counts[] = {{&edCNT_ADULT, "edCNT_ADULT", "lCntAdult", "Adults"},
                  {&edCNT_KID, "edCNT_KID", "lCntKid", "Children"},
                  {&edCNT_ADD_ADULT, "edCNT_ADD_ADULT", "lCntAddAdult", "Extra adults"},
                  {&edCNT_ADD_KID, "edCNT_ADD_KID", "lCntAddKid", "Extra children"},
                  {&edCNT_KID_F, "edCNT_KID_F", "lCntKidF", "Children without bed"}};
    // The bound is the number of rows in counts, so a new counter must change both. Editors are
    // 108 apart, which puts the fifth at 440 to 540 within the box.
    for (int i = 0; i < 5; ++i) {
        label(gbPersons, counts[i].labelName, QString::fromUtf8(counts[i].caption), 8 + i * 108, 22, 104);
        auto* s = new QSpinBox(gbPersons);
        s->setObjectName(QLatin1String(counts[i].name));
        // The range rules out negative counts at the control itself.
        s->setRange(0, 99);
        s->setGeometry(8 + i * 108, 42, 100, 24);
        *counts[i].edit = s;
    }
    // Lies over the right end of the persons box. It is a sibling created after the box, so Qt
    // stacks it on top. RecheckAndRefresh shows it when the guest count or accommodation check
    // fails.
    imgWarning = new QLabel(QStringLiteral("!"), p);
    imgWarning->setObjectName(QStringLiteral("imgWarning_NTR"));
    imgWarning->setGeometry(540, 318, 24, 20);
    imgWarning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    imgWarning->setVisible(false);

    btEditAddKidAges_NTR = button("btEditAddKidAges_NTR", "", QRect(8, 396, 560, 24));
    // A Qt::Popup window closes by itself on a click outside it. The editor is its parent, so it
    // is freed with the editor though it isn't placed on the page.
    pnKidAges = new QFrame(this, Qt::Popup);
    pnKidAges->setObjectName(QStringLiteral("pnKidAges"));
    pnKidAges->setFrameShape(QFrame::Box);
    pnKidAges->resize(220, 80);
    label(pnKidAges, "lKidAges", QStringLiteral("Ages of extra children"), 15, 10, 190);
    // The editor watches the popup's events through its own eventFilter, which also receives those
    // of lSum_NTR.
    pnKidAges->installEventFilter(this);
    connect(btEditAddKidAges_NTR, &QPushButton::clicked, this,
            [this] { guarded([this] { btEditAddKidAgesClick(); }); });

    label(p, "lDESCR", QStringLiteral("Description"), 8, 428, 560);
    edDESCR = control<TUDBEdit>(p, "edDESCR", "DESCR", QRect(8, 446, 560, 24));
    label(p, "lFactStart", QStringLiteral("Checked in"), 8, 476, 270);
    edFACT_START = control<TUDBDateTimeEditor>(p, "edFACT_START", "FACT_START", QRect(8, 494, 270, 24));
    edFACT_START->SetKind(TdtKind::dtDateTime);
    // The actual check-in time is displayed here but can't be typed; the check-out time below is
    // treated the same way.
    edFACT_START->setEnabled(false);
    label(p, "lFactStop", QStringLiteral("Checked out"), 298, 476, 270);
    edFACT_STOP = control<TUDBDateTimeEditor>(p, "edFACT_STOP", "FACT_STOP", QRect(298, 494, 270, 24));
    edFACT_STOP->SetKind(TdtKind::dtDateTime);
    edFACT_STOP->setEnabled(false);
    label(p, "lCreatedEmployee", QStringLiteral("Created by"), 8, 530, 140);
    lCreatedEmployee_NTR = new QLabel(p);
    lCreatedEmployee_NTR->setObjectName(QStringLiteral("lCreatedEmployee_NTR"));
    lCreatedEmployee_NTR->setGeometry(150, 530, 418, 16);

    // The money state: captions on the left, values on the right.
    const struct {
        const char* caption;
        const char* captionText;
        QLabel** value;
        const char* valueName;
    } sums[] = {{"lSaldoCaption", "Client's saldo", &lSaldo_NTR, "lSaldo_NTR"},
                {"lPayerSaldoCaption", "Payer's saldo", &lPayerSaldo_NTR, "lPayerSaldo_NTR"},
                {"lBaseSumCaption", "Accom Base Sum", &lBaseSum_NTR, "lBaseSum_NTR"},
                {"lSaleCaption", "Accom Sale", &lSale_NTR, "lSale_NTR"},
                {"lSumCaption", "Accom Sum", &lSum_NTR, "lSum_NTR"},
                {"lAccomTT", "Tourist fee", &lAccomTT_NTR, "lAccomTT_NTR"},
                {"lSumAll", "Total", &lSumAll_NTR, "lSumAll_NTR"},
                {"lPayedSumCaption", "Payed sum", &lPayedSum_NTR, "lPayedSum_NTR"},
                {"lNotPayedSumCaption", "Not payed sum", &lNotPayedSum_NTR, "lNotPayedSum_NTR"},
                {"lGroupSaldoCaption", "Group sum", &lGroupSaldo_NTR, "lGroupSaldo_NTR"}};
    // Ten rows, 22 apart, run from 318 to 516, and the last one ends at 532. A row added to sums
    // takes the next place without further changes.
    int y = 318;
    for (const auto& s : sums) {
        QLabel* c = label(p, s.caption, QString::fromUtf8(s.captionText), 600, y, 220);
        // The zero stands until RefreshSums or RefreshSaldo writes the first real amount.
        auto* v = new QLabel(QStringLiteral("0.00"), p);
        v->setObjectName(QLatin1String(s.valueName));
        v->setGeometry(830, y, 150, 16);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *s.value = v;
        // The comparison works because the member was assigned just above. The payer's caption is
        // kept so that RefreshSaldo can hide it along with the value; most other captions need no
        // such handle.
        if (v == lPayerSaldo_NTR)
            lPayerSaldoCaption = c;
        if (v == lGroupSaldo_NTR)
            lGroupSaldoCaption = c;
        y += 22;
    }
    // Must follow the loop, which is where lSum_NTR is created.
    lSum_NTR->installEventFilter(this);

    connect(btSearch, &QPushButton::clicked, this, [this] { guarded([this] { btSearchClick(); }); });
    connect(btClientClear, &QPushButton::clicked, this, [this] { guarded([this] { btClientClearClick(); }); });
    connect(btCarSearch, &QPushButton::clicked, this, [this] { guarded([this] { btCarSearchClick(); }); });
    connect(btPhoneFind, &QPushButton::clicked, this, [this] { guarded([this] { btPhoneFindClick(); }); });
    connect(btCardSearch, &QPushButton::clicked, this, [this] { guarded([this] { btCardSearchClick(); }); });
    acShowClientHistory = new QAction(QStringLiteral("Client history"), this);
    acShowClientHistory->setObjectName(QStringLiteral("acShowClientHistory"));
    btClientHistory = button("btClientHistory", "Client history", QRect(8, 556, 280, 24));
    // The button triggers the action instead of calling the handler, so the action can be used
    // from elsewhere with the same effect.
    connect(btClientHistory, &QPushButton::clicked, acShowClientHistory, &QAction::trigger);
    connect(acShowClientHistory, &QAction::triggered, this,
            [this] { guarded([this] { acShowClientHistoryExecute(); }); });
    // textEdited reports the user's typing and not setText, so filling the names from a record
    // doesn't put the line into editing or mark the fields as typed. Each lambda keeps its own
    // edit pointer and takes the field name from it.
    for (TUDBEdit* e : {edSURNAME, edNAME, edSEC_NAME})
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
            dataset::Query* q = line();
            if (!q || !q->isActive())
                return;
            // The line must be in editing before its field can be set. From then on every
            // keystroke goes straight into the line.
            ensureEditing();
            q->setValue(e->DataField(), text);
            ChangeData = true;
            // Records which name fields the user typed, each once however many keystrokes follow.
            // NameChange comes last, when the line and both marks are already up to date.
            m_typed.insert(e->DataField());
            NameChange();
        });
}

// Creates the lists, seller, lookups, phone, car and photo grids of the additional page. The lists
// and grids are left empty here. The grids have fixed places instead of going through listFrame,
// because several share the page.
void TfJOR_HT_RESERVATION_DT_EDITOR::buildAdditionalPage()
{
    QWidget* p = tsAdditional;
    label(p, "lAdv", QStringLiteral("Advertising sources"), 8, 8, 300);
    clbAdv = new QListWidget(p);
    clbAdv->setObjectName(QStringLiteral("clbAdv"));
    clbAdv->setGeometry(8, 26, 300, 220);
    label(p, "lLng", QStringLiteral("Languages"), 320, 8, 300);
    clbLng = new QListWidget(p);
    clbLng->setObjectName(QStringLiteral("clbLng"));
    clbLng->setGeometry(320, 26, 300, 220);
    label(p, "lSPD", QStringLiteral("Seller"), 640, 8, 340);
    cbSPD_ID = new TUComboBoxEx(p);
    cbSPD_ID->setObjectName(QStringLiteral("cbSPD_ID"));
    cbSPD_ID->setGeometry(640, 26, 340, 24);
    label(p, "lReservGuar", QStringLiteral("Guarantee"), 640, 56, 340);
    edReservGuar = lookup(
        p, "edReservGuar", "RESERV_ID", QStringLiteral("DIC_RESERV_GUARANTS"), QStringLiteral("NAME"),
        [] { return pickerOf<TfDIC_RESERV_GUARANTS>(); }, QRect(640, 74, 340, 24));
    label(p, "lClientStatus", QStringLiteral("Client status"), 640, 104, 340);
    // Like the guarantee lookup above, this is given a function that makes the catalogue form, so
    // no form is created while the page is being built.
    edClient_status = lookup(
        p, "edClient_status", "STATUS_CLIENT_ID", QStringLiteral("DIC_CLIENT_STATUS"), QStringLiteral("NAME"),
        [] { return pickerOf<TfDIC_CLIENT_STATUS>(); }, QRect(640, 122, 340, 24));
    label(p, "lPhones", QStringLiteral("Phones"), 8, 256, 300);
    frPHONES = new uGeoGrid::TfrGrid(p);
    frPHONES->setObjectName(QStringLiteral("frPHONES"));
    frPHONES->setGeometry(8, 274, 300, 300);
    frPHONES->setCaptionVisible(false);
    label(p, "lCarNumbers", QStringLiteral("Car numbers"), 320, 256, 300);
    frCarNumber = new uGeoGrid::TfrGrid(p);
    frCarNumber->setObjectName(QStringLiteral("frCarNumber"));
    frCarNumber->setGeometry(320, 274, 300, 300);
    frCarNumber->setCaptionVisible(false);
    label(p, "lPhotos", QStringLiteral("Photos"), 640, 256, 340);
    dbgPhotoMat = new uGeoGrid::TfrGrid(p);
    dbgPhotoMat->setObjectName(QStringLiteral("dbgPhotoMat"));
    dbgPhotoMat->setGeometry(640, 274, 340, 300);
    dbgPhotoMat->setCaptionVisible(false);
    imgClientPhoto = new QLabel(p);
    imgClientPhoto->setObjectName(QStringLiteral("imgClientPhoto_NTR"));
    // Ends at y 250, just above the "Photos" caption at 256 and its grid.
    imgClientPhoto->setGeometry(640, 152, 120, 98);
    imgClientPhoto->setAlignment(Qt::AlignCenter);
    imgClientPhoto->setFrameShape(QFrame::StyledPanel);
    // One handler serves both lists; the flag tells them apart, true for advertising sources and
    // false for languages. itemChanged also fires when code changes an item already in the list,
    // so filling the lists can reach the handler too.
    connect(clbAdv, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { checkListToggled(i, true); });
    connect(clbLng, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { checkListToggled(i, false); });
}

// Creates the grid frames of the list pages and then the parts that work on them, each of which is
// given the editor. RefreshSums, UpdateAutoPayButton and the cheque methods use frAccom and
// frJOR_HT_CHECKS unchecked, so this has to run before any of them.
void TfJOR_HT_RESERVATION_DT_EDITOR::buildListPages()
{
    frAccom = listFrame(tsAccom, "frAccom");
    dbgGuests = listFrame(tsGuest, "dbgGuests");
    frJOR_CHECKS = listFrame(tsServices, "frJOR_CHECKS");
    frJOR_HT_CHECKS = listFrame(tsChecks, "frJOR_HT_CHECKS");
    frHT_PAYS = listFrame(tsPay, "frHT_PAYS");
    chequeLines = new HotelChequeLines(this);
    payments = new ReservationPayments(this);
    linePrints = new ReservationLinePrints(this);
    guestServices = new GuestServices(this);
    // Takes the cheque frame itself, so it must come after frJOR_HT_CHECKS is created above.
    certificates = new HotelChequeCertificates(this, frJOR_HT_CHECKS);
    // Once this is set, the visibility of btAutoPay depends on _is_full_control alone. The
    // payments member is read at the time of the call, not captured now.
    AutoPay = [this] { payments->AutoPay(); };
    rgAccomType = new QGroupBox(QStringLiteral("View"), tsGroups);
    rgAccomType->setObjectName(QStringLiteral("rgAccomType"));
    rgAccomType->setGeometry(4, 4, 300, 50);
    rgAccomTypeClient = new QRadioButton(QStringLiteral("Client"), rgAccomType);
    rgAccomTypeClient->setObjectName(QStringLiteral("rgAccomTypeClient"));
    rgAccomTypeClient->setGeometry(8, 22, 130, 22);
    rgAccomTypeGroup = new QRadioButton(QStringLiteral("Group"), rgAccomType);
    rgAccomTypeGroup->setObjectName(QStringLiteral("rgAccomTypeGroup"));
    rgAccomTypeGroup->setGeometry(150, 22, 130, 22);
    // Client is the starting view, chosen before the toggled handler below is connected.
    rgAccomTypeClient->setChecked(true);
    lHeadInfo_NTR = new QLabel(tsGroups);
    lHeadInfo_NTR->setObjectName(QStringLiteral("lHeadInfo_NTR"));
    lHeadInfo_NTR->setGeometry(320, 10, 660, 40);
    lHeadInfo_NTR->setWordWrap(true);
    frGroupClients = listFrame(tsGroups, "frGroupClients");
    // Replaces the full-page geometry set by listFrame, leaving the top 60 pixels to the view box,
    // which ends at 54, and the head info label.
    frGroupClients->setGeometry(4, 60, 980, 524);
    // Connecting one of the two buttons is enough: they exclude each other within the box, so a
    // switch either way toggles Group exactly once. Connecting both would refresh twice.
    connect(rgAccomTypeGroup, &QRadioButton::toggled, this, [this](bool) {
        // Before the editor is shown a change of view doesn't reload the accommodation grid.
        if (m_shown)
            frAccom->Refresh();
    });

    // The editor is the action's parent and frees it.
    acMove = new QAction(QStringLiteral("Move"), this);
    acMove->setObjectName(QStringLiteral("acMove"));
    connect(acMove, &QAction::triggered, this, [this] { guarded([this] { acMoveExecute(); }); });
}

} // namespace tarvik
