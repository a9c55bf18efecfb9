// The shop's supplier-request window: the employee's open request, goods found by
// barcode, weight label or name, and the request's lines with their counts and notes.
#include "tarvik/shop/uSHOP_SUPPLIER_REQUEST_EDITOR.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

namespace {

// std::int64_t is a plain long on some platforms, which QVariant does not take without ambiguity,
// so the value is stored explicitly as a qlonglong before it is bound to a statement.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

QLabel* label(QWidget* owner, const char* name, const QString& text, int pixels, bool bold)
{
    auto* l = new QLabel(text, owner);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// No button here takes the focus, so a click leaves the caret in the barcode field and the next
// scan or typed text still lands there.
QPushButton* button(QWidget* owner, const char* name, const QString& text, bool checkable = false)
{
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(checkable);
    b->setMinimumHeight(52);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The controls are built already here, because FormCreate fills the labels, starts the clock and
// sets up the grid, and needs them to exist.
TfSHOP_SUPPLIER_REQUEST_EDITOR::TfSHOP_SUPPLIER_REQUEST_EDITOR(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fSHOP_SUPPLIER_REQUEST_EDITOR"));
    buildWindow();
}

TfSHOP_SUPPLIER_REQUEST_EDITOR::~TfSHOP_SUPPLIER_REQUEST_EDITOR() = default;

// Builds the controls and wires the actions, and reads neither data nor options.
// SetupSupplReqSearch later decides which of the two search switches, the pair of buttons or the
// radio group, is shown.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::buildWindow()
{
    resize(1024, 720);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lEmployeeName_NTR = label(this, "lEmployeeName_NTR", QStringLiteral("___"), 20, true);
    lTIME_NTR = label(this, "lTIME_NTR", QString(), 20, true);
    top->addWidget(lEmployeeName_NTR, 1);
    top->addWidget(lTIME_NTR);
    root->addLayout(top);

    auto* info = new QHBoxLayout;
    info->addWidget(label(this, "lNum", QStringLiteral("Request"), 16, false));
    lNUM_CHECK_NTR = label(this, "lNUM_CHECK_NTR", QString(), 18, true);
    info->addWidget(lNUM_CHECK_NTR);
    info->addSpacing(20);
    info->addWidget(label(this, "lDate", QStringLiteral("Date"), 16, false));
    lDATE_CHECK_NTR = label(this, "lDATE_CHECK_NTR", QString(), 18, true);
    info->addWidget(lDATE_CHECK_NTR);
    info->addStretch(1);
    info->addWidget(label(this, "lSum", QStringLiteral("Sum"), 16, false));
    lSUM_NTR = label(this, "lSUM_NTR", QStringLiteral("0"), 28, true);
    info->addWidget(lSUM_NTR);
    root->addLayout(info);

    auto* entry = new QHBoxLayout;
    edBarcode = new TUEdit(this);
    edBarcode->setObjectName(QStringLiteral("edBarcode"));
    QFont bf = edBarcode->font();
    bf.setPixelSize(36);
    edBarcode->setFont(bf);
    entry->addWidget(edBarcode, 1);
    sbFindByBarcode = button(this, "sbFindByBarcode", QStringLiteral("Barcode"), true);
    sbFindByName = button(this, "sbFindByName", QStringLiteral("Name"), true);
    entry->addWidget(sbFindByBarcode);
    entry->addWidget(sbFindByName);
    rgFindKindBox = new QWidget(this);
    rgFindKindBox->setObjectName(QStringLiteral("rgFindKind"));
    auto* kinds = new QHBoxLayout(rgFindKindBox);
    rgFindKind = new QButtonGroup(this);
    const char* kindItems[] = {"Name", "Barcode"};
    // The loop index becomes the button's ID in the group, and findKind relies on it: 0 is the
    // search by name, 1 the search by barcode. Reordering the items would swap the searches.
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(kindItems[i]), rgFindKindBox);
        r->setObjectName(QStringLiteral("rgFindKind_%1").arg(i));
        r->setFocusPolicy(Qt::NoFocus);
        rgFindKind->addButton(r, i);
        kinds->addWidget(r);
    }
    rgFindKind->button(1)->setChecked(true);
    entry->addWidget(rgFindKindBox);
    root->addLayout(entry);

    auto* middle = new QHBoxLayout;
    frSUPPLIER_REQUEST = new uGeoGrid::TfrGrid(this);
    frSUPPLIER_REQUEST->setObjectName(QStringLiteral("frSUPPLIER_REQUEST"));
    middle->addWidget(frSUPPLIER_REQUEST, 1);
    auto* side = new QVBoxLayout;
    middle->addLayout(side);
    root->addLayout(middle, 1);

    // After any action the barcode field takes the focus back.
    auto action = [this](QAction*& a, const char* name, const QKeySequence& key, std::function<void()> run) {
        a = addFormAction(QString::fromLatin1(name), key);
        connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
            run();
            if (!edBarcode->hasFocus())
                edBarcode->setFocus();
        });
    };
    action(acFindGood, "acFindGood", {}, [this] { FindAndAddSupplReqGood(); });
    // F12 works only with the radio group and only while its second item is visible, so it does
    // nothing in touch mode or with the single universal search. The kinds are 0 and 1, so 1 -
    // findKind() gives the other one: 1 becomes 0 and 0 becomes 1. The group is exclusive, so
    // checking one item clears the other.
    action(acChangeFindType, "acChangeFindType", QKeySequence(Qt::Key_F12), [this] {
        if (!IsTouchScreen && rgFindKind->buttons().size() > 1 && rgFindKind->button(1)->isVisible())
            rgFindKind->button(1 - findKind())->setChecked(true);
    });
    // The grid's own delete action does the deletion, as its tool bar is hidden in FormCreate. The
    // header is read again afterwards because the sum comes from the database and not from the
    // grid.
    action(acDelPos, "acDelPos", {}, [this] {
        if (frSUPPLIER_REQUEST->acDel && frSUPPLIER_REQUEST->RecordCount() > 0)
            frSUPPLIER_REQUEST->acDel->trigger();
        ShowSupplReqInfo();
    });
    action(acDetailDescr, "acDetailDescr", {}, [this] { DetailDescr(); });
    action(acCloseSupplReq, "acCloseSupplReq", {}, [this] { CloseSupplReq(); });
    action(acDeleteSupplReq, "acDeleteSupplReq", {}, [this] { DeleteSupplReq(); });
    // This array copies the action pointers, so it has to come after the action() calls that set
    // them.
    const std::pair<QAction*, const char*> buttons[] = {{acDelPos, "Delete line"},
                                                        {acDetailDescr, "Note"},
                                                        {acCloseSupplReq, "Close request"},
                                                        {acDeleteSupplReq, "Delete request"}};
    for (const auto& [a, text] : buttons) {
        QPushButton* b = button(this, "", QString::fromUtf8(text));
        // The button's name is the action's name with its first two letters replaced, so acDelPos
        // gives btDelPos.
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        // The buttons trigger the actions instead of calling the methods, so a click also runs the
        // step that returns the focus to the field.
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        side->addWidget(b);
    }
    side->addStretch(1);
    QPushButton* closeButton = button(this, "btClose", QStringLiteral("Close (Esc)"));
    connect(closeButton, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    side->addWidget(closeButton);

    connect(edBarcode, &QLineEdit::returnPressed, acFindGood, &QAction::trigger);
    edBarcode->installEventFilter(this);
    // The two buttons are checkable but share no button group, so the handler sets both states
    // itself. A click on the button that is already checked would otherwise uncheck it and leave
    // neither chosen; here it is checked again.
    for (QPushButton* b : {sbFindByBarcode, sbFindByName})
        connect(b, &QPushButton::clicked, this, [this, b] {
            sbFindByBarcode->setChecked(b == sbFindByBarcode);
            sbFindByName->setChecked(b == sbFindByName);
            edBarcode->setFocus();
        });
    // Only set up here; FormCreate starts it and FormHide stops it. Each tick asks GetServerTime,
    // so the clock shows the server's time and not that of the workstation.
    tTimer = new QTimer(this);
    tTimer->setInterval(1000);
    connect(tTimer, &QTimer::timeout, this,
            [this] { lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss"))); });
    setActiveControl(edBarcode);
}

// One-time setup of the grid: its edit action, its statements and its open hooks. The lines are
// not opened here but in FormShow, once the current request is known.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::FormCreate()
{
    TfTemplFrontEx::FormCreate();
    setWindowState(Qt::WindowMaximized);
    lEmployeeName_NTR->setText(SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                            {CurrentSession().EmployeeID()})
                                   .toString());
    lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss")));
    tTimer->start();
    frSUPPLIER_REQUEST->setCaptionVisible(false);
    frSUPPLIER_REQUEST->setToolBarVisible(false);
    if (frSUPPLIER_REQUEST->acEdit) {
        // Everything connected to the grid's edit action is dropped first, so that only EditCNT
        // answers it. This must stay ahead of the connect below, or it would remove that
        // connection too.
        disconnect(frSUPPLIER_REQUEST->acEdit, &QAction::triggered, nullptr, nullptr);
        connect(frSUPPLIER_REQUEST->acEdit, &QAction::triggered, this, [this] { EditCNT(); });
    }
    // Reads one of the grid's statements from SYS_SQL. As used below, type 1 is the select, 2 the
    // insert, 3 the update and 4 the delete.
    auto stored = [](int type) {
        return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = "
                                           "'fSHOP_SUPPLIER_REQUEST_EDITOR' and QUERY_NAME = 'frSUPPLIER_REQUEST' and "
                                           "SQL_TYPE = :T"),
                            {type})
            .toString();
    };
    // Stored texts fill only the statements that are still empty, so a statement the grid already
    // has is kept.
    dataset::UpdateSql& upd = frSUPPLIER_REQUEST->upd();
    if (frSUPPLIER_REQUEST->qr() && frSUPPLIER_REQUEST->qr()->sql().isEmpty())
        frSUPPLIER_REQUEST->qr()->setSql(stored(1));
    if (upd.insertSql().isEmpty())
        upd.setInsertSql(stored(2));
    if (upd.modifySql().isEmpty())
        upd.setModifySql(stored(3));
    if (upd.deleteSql().isEmpty())
        upd.setDeleteSql(stored(4));
    // The request ID is bound anew at each open. A change of FCurrentSupplierRequestID therefore
    // reaches the grid only through reopenLines, and the select has to have a parameter named ID.
    frSUPPLIER_REQUEST->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), id(FCurrentSupplierRequestID));
    };
    frSUPPLIER_REQUEST->AfterOpen = [this](dataset::Query& q) {
        showOnlyFields(frSUPPLIER_REQUEST->GridDB(), q,
                       {{"GOODS_NAME", "Goods", 30},
                        {"UNIT_NAME", "Unit", 6},
                        {"CNT", "Count", 9},
                        {"PRICE", "Price", 10},
                        {"SUM_", "Sum", 12},
                        {"DESCR", "Note", 14}});
        q.fetchAll();
    };
}

// Picks up the request the employee left open. The order matters: the ID is settled first, then
// the search mode, and only then are the header and the lines read, since both depend on the ID.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::FormShow()
{
    TfTemplFrontEx::FormShow();
    FCurrentSupplierRequestID = -1;
    const QVariant open = SqlExecValue(QStringLiteral("select SHOP_LAST_SUPPL_REQ_ID from DIC_EMPLOYEE where ID = :ID"),
                                       {CurrentSession().EmployeeID()});
    // The stored ID counts only if its request still exists. Otherwise the current ID stays -1 and
    // the first added good starts a new request.
    if (!open.isNull() &&
        !SqlExecValue(QStringLiteral("select first 1 1 from JOR_SUPPLIER_REQUEST where ID = :ID"), {open}).isNull())
        FCurrentSupplierRequestID = open.toLongLong();
    SetupSupplReqSearch();
    ShowSupplReqInfo();
    reopenLines();
    edBarcode->setFocus();
}

void TfSHOP_SUPPLIER_REQUEST_EDITOR::FormHide()
{
    TfTemplFrontEx::FormHide();
    tTimer->stop();
}

// Reads the screen type and shows the matching switch: two buttons on a touch screen, the radio
// group elsewhere. It sets IsTouchScreen, which findKind, eventFilter and the F12 action rely on,
// so it runs on each show before any search.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::SetupSupplReqSearch()
{
    IsTouchScreen = WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1;
    sbFindByBarcode->setVisible(IsTouchScreen);
    sbFindByName->setVisible(IsTouchScreen);
    rgFindKindBox->setVisible(!IsTouchScreen);
    if (!IsTouchScreen && WsOptionInt(QStringLiteral("SHOP_FIND_TYPE")) == 0) {
        // One universal search: the group keeps its first item only.
        TUDBDialogs* d = MainDialogs();
        rgFindKind->button(0)->setText(d ? d->GetMessage(QStringLiteral("findgood")) : FormMessage(QStringLiteral("findgood")));
        // With the second item hidden, the first must be the checked one, or findKind would go on
        // reporting the barcode search checked in buildWindow.
        rgFindKind->button(0)->setChecked(true);
        rgFindKind->button(1)->setVisible(false);
    }
    // In touch mode each show of the window starts with the barcode search, whichever was chosen
    // before.
    if (IsTouchScreen) {
        sbFindByBarcode->setChecked(true);
        sbFindByName->setChecked(false);
    }
}

// Returns 1 for the barcode search and 0 for the search by name, from whichever switch is in use.
// With no radio item checked, checkedId() is -1 and the result is 0.
int TfSHOP_SUPPLIER_REQUEST_EDITOR::findKind() const
{
    if (IsTouchScreen)
        return sbFindByBarcode->isChecked() ? 1 : 0;
    return rgFindKind->checkedId() == 1 ? 1 : 0;
}

// In touch mode a press into the field brings up the number pad 5 pixels below it for a barcode,
// or the keyboard for a name. The event then goes on to the base class, so the field still gets
// the press.
bool TfSHOP_SUPPLIER_REQUEST_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edBarcode && event->type() == QEvent::MouseButtonPress && IsTouchScreen) {
        if (sbFindByBarcode->isChecked()) {
            const QPoint below = edBarcode->mapToGlobal(QPoint(0, edBarcode->height() + 5));
            TfTouchCalc::ShowTouchCalc(edBarcode, below.x(), below.y(), true, true, false, true);
        } else if (sbFindByName->isChecked()) {
            TfTouchKeyboard::ShowTouchKeyboard(edBarcode);
        }
    }
    return TfTemplFrontEx::eventFilter(watched, event);
}

// Finds one good for the text and fills the output values. A false result has two meanings: with
// cancelled set, the user left the selection window; without it, nothing was found. Callers must
// look at cancelled first. The price, the unit and goodsId are set only on success, while count is
// set in any case.
bool TfSHOP_SUPPLIER_REQUEST_EDITOR::FindSupplReqGood(const QString& text, std::int64_t& goodsId, bool& cancelled,
                                                      double& count, double& price, std::int64_t& unitId)
{
    cancelled = false;
    count = 1;
    QString code = text;
    // A weight label holds both the good's code and the weight. The weight becomes the count,
    // rounded to four decimals: 1.23456 gives 12345.6, rounded to 12346, so 1.2346. For any other
    // text the count stays 1 and the code is the text itself.
    if (const auto label = ParseShopWeightBarcode(text, WsOption(QStringLiteral("WEIGTH_BARCODE")).toString(),
                                                  WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString())) {
        count = std::round(label->count * 10000) / 10000;
        code = label->code;
    }
    const QVariant ws = id(CurrentSession().WSID());
    const QVariant root = WsOption(QStringLiteral("PRICE_LIST_ID"));
    const int findType = WsOptionInt(QStringLiteral("SHOP_FIND_TYPE"));
    QString sql;
    TParams params;
    // Option value 0 selects the universal search and overrides findKind. Its :N parameter is 1
    // only when the whole text reads as a 64-bit integer, so "4600" passes 1 and "46a" passes 0.
    if (findType == 0) {
        bool number = false;
        text.toLongLong(&number);
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_UNIVERSAL(:WS_ID, :FILTER, :ROOT_PRICE, :N, :BC)");
        params = {ws, text, root, number ? 1 : 0, code};
    } else if (findKind() == 0) {
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_BY_NAME(:WS_ID, :FILTER, :ROOT_PRICE)");
        params = {ws, text, root};
    } else {
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_BY_BARCODE(:WS_ID, :FILTER, :BC, :ROOT_PRICE)");
        params = {ws, text, code, root};
    }
    TResults rows;
    SqlSelectRows(sql, params, rows);
    if (rows.isEmpty())
        return false;
    // A single hit is taken without asking; the selection window opens only when there are
    // several.
    TParams chosen = rows.first();
    if (rows.size() > 1) {
        TfFRONT_UNIVERSAL_SELECT select(this);
        select.GridName = QStringLiteral("BY_BARCODE");
        select.BaseStatement = sql;
        select.FastFindField = QStringLiteral("GOODS_NAME");
        select.ensureCreated();
        // The window runs the same statement with the same parameters, so its rows correspond to
        // those already read into rows.
        dataset::Query& q = select.OpenStatement(sql, params, nullptr);
        if (select.exec() != TfFRONT_UNIVERSAL_SELECT::mrOk || q.currentRow() < 0) {
            cancelled = true;
            return false;
        }
        // The row at the same position is only the starting choice. The loop below replaces it
        // with the row whose price-list entry, column 1, equals the chosen key, so the result does
        // not hang on both reads having the same order.
        chosen = rows.value(q.currentRow());
        const QVariant key = select.ChosenKey(QStringLiteral("PRICE_LIST_ID"));
        for (const TParams& r : rows)
            if (r.value(1) == key)
                chosen = r;
    }
    // The search rows: goods, price-list entry, name, price-list group, price.
    goodsId = chosen.value(0).toLongLong();
    price = chosen.value(4).toDouble();
    // The search rows carry no unit, so it is read from the good. A missing unit comes out as 0,
    // which AddSupplReqLine writes as null.
    unitId = SqlExecValue(QStringLiteral("select UNIT_ID from DIC_GOODS where ID = :ID"), {id(goodsId)}).toLongLong();
    return true;
}

// The whole path of one entry: search, add the line, read the lines and the header again. The
// field is emptied on each way out except for empty text, so the next scan is not appended to the
// old one.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::FindAndAddSupplReqGood()
{
    const QString text = edBarcode->text();
    if (text.isEmpty())
        return;
    std::int64_t goodsId = 0, unitId = 0;
    bool cancelled = false;
    double count = 1, price = 0;
    const bool found = FindSupplReqGood(text, goodsId, cancelled, count, price, unitId);
    if (cancelled) {
        edBarcode->clear();
        return;
    }
    // The lines are reopened even when AddSupplReqLine gave up, for example because the count was
    // refused. A failed search gives a warning with the text in place of %s.
    if (found) {
        AddSupplReqLine(count, price, unitId, goodsId);
        reopenLines();
    } else if (TUDBDialogs* d = MainDialogs()) {
        d->Warning(d->GetMessage(QStringLiteral("goodsandclientnotfound3")).replace(QStringLiteral("%s"), text), {},
                   false);
    }
    edBarcode->clear();
    ShowSupplReqInfo();
}

// Makes sure there is a current request, creating one on the first added good. Returns false,
// after a message, when the option with the target folder is empty; the caller must then add
// nothing.
bool TfSHOP_SUPPLIER_REQUEST_EDITOR::EnsureSupplierRequest()
{
    if (FCurrentSupplierRequestID > 0)
        return true;
    const QVariant folder = WsOption(QStringLiteral("DEF_PATH_SUPPLIER_REQUEST"));
    if (folder.isNull() || folder.toString().trimmed().isEmpty()) {
        ShowErrorMessage(QStringLiteral("defpathsupplreqempty"));
        return false;
    }
    const QString number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                                        {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                                         QStringLiteral("JOR_SUPPLIER_REQUEST")})
                               .toString();
    TOptionManager* ws = MainGridFrameSources().wsOptions;
    // Without workstation options or a positive subdivision, -1 is passed on as the subdivision.
    const std::int64_t subdivision = ws && ws->SUBDIVISION_ID() > 0 ? ws->SUBDIVISION_ID() : -1;
    const QVariant ourOrg = SqlExecValue(QStringLiteral("select OUR_ORG from CFG_GLOBAL_OPTIONS where ID = 1"));
    // The new request and the employee's pointer to it are committed together, so no request is
    // stored without FormShow being able to find it again. The member is set only after the
    // commit, so an exception before that leaves it unchanged.
    auto tr = CreateMainWriteTransaction();
    const QVariant created =
        SqlExecValue(QStringLiteral("select ID from F_SHOP_CREATE_SUPPLIER_REQUEST(:GRP_ID, :NUM, :SUBDIVISION_ID, "
                                    ":ORG_ID)"),
                     {folder.toLongLong(), number, id(subdivision), ourOrg}, tr.get());
    SqlExecValue(QStringLiteral("update DIC_EMPLOYEE set SHOP_LAST_SUPPL_REQ_ID = :DOC_ID where ID = :ID"),
                 {created, CurrentSession().EmployeeID()}, tr.get());
    tr->commit();
    FCurrentSupplierRequestID = created.toLongLong();
    return true;
}

// Adds one line to the current request. The request is ensured before the count is asked, because
// the line needs its ID for HD_ID; a refused count therefore leaves a request just created in
// place.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::AddSupplReqLine(double count, double price, std::int64_t unitId,
                                                     std::int64_t goodsId)
{
    if (!EnsureSupplierRequest())
        return;
    // Written as !(count > 0) so that zero, negative values and NaN all end here.
    if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true) || !(count > 0))
        return;
    // The request may have been created a moment ago, while the grid was still opened with -1.
    // Reopening binds the right ID and gives append an open data set.
    reopenLines();
    dataset::Query* q = frSUPPLIER_REQUEST->qr();
    try {
        q->append();
        q->setValue(QStringLiteral("ID"), id(GenID(QStringLiteral("GEN_JOR_SUPPLIER_REQUEST_DT_ID"), 1)));
        q->setValue(QStringLiteral("HD_ID"), id(FCurrentSupplierRequestID));
        q->setValue(QStringLiteral("GOODS_ID"), id(goodsId));
        q->setValue(QStringLiteral("UNIT_ID"), unitId > 0 ? id(unitId) : QVariant());
        // The count is kept to three decimals and the sum to two. With a count of 1.2346 and a
        // price of 10, CNT becomes 1.235, and 12.346 becomes 12.35.
        q->setValue(QStringLiteral("CNT"), std::round(count * 1000) / 1000);
        q->setValue(QStringLiteral("PRICE"), price);
        q->setValue(QStringLiteral("SUM_"), std::round(price * count * 100) / 100);
        q->post();
    } catch (const std::exception&) {
        // A line that cannot be written is dropped without a word.
        if (q->state() != dataset::State::Browse)
            q->cancel();
    }
}

// Runs in place of the grid's own edit action. The record enters edit mode only after the count is
// accepted, so a refused pad leaves the line untouched.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::EditCNT()
{
    dataset::Query* q = frSUPPLIER_REQUEST->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return;
    double count = q->value(QStringLiteral("CNT")).toDouble();
    if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true) || !(count > 0))
        return;
    const double price = q->value(QStringLiteral("PRICE")).toDouble();
    q->edit();
    q->setValue(QStringLiteral("CNT"), count);
    // The sum is stored with the line, so it has to change together with the count: a price of
    // 3.33 and a count of 1.25 give 4.1625, stored as 4.16. ShowSupplReqInfo adds up these stored
    // sums.
    q->setValue(QStringLiteral("SUM_"), std::round(price * count * 100) / 100);
    q->post();
    ShowSupplReqInfo();
}

// Edits the note of the current line. The text is read from the table and written back with a
// transaction of its own, not through the grid's data set, so the lines have to be reopened to
// show it.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::DetailDescr()
{
    dataset::Query* q = frSUPPLIER_REQUEST->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return;
    const QVariant line = q->value(QStringLiteral("ID"));
    QString text =
        SqlExecValue(QStringLiteral("select DESCR from JOR_SUPPLIER_REQUEST_DT where ID = :ID"), {line}).toString();
    if (!TfFRONT_MEMO::GetDescr(text))
        return;
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update JOR_SUPPLIER_REQUEST_DT set DESCR = :DESCR where ID = :ID"), {text, line},
                 tr.get());
    tr->commit();
    reopenLines();
    // Reopening loses the current row, so the edited line is found again by the ID taken before
    // the memo opened.
    frSUPPLIER_REQUEST->qr()->locate(QStringLiteral("ID"), {line});
}

// Closing only clears the employee's pointer; the request and its lines stay in the journal. The
// next added good then starts a new request.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::CloseSupplReq()
{
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update DIC_EMPLOYEE set SHOP_LAST_SUPPL_REQ_ID = null where ID = :ID"),
                 {CurrentSession().EmployeeID()}, tr.get());
    tr->commit();
    FCurrentSupplierRequestID = -1;
    ShowSupplReqInfo();
    reopenLines();
}

// Deletes the current request, or does nothing when there is none. Should the employee's record
// still hold the deleted ID, the check in FormShow passes over it.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::DeleteSupplReq()
{
    if (FCurrentSupplierRequestID <= 0)
        return;
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("delete from JOR_SUPPLIER_REQUEST where ID = :ID"), {id(FCurrentSupplierRequestID)},
                 tr.get());
    tr->commit();
    // Reset before the two refreshes, as both read by this ID.
    FCurrentSupplierRequestID = -1;
    ShowSupplReqInfo();
    reopenLines();
}

// Fills the header from the database, so it shows posted lines only. The left join keeps a request
// that has no lines yet; its sum is null and appears as 0. With no current request no row matches,
// and the number and the date become empty.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::ShowSupplReqInfo()
{
    TParams row;
    SqlSelectRow(QStringLiteral("select S.DATE_TIME, S.NUM, sum(SD.SUM_) as SUM_ from JOR_SUPPLIER_REQUEST S left join "
                                "JOR_SUPPLIER_REQUEST_DT SD on SD.HD_ID = S.ID where S.ID = :ID group by 1, 2"),
                 {id(FCurrentSupplierRequestID)}, row);
    lNUM_CHECK_NTR->setText(row.value(1).toString());
    lDATE_CHECK_NTR->setText(row.value(0).isNull()
                                 ? QString()
                                 : row.value(0).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    lSUM_NTR->setText(row.value(2).isNull() ? QStringLiteral("0") : ShopSumText(row.value(2).toDouble()));
}

// Closing first makes Open run the select again, and with it BeforeOpen, which binds the current
// request ID. Call it after each change of that ID or of the lines made outside the grid.
void TfSHOP_SUPPLIER_REQUEST_EDITOR::reopenLines()
{
    frSUPPLIER_REQUEST->Close();
    frSUPPLIER_REQUEST->Open();
}

} // namespace tarvik
