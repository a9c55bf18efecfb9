/*
 * Builds the goods card and the small barcode, unit and model editors that its grids open. Fields
 * are bound to the card's query, while child rows hang off the goods id, so a goods still in
 * Insert is posted before the user leaves the first tab or adds certain rows. The grids read and
 * write in the card's work transaction with auto commit off, and the picture goes through a query
 * of its own in that same transaction. Callbacks are wired before a grid opens, because BeforeOpen
 * supplies the goods id. Barcodes come from workstation options and are checked against other
 * goods when an editor closes.
 */
#include "tarvik/catalogues/goods_editor.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "common/util/barcode.h"
#include "tarvik/catalogues/goods_card_pages.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/goods_classifiers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/filter_text.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The box stores "1" or "0" in its field. IS_ACTIVE of a model holds "True" or "False" instead, so
// that box is set up by hand in the models editor.
TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, int x, int y)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, QRect(x, y, 170, 22));
    c->setText(text);
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    return c;
}

// The unit lookup: the unit's name, picked in the units catalogue.
TUDBLookupCombo* unitLookup(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* e = control<TUDBLookupCombo>(parent, name, "UNIT_ID", bounds);
    e->LookupTable = QStringLiteral("DIC_UNIT");
    e->LookupResultField = QStringLiteral("NAME");
    e->OnBtnClick = [e](QObject*) {
        dataset::Query* q = e->DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("UNIT_ID"));
        const QVariant picked = GetRecordEx(
            current, [] { return NewDicUnit(); }, nullptr, QString(), false, nullptr, e, false);
        // An unset pick or the unit already chosen leaves the row alone, so opening the catalogue
        // and closing it does not put the card into Edit.
        if (!isSet(picked) || picked == current)
            return;
        // Only a Browse row is switched to Edit. A row being inserted has to stay in Insert, since
        // PostNewGoods recognises a new goods by that state.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("UNIT_ID"), picked);
    };
    return e;
}

// The write transaction an editor's checks read in: the one its rows are written in.
fbsql::Transaction* writeTransactionOf(TfEditor* editor)
{
    // Tried in order: the editor's work transaction, that of the query's update object, then the
    // query's own; null without a data source. Reading in the writing transaction lets the
    // duplicate check see barcodes posted there but not committed yet.
    if (fbsql::Transaction* w = editor->WorkTransaction())
        return w;
    dataset::Query* q = editor->DataSource();
    if (q && q->updateObject() && q->updateObject()->transaction())
        return q->updateObject()->transaction();
    return q ? q->transaction() : nullptr;
}

// The duplicate question on OK: No turns the result into Cancel.
int confirmBarcode(TfEditor* editor, int r, const QString& others)
{
    // A Cancel, or a barcode nobody else has, passes through without a question. For an Accepted
    // result and others = "Milk (Dairy)\r\n", Yes returns Accepted and No returns Rejected.
    if (r != QDialog::Accepted || others.isEmpty())
        return r;
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    if (!dlg)
        return r;
    const QString text = FormatMessageArgs(dlg->GetMessage(QStringLiteral("barcodealreadyexists")), {others});
    (void)editor;
    return dlg->Confirm(text) ? r : QDialog::Rejected;
}

} // namespace

// Lists the other goods that hold a barcode, one line per matching row, such as "Milk
// (Dairy)\r\n"; an empty string means no duplicate. The joins are inner, so a goods without a
// group row is not listed. A null exceptGoodsId makes the SQL comparison unknown for each row,
// which also gives an empty result.
QString GoodsWithBarcode(const QString& barcode, const QVariant& exceptGoodsId, fbsql::Transaction* tr)
{
    TResults rows;
    SqlSelectRows(
        QStringLiteral("select GB.ID, G.NAME, GG.NAME as GRP_NAME from DIC_GOODS_BARCODES GB, DIC_GOODS G, "
                       "DIC_GOODS_GRP GG where GB.BARCODE = :BARCODE and GB.GOODS_ID <> :ID and G.ID = GB.GOODS_ID "
                       "and GG.ID = G.GRP_ID"),
        {barcode, exceptGoodsId}, rows, tr);
    QString out;
    // Column 0 is the barcode row's id, so the name is value(1) and the group name value(2).
    for (const TParams& r : rows)
        out += r.value(1).toString() + QStringLiteral(" (") + r.value(2).toString() + QStringLiteral(")\r\n");
    return out;
}

// Builds a barcode from the workstation's prefix and length options and the given id. The same id
// under the same options gives the same barcode again. With a check digit, the digit is appended
// to what MakeBarcode returned, so the result is longer by that digit.
QString MakeWorkstationBarcode(const QVariant& id, bool withCheckDigit)
{
    const QString prefix = WsOption(QStringLiteral("BARCODE_PREFIX")).toString();
    const QString result = MakeBarcode(prefix, id.toString(), WsOptionInt(QStringLiteral("BARCODE_LEN")), false);
    if (!withCheckDigit)
        return result;
    const int digit = BarcodeCheckDigit(result);
    // A negative digit means none could be worked out for this text. The error carries the barcode
    // and leaves through the callers' button handlers, which show it.
    if (digit < 0)
        RaiseFBError(QString(), QStringLiteral("notadigitbarcode"), result);
    return result + QString::number(digit);
}

// ---- the card ----------------------------------------------------------------------

TfDIC_GOODS_EDITOR::TfDIC_GOODS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    // Object names are lookup keys here: FormCreate finds the translated tab captions by the
    // form's name and the tab's name, so renaming either loses the translation.
    setObjectName(QStringLiteral("fDIC_GOODS_EDITOR"));
    setWindowTitle(QStringLiteral("Goods"));
    resize(800, 500);
    pcGoods = new QTabWidget(this);
    pcGoods->setObjectName(QStringLiteral("pcGoods"));
    SetAlign(pcGoods, TAlign::alClient);
    tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    tsUnits = new QWidget;
    tsUnits->setObjectName(QStringLiteral("tsUnits"));
    tsModels = new QWidget;
    tsModels->setObjectName(QStringLiteral("tsModels"));
    // General has to stay the first tab: pcGoodsChanged takes index 0 as the page with the goods'
    // own fields and returns there when storing fails.
    pcGoods->addTab(tsGeneral, QStringLiteral("General"));
    pcGoods->addTab(tsUnits, QStringLiteral("Units"));
    tsSeasCoef = new QWidget;
    tsSeasCoef->setObjectName(QStringLiteral("tsSeasCoef"));
    pcGoods->addTab(tsSeasCoef, QStringLiteral("Seasonal Coefficients"));
    tsReplacement = new QWidget;
    tsReplacement->setObjectName(QStringLiteral("tsReplacement"));
    pcGoods->addTab(tsReplacement, QStringLiteral("Replacement"));
    // The tab is hidden, not removed, so its index stays taken and its grids are still created,
    // wired and opened with the others.
    pcGoods->setTabVisible(pcGoods->indexOf(tsReplacement), false);
    pcGoods->addTab(tsModels, QStringLiteral("Models"));
    tsAdditional = new QWidget;
    tsAdditional->setObjectName(QStringLiteral("tsAdditional"));
    pcGoods->addTab(tsAdditional, QStringLiteral("Additional"));
    tsTaxService = new QWidget;
    tsTaxService->setObjectName(QStringLiteral("tsTaxService"));
    pcGoods->addTab(tsTaxService, QStringLiteral("Tax service"));

    QWidget* g = tsGeneral;
    label(g, "lARTICLE", QStringLiteral("Article"), 8, 8, 140);
    edARTICLE = control<TUDBEdit>(g, "edARTICLE", "ARTICLE", QRect(8, 26, 140, 24));
    label(g, "lNAME", QStringLiteral("Name"), 160, 8, 300);
    edName = control<TUDBEdit>(g, "edName", "NAME", QRect(160, 26, 440, 24));
    lNameCnt_NTR = label(g, "lNameCnt_NTR", QString(), 450, 8, 150);
    lNameCnt_NTR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label(g, "lUNIT_ID", QStringLiteral("Unit"), 8, 56, 200);
    edUNIT_ID = unitLookup(g, "edUNIT_ID", QRect(8, 74, 200, 24));
    label(g, "lMIN_REQUIRE", QStringLiteral("Minimum stock"), 220, 56, 130);
    edMIN_REQUIRE = control<TUDBCalcEdit>(g, "edMIN_REQUIRE", "MIN_REQUIRE", QRect(220, 74, 120, 24));
    label(g, "lSHELF_LIFE_DAYS", QStringLiteral("Shelf life, days"), 352, 56, 130);
    edSHELF_LIFE_DAYS = control<TUDBEdit>(g, "edSHELF_LIFE_DAYS", "SHELF_LIFE_DAYS", QRect(352, 74, 120, 24));
    label(g, "lROUND_TO", QStringLiteral("Count step"), 484, 56, 130);
    edROUND_TO = control<TUDBCalcEdit>(g, "edROUND_TO", "ROUND_TO", QRect(484, 74, 116, 24));
    chIS_SERVICE = check(g, "chIS_SERVICE", "IS_SERVICE", QStringLiteral("Service"), 8, 106);
    chIS_DIVISIBLE = check(g, "chIS_DIVISIBLE", "IS_DIVISIBLE", QStringLiteral("Divisible"), 160, 106);
    chIS_EXCISE = check(g, "chIS_EXCISE", "IS_EXCISE", QStringLiteral("Excise goods"), 312, 106);
    chIS_WEIGHT = check(g, "chIS_WEIGHT", "IS_WEIGHT", QStringLiteral("Sold by weight"), 464, 106);
    label(g, "lEXCISE", QStringLiteral("Excise"), 8, 134, 140);
    edEXCISE = control<TUDBCalcEdit>(g, "edEXCISE", "EXCISE", QRect(8, 152, 140, 24));
    label(g, "lDESCR", QStringLiteral("Description"), 160, 134, 300);
    edDESCR = control<TUDBEdit>(g, "edDESCR", "DESCR", QRect(160, 152, 440, 24));
    label(g, "lBarcodes", QStringLiteral("Barcodes"), 8, 184, 200);
    dbgBarcodes = new uGeoGrid::TfrGrid(g);
    dbgBarcodes->setObjectName(QStringLiteral("dbgBarcodes"));
    dbgBarcodes->setGeometry(8, 202, 592, 220);
    label(g, "lPicture", QStringLiteral("Picture"), 612, 8, 170);
    imgPic = new TUDBImage(g);
    imgPic->setObjectName(QStringLiteral("imgPic"));
    imgPic->SetDataField(QStringLiteral("PIC"));
    imgPic->SetStretch(false);
    imgPic->SetProportional(true);
    imgPic->setGeometry(612, 26, 170, 396);

    dbgSeasCoef = new uGeoGrid::TfrGrid(tsSeasCoef);
    dbgSeasCoef->setObjectName(QStringLiteral("dbgSeasCoef"));
    auto* sl = new QVBoxLayout(tsSeasCoef);
    sl->setContentsMargins(4, 4, 4, 4);
    sl->addWidget(dbgSeasCoef);
    // Replacement dates lie above, and the replacements belonging to the current date below;
    // setUpPages ties the two grids together.
    auto* split = new QSplitter(Qt::Vertical, tsReplacement);
    dbgReplDate = new uGeoGrid::TfrGrid(split);
    dbgReplDate->setObjectName(QStringLiteral("dbgReplDate"));
    dbgRepl = new uGeoGrid::TfrGrid(split);
    dbgRepl->setObjectName(QStringLiteral("dbgRepl"));
    auto* rl = new QVBoxLayout(tsReplacement);
    rl->setContentsMargins(4, 4, 4, 4);
    rl->addWidget(split);

    dbgUnits = new uGeoGrid::TfrGrid(tsUnits);
    dbgUnits->setObjectName(QStringLiteral("dbgUnits"));
    auto* ul = new QVBoxLayout(tsUnits);
    ul->setContentsMargins(4, 4, 4, 4);
    ul->addWidget(dbgUnits);
    frModels = new uGeoGrid::TfrGrid(tsModels);
    frModels->setObjectName(QStringLiteral("frModels"));
    auto* ml = new QVBoxLayout(tsModels);
    ml->setContentsMargins(4, 4, 4, 4);
    ml->addWidget(frModels);
    frAdditionalParams = new uGeoGrid::TfrGrid(tsAdditional);
    frAdditionalParams->setObjectName(QStringLiteral("frAdditionalParams"));
    auto* al = new QVBoxLayout(tsAdditional);
    al->setContentsMargins(4, 4, 4, 4);
    al->addWidget(frAdditionalParams);
    frUKTZEDCodes = new uGeoGrid::TfrGrid(tsTaxService);
    frUKTZEDCodes->setObjectName(QStringLiteral("frUKTZEDCodes"));
    auto* tl = new QVBoxLayout(tsTaxService);
    tl->setContentsMargins(4, 4, 4, 4);
    tl->addWidget(frUKTZEDCodes);
    InstallAligner(this);

    // Ctrl+V pastes no picture into the card.
    acOverrideInsertImage = addFormAction(QStringLiteral("acOverrideInsertImage"), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(edName, &QLineEdit::textChanged, this, &TfDIC_GOODS_EDITOR::edNameChange);
    // Connected after the tabs are added, because adding the first tab to an empty QTabWidget
    // makes it current and emits currentChanged, which would run the slot while the form is half
    // built.
    connect(pcGoods, &QTabWidget::currentChanged, this, &TfDIC_GOODS_EDITOR::pcGoodsChanged);
    setActiveControl(edName);
    m_imageUpdate.setModifySql(QStringLiteral("update DIC_GOODS set PIC = :PIC where ID = :ID"));
    // Insert and modify share one UPDATE, so the picture query can change PIC of an existing goods
    // row but cannot create a row.
    m_imageUpdate.setInsertSql(m_imageUpdate.modifySql());
}

// qrImage is a member and is destroyed before the base class deletes the child widgets. Without
// the detach, imgPic would outlive the query it points to.
TfDIC_GOODS_EDITOR::~TfDIC_GOODS_EDITOR()
{
    if (imgPic)
        imgPic->SetDataSource(nullptr);
}

// Gives a null QVariant when there is no data source or it is closed. The grid callbacks call this
// each time they run, so they get the id of that moment, not the one at wiring.
QVariant TfDIC_GOODS_EDITOR::GoodsId() const
{
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
}

void TfDIC_GOODS_EDITOR::edNameChange()
{
    // QString::size counts UTF-16 units: "Milk" shows 4, while a character outside the basic
    // plane, such as an emoji, counts as 2.
    lNameCnt_NTR->setText(QString::number(edName->text().size()) + QStringLiteral(" ") +
                          FormMessage(QStringLiteral("symbols")));
}

// Common wiring of a child grid, to be called before Open. The param argument is the name the
// grid's select uses for its master id, and it differs by table: IN_GOODS_ID, GOODS_ID, GOOD_ID or
// IN_DATE_ID.
void TfDIC_GOODS_EDITOR::setUpFrame(uGeoGrid::TfrGrid* frame, const QString& table, const QString& generator,
                                    const QString& param)
{
    frame->setDicName(table);
    frame->setDataTableName(table);
    frame->setGenerator(generator);
    // Sharing the card's transaction lets child rows refer to a goods row that is posted but not
    // yet committed. Without a work transaction the frame keeps the transactions it has.
    if (fbsql::Transaction* w = WorkTransaction()) {
        frame->setTr(w);
        frame->setTru(w);
    }
    frame->setAutoCommit(false);
    frame->setCaptionVisible(false);
    // Column titles in the user's language, as the catalogue's own grids have them.
    frame->LanguageID = InterfaceLanguage();
    frame->setCanInsert(true);
    frame->setCanUpdate(true);
    frame->setCanDelete(true);
    // Replaces any earlier BeforeOpen. A grid that depends on something other than the goods id,
    // as dbgRepl does, must set its own after this call.
    frame->BeforeOpen = [this, param](dataset::Query& q) { q.setParam(param, GoodsId()); };
}

void TfDIC_GOODS_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // The pages' captions in the user's language.
    for (int i = 0; i < pcGoods->count(); ++i) {
        // A tab keeps the caption given in the constructor unless a non-empty one is found for the
        // current language.
        const TDataComponent* c =
            FireData().GetDataComponent(CurrLng(), objectName(), pcGoods->widget(i)->objectName());
        if (c && c->Caption.isValid() && !c->Caption.isNull() && !c->Caption.toString().isEmpty())
            pcGoods->setTabText(i, c->Caption.toString());
    }
    edNameChange();
    setUpFrame(dbgBarcodes, QStringLiteral("DIC_GOODS_BARCODES"), QStringLiteral("GEN_DIC_GOODS_BARCODES_ID"),
               QStringLiteral("IN_GOODS_ID"));
    setUpFrame(dbgUnits, QStringLiteral("DIC_GOODS_UNITS"), QStringLiteral("GEN_DIC_GOODS_UNITS_ID"),
               QStringLiteral("IN_GOODS_ID"));
    setUpFrame(frModels, QStringLiteral("DIC_GOODS_MODELS"), QStringLiteral("GEN_DIC_GOODS_MODELS_ID"),
               QStringLiteral("GOOD_ID"));
    dbgBarcodes->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_BARCODES_EDITOR(o); };
    dbgUnits->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_UNIT_EDITOR(o); };
    frModels->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_MODELS_EDITOR(o); };
    // A copied model must not take over the source's MODEL_ID, which identifies a separate goods
    // record.
    frModels->AddNonCopiedField(QStringLiteral("MODEL_ID"));
    setUpFrame(frAdditionalParams, QStringLiteral("DIC_GOODS_EX_PARAMS"), QStringLiteral("GEN_DIC_GOODS_EX_PARAMS_ID"),
               QStringLiteral("GOODS_ID"));
    setUpFrame(frUKTZEDCodes, QStringLiteral("DIC_GOODS_CL_DK_H"), QStringLiteral("GEN_DIC_GOODS_CL_DK_H_ID"),
               QStringLiteral("GOODS_ID"));
    frAdditionalParams->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_ADDITIONAL_PARAM(o); };
    frUKTZEDCodes->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_CL_DK_H_EDITOR(o); };
    // The models grid is left out because its link field is GOOD_ID, and the customs codes grid
    // because it also sets a date.
    for (uGeoGrid::TfrGrid* f : {dbgBarcodes, dbgUnits, frAdditionalParams})
        f->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("GOODS_ID"), GoodsId()); };
    // A customs code applies from the server's today.
    frUKTZEDCodes->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("GOODS_ID"), GoodsId());
        q.setValue(QStringLiteral("DATE_TIME"), GetServerDate());
    };
    // Adding a barcode to a goods not stored yet stores it first.
    dbgBarcodes->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        // The barcodes grid sits on the General tab, so it can be used without the tab change that
        // would store a new goods. When storing fails, PostNewGoods has already shown the error
        // and the action is just refused.
        if (a == eacAdd && !PostNewGoods())
            allow = false;
    };
    frModels->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if ((a == eacAdd || a == eacCopy) && !PostNewGoods())
            allow = false;
    };
    // A new model starts from the goods' group, name, unit and service flag, with its own name and
    // barcode left blank for the user.
    frModels->AfterInsert = [this](dataset::Query& q) {
        dataset::Query* goods = DataSource();
        q.setValue(QStringLiteral("GOOD_ID"), GoodsId());
        q.setValue(QStringLiteral("MODEL_NAME"), QString());
        q.setValue(QStringLiteral("IS_ACTIVE"), QStringLiteral("True"));
        if (goods) {
            q.setValue(QStringLiteral("GRP_ID"), goods->value(QStringLiteral("GRP_ID")));
            // NAME_ID receives the text of the goods' name and IS_SERVICE_ID its flag, in spite of
            // the suffix; neither value is a key.
            q.setValue(QStringLiteral("NAME_ID"), goods->value(QStringLiteral("NAME")));
            q.setValue(QStringLiteral("UNIT_ID"), goods->value(QStringLiteral("UNIT_ID")));
            q.setValue(QStringLiteral("IS_SERVICE_ID"), goods->value(QStringLiteral("IS_SERVICE")));
        }
        q.setValue(QStringLiteral("BARCODE"), QString());
        // A model is a goods record of its own: its id comes from the goods generator.
        q.setValue(QStringLiteral("MODEL_ID"),
                   QVariant::fromValue<qlonglong>(GenID(QStringLiteral("GEN_DIC_GOODS_ID"), 1)));
    };
    // Opened after the callbacks are assigned, since opening runs BeforeOpen, which fills the
    // master id into the select.
    dbgBarcodes->Open();
    dbgUnits->Open();
    frModels->Open();
    frAdditionalParams->Open();
    frUKTZEDCodes->Open();
    setUpPages();
    dataset::Query* goods = DataSource();
    // A goods being inserted has no stored row for the picture's UPDATE to hit, so the picture
    // stays disabled until PostNewGoods stores the row and calls OpenImage.
    if (goods && goods->state() == dataset::State::Edit)
        OpenImage();
    else
        imgPic->setEnabled(false);
}

// Wires the seasonal coefficients and the replacements, where the dates grid is the master of
// dbgRepl. Only the dates grid is opened here: its events refresh dbgRepl, and the coefficients
// wait until their tab is first shown.
void TfDIC_GOODS_EDITOR::setUpPages()
{
    setUpFrame(dbgSeasCoef, QStringLiteral("DIC_GOODS_SEAS_COEF"), QStringLiteral("GEN_DIC_GOODS_SEAS_COEF_ID"),
               QStringLiteral("IN_GOODS_ID"));
    setUpFrame(dbgReplDate, QStringLiteral("DIC_GOODS_REPL_DATE"), QStringLiteral("GEN_DIC_GOODS_REPL_DATE_ID"),
               QStringLiteral("IN_GOODS_ID"));
    setUpFrame(dbgRepl, QStringLiteral("DIC_GOODS_REPLACEMENT"), QStringLiteral("GEN_DIC_GOODS_REPLACEMENT_ID"),
               QStringLiteral("IN_DATE_ID"));
    dbgSeasCoef->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_SEAS_COEF_EDITOR(o); };
    dbgReplDate->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_REPL_DATE_EDITOR(o); };
    dbgRepl->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_REPLACEMENT(o); };
    dbgSeasCoef->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("GOODS_ID"), GoodsId()); };
    // Rows of a new goods need the goods row stored first.
    for (uGeoGrid::TfrGrid* f : {dbgSeasCoef, dbgReplDate})
        f->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            if ((a == eacAdd || a == eacCopy) && !PostNewGoods())
                allow = false;
        };
    dbgReplDate->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("DATE_FROM"), QDate::currentDate());
        q.setValue(QStringLiteral("GOODS_ID"), GoodsId());
    };
    // The parameter was last filled when the grid opened, so it is set again to the present goods
    // id before a row is posted.
    dbgReplDate->BeforePost = [this](dataset::Query& q) { q.setParam(QStringLiteral("IN_GOODS_ID"), GoodsId()); };
    // The replacements are those of the current replacement date.
    const auto currentDate = [this]() -> QVariant {
        // Null while the dates grid is closed or empty. dbgRepl then opens with a null IN_DATE_ID,
        // and adding a replacement is refused below.
        dataset::Query* d = dbgReplDate->qr();
        return d && d->isActive() && !d->isEmpty() ? d->value(QStringLiteral("ID")) : QVariant();
    };
    dbgRepl->BeforeOpen = [currentDate](dataset::Query& q) { q.setParam(QStringLiteral("IN_DATE_ID"), currentDate()); };
    // Moving from the date with ID 5 to the one with ID 6 reloads the lower grid with IN_DATE_ID =
    // 6. AfterOpen does the same when the dates themselves are reloaded.
    dbgReplDate->AfterScroll = [this](dataset::Query&) { dbgRepl->Refresh(); };
    dbgReplDate->AfterOpen = [this](dataset::Query&) { dbgRepl->Refresh(); };
    // A replacement needs a current date rather than a check of the goods: the dates grid stores a
    // new goods before it lets a date be added. The refusal is set before the dialogs are looked
    // up, so it holds even when no message can be shown.
    dbgRepl->GridOnBeforAction = [this, currentDate](QObject*, TEditAction a, bool& allow) {
        if ((a == eacAdd || a == eacCopy) && !isSet(currentDate())) {
            allow = false;
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Warning(dlg->GetMessage(QStringLiteral("noreplacementdate")));
        }
    };
    dbgRepl->AfterInsert = [currentDate](dataset::Query& q) {
        q.setValue(QStringLiteral("DATE_FROM_ID"), currentDate());
    };
    dbgRepl->BeforeDelete = [currentDate](dataset::Query& q) {
        // A field can be set once the row has left Browse, hence the switch to Edit before the
        // date id is written.
        if (q.state() == dataset::State::Browse)
            q.edit();
        q.setValue(QStringLiteral("DATE_FROM_ID"), currentDate());
    };
    dbgReplDate->Open();
}

void TfDIC_GOODS_EDITOR::tsSeasCoefShow()
{
    // std::exchange returns the old flag: the first call gets false and opens the grid, later
    // calls get true and return. pcGoodsChanged reads the same flag to decide whether the grid
    // needs a refresh.
    if (std::exchange(m_seasCoefOpened, true))
        return;
    dbgSeasCoef->Open();
}

// Keeps the general binding away from imgPic, which would otherwise look for PIC in the card's
// query; OpenImage attaches it to qrImage.
void TfDIC_GOODS_EDITOR::BindDataSource(QObject* component)
{
    // The picture has a data source of its own.
    if (component == imgPic)
        return;
    TfEditor::BindDataSource(component);
}

// Runs on showing an existing goods and again after a new one is first stored. The query object is
// created once and then reopened for the current id. Without a connection or a work transaction
// nothing changes.
void TfDIC_GOODS_EDITOR::OpenImage()
{
    fbsql::Connection* db = mainConnection();
    fbsql::Transaction* w = WorkTransaction();
    if (!db || !w)
        return;
    if (!qrImage) {
        qrImage = std::make_unique<dataset::Query>(*db);
        qrImage->setSql(QStringLiteral("select ID, PIC from DIC_GOODS where ID = :ID"));
        qrImage->setUpdateObject(&m_imageUpdate);
    }
    // Closed first, because the transaction and the id parameter are about to be replaced.
    qrImage->close();
    qrImage->setTransaction(w);
    m_imageUpdate.setTransaction(w);
    qrImage->setParam(QStringLiteral("ID"), GoodsId());
    qrImage->open();
    // Put into Edit at once, so that a picture chosen by the user lands in the row; done posts the
    // query only in that state.
    if (!qrImage->isEmpty())
        qrImage->edit();
    imgPic->SetDataSource(qrImage.get());
    imgPic->setEnabled(!qrImage->isEmpty());
}

// On OK the picture is posted before the base class handles the card's row. If that post fails,
// the error is shown and the method returns without calling the base, so the card stays open with
// its data. On Cancel the picture is not posted.
void TfDIC_GOODS_EDITOR::done(int r)
{
    dataset::Query* goods = DataSource();
    if (r == QDialog::Accepted && qrImage && qrImage->isActive() && goods && goods->state() == dataset::State::Edit &&
        qrImage->state() == dataset::State::Edit) {
        try {
            qrImage->setValue(QStringLiteral("ID"), goods->value(QStringLiteral("ID")));
            qrImage->post();
        } catch (...) {
            dbgBarcodes->showError(QStringLiteral("cantinsertdata"), std::current_exception());
            return;
        }
    }
    TfEditor::done(r);
}

// Stores a goods that is still being inserted, so that child rows have a parent. Returns true when
// there is nothing to store, which lets callers ask before each action, and false after showing
// the error when storing failed.
bool TfDIC_GOODS_EDITOR::PostNewGoods()
{
    dataset::Query* q = DataSource();
    if (!q || q->state() != dataset::State::Insert)
        return true;
    try {
        q->post();
        // Back to Edit so the user can go on filling in the card. The Insert check above then
        // fails on later calls, and done finds the state it needs to post the picture. OpenImage
        // comes last, as it selects the row just stored.
        q->edit();
        OpenImage();
    } catch (...) {
        dbgBarcodes->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return false;
    }
    return true;
}

void TfDIC_GOODS_EDITOR::pcGoodsChanged(int index)
{
    // The signal carries just the new index, so the tab being left is remembered here.
    const int from = m_lastTab;
    m_lastTab = index;
    // Going from tab 0 to tab 2 stores and reloads; going from 2 to 3 does neither, because the
    // goods was stored on leaving tab 0.
    if (from == 0 && index != 0) {
        // The lists of the other tabs hang off the goods id: a new goods is stored first.
        if (!PostNewGoods()) {
            // Without the blocker, switching back would call this slot again. As the slot is
            // silenced, m_lastTab is put back by hand.
            QSignalBlocker block(pcGoods);
            pcGoods->setCurrentIndex(0);
            m_lastTab = 0;
            return;
        }
        // These grids may have been opened before the goods was stored, so they are read again
        // with the present id. dbgRepl is not listed because it follows the dates grid.
        for (uGeoGrid::TfrGrid* f : {dbgBarcodes, dbgUnits, frModels, frAdditionalParams, frUKTZEDCodes, dbgReplDate})
            f->Refresh();
        if (m_seasCoefOpened)
            dbgSeasCoef->Refresh();
    }
    // Comes after the refresh above, so the first visit opens the coefficients once instead of
    // opening and then reloading them.
    if (pcGoods->currentWidget() == tsSeasCoef)
        tsSeasCoefShow();
}

// ---- barcodes ----------------------------------------------------------------------

TfDIC_GOODS_BARCODES_EDITOR::TfDIC_GOODS_BARCODES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_BARCODES_EDITOR"));
    setWindowTitle(QStringLiteral("Barcode"));
    resize(360, 90);
    label(this, "lBARCODE", QStringLiteral("Barcode"), 8, 8, 300);
    edBARCODE = control<TUDBEdit>(this, "edBARCODE", "BARCODE", QRect(8, 26, 300, 24));
    btMakeBarcode = new QPushButton(QStringLiteral("..."), this);
    btMakeBarcode->setObjectName(QStringLiteral("btMakeBarcode"));
    btMakeBarcode->setGeometry(314, 26, 38, 24);
    SetAnchors(edBARCODE, akLeft | akTop | akRight);
    SetAnchors(btMakeBarcode, akTop | akRight);
    InstallAligner(this);
    // Making a barcode can raise an error, and an exception must not escape from a slot into Qt's
    // event loop, so it is caught here and shown.
    connect(btMakeBarcode, &QPushButton::clicked, this, [this] {
        try {
            btMakeBarcodeClick();
        } catch (const std::exception& e) {
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Error(QString::fromUtf8(e.what()));
        }
    });
    setActiveControl(edBARCODE);
}

// The scanner and scale callbacks hold a pointer to this editor, so they are released before it
// goes. The scales are freed only if this editor created them.
TfDIC_GOODS_BARCODES_EDITOR::~TfDIC_GOODS_BARCODES_EDITOR()
{
    FreeScanners(BComList);
    if (m_scales)
        devices::scales::FreeAutoWeightScales();
}

void TfDIC_GOODS_BARCODES_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort&, const QByteArray& bytes) { ScannerReceive(bytes); });
    OpenScanners(BComList, [](TBComPort&) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("wrongscaninghardware")));
    });
    // Scales are used only when the workstation option is non-zero. The weight callback is left
    // empty because this editor needs just the barcode.
    if (WsOptionInt(QStringLiteral("IS_AUTO_WEIGHT")) != 0) {
        m_scales = true;
        // The scanner-scale's barcode goes into the row as a serial scan does: only shown, OK
        // would lose it.
        devices::scales::CreateAutoWeightScales([this](const QString& barcode) { putBarcode(barcode); }, [](double) {});
    }
}

// A scan may arrive in pieces, so text is gathered in m_scan across calls until a CR or LF ends
// it. "4820" then "001\r" writes "4820" and then "4820001"; the next piece "59" starts over and
// writes "59". Of two scans in one piece, the last one stays in the row.
void TfDIC_GOODS_BARCODES_EDITOR::ScannerReceive(const QByteArray& bytes)
{
    if (std::exchange(m_scanEnded, false))
        m_scan.clear();
    for (const char b : bytes) {
        // char may be signed, so the cast keeps bytes above 127 as the codes 128 to 255.
        const QChar c(static_cast<uchar>(b));
        if (c == u'\r' || c == u'\n') {
            // A line end counts only after some text. When "\n" arrives in a call of its own after
            // "\r", m_scan has just been cleared, so the flag stays false and putBarcode ignores
            // the empty text.
            m_scanEnded = !m_scan.isEmpty();
            continue;
        }
        if (m_scanEnded) {
            m_scan.clear();
            m_scanEnded = false;
        }
        m_scan += c;
    }
    putBarcode(m_scan);
}

// Writes to the row's field rather than to the edit box, so the value is posted with the row. An
// empty barcode is ignored and does not wipe the one already there.
void TfDIC_GOODS_BARCODES_EDITOR::putBarcode(const QString& barcode)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive() || barcode.isEmpty())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("BARCODE"), barcode);
}

void TfDIC_GOODS_BARCODES_EDITOR::btMakeBarcodeClick()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // Built from GOODS_ID, not from the barcode row's own id, so pressing the button again for the
    // same goods gives the same barcode.
    const QString barcode = MakeWorkstationBarcode(q->value(QStringLiteral("GOODS_ID")),
                                                   WsOptionInt(QStringLiteral("BARCODE_ADD_CHKSUM")) != 0);
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("BARCODE"), barcode);
}

void TfDIC_GOODS_BARCODES_EDITOR::done(int r)
{
    dataset::Query* q = DataSource();
    QString others;
    // Looked up before the base class closes the editor, while the row is still at hand. The
    // goods' own id is excluded, so a barcode repeated within one goods raises no question. The
    // text comes from the edit box, trimmed.
    if (q && q->isActive())
        others = GoodsWithBarcode(edBARCODE->text().trimmed(), q->value(QStringLiteral("GOODS_ID")),
                                  writeTransactionOf(this));
    TfEditor::done(confirmBarcode(this, r, others));
}

// ---- units -------------------------------------------------------------------------

TfDIC_GOODS_UNIT_EDITOR::TfDIC_GOODS_UNIT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_UNIT_EDITOR"));
    setWindowTitle(QStringLiteral("Goods unit"));
    resize(360, 140);
    label(this, "lUNIT_ID", QStringLiteral("Unit"), 8, 8, 300);
    edUNIT_ID = unitLookup(this, "edUNIT_ID", QRect(8, 26, 344, 24));
    label(this, "lCOEFFICIENT", QStringLiteral("Base units in one unit"), 8, 56, 300);
    // Holds how many base units make one of this unit: a box of 12, with the piece as base unit,
    // is entered as 12.
    edCOEFFICIENT = control<TUDBCalcEdit>(this, "edCOEFFICIENT", "COEFFICIENT", QRect(8, 74, 160, 24));
    SetAnchors(edUNIT_ID, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edUNIT_ID);
}

// ---- models ------------------------------------------------------------------------

TfDIC_GOODS_MODELS_EDITOR::TfDIC_GOODS_MODELS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_MODELS_EDITOR"));
    setWindowTitle(QStringLiteral("Model"));
    resize(360, 170);
    label(this, "lModelName", QStringLiteral("Model name"), 8, 8, 300);
    edModelName = control<TUDBEdit>(this, "edModelName", "MODEL_NAME", QRect(8, 26, 344, 24));
    cbIsActive = control<TUDBCheckBox>(this, "cbIsActive", "IS_ACTIVE", QRect(8, 56, 200, 22));
    cbIsActive->setText(QStringLiteral("Active"));
    // The text values match the "True" that the card's AfterInsert puts into IS_ACTIVE, so a new
    // model shows as active.
    cbIsActive->SetValueChecked(QStringLiteral("True"));
    cbIsActive->SetValueUnchecked(QStringLiteral("False"));
    label(this, "lBarcode", QStringLiteral("Barcode"), 8, 84, 300);
    edBarcode = control<TUDBEdit>(this, "edBarcode", "BARCODE", QRect(8, 102, 300, 24));
    btMakeBarcode = new QPushButton(QStringLiteral("..."), this);
    btMakeBarcode->setObjectName(QStringLiteral("btMakeBarcode"));
    btMakeBarcode->setGeometry(314, 102, 38, 24);
    SetAnchors(edModelName, akLeft | akTop | akRight);
    InstallAligner(this);
    connect(btMakeBarcode, &QPushButton::clicked, this, [this] {
        try {
            btMakeBarcodeClick();
        } catch (const std::exception& e) {
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Error(QString::fromUtf8(e.what()));
        }
    });
    setActiveControl(edModelName);
}

void TfDIC_GOODS_MODELS_EDITOR::btMakeBarcodeClick()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // Uses the model's own goods id, which the card drew from the goods generator on insert, so
    // the barcode is based on a different id than the parent goods'. The check digit is added here
    // only when the option equals 1.
    const QString barcode = MakeWorkstationBarcode(q->value(QStringLiteral("MODEL_ID")),
                                                   WsOptionInt(QStringLiteral("BARCODE_ADD_CHKSUM")) == 1);
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("BARCODE"), barcode);
}

QString TfDIC_GOODS_MODELS_EDITOR::BarcodeExists()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return {};
    // Excludes the model's own id, not the parent's, so a barcode already held by the parent goods
    // is reported as a duplicate.
    return GoodsWithBarcode(edBarcode->text().trimmed(), q->value(QStringLiteral("MODEL_ID")),
                            writeTransactionOf(this));
}

void TfDIC_GOODS_MODELS_EDITOR::done(int r)
{
    // The argument is worked out first, so the duplicate question is answered before the base
    // class acts on the result; answering No makes it handle a Cancel.
    TfEditor::done(confirmBarcode(this, r, BarcodeExists()));
}

} // namespace tarvik
