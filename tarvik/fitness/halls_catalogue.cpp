/*
 * Provides the catalogue of halls and the editor of one hall with its places, services and
 * turnstiles. The constructor only builds the controls and describes the service links; FormShow
 * ties the three grids to the hall's row and opens them. All three work in the transaction that
 * writes the hall, so a new hall has to be posted before a row can refer to it. Changes of the
 * opening or closing time pass through the hall hours rules, with the workstation's working day as
 * a further input.
 */
#include "tarvik/fitness/halls_catalogue.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/fitness/halls_work_hours.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The starting colour of new halls and new places; all three bytes are equal, so their order does
// not matter.
constexpr int kWhite = 0xFFFFFF;

// Reads a time option of the workstation, stored either as a time or as text. A missing, null or
// unreadable value gives an invalid QTime.
QTime wsTime(const char* name)
{
    const QVariant v = WsOption(QLatin1String(name));
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    const QString s = v.toString().trimmed();
    // Text is tried with seconds first, then without: "08:30" fails the first format and is read
    // by the second.
    QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime::fromString(s, QStringLiteral("HH:mm"));
}

// A null field becomes an invalid QTime, the same form wsTime uses for a missing option, so the
// hours rules meet one kind of empty time.
QTime timeOf(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toTime() : QTime(); }

} // namespace

// The three factories build the group, filter and row editors on demand, each with the owner it is
// given.
TfDIC_ROOMS::TfDIC_ROOMS(QWidget* owner)
    : TfReferenceDic({"DIC_ROOMS", "Rooms and places",
                      [](QWidget* o) -> QDialog* { return new TfBASE_GRP_EDITOR(o); },
                      [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); },
                      [](QWidget* o) -> QDialog* { return new TfDIC_ROOMS_EDITOR(o); }, {{QStringLiteral("COLOR"), kWhite}}},
                     owner)
{
}

TfDIC_ROOMS_EDITOR::TfDIC_ROOMS_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOMS_EDITOR"));
    setWindowTitle(QStringLiteral("Room"));
    resize(620, 520);
    label(this, "lSUBDIVISION", QStringLiteral("Subdivision"), 8, 58, 290);
    beSUBDIVISION = lookup(this, "beSUBDIVISION", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"),
                           QStringLiteral("NAME"), [] { return NewDicSubdivision(); }, QRect(8, 76, 290, 24));
    label(this, "lCOLOR", QStringLiteral("Colour"), 310, 58, 300);
    cbCOLOR = control<TUDBColorBox>(this, "cbCOLOR", "COLOR", QRect(310, 76, 300, 24));
    label(this, "lWORK_TIME_FROM", QStringLiteral("Opens at"), 8, 106, 290);
    edWORK_TIME_FROM = control<TUDBTimeEditor>(this, "edWORK_TIME_FROM", "WORK_TIME_FROM", QRect(8, 124, 290, 24));
    label(this, "lWORK_TIME_TO", QStringLiteral("Closes at"), 310, 106, 300);
    edWORK_TIME_TO = control<TUDBTimeEditor>(this, "edWORK_TIME_TO", "WORK_TIME_TO", QRect(310, 124, 300, 24));
    for (TUDBTimeEditor* e : {edWORK_TIME_FROM, edWORK_TIME_TO})
        e->setDisplayFormat(QStringLiteral("HH:mm"));
    // editingFinished comes on Enter or loss of focus, not at each keystroke, so the rules do not
    // run on a half-typed time.
    connect(edWORK_TIME_FROM, &QAbstractSpinBox::editingFinished, this, [this] { workTimeChanged(true); });
    connect(edWORK_TIME_TO, &QAbstractSpinBox::editingFinished, this, [this] { workTimeChanged(false); });
    pcPages = new QTabWidget(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    pcPages->setGeometry(8, 158, 602, 312);
    SetAnchors(pcPages, akLeft | akTop | akRight | akBottom);
    // The object name given here is also the key under which FormCreate looks up the page's
    // translated caption.
    auto page = [this](const char* name, const char* caption) {
        auto* w = new QWidget(pcPages);
        w->setObjectName(QLatin1String(name));
        pcPages->addTab(w, QLatin1String(caption));
        return w;
    };
    QWidget* tsPlaces = page("tsPlaces", "Places");
    frPlaces = new uGeoGrid::TfrGrid(tsPlaces);
    frPlaces->setObjectName(QStringLiteral("frPlaces"));
    frPlaces->setCaptionVisible(false);
    QWidget* tsGoods = page("tsGoods", "Services");
    frGoods = new uGeoGrid::TLinkDBGrid(tsGoods);
    frGoods->setObjectName(QStringLiteral("frGoods"));
    // Each row of DIC_ROOMS_GOODS joins a hall (ROOMS_ID) to a price-list row (PRICE_LIST_ID); the
    // name shown comes from the view V_PRICE_LIST_GOODS_NAME.
    frGoods->DataTable = QStringLiteral("DIC_ROOMS");
    frGoods->LinkTable = QStringLiteral("DIC_ROOMS_GOODS");
    frGoods->LinkDataField = QStringLiteral("ROOMS_ID");
    frGoods->setLinkListField(QStringLiteral("PRICE_LIST_ID"));
    frGoods->ListTable = QStringLiteral("V_PRICE_LIST_GOODS_NAME");
    frGoods->ListKeyField = QStringLiteral("ID");
    frGoods->ListDataField = QStringLiteral("GOODS_NAME");
    frGoods->DataField = QStringLiteral("ID");
    frGoods->fDIC = QStringLiteral("fDIC_PRICE_LIST");
    frGoods->setCaptionVisible(false);
    QWidget* tsTourniquet = page("tsTourniquet", "Turnstiles");
    frTourniquet = new uGeoGrid::TfrGrid(tsTourniquet);
    frTourniquet->setObjectName(QStringLiteral("frTourniquet"));
    frTourniquet->setCaptionVisible(false);
    // The layout is put on each grid's parent, so a grid must be created with its page as parent.
    // The casts give the list one element type, as the grids are of different classes.
    for (QWidget* grid : {static_cast<QWidget*>(frPlaces), static_cast<QWidget*>(frGoods),
                          static_cast<QWidget*>(frTourniquet)}) {
        auto* box = new QVBoxLayout(grid->parentWidget());
        box->setContentsMargins(2, 2, 2, 2);
        box->addWidget(grid);
    }
    pcPages->setCurrentIndex(0);
    connect(pcPages, &QTabWidget::currentChanged, this, [this](int index) {
        // Services are read again each time their page is opened. Before FormShow has opened the
        // query there is nothing to refresh, hence the checks.
        if (pcPages->widget(index) == frGoods->parentWidget() && frGoods->qr() && frGoods->qr()->isActive())
            frGoods->Refresh();
    });
    InstallAligner(this);
    ensureCreated();
}

// Takes both times from the row, lets the rule for the edited side work out a new pair and writes
// back what differs. The flag tells which editor was left: true for opening, false for closing.
void TfDIC_ROOMS_EDITOR::workTimeChanged(bool opening)
{
    dataset::Query* room = DataSource();
    // In the Browse state the row is not being edited and must not be written to, so merely
    // leaving a time box changes nothing.
    if (!room || room->state() == dataset::State::Browse)
        return;
    const fitness::HallHours before{timeOf(room->value(QStringLiteral("WORK_TIME_FROM"))),
                                    timeOf(room->value(QStringLiteral("WORK_TIME_TO")))};
    const QTime start = wsTime("FT_WORK_START");
    const QTime stop = wsTime("FT_WORK_STOP");
    const fitness::HallHours after =
        opening ? fitness::OpeningChanged(before, start, stop) : fitness::ClosingChanged(before, start, stop);
    // Written to the row, not through the editors, so the other time's own rule stays quiet.
    if (after.from != before.from)
        room->setValue(QStringLiteral("WORK_TIME_FROM"), after.from);
    if (after.to != before.to)
        room->setValue(QStringLiteral("WORK_TIME_TO"), after.to);
}

void TfDIC_ROOMS_EDITOR::FormCreate()
{
    TfBASE_EDITOR::FormCreate();
    // The pages' captions in the user's language.
    for (int i = 0; i < pcPages->count(); ++i) {
        const TDataComponent* c = FireData().GetDataComponent(CurrLng(), objectName(), pcPages->widget(i)->objectName());
        // Without a usable caption for the language, the page keeps the one given in the
        // constructor.
        if (c && c->Caption.isValid() && !c->Caption.isNull() && !c->Caption.toString().isEmpty())
            pcPages->setTabText(i, c->Caption.toString());
    }
}

// Puts a new hall into the database, uncommitted, so that its places and turnstiles have a row to
// refer to, then returns it to editing so the user can go on. A hall in any other state is left as
// it is, so repeated calls do no harm.
void TfDIC_ROOMS_EDITOR::postNewHall()
{
    dataset::Query* room = DataSource();
    if (room && room->state() == dataset::State::Insert) {
        room->post();
        room->edit();
    }
}

void TfDIC_ROOMS_EDITOR::FormShow()
{
    TfBASE_EDITOR::FormShow();
    dataset::Query* room = DataSource();
    // The hall's own update transaction is needed by every grid; without it, or without a query in
    // the places grid, none of the three is opened.
    fbsql::Transaction* write = room && room->updateObject() ? room->updateObject()->transaction() : nullptr;
    if (!room || !write || !frPlaces->qr())
        return;
    // The places and services are written in the hall grid's transaction: OK or Cancel
    // keeps or drops the hall and its rows together.
    frPlaces->setDicName(QStringLiteral("DIC_ROOMS_PLACES"));
    frPlaces->setDataTableName(QStringLiteral("DIC_ROOMS_PLACES"));
    frPlaces->setGenerator(QStringLiteral("GEN_DIC_ROOMS_PLACES_ID"));
    // Both of the grid's transactions are the hall's, so it can see a hall that is posted but not
    // committed. With auto commit on, saving one place would end the transaction and Cancel could
    // no longer drop the hall.
    frPlaces->setTr(write);
    frPlaces->setTru(write);
    frPlaces->setAutoCommit(false);
    frPlaces->setCanInsert(true);
    frPlaces->setCanUpdate(true);
    frPlaces->setCanDelete(true);
    frPlaces->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ROOMS_PLACES_EDITOR(o); };
    frPlaces->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        // The hall is posted only when adding is still allowed; an add already refused leaves it
        // unposted.
        if (allow && a == eacAdd)
            postNewHall();
    };
    // The ID is read from the row at each opening, not once here, so a reopened grid follows the
    // row's current ID. The handler has to be in place before Open below.
    frPlaces->BeforeOpen = [room](dataset::Query& q) { q.setParam(QStringLiteral("ROOM_ID"), room->value(QStringLiteral("ID"))); };
    frPlaces->AfterInsert = [room](dataset::Query& q) {
        q.setValue(QStringLiteral("ROOM_ID"), room->value(QStringLiteral("ID")));
        q.setValue(QStringLiteral("COLOR"), kWhite);
    };
    frPlaces->Open();

    // Turnstiles are optional: if this grid has no query the services are still set up. Setup
    // follows that of the places, except that the hall is referred to by HD_ID and there is no
    // colour to preset.
    if (frTourniquet->qr()) {
        frTourniquet->setDicName(QStringLiteral("DIC_ROOMS_TOURNIQUET"));
        frTourniquet->setDataTableName(QStringLiteral("DIC_ROOMS_TOURNIQUET"));
        frTourniquet->setGenerator(QStringLiteral("GEN_DIC_ROOMS_TOURNIQUET_ID"));
        frTourniquet->setTr(write);
        frTourniquet->setTru(write);
        frTourniquet->setAutoCommit(false);
        frTourniquet->setCanInsert(true);
        frTourniquet->setCanUpdate(true);
        frTourniquet->setCanDelete(true);
        frTourniquet->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_ROOMS_TOURNIUQET_EDITOR(o); };
        frTourniquet->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            if (allow && a == eacAdd)
                postNewHall();
        };
        frTourniquet->BeforeOpen = [room](dataset::Query& q) { q.setParam(QStringLiteral("HD_ID"), room->value(QStringLiteral("ID"))); };
        frTourniquet->AfterInsert = [room](dataset::Query& q) { q.setValue(QStringLiteral("HD_ID"), room->value(QStringLiteral("ID"))); };
        frTourniquet->Open();
    }

    if (!frGoods->qr())
        return;
    frGoods->setTr(write);
    frGoods->setTru(write);
    frGoods->setAutoCommit(false);
    frGoods->setCanInsert(true);
    frGoods->setCanDelete(true);
    // A link can be added or removed but not edited; to exchange a service, the old link is
    // deleted and a new one added.
    frGoods->setCanUpdate(false);
    frGoods->ParentQuery = room;
    // (The link grid posts a hall not yet saved itself before linking a service to it.)
    frGoods->BeforeOpen = [room](dataset::Query& q) { q.setParam(QStringLiteral("ID"), room->value(QStringLiteral("ID"))); };
    frGoods->Open();
}

TfDIC_ROOMS_PLACES_EDITOR::TfDIC_ROOMS_PLACES_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOMS_PLACES_EDITOR"));
    setWindowTitle(QStringLiteral("Place"));
    resize(406, 170);
    label(this, "lCOLOR", QStringLiteral("Colour"), 8, 58, 390);
    cbCOLOR = control<TUDBColorBox>(this, "cbCOLOR", "COLOR", QRect(8, 76, 390, 24));
    InstallAligner(this);
}

// Built on TfEditor, not TfBASE_EDITOR as the place editor is, so its single field starts at the
// top of the form.
TfDIC_ROOMS_TOURNIUQET_EDITOR::TfDIC_ROOMS_TOURNIUQET_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOMS_TOURNIUQET_EDITOR"));
    setWindowTitle(QStringLiteral("Turnstile"));
    resize(406, 130);
    label(this, "lUID", QStringLiteral("Name"), 8, 8, 390);
    edUID = control<TUDBEdit>(this, "edUID", "UID", QRect(8, 26, 390, 24));
    InstallAligner(this);
}

// Ties the table name DIC_ROOMS to the catalogue form; the form itself is created only when the
// factory is called.
void RegisterHallForms()
{
    RegisterTableForm(QStringLiteral("DIC_ROOMS"), [](QWidget* o) { return new TfDIC_ROOMS(o); });
}

} // namespace tarvik
