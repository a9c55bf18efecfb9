/*
 * A scale's settings and the goods or price list groups loaded for it are edited in one dialog,
 * which the list of the current workstation's scales opens. The chosen model decides which
 * connection panel and which extra fields are shown. Groups refer to the scale row, so adding one
 * first posts that row, then offers a menu, and finally inserts the group by SQL and refreshes the
 * grid. When the editor has a work transaction, the groups' frame reads and writes in it, so a new
 * scale and its groups are kept or dropped together; the destructor has to detach the frame from
 * it.
 */
#include "tarvik/catalogues/scales/scales_editor.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/devices/serial/device_services.h"
#include "tarvik/forms/UfDicEx.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace tarvik::devices::scales {

namespace {

// Fixes the variant's type to qlonglong, whichever built-in type std::int64_t is on the platform.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 150)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

TUDBEdit* edit(QWidget* parent, const char* name, const char* field, int x, int y, int w)
{
    auto* e = new TUDBEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataField(QString::fromLatin1(field));
    e->setGeometry(x, y, w, 24);
    return e;
}

TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, int x, int y)
{
    auto* c = new TUDBCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(text);
    c->SetDataField(QString::fromLatin1(field));
    c->SetValueChecked(QStringLiteral("True"));
    c->SetValueUnchecked(QStringLiteral("False"));
    c->setGeometry(x, y, 200, 22);
    return c;
}

// Models reached by IP and port. A network model left out of this list would get the COM port
// panel in edModelChange() or, past its upper bound, no panel change at all.
bool isNetworkModel(int m)
{
    return m == ModelShtrihM || m == ModelTiger || m == ModelCl5000j || m == ModelDigiSm300 || m == ModelCasLp15Ethernet;
}

} // namespace

TfSCALES_EDITOR::TfSCALES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSCALES_EDITOR"));
    setWindowTitle(QStringLiteral("Scales"));
    resize(470, 470);

    label(this, "lModel", QStringLiteral("Model"), 8, 8);
    edModel = new TUDBComboBoxEx(this);
    edModel->setObjectName(QStringLiteral("edModel"));
    edModel->SetDataField(QStringLiteral("MODEL"));
    edModel->setGeometry(8, 26, 220, 24);
    // The position in the list is the value stored in MODEL and is also compared with the Model
    // constants, so the names have to stay in the order of those constants. Reordering them would
    // give stored rows another model.
    const QStringList& models = ScaleModelNames();
    for (int i = 0; i < models.size(); ++i)
        edModel->AddValue(models[i], i);
    label(this, "lNAME", QStringLiteral("Name"), 240, 8);
    edNAME = edit(this, "edNAME", "NAME", 240, 26, 222);

    pCOM_PORT = new QWidget(this);
    pCOM_PORT->setObjectName(QStringLiteral("pCOM_PORT"));
    pCOM_PORT->setGeometry(0, 56, 470, 50);
    label(pCOM_PORT, "lComPortNum", QStringLiteral("Com port num"), 8, 2);
    edCOM_PORT_NUM = edit(pCOM_PORT, "edCOM_PORT_NUM", "COM_PORT", 8, 20, 100);

    // The network panel stands where the port panel stands: one of them is shown.
    pETHERNET = new QWidget(this);
    pETHERNET->setObjectName(QStringLiteral("pETHERNET"));
    pETHERNET->setGeometry(0, 56, 470, 50);
    label(pETHERNET, "lIP", QStringLiteral("IP"), 8, 2);
    edIP = edit(pETHERNET, "edIP", "IP", 8, 20, 160);
    label(pETHERNET, "lPort", QStringLiteral("Port"), 176, 2, 80);
    edPort = edit(pETHERNET, "edPort", "PORT", 176, 20, 80);
    lConnectPassword = label(pETHERNET, "lConnectPassword", QStringLiteral("Password"), 264, 2, 120);
    edCONNECT_PASSWORD = edit(pETHERNET, "edCONNECT_PASSWORD", "CONNECT_PASSWORD", 264, 20, 80);
    edCONNECT_PASSWORD->setEchoMode(QLineEdit::Password);
    edCONNECT_PASSWORD->setMaxLength(4);

    cbClearGoodsBefore = check(this, "cbClearGoodsBefore", "IS_CLEAR_GOODS_BEFORE", QStringLiteral("Clear goods before"), 8, 110);
    cbSendDayMax = check(this, "cbSendDayMax", "IS_SEND_DAY_MAX", QStringLiteral("Send shelf life"), 240, 110);
    lAdditionalParam1 = label(this, "lAdditionalParam1", QStringLiteral("Additional parameter"), 8, 138, 224);
    edADDITIONAL_PARAM_1_ID = edit(this, "edADDITIONAL_PARAM_1_ID", "ADDITIONAL_PARAM_1_ID", 8, 156, 220);
    lLineLength = label(this, "lLineLength", QStringLiteral("Line length"), 240, 138);
    edLINE_LENGTH = edit(this, "edLINE_LENGTH", "LINE_LENGTH", 240, 156, 80);

    frGroup = new uGeoGrid::TfrGrid(this);
    frGroup->setObjectName(QStringLiteral("frGroup"));
    frGroup->setGeometry(8, 188, 454, 230);
    frGroup->setNewName(frGroup->objectName());
    SetAnchors(frGroup, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);

    pmAdd = new QMenu(this);
    pmAdd->setObjectName(QStringLiteral("pmAdd"));
    acAddGoodsGroup = addFormAction(QStringLiteral("acAddGoodsGroup"));
    acAddGoodsGroup->setText(QStringLiteral("Goods"));
    acAddPLGroup = addFormAction(QStringLiteral("acAddPLGroup"));
    acAddPLGroup->setText(QStringLiteral("Price list"));
    QAction* miGoods = pmAdd->addAction(acAddGoodsGroup->text());
    miGoods->setObjectName(QStringLiteral("miGoods"));
    QAction* miPriceList = pmAdd->addAction(acAddPLGroup->text());
    miPriceList->setObjectName(QStringLiteral("miPriceList"));
    // The menu items are actions of their own and only trigger the form's actions. Both ways
    // therefore end in AddGroup(): false for goods, true for the price list.
    connect(miGoods, &QAction::triggered, acAddGoodsGroup, &QAction::trigger);
    connect(miPriceList, &QAction::triggered, acAddPLGroup, &QAction::trigger);
    connect(acAddGoodsGroup, &QAction::triggered, this, [this] { AddGroup(false); });
    connect(acAddPLGroup, &QAction::triggered, this, [this] { AddGroup(true); });

    // Assigned after the combo is filled and the other widgets exist, since the handler touches
    // both panels and the model's own fields.
    edModel->OnChange = [this] { edModelChange(); };
    setActiveControl(edNAME);
}

// Edits, check boxes and the model combo get the editor's data source here; any other component
// gets just what the base does for it.
void TfSCALES_EDITOR::BindDataSource(QObject* component)
{
    TfEditor::BindDataSource(component);
    dataset::Query* q = DataSource();
    if (auto* e = qobject_cast<TUDBEdit*>(component))
        e->SetDataSource(q);
    else if (auto* c = qobject_cast<TUDBCheckBox*>(component))
        c->SetDataSource(q);
    else if (component == edModel)
        edModel->SetDataSource(q);
}

TfSCALES_EDITOR::~TfSCALES_EDITOR()
{
    // The groups' frame works in the transaction of the frame that opened the editor; a
    // frame commits its transaction when it is freed, which would keep the scale row and
    // its groups even when the window that owns the transaction is cancelled.
    frGroup->Close();
    // Child widgets are deleted by the QWidget destructor, after this body, so the frame is still
    // alive here. Both the read and the write transaction have to be detached, or the frame would
    // still hold one when it is freed.
    frGroup->setTr(nullptr);
    frGroup->setTru(nullptr);
}

void TfSCALES_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // A group row is added or deleted, not changed or copied, so these two actions are disabled as
    // well as hidden.
    frGroup->acCopy->setVisible(false);
    frGroup->acCopy->setEnabled(false);
    frGroup->acEdit->setVisible(false);
    frGroup->acEdit->setEnabled(false);
    frGroup->tbCopy->hide();
    frGroup->tbEdit->hide();
    frGroup->SortToolButton();
    frGroup->setCaptionVisible(false);
    // The groups are written in the transaction the scale row is edited in.
    if (fbsql::Transaction* w = WorkTransaction()) {
        // Reading in the same transaction lets the grid see group rows before they are committed.
        // Without a work transaction the frame keeps the ones it has.
        frGroup->setTr(w);
        frGroup->setTru(w);
    }
    frGroup->setCanInsert(true);
    frGroup->setCanDelete(true);
    frGroup->Editor = [](QWidget*) -> QDialog* { return nullptr; }; // adding goes through pmAdd
    // The hooks have to be in place before Open() below: the query needs its SCALE_ID, which
    // frGroupBeforeOpen() supplies.
    frGroup->BeforeOpen = [this](dataset::Query& q) { frGroupBeforeOpen(q); };
    frGroup->GridOnBeforAction = [this](QObject* s, TEditAction a, bool& allow) { frGroupGridOnBeforAction(s, a, allow); };
    frGroup->Open();
}

void TfSCALES_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The panels must match the row's model from the start, even if the combo has reported no
    // change.
    edModelChange();
}

// Only visibility and enabled state change here; the fields of a hidden panel keep their values in
// the row. For ModelShtrihM, for example, the network panel and the password are shown, clearing
// goods is disabled and the ModelDigiSm300 fields are hidden.
void TfSCALES_EDITOR::edModelChange()
{
    const int m = edModel->currentIndex();
    if (m == ModelCasLp15Serial) {
        pCOM_PORT->setVisible(true);
        frGroup->setVisible(true);
        pETHERNET->setVisible(false);
    } else if (isNetworkModel(m)) {
        pETHERNET->setVisible(true);
        frGroup->setVisible(true);
        pCOM_PORT->setVisible(false);
    } else if (m >= 0 && m <= ModelCasLp15Ethernet) {
        // The remaining models up to ModelCasLp15Ethernet use a COM port. That constant is the
        // upper bound here, so a model numbered above it needs a branch of its own or a new bound.
        pCOM_PORT->setVisible(true);
        pETHERNET->setVisible(false);
    }
    cbClearGoodsBefore->setEnabled(m == ModelTiger);
    const bool digiSm = m == ModelDigiSm300;
    cbSendDayMax->setVisible(digiSm);
    lAdditionalParam1->setVisible(digiSm);
    edADDITIONAL_PARAM_1_ID->setVisible(digiSm);
    if (digiSm)
        lAdditionalParam1->setText(deviceMessage(QStringLiteral("prefixdigism300")));
    lLineLength->setVisible(digiSm);
    edLINE_LENGTH->setVisible(digiSm);
    // The scale's connection password is asked by the Shtrih-M scales only.
    lConnectPassword->setVisible(m == ModelShtrihM);
    edCONNECT_PASSWORD->setVisible(m == ModelShtrihM);
}

// A row that has no ID yet, or no open row at all, gives 0 instead of null, so the parameter
// always carries a number.
void TfSCALES_EDITOR::frGroupBeforeOpen(dataset::Query& q)
{
    dataset::Query* row = DataSource();
    const QVariant scale = row && row->isActive() ? row->value(QStringLiteral("ID")) : QVariant();
    q.setParam(QStringLiteral("SCALE_ID"), scale.isNull() ? id(0) : scale);
}

// Makes sure the scale row is in the database and returns its ID, or 0 without a data source. A
// new row goes from Insert through post() to Edit; a second call finds it in Edit and posts it
// again, with the same ID. A row in Browse is left as it is. A failing post() throws to the caller
// before edit() is reached.
std::int64_t TfSCALES_EDITOR::postedScaleId()
{
    dataset::Query* row = DataSource();
    if (!row)
        return 0;
    if (row->state() == dataset::State::Insert || row->state() == dataset::State::Edit) {
        // The group rows refer to the scale row: it has to exist first.
        row->post();
        // Back to edit state, so the user can go on changing the scale after a group was added.
        row->edit();
    }
    return row->value(QStringLiteral("ID")).toLongLong();
}

void TfSCALES_EDITOR::frGroupGridOnBeforAction(QObject*, TEditAction action, bool& allow)
{
    if (action != eacAdd)
        return;
    // The grid's own adding is stopped because its Editor returns no dialog; the menu takes its
    // place. Other actions left above with allow unchanged.
    allow = false;
    try {
        // Posting before the menu opens shows a refused scale row at once, before the user has
        // picked anything.
        postedScaleId();
    } catch (const std::exception& e) {
        deviceErrorText(QString::fromUtf8(e.what()));
        return;
    }
    // popup() returns immediately; AddGroup() runs later, when an item is triggered.
    pmAdd->popup(QCursor::pos());
}

void TfSCALES_EDITOR::AddGroup(bool priceList)
{
    // PickGroup, when set, replaces the tree dialog and gets the same choice between price list
    // and goods.
    const QVariant picked = PickGroup ? PickGroup(priceList)
                                      : GetNodeEx(QVariant(), priceList ? TDicClass([] { return NewDicPriceList(); })
                                                                        : TDicClass([] { return NewDicGoods(); }));
    if (picked.isNull() || !picked.isValid())
        return;
    // Posted again, since the ID is needed here and the row is back in edit state after the menu
    // was opened.
    const std::int64_t scale = postedScaleId();
    fbsql::Transaction* w = frGroup->tru();
    // The values follow the parameter order of the insert statement: scale, price list node, goods
    // node, with one of the last two null. Goods node 12 on scale 3 gives 3, null, 12; price list
    // node 12 gives 3, 12, null.
    SqlExecValue(frGroup->upd().insertSql(), {id(scale), priceList ? picked : QVariant(), priceList ? QVariant() : picked}, w);
    // The insert went past the grid's dataset, so the new row appears only after a refresh.
    frGroup->Refresh();
}

TfDIC_SCALES::TfDIC_SCALES(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fDIC_SCALES"));
    setWindowTitle(QStringLiteral("Scales"));
    // The window deletes itself when closed, so it has to be created with new and not be used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 380);
    frScales = new uGeoGrid::TfrGrid(this);
    frScales->setObjectName(QStringLiteral("frScales"));
    frScales->setNewName(frScales->objectName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frScales);
    ensureCreated();
}

void TfDIC_SCALES::FormCreate()
{
    TfTemplateEx::FormCreate();
    frScales->setGenerator(QStringLiteral("GEN_DIC_SCALES_ID"));
    frScales->Editor = [](QWidget* owner) -> QDialog* { return new TfSCALES_EDITOR(owner); };
    // The data rights of the scale catalogue.
    auto right = [](const char* act) {
        // A right is granted by a RESULT above 0; a null or empty answer converts to 0 and so
        // denies it.
        return SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER('DIC_SCALES', null, :ACT)"),
                            {QString::fromLatin1(act)})
                   .toInt() > 0;
    };
    frScales->setCanInsert(right("I"));
    frScales->setCanUpdate(right("U"));
    frScales->setCanDelete(right("D"));
    const std::int64_t ws = CurrentSession().WSID();
    // Values for a new row: it belongs to the current workstation, and its MODEL 0 is the first
    // name in the editor's model list.
    frScales->AddPreValue(QStringLiteral("WS_ID"), id(ws));
    frScales->AddPreValue(QStringLiteral("MODEL"), 0);
    frScales->AddPreValue(QStringLiteral("IS_SEND_DAY_MAX"), 0);
    frScales->AddPreValue(QStringLiteral("LINE_LENGTH"), 27);
    // The parameter is named ID but takes the workstation's id, not a scale's. It is captured by
    // value because the hook runs after this method's locals are gone.
    frScales->BeforeOpen = [ws](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(ws)); };
    // The connection password is edited (masked) in the editor only, never listed.
    // The list shows the scale's name, model and address; the password and the model's
    // own settings only in the editor (the password masked).
    frScales->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* g = frScales->GridDB();
        for (const char* f : {"CONNECT_PASSWORD", "MODEL", "IS_CLEAR_GOODS_BEFORE", "IS_SEND_DAY_MAX", "LINE_LENGTH"})
            g->fieldDisplay(QString::fromLatin1(f)).visible = false;
        g->applyColumns();
    };
}

void TfDIC_SCALES::FormShow()
{
    TfTemplateEx::FormShow();
    // A list that is already open is kept when the window is shown again, not opened a second
    // time.
    if (!frScales->qr() || !frScales->qr()->isActive())
        frScales->Open();
}

} // namespace tarvik::devices::scales
