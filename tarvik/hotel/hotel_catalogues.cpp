/*
 * Supplies the hotel's catalogue windows and their record editors. A catalogue hands its table,
 * caption and editor factories to the shared base, which builds the frames; the room and category
 * constructors then add commands to them. Editors place their bound controls by hand, and the room
 * editor also opens two grids inside the room's write transaction, which it takes from its data
 * source when shown. The category window exchanges sales and availability with the channel manager
 * and reports the outcome in messages. RegisterHotelForms ties the windows to their table names.
 */
#include "tarvik/hotel/hotel_catalogues.h"

#include "common/fbexception/fbexception.h"
#include "common/options/stored_password.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid_link.h"
#include "tarvik/core/session.h"
#include "tarvik/hotel/channel_manager_jobs.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/room_info_view.h"
#include "tarvik/hotel/travel_line_client.h"

#include <QColorDialog>

#include <functional>

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// These three give the shared editors the factory signature that the catalogue descriptions
// expect; the owner passed in becomes the parent.
QDialog* grpEditor(QWidget* owner) { return new TfBASE_GRP_EDITOR(owner); }
QDialog* filterEditor(QWidget* owner) { return new TfBASE_FILTER_EDITOR(owner); }
QDialog* baseEditor(QWidget* owner) { return new TfBASE_EDITOR(owner); }

TUDBDialogs* dialogs() { return MainGridFrameSources().dlg; }

// Without a dialogs object the key itself is returned, so a caption or message is never left empty
// for want of it.
QString message(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// Runs a step of the user; a database failure is shown with its message.
void shownOnFailure(const std::function<void()>& step)
{
    try {
        step();
    } catch (const UFBException& e) {
        // The database exception has its own branch because it brings the server's native message
        // along with the text; other exceptions have just their text to show.
        if (TUDBDialogs* d = dialogs())
            d->Error(e.message(), e.NativMessage);
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = dialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
}

// When no options source is set the result is an invalid value, which intIs treats as equal to
// nothing, so the features that depend on it stay off.
QVariant globalOption(const char* name)
{
    const auto& opts = MainGridFrameSources().globalOptions;
    return opts ? opts().value(QLatin1String(name)) : QVariant();
}

// The label stands at y and the box 18 below it, 24 high. With y at 58 the box covers 76 to 100,
// and the next row can start at 106.
TUDBEdit* field(QWidget* parent, const char* name, const char* fieldName, const char* labelName, const QString& caption,
                int y, int w = 390)
{
    label(parent, labelName, caption, 8, y, w);
    return control<TUDBEdit>(parent, name, fieldName, QRect(8, y + 18, w, 24));
}

// Stored colours keep red in the low byte (0x00BBGGRR).
QColor colorOf(int stored) { return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF); }
// The reverse of colorOf. Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023, and colorOf
// splits 33023 into the same three parts.
int storedOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// A catalogue for a picker: the picker frees it itself.
template <class F> TfDicEx* pickerOf()
{
    auto* f = new F();
    // With the attribute off, closing the window does not delete it, so the picker can still read
    // the choice from it.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

// Null and invalid values match no number, not even 0, though toInt would turn them into 0.
bool intIs(const QVariant& v, int value) { return v.isValid() && !v.isNull() && v.toInt() == value; }

} // namespace

bool HasHotelRight(const QString& key)
{
    return FireData().GetHotelPrivileges(key);
}

// ---------------------------------------------------------------- room fund

TfDIC_ROOMS_FUND::TfDIC_ROOMS_FUND(QWidget* owner)
    : TfReferenceDic({"DIC_ROOMS_FUND", "Room fund",
                      [](QWidget* o) -> QDialog* { return new TfDIC_ROOMS_FUND_GRP_EDITOR(o); }, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_ROOMS_FUND_EDITOR(o); }, {}},
                     owner)
{
    // The base constructor has made the frames.
    acRoomCard = new QAction(QStringLiteral("Room card"), this);
    acRoomCard->setObjectName(QStringLiteral("acRoomCard"));
    connect(acRoomCard, &QAction::triggered, this, [this] {
        if (!frMaster->hasRows())
            return;
        // Owned by the main window: the catalogue takes Esc for itself from its children.
        QWidget* top = this;
        // Climbs from the catalogue to the outermost widget, which becomes the card's parent.
        while (top->parentWidget())
            top = top->parentWidget();
        auto* card = new TfROOM_INFO_VIEW(top, frMaster->ID());
        // The card is made on the heap and removes itself once closed, so nothing here deletes it.
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->exec();
    });
    // The action joins the grid's popup menu when there is one; it exists as a child of the window
    // either way.
    if (frMaster->pm) {
        frMaster->pm->addSeparator();
        frMaster->pm->addAction(acRoomCard);
    }
}

// Adds an address to the shared group editor, moved below the base's fields. The memo is bound to
// a key, ADDRESS_ID, and not to the address text.
TfDIC_ROOMS_FUND_GRP_EDITOR::TfDIC_ROOMS_FUND_GRP_EDITOR(QWidget* owner) : TfBASE_GRP_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOMS_FUND_GRP_EDITOR"));
    setWindowTitle(QStringLiteral("Building"));
    resize(406, 190);
    label(this, "lAddr", QStringLiteral("Address"), 8, 58, 390);
    mAddr = new TUDBAddressMemo(this);
    mAddr->setObjectName(QStringLiteral("mAddr"));
    mAddr->setDataField(QStringLiteral("ADDRESS_ID"));
    mAddr->setGeometry(8, 76, 390, 64);
    InstallAligner(this);
}

void TfDIC_ROOMS_FUND_GRP_EDITOR::BindDataSource(QObject* component)
{
    TfBASE_GRP_EDITOR::BindDataSource(component);
    // The method is called with one component at a time. The base has dealt with it by now, and
    // the address memo alone needs more than a data source.
    if (component != mAddr || !DataSource())
        return;
    // The address is looked up and written in the editor's work transaction.
    mAddr->setDataSource(DataSource());
    // The transaction comes from the data source's update object. Without one the memo keeps its
    // data source but gets neither connection nor transaction here.
    if (auto* u = DataSource()->updateObject()) {
        mAddr->setDataBase(mainConnection());
        mAddr->setTransaction(u->transaction());
    }
}

TfDIC_ROOMS_FUND_EDITOR::TfDIC_ROOMS_FUND_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOMS_FUND_EDITOR"));
    setWindowTitle(QStringLiteral("Room"));
    resize(620, 560);
    label(this, "lFloor", QStringLiteral("Floor"), 8, 58, 300);
    // Floor and category are stored as keys and shown by name. Each box opens its catalogue
    // through pickerOf when the user wants to choose from the whole list.
    beFloor = lookup(this, "beFloor", "FLOOR_ID", QStringLiteral("DIC_FLOOR"), QStringLiteral("NAME"),
                     [] { return pickerOf<TfDIC_FLOOR>(); }, QRect(8, 76, 290, 24));
    label(this, "lCategory", QStringLiteral("Category"), 310, 58, 300);
    beCategory = lookup(this, "beCategory", "CATEG_ID", QStringLiteral("DIC_ROOM_CAT"), QStringLiteral("NAME"),
                        [] { return pickerOf<TfDIC_ROOM_CAT>(); },
                        QRect(310, 76, 300, 24));
    edPhone = field(this, "edPhone", "PHONE", "lPhone", QStringLiteral("Phone"), 106, 290);
    label(this, "lNN_SORT", QStringLiteral("Order"), 310, 106, 300);
    edNN_SORT = control<TUDBEdit>(this, "edNN_SORT", "NN_SORT", QRect(310, 124, 300, 24));
    edDESCR = field(this, "edDESCR", "DESCR", "lDESCR", QStringLiteral("Description"), 154, 602);
    label(this, "lFeat", QStringLiteral("Features"), 8, 202, 300);
    // The features are a link between two tables: DIC_ROOMS_FUND_FEAT holds a room key and a
    // feature key, and the names shown come from DIC_ROOM_FEAT. A room with three features
    // therefore has three rows in the link table.
    auto* feat = new uGeoGrid::TLinkDBGrid(this);
    feat->setObjectName(QStringLiteral("dbgFeat"));
    feat->setGeometry(8, 220, 602, 130);
    feat->DataTable = QStringLiteral("DIC_ROOMS_FUND");
    feat->LinkTable = QStringLiteral("DIC_ROOMS_FUND_FEAT");
    feat->LinkDataField = QStringLiteral("ROOM_ID");
    feat->setLinkListField(QStringLiteral("FEAT_ID"));
    feat->ListTable = QStringLiteral("DIC_ROOM_FEAT");
    feat->ListKeyField = QStringLiteral("ID");
    feat->ListDataField = QStringLiteral("NAME");
    feat->DataField = QStringLiteral("ID");
    feat->fDIC = QStringLiteral("fDIC_ROOM_FEAT");
    feat->setCaptionVisible(false);
    dbgFeat = feat;
    SetAnchors(feat, akLeft | akTop | akRight);
    label(this, "lPhotoMat", QStringLiteral("Photos"), 8, 356, 300);
    dbgPhotoMat = new uGeoGrid::TfrGrid(this);
    dbgPhotoMat->setObjectName(QStringLiteral("dbgPhotoMat"));
    dbgPhotoMat->setGeometry(8, 374, 602, 130);
    dbgPhotoMat->setCaptionVisible(false);
    SetAnchors(dbgPhotoMat, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
    // Called last, when the fields and both grids already exist as children of the editor.
    ensureCreated();
}

// The grids can be opened only here, since the data source and its write transaction are not known
// while the editor is being built. If either is missing, both lists stay closed.
void TfDIC_ROOMS_FUND_EDITOR::FormShow()
{
    TfBASE_EDITOR::FormShow();
    dataset::Query* room = DataSource();
    fbsql::Transaction* write = room && room->updateObject() ? room->updateObject()->transaction() : nullptr;
    if (!room || !write || !dbgFeat->qr())
        return;
    // The features are written in the room grid's write transaction: OK or Cancel keeps or
    // drops the room and its features together.
    dbgFeat->setTr(write);
    // The same transaction serves for reading and writing, so a feature just added is seen by the
    // list before the room is committed.
    dbgFeat->setTru(write);
    dbgFeat->setAutoCommit(false);
    dbgFeat->setCanInsert(true);
    dbgFeat->setCanDelete(true);
    // A link row is added or removed, not edited: another feature means another row.
    dbgFeat->setCanUpdate(false);
    dbgFeat->ParentQuery = room;
    // The room's key is given to the feature query once, before it opens; the photo grid below
    // asks for it through a hook at each opening.
    dbgFeat->qr()->setParam(QStringLiteral("ID"), room->value(QStringLiteral("ID")));
    dbgFeat->Open();

    if (!dbgPhotoMat->qr())
        return;
    dbgPhotoMat->setDicName(QStringLiteral("DIC_PHOTOMAT"));
    dbgPhotoMat->setDataTableName(QStringLiteral("DIC_PHOTOMAT"));
    dbgPhotoMat->setGenerator(QStringLiteral("GEN_DIC_PHOTOMAT_ID"));
    // The photos share the room's transaction as the features do, so cancelling the room drops
    // them too.
    dbgPhotoMat->setTr(write);
    dbgPhotoMat->setTru(write);
    dbgPhotoMat->setAutoCommit(false);
    dbgPhotoMat->setCanInsert(true);
    dbgPhotoMat->setCanUpdate(true);
    dbgPhotoMat->setCanDelete(true);
    dbgPhotoMat->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PHOTOMAT_EDITOR(o); };
    // A photo of a room not yet saved: the room is posted first, inside the transaction,
    // and edited on, so that the photo has a room to point to.
    dbgPhotoMat->GridOnBeforAction = [room](QObject*, TEditAction a, bool& allow) {
        // Applies while the room is still being inserted. After the post and the return to editing
        // the state is no longer Insert, so a second photo does not post the room again. An
        // addition already refused leaves the room alone.
        if (allow && a == eacAdd && room->state() == dataset::State::Insert) {
            room->post();
            room->edit();
        }
    };
    dbgPhotoMat->BeforeOpen = [room](dataset::Query& q) { q.setParam(QStringLiteral("ROOM_ID"), room->value(QStringLiteral("ID"))); };
    // A new photo gets the room's key and the server's time. RDB$DATABASE is Firebird's system
    // table with a single row, so the query returns one value.
    dbgPhotoMat->AfterInsert = [room](dataset::Query& q) {
        q.setValue(QStringLiteral("ROOM_ID"), room->value(QStringLiteral("ID")));
        q.setValue(QStringLiteral("DATE_"), SqlExecValue(QStringLiteral("select current_timestamp from RDB$DATABASE")));
    };
    dbgPhotoMat->Open();
}

// ---------------------------------------------------------------- floors

TfDIC_FLOOR::TfDIC_FLOOR(QWidget* owner)
    : TfReferenceDic({"DIC_FLOOR", "Floors", grpEditor, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_FLOOR_EDITOR(o); }, {}},
                     owner)
{
}

// A floor carries its number and the subdivision it belongs to, the latter picked from the
// subdivisions catalogue.
TfDIC_FLOOR_EDITOR::TfDIC_FLOOR_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_FLOOR_EDITOR"));
    setWindowTitle(QStringLiteral("Floor"));
    resize(406, 170);
    edFLOOR = field(this, "edFLOOR", "FLOOR_", "lFLOOR", QStringLiteral("Number"), 58);
    label(this, "lSUBDIV", QStringLiteral("Subdivision"), 8, 106, 390);
    beSUBDIV = lookup(this, "beSUBDIV", "SUBDIV_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                      [] { return NewDicSubdivision(); },
                      QRect(8, 124, 390, 24));
    InstallAligner(this);
}

// ---------------------------------------------------------------- room categories

std::function<bool(int, int&, QWidget*)> TfDIC_ROOM_CAT::PickColor;

// The channel-manager commands are created for every hotel, and FormShow decides whether they are
// shown. The commands and the drawing rule use the master grid, which the base constructor has
// already built.
TfDIC_ROOM_CAT::TfDIC_ROOM_CAT(QWidget* owner)
    : TfReferenceDic({"DIC_ROOM_CAT", "Room categories", grpEditor, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_ROOM_CAT_EDITOR(o); },
                      {{QStringLiteral("CLEAN_INTERVAL"), 0}}},
                     owner)
{
    // The base constructor has made the frames.
    auto make = [this](QAction*& a, const char* name, const char* caption) {
        a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
    };
    make(acTLStartSeling, "acTLStartSeling", "Open the sale");
    make(acTLStopSeling, "acTLStopSeling", "Close the sale");
    make(acSetColor, "acSetColor", "Colour...");
    make(acTLLoadCategories, "miTLLoadCategories", "Load the channel manager's room types");
    make(acTLSendAllAvailable, "miTLSendAllAvailable", "Send all availability");
    // Loading and sending run database and network steps that may throw, so they go through
    // shownOnFailure; otherwise the exception would leave a Qt slot.
    connect(acTLLoadCategories, &QAction::triggered, this, [this] { shownOnFailure([this] { loadCategories(); }); });
    connect(acTLSendAllAvailable, &QAction::triggered, this,
            [this] { shownOnFailure([this] { sendAllAvailable(); }); });
    connect(acTLStartSeling, &QAction::triggered, this, [this] { startStopSale(true); });
    connect(acTLStopSeling, &QAction::triggered, this, [this] { startStopSale(false); });
    connect(acSetColor, &QAction::triggered, this, &TfDIC_ROOM_CAT::acSetColorExecute);
    if (QMenu* pm = frMaster->pm) {
        pm->addSeparator()->setObjectName(QStringLiteral("miSep6"));
        pm->addAction(acSetColor);
        // The separator gets a name because FormShow finds it by that name to hide it together
        // with the four commands below it.
        pm->addSeparator()->setObjectName(QStringLiteral("miSep5"));
        pm->addAction(acTLStartSeling);
        pm->addAction(acTLStopSeling);
        pm->addAction(acTLLoadCategories);
        pm->addAction(acTLSendAllAvailable);
    }
    // A category that is a room type of the channel manager stands out in bold.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frMaster->qr();
        if (!q || !q->isActive())
            return;
        // The column is looked up at each drawing and may be absent, in which case the index is
        // negative and the font stays plain.
        const int f = q->fieldIndex(QStringLiteral("IS_OUTSIDE"));
        // The value is taken by row number, because painting visits rows other than the current
        // one and must not move the cursor. The bound check covers a repaint that asks for a row
        // beyond the data.
        if (f >= 0 && index.row() < q->rowCount() && intIs(q->cellValue(index.row(), f), 1))
            option.font.setBold(true);
    };
}

void TfDIC_ROOM_CAT::FormShow()
{
    TfReferenceDic::FormShow();
    // The channel-manager items only where the hotel works with one.
    const bool channel = intIs(globalOption("USE_TRAVEL_LINE"), 1);
    for (QAction* a : {acTLStartSeling, acTLStopSeling, acTLLoadCategories, acTLSendAllAvailable}) {
        // Hiding and disabling go together: a hidden action that stays enabled could still be
        // triggered from code.
        a->setVisible(channel);
        a->setEnabled(channel);
    }
    if (QMenu* pm = frMaster->pm)
        for (QAction* a : pm->actions())
            if (a->objectName() == QLatin1String("miSep5"))
                a->setVisible(channel);
}

void TfDIC_ROOM_CAT::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    // The base decides first and its refusal stands; this method can only turn a permission into a
    // refusal.
    TfReferenceDic::frMasterGridOnBeforAction(sender, action, allow);
    // A room type of the channel manager is kept while the channel manager knows it.
    if (allow && action == eacDel && frMaster->hasRows() && intIs(frMaster->qr()->value(QStringLiteral("IS_OUTSIDE")), 1))
        allow = false;
}

void TfDIC_ROOM_CAT::acSetColorExecute()
{
    if (!frMaster->hasRows())
        return;
    dataset::Query* q = frMaster->qr();
    // A category without a colour reads as 0, so the dialog starts at black.
    const int current = q->value(QStringLiteral("COLOR")).toInt();
    QColorDialog dialog(colorOf(current), this);
    dialog.setObjectName(QStringLiteral("dlgColor"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Compared in the stored form. Accepting the colour already set writes nothing and leaves the
    // grid unrefreshed.
    const int chosen = storedOf(dialog.selectedColor());
    if (chosen == current)
        return;
    // The colour is written straight to the table, not through the grid's editor, so the grid has
    // to be refreshed to show it.
    SqlExecValue(QStringLiteral("update DIC_ROOM_CAT set COLOR = :COLOR where ID = :ID"),
                 {chosen, QVariant::fromValue<qlonglong>(frMaster->ID())});
    frMaster->Refresh();
}

void TfDIC_ROOM_CAT::startStopSale(bool start)
{
    if (!frMaster->hasRows())
        return;
    dataset::Query* q = frMaster->qr();
    // Only a category that comes from the channel manager has a sale to open or close there.
    if (!intIs(q->value(QStringLiteral("IS_OUTSIDE")), 1))
        return;
    // Nothing is sent when the sale is already in the wanted state. A null state equals neither 1
    // nor 0, so both commands go ahead for it.
    if (intIs(q->value(QStringLiteral("IS_STARTED")), start ? 1 : 0))
        return;
    const QVariant id = QVariant::fromValue<qlonglong>(frMaster->ID());
    const QString code = q->value(QStringLiteral("ROOMTYPECODE")).toString();
    // Stays false when the category has no room type code, so the user is told that nothing was
    // sent.
    bool sent = false;
    if (!code.isEmpty()) {
        // The password comes only to a user whose work on the categories sends it.
        QString pass;
        try {
            // The stored password is turned to Latin-1 bytes for decoding, and the decoded bytes
            // are read as UTF-8.
            pass = QString::fromUtf8(DecodeStoredPassword(
                SqlExecValue(QStringLiteral("select TRAVEL_LINE_PASS from GLOBAL_TRAVEL_LINE_PASS_GET"))
                    .toString()
                    .toLatin1()));
        } catch (const UFBException& e) {
            if (TUDBDialogs* d = dialogs())
                d->Error(e.message(), e.NativMessage);
            // Without the password no request is made, and the database error already shown stands
            // alone, with no second message.
            return;
        }
        hotel::TTravelLine client(globalOption("TRAVEL_LINE_HOTEL_CODE").toString(),
                                  globalOption("TRAVEL_LINE_USER").toString(), pass, QDir::currentPath());
        hotel::TTravelLineErrorType error{};
        try {
            sent = client.StartStopSale(code, start, error);
        } catch (const std::exception&) {
            // The log folder could not be written: the sale is reported as not sent.
            sent = false;
        }
        // The local mark is changed only after the channel manager has taken the request, so a
        // failed request leaves the old state and the command can be tried again.
        if (sent)
            SqlExecValue(QStringLiteral("update DIC_ROOM_CAT_TL set IS_STARTED = :S where ID = :ID"), {start ? 1 : 0, id});
    }
    if (TUDBDialogs* d = dialogs()) {
        if (sent) {
            frMaster->Refresh();
            d->Information(message("tlavailablesended"));
        } else {
            d->Error(message("tlavailablenotsended"));
        }
    }
}

void TfDIC_ROOM_CAT::loadCategories()
{
    fbsql::Connection* db = mainConnection();
    if (!db || !intIs(globalOption("USE_TRAVEL_LINE"), 1))
        return;
    hotel::TTravelLineReport report;
    // The loader reports by message key and through two callbacks, which keeps it free of the
    // dialogs. The callbacks fetch the dialogs at the time of the call and do nothing when there
    // are none.
    report.Message = [](const QString& key) { return message(key.toLatin1().constData()); };
    report.Information = [](const QString& t) {
        if (TUDBDialogs* d = dialogs())
            d->Information(t);
    };
    report.Error = [](const QString& t) {
        if (TUDBDialogs* d = dialogs())
            d->Error(t);
    };
    // The group tree on the left frame is refreshed when the loading succeeds; after a failure the
    // window stays as it was.
    if (hotel::TTravelLineDB::LoadCategories(*db, report))
        frTree->Refresh();
}

void TfDIC_ROOM_CAT::sendAllAvailable()
{
    fbsql::Connection* db = mainConnection();
    if (!db || !intIs(globalOption("USE_TRAVEL_LINE"), 1))
        return;
    // The procedure runs before the check for a dedicated workstation, so the availability is
    // prepared whichever machine sends it.
    SqlExecValue(QStringLiteral("execute procedure TRAVEL_LINE_INIT_AVAILABLE_CNT"));
    // A workstation kept for the exchange sends the queue in its own time.
    const QVariant dedicated = globalOption("TRAVEL_LINE_WS_ID");
    // With a key such as 5 in the option the method ends here without a message. A null, missing
    // or zero value means that this workstation sends at once.
    if (dedicated.isValid() && !dedicated.isNull() && dedicated.toLongLong() > 0)
        return;
    // The sending is done under this workstation's key, and its result picks which of the two
    // messages appears.
    const bool sent = hotel::TTravelLineDB::SendAvailables(*db, CurrentSession().WSID());
    if (TUDBDialogs* d = dialogs()) {
        if (sent)
            d->Information(message("tlavailablesended"));
        else
            d->Error(message("tlavailablenotsended"));
    }
}

TfDIC_ROOM_CAT_EDITOR::TfDIC_ROOM_CAT_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ROOM_CAT_EDITOR"));
    setWindowTitle(QStringLiteral("Room category"));
    resize(406, 220);
    // Base and extra places stand side by side, each 190 wide, with the second column starting at
    // 208.
    edMAX_BASE = field(this, "edMAX_BASE", "MAX_BASE", "lMAX_BASE", QStringLiteral("Base places"), 58, 190);
    label(this, "lMAX_ADD", QStringLiteral("Extra places"), 208, 58, 190);
    edMAX_ADD = control<TUDBEdit>(this, "edMAX_ADD", "MAX_ADD", QRect(208, 76, 190, 24));
    label(this, "lCOLOR", QStringLiteral("Colour"), 8, 106, 390);
    // The items' data hold colours in the stored form. An item with 255 is red, so the loop after
    // this gives it the text "#FF0000"; the data itself is untouched.
    cbCOLOR = control<TUDBColorBox>(this, "cbCOLOR", "COLOR", QRect(8, 124, 390, 24));
    // The box names its standard colours in English: here each shows its code, as the
    // colours outside the list do.
    for (int i = 0; i < cbCOLOR->count(); ++i)
        cbCOLOR->setItemText(i, colorOf(cbCOLOR->itemData(i).toInt()).name().toUpper());
    InstallAligner(this);
}

// ---------------------------------------------------------------- the others

TfDIC_ROOM_FEAT::TfDIC_ROOM_FEAT(QWidget* owner)
    : TfReferenceDic({"DIC_ROOM_FEAT", "Room features", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_VISIT::TfDIC_VISIT(QWidget* owner)
    : TfReferenceDic({"DIC_VISIT", "Visit purposes", grpEditor, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_VISIT_EDITOR_EX(o); },
                      {{QStringLiteral("IS_TOURIST_FEE"), 0}, {QStringLiteral("IS_USE_PERSON_CNT"), 1}}},
                     owner)
{
}

// The type box decides how the number beside it is read: 10 means ten percent under type 0 and a
// sum of 10 under type 1.
TfDIC_VISIT_EDITOR_EX::TfDIC_VISIT_EDITOR_EX(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_VISIT_EDITOR_EX"));
    setWindowTitle(QStringLiteral("Visit purpose"));
    resize(406, 230);
    cbIS_TOURIST_FEE = control<TUDBCheckBox>(this, "cbIS_TOURIST_FEE", "IS_TOURIST_FEE", QRect(8, 60, 390, 22));
    cbIS_TOURIST_FEE->setText(QStringLiteral("Tourist Fee"));
    label(this, "lTOURIST_TYPE_ID", QStringLiteral("Fee given as"), 8, 88, 190);
    cbTOURIST_TYPE_ID = control<TUDBComboBoxEx>(this, "cbTOURIST_TYPE_ID", "TOURIST_TYPE_ID", QRect(8, 106, 190, 24));
    // The items are message keys, shown in the user's language.
    cbTOURIST_TYPE_ID->AddValue(message("percent"), 0);
    cbTOURIST_TYPE_ID->AddValue(message("sum"), 1);
    label(this, "lTOURSIT_SUM_PERCENT", QStringLiteral("Percent or sum"), 208, 88, 190);
    edTOURSIT_SUM_PERCENT =
        control<TUDBCalcEdit>(this, "edTOURSIT_SUM_PERCENT", "TOURSIT_SUM_PERCENT", QRect(208, 106, 190, 24));
    cbIS_USE_PERSON_CNT = control<TUDBCheckBox>(this, "cbIS_USE_PERSON_CNT", "IS_USE_PERSON_CNT", QRect(8, 140, 390, 22));
    cbIS_USE_PERSON_CNT->setText(QStringLiteral("Use person count"));
    for (TUDBCheckBox* c : {cbIS_TOURIST_FEE, cbIS_USE_PERSON_CNT}) {
        // The boxes write "1" and "0" into their fields, matching the numbers given for the same
        // two fields in the catalogue's description.
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
    }
    InstallAligner(this);
}

TfDIC_RESERV_GUARANTS::TfDIC_RESERV_GUARANTS(QWidget* owner)
    : TfReferenceDic({"DIC_RESERV_GUARANTS", "Reservation guarantees", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

// The key of an entry is the table's name, and the factory makes a new window for the owner at
// each call. The reservation forms are registered from here as well, so one call covers both
// groups.
void RegisterHotelForms()
{
    RegisterTableForm(QStringLiteral("DIC_ROOMS_FUND"), [](QWidget* o) { return new TfDIC_ROOMS_FUND(o); });
    RegisterTableForm(QStringLiteral("DIC_FLOOR"), [](QWidget* o) { return new TfDIC_FLOOR(o); });
    RegisterTableForm(QStringLiteral("DIC_ROOM_CAT"), [](QWidget* o) { return new TfDIC_ROOM_CAT(o); });
    RegisterTableForm(QStringLiteral("DIC_ROOM_FEAT"), [](QWidget* o) { return new TfDIC_ROOM_FEAT(o); });
    RegisterTableForm(QStringLiteral("DIC_VISIT"), [](QWidget* o) { return new TfDIC_VISIT(o); });
    RegisterTableForm(QStringLiteral("DIC_RESERV_GUARANTS"), [](QWidget* o) { return new TfDIC_RESERV_GUARANTS(o); });
    RegisterHotelReservationForms();
}

} // namespace tarvik
