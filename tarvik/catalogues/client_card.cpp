// The client card: the names, discounts, advertising sources and languages, the linked
// organisation or employee, the photo, the phones, photos and car numbers, the features
// and the services the client may use; and the editors of one photo and one car number.
#include "tarvik/catalogues/card_helpers.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/reference_dictionaries.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace card_helpers;

// The kinds of a linked counterparty: organisation, employee.
struct LinkKind {
    // The caption in the combo box, followed by the catalogue table to search and the column of it
    // to show.
    const char* text;
    const char* table;
    const char* shown;
};
// The position in this array is at once the index in the combo box and the number stored in
// CONTRAGENT_TYPE_ID: 0 for an organisation, 1 for an employee. Reordering the entries would
// change the meaning of stored clients.
const LinkKind kLinkKinds[] = {{"Org", "DIC_ORG", "NAME"}, {"Employee", "DIC_EMPLOYEE", "CODE_NAME"}};

// Maps everything except index 1 to 0, including the -1 of a combo box with nothing chosen, so the
// result can be used as an index into kLinkKinds without a further check.
int linkKind(const QComboBox* combo)
{
    return combo->currentIndex() == 1 ? 1 : 0;
}

} // namespace

// Builds the controls and pages only; the lists are bound to the client's data later, in
// FormCreate, and the kind of linked counterparty is taken from the record in FormShow.
TfDIC_CLIENT_EDITOR::TfDIC_CLIENT_EDITOR(QWidget* owner) : TfCounterpartyCard(owner)
{
    setObjectName(QStringLiteral("fDIC_CLIENT_EDITOR"));
    setWindowTitle(QStringLiteral("Client"));
    resize(640, 440);
    PhoneOwnerKind = 0;
    PhotoTable = QStringLiteral("DIC_CLIENT");
    QWidget* g = tsGeneral;
    edSurname = edit(g, "edSurname", "SURNAME", QStringLiteral("Surname"), 8, 8, 196);
    edName = edit(g, "edName", "NAME", QStringLiteral("Name"), 212, 8, 196);
    edSecName = edit(g, "edSecName", "SEC_NAME", QStringLiteral("Second name"), 416, 8, 192);
    edCODE_NAME = edit(g, "edCODE_NAME", "CODE_NAME", QStringLiteral("Short name"), 8, 56, 400);
    edUID = edit(g, "edUID", "UID", QStringLiteral("Card code"), 416, 56, 192);
    edEMAIL = edit(g, "edEMAIL", "EMAIL", QStringLiteral("E-mail"), 8, 104, 300);
    edit(g, "edIDN", "IDN", QStringLiteral("Tax number"), 320, 104, 288);
    edit(g, "edDESCR", "DESCR", QStringLiteral("Description"), 8, 152, 600);

    tsSales = addPage("tsSales", QStringLiteral("Sales"));
    auto* sl = new QVBoxLayout(tsSales);
    // Each call adds a caption and a box to the end of the page's layout, so the order of the
    // calls is the order on the page.
    auto list = [this, sl](const char* name, const QString& caption) {
        sl->addWidget(new QLabel(caption, tsSales));
        auto* box = new QListWidget(tsSales);
        box->setObjectName(QLatin1String(name));
        sl->addWidget(box);
        return box;
    };
    clbSales = list("clbSales", QStringLiteral("Discounts"));
    clbAdv = list("clbAdv", QStringLiteral("Advertising sources"));
    clbLng = list("clbLng", QStringLiteral("Languages"));

    using namespace catalogue_controls;
    tsAdditionally = addPage("tsAdditionally", QStringLiteral("Additionally"));
    label(tsAdditionally, "lCONTRAGENT", QStringLiteral("Linked counterparty"), 8, 8, 400);
    cbCONTRAGENT_TYPE_ID = new QComboBox(tsAdditionally);
    cbCONTRAGENT_TYPE_ID->setObjectName(QStringLiteral("cbCONTRAGENT_TYPE_ID"));
    for (const LinkKind& k : kLinkKinds)
        cbCONTRAGENT_TYPE_ID->addItem(QLatin1String(k.text));
    cbCONTRAGENT_TYPE_ID->setGeometry(8, 26, 120, 24);
    // Starts out bound to organisations; ContragentKindChanged swaps table and shown column later.
    // The lambda looks at the combo box when it is called, so the catalogue it makes fits the kind
    // chosen at that time.
    edCONTRAGENT_ID = lookup(
        tsAdditionally, "edCONTRAGENT_ID", "CONTRAGENT_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [this]() -> TfDicEx* { return linkKind(cbCONTRAGENT_TYPE_ID) == 1 ? NewDicEmployee() : NewDicOrg(); },
        QRect(136, 26, 300, 24));
    // The client's status, the client he belongs with and his price type, each picked in
    // its own catalogue.
    label(tsAdditionally, "lSTATUS_ID", QStringLiteral("Status"), 200, 58, 400);
    edSTATUS_ID = lookup(
        tsAdditionally, "edSTATUS_ID", "STATUS_ID", QStringLiteral("DIC_CLIENT_STATUS"), QStringLiteral("NAME"),
        []() -> TfDicEx* { return new TfDIC_CLIENT_STATUS(); }, QRect(200, 76, 400, 24));
    label(tsAdditionally, "lCLIENT_ID", QStringLiteral("Linked client"), 200, 106, 400);
    edCLIENT_ID = lookup(
        tsAdditionally, "edCLIENT_ID", "CLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"),
        []() -> TfDicEx* { return NewDicClient(); }, QRect(200, 124, 400, 24));
    label(tsAdditionally, "lTYPE_PRICE_ID", QStringLiteral("Price type"), 200, 154, 400);
    edTYPE_PRICE_ID = lookup(
        tsAdditionally, "edTYPE_PRICE_ID", "TYPE_PRICE_ID", QStringLiteral("DIC_TYPE_PRICE"), QStringLiteral("NAME"),
        []() -> TfDicEx* { return new TfDIC_TYPE_PRICE(); }, QRect(200, 172, 400, 24));
    label(tsAdditionally, "lPHOTO", QStringLiteral("Photo"), 8, 58, 180);
    imPHOTO = control<TUDBPhoto>(tsAdditionally, "imPHOTO", "PHOTO", QRect(8, 76, 180, 220));
    // activated is emitted for a choice by the user and not for setCurrentIndex, so showing a
    // stored client does not pass for a change of kind. The false argument marks a real change,
    // which clears the old link.
    connect(cbCONTRAGENT_TYPE_ID, &QComboBox::activated, this, [this] { ContragentKindChanged(false); });

    tsIdentification = addPage("tsIdentification", QStringLiteral("Identification data"));
    pcIdentification = new QTabWidget(tsIdentification);
    pcIdentification->setObjectName(QStringLiteral("pcIdentification"));
    auto* il = new QVBoxLayout(tsIdentification);
    il->setContentsMargins(0, 0, 0, 0);
    il->addWidget(pcIdentification);
    auto subPage = [this](const char* name, const QString& caption) {
        // Made without a parent, because addTab hands the page over to the tab widget.
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        pcIdentification->addTab(page, caption);
        return page;
    };
    frPhones = pageGrid(subPage("tsPhones", QStringLiteral("Phones")), "frPhones");
    frPhotos = pageGrid(subPage("tsPhotos", QStringLiteral("Photos")), "frPhotos");
    frCarNumbers = pageGrid(subPage("tsCarNumbers", QStringLiteral("Car numbers")), "frCarNumbers");
    // A sub-page shown reads its list again.
    connect(pcIdentification, &QTabWidget::currentChanged, this, [this](int index) {
        // The order must follow the order in which the sub-pages were added above, since the tab
        // index picks the list. An index of -1, which means no current tab, fails the range test,
        // and a list that is not open is left alone.
        uGeoGrid::TfrGrid* lists[] = {frPhones, frPhotos, frCarNumbers};
        if (index >= 0 && index < 3 && lists[index]->qr() && lists[index]->qr()->isActive())
            lists[index]->Refresh();
    });

    tsAddFeatures = addPage("tsAddFeatures", QStringLiteral("Additional Features"));
    int y = 8;
    // Each feature takes a row of 48 pixels, so the five start at 8, 56, 104, 152 and 200.
    for (const char* f : {"AF1_ID", "AF2_ID", "AF3_ID", "AF4_ID", "AF5_ID"}) {
        featureEdit(tsAddFeatures, f, QStringLiteral("DIC_CLIENT"), 8, y, 400);
        y += 48;
    }
    tsAvalibService = addPage("tsAvalibService", QStringLiteral("Avalib Service"));
    frAvalibServ = pageGrid<uGeoGrid::TLinkDBGrid>(tsAvalibService, "frAvalibServ");

    m_scanTimer = new QTimer(this);
    // Single shot, so each quiet spell after scanned input delivers one code. ScannerReceived
    // restarts the 40 ms wait with every read.
    m_scanTimer->setSingleShot(true);
    m_scanTimer->setInterval(40);
    connect(m_scanTimer, &QTimer::timeout, this, [this] {
        // Latin-1 turns each byte into exactly one character, so the scanned bytes cannot fail to
        // decode. Reads of "12" and "34\r\n" less than 40 ms apart end up as the card code 1234.
        QString code = QString::fromLatin1(m_scanned);
        // Emptied before the dataset is tested, so a code that cannot be stored is dropped and
        // does not run into the next one.
        m_scanned.clear();
        code.remove(QStringLiteral("\r\n"));
        dataset::Query* q = DataSource();
        if (!q || !q->isActive())
            return;
        // A record that is only being viewed is put into edit mode first, so a scan counts as a
        // change to the client like typing in the card code.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("UID"), code);
    });
    InstallAligner(this);
    setActiveControl(edSurname);
}

// The scanner callback holds a pointer to this card, so the ports are closed and released before
// the card's members are destroyed.
TfDIC_CLIENT_EDITOR::~TfDIC_CLIENT_EDITOR()
{
    CloseScanners(BComList);
    FreeScanners(BComList);
}

void TfDIC_CLIENT_EDITOR::FormCreate()
{
    TfCounterpartyCard::FormCreate();
    m_short.attach(edSurname, edName, edSecName, edCODE_NAME, [this] { return editing(this); });

    setUpList(frPhotos, QStringLiteral("DIC_PHOTOMAT"), QStringLiteral("GEN_DIC_PHOTOMAT_ID"));
    frPhotos->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PHOTOMAT_EDITOR(o); };
    // The id is asked for at each opening and not captured once, so a client that gets its id
    // later is still found. The room is set to null, which leaves the client as the owner to
    // search by.
    frPhotos->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("CLIENT_ID"), RecordId());
        q.setParam(QStringLiteral("ROOM_ID"), QVariant());
    };
    // Gives a new photo the same owner that BeforeOpen searches by; without it the row would not
    // belong to this client's list. The date comes from the server and not from the workstation's
    // clock.
    frPhotos->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("CLIENT_ID"), RecordId());
        q.setValue(QStringLiteral("ROOM_ID"), QVariant());
        q.setValue(QStringLiteral("DATE_"), GetServerDate());
    };
    setUpList(frCarNumbers, QStringLiteral("DIC_CAR_NUMBER"), QStringLiteral("GEN_DIC_CAR_NUMBER_ID"));
    frCarNumbers->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_CAR_NUMBER(o); };
    frCarNumbers->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("CLIENT_ID"), RecordId()); };
    frCarNumbers->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("CLIENT_ID"), RecordId()); };
    // Opened only after the handlers are in place, because BeforeOpen supplies the client id the
    // queries need.
    frPhotos->Open();
    frCarNumbers->Open();

    // The services: goods linked to the client, each new link with no units yet. The units
    // of a link already there stay as they are when the same goods is chosen again.
    uGeoGrid::TLinkDBGrid* s = frAvalibServ;
    // Describes a many-to-many link: a client's ID in DIC_CLIENT is joined through the CLIENT_ID
    // and GOODS_ID columns of JOR_CLIENT_AVALIB_SERV to goods shown by NAME. CNT is an extra
    // column carried on the link row itself.
    s->DataTable = QStringLiteral("DIC_CLIENT");
    s->DataField = QStringLiteral("ID");
    s->ListTable = QStringLiteral("DIC_GOODS");
    s->ListKeyField = QStringLiteral("ID");
    s->ListDataField = QStringLiteral("NAME");
    s->LinkTable = QStringLiteral("JOR_CLIENT_AVALIB_SERV");
    s->LinkDataField = QStringLiteral("CLIENT_ID");
    s->setLinkListField(QStringLiteral("GOODS_ID"));
    s->AdditionalFields = QStringList{QStringLiteral("CNT")};
    s->fDIC = QStringLiteral("fDIC_GOODS");
    s->ParentQuery = DataSource();
    // The grid works in the card's own transaction when there is one. With auto-commit off as
    // well, the links are saved or dropped together with the other changes of the card.
    if (fbsql::Transaction* w = WorkTransaction()) {
        s->setTr(w);
        s->setTru(w);
    }
    s->setAutoCommit(false);
    s->setCaptionVisible(false);
    s->setSimpleAdd(true);
    // Only prepared here: the grid is first opened by pageChanged, when its page is shown.
    s->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), RecordId()); };
    s->setNewName(s->objectName());

    const TParams params{id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), RecordId()};
    // The ticks set while loading reflect stored assignments and must not be written back. The
    // flag makes CheckListItemChanged ignore them, and the signals are connected only after the
    // lists are filled.
    m_loading = true;
    LoadCheckListBox(QStringLiteral("select ID, NAME, CHECKED from GET_ACTIVE_ADV(:USER_ID, :WS_ID, :CLIENT_ID)"),
                     params, clbAdv);
    LoadCheckListBox(QStringLiteral("select ID, NAME, CHECKED from GET_ACTIVE_SALES(:USER_ID, :WS_ID, :CLIENT_ID)"),
                     params, clbSales);
    LoadCheckListBox(QStringLiteral("select ID, NAME, CHECKED from GET_ACTIVE_LNG(:USER_ID, :WS_ID, :CLIENT_ID)"),
                     params, clbLng);
    m_loading = false;
    // The three lists share one handler and differ only in the stored procedure that records the
    // tick.
    connect(clbSales, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* i) { CheckListItemChanged(clbSales, i, QStringLiteral("ASSIGN_SALE")); });
    connect(clbAdv, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* i) { CheckListItemChanged(clbAdv, i, QStringLiteral("ASSIGN_ADV")); });
    connect(clbLng, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* i) { CheckListItemChanged(clbLng, i, QStringLiteral("ASSIGN_LNG")); });

    // The scanners are created for the session's workstation, and whatever they read is passed to
    // ScannerReceived. Opening them is the last step, when the rest of the card is already set up.
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort&, const QByteArray& bytes) { ScannerReceived(bytes); });
    OpenScanners(BComList);
}

void TfDIC_CLIENT_EDITOR::FormShow()
{
    TfCounterpartyCard::FormShow();
    if (dataset::Query* q = DataSource(); q && q->isActive()) {
        // The stored kind is put into the combo box with its signals held back, so no listener
        // takes it for a choice by the user.
        QSignalBlocker block(cbCONTRAGENT_TYPE_ID);
        const QVariant kind = q->value(QStringLiteral("CONTRAGENT_TYPE_ID"));
        // A null kind leaves the combo box empty at -1. Other values are forced into the two known
        // kinds, so a stored 5 would select 1 and a stored -2 would select 0.
        cbCONTRAGENT_TYPE_ID->setCurrentIndex(isSet(kind) ? qBound(0, kind.toInt(), 1) : -1);
    }
    // Passing true binds the lookup to the right table without touching the record, so merely
    // opening a card does not mark it as edited.
    ContragentKindChanged(true);
}

// Brings the counterparty lookup in line with the kind in the combo box. On a change by the user
// it also writes the kind to the record; on first showing, or without an open dataset, it only
// rebinds the lookup.
void TfDIC_CLIENT_EDITOR::ContragentKindChanged(bool firstTime)
{
    const int kind = linkKind(cbCONTRAGENT_TYPE_ID);
    dataset::Query* q = DataSource();
    if (!firstTime && q && q->isActive()) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), kind);
        // The id points into the table of the previous kind, where the same number would mean
        // another record, so the link is cleared along with the change.
        q->setValue(QStringLiteral("CONTRAGENT_ID"), QVariant());
    }
    // Table and column have to be switched before LookupResult is called, since the text shown is
    // looked up with them. For kind 1 these are DIC_EMPLOYEE and CODE_NAME.
    edCONTRAGENT_ID->LookupTable = QLatin1String(kLinkKinds[kind].table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(kLinkKinds[kind].shown);
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
}

void TfDIC_CLIENT_EDITOR::pageChanged(int from, int to)
{
    TfCounterpartyCard::pageChanged(from, to);
    // The services are opened on the first visit to their page and read again on later ones, so a
    // card whose page is never shown does not run that query from here.
    if (pcMain->widget(to) == tsAvalibService) {
        if (frAvalibServ->qr() && frAvalibServ->qr()->isActive())
            frAvalibServ->Refresh();
        else
            frAvalibServ->Open();
    }
}

void TfDIC_CLIENT_EDITOR::ScannerReceived(const QByteArray& bytes)
{
    // A code may come in several reads: the text is written once the port falls quiet.
    m_scanned += bytes;
    // start() on a running timer begins the 40 ms anew, so the code is taken only when no bytes
    // have come for that long.
    m_scanTimer->start();
}

// Records one tick at once through the given procedure, with 1 for ticked and 0 for cleared. The
// call runs in the card's work transaction, so it shares the fate of the other changes made there.
// If a new client cannot be stored, nothing is assigned.
void TfDIC_CLIENT_EDITOR::CheckListItemChanged(QListWidget*, QListWidgetItem* item, const QString& procedure)
{
    if (m_loading || !item)
        return;
    // The assignment needs the client's id: a new client is stored first.
    if (!PostNewRecord())
        return;
    // RecordId() is read after PostNewRecord, so a client stored a moment ago is passed with its
    // id. The entry's own id is kept in the item's UserRole data.
    SqlExecProcedure(procedure,
                     {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), RecordId(),
                      item->data(Qt::UserRole), item->checkState() == Qt::Checked ? 1 : 0},
                     WorkTransaction());
}

// ---- one photo, one car number ------------------------------------------------------

TfDIC_PHOTOMAT_EDITOR::TfDIC_PHOTOMAT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    using namespace catalogue_controls;
    setObjectName(QStringLiteral("fDIC_PHOTOMAT_EDITOR"));
    setWindowTitle(QStringLiteral("Photo"));
    resize(420, 330);
    imgPhotoMat = control<TUDBPhoto>(this, "imgPhotoMat", "PHOTO", QRect(8, 8, 200, 250));
    imgPhotoMat->SetStretch(true);
    imgPhotoMat->SetProportional(true);
    label(this, "lDATE_", QStringLiteral("Date"), 216, 8, 196);
    auto* date = control<TUDBDateTimeEditor>(this, "edDATE_", "DATE_", QRect(216, 26, 196, 24));
    // Only a day is edited here; for a new photo frPhotos has already filled DATE_ with the
    // server's date.
    date->SetKind(TdtKind::dtDate);
    label(this, "lDESCR", QStringLiteral("Description"), 216, 56, 196);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(216, 74, 196, 24));
    InstallAligner(this);
    setActiveControl(date);
}

// Edits nothing but the number. The link to the client is set by the AfterInsert handler of
// frCarNumbers, so a list that uses this editor has to supply the owner itself.
TfDIC_CAR_NUMBER::TfDIC_CAR_NUMBER(QWidget* owner) : TfEditor(owner)
{
    using namespace catalogue_controls;
    setObjectName(QStringLiteral("fDIC_CAR_NUMBER"));
    setWindowTitle(QStringLiteral("Car number"));
    resize(300, 90);
    label(this, "lNUMBER", QStringLiteral("Number"), 8, 8, 200);
    edNUMBER = control<TUDBEdit>(this, "edNUMBER", "NUMBER", QRect(8, 26, 284, 24));
    // Anchored on both sides, so the box widens with the dialog and keeps its 8-pixel margins.
    SetAnchors(edNUMBER, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNUMBER);
}

} // namespace tarvik
