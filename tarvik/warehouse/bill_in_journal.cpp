/*
 * Runs the journal of incoming goods bills, with headers in frMaster and lines in frDetail, on top
 * of a base journal that adds barcode scanning. While a scan mode is on, an application-wide event
 * filter gathers typed characters in FBuffer, and Enter turns them into a goods ID. That ID either
 * finds a line and ends the mode, or raises a line's count and leaves the mode on for the next
 * scan. The bill journal prices the scanned line and adds copying, discounts, payment, posting and
 * follow-up documents. Stored procedures do the copying and recalculation, so the grids are read
 * again afterwards. FScanMode, FBuffer and m_copyOf hold the state that passes between these
 * calls.
 */
#include "tarvik/warehouse/bill_in_journal.h"

#include "tarvik/warehouse/bill_in_parts.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/auto_out_prices.h"
#include "tarvik/warehouse/bill_pay.h"
#include "tarvik/warehouse/exchange_1c.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include "common/fbsql/transaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;

using namespace bill_in;

namespace {

// The pictures of the two scan modes: a barcode under a magnifier (find the goods among the
// lines) and a barcode with a plus (add one more).
QPixmap ScanModePicture(TScanMode mode)
{
    // The size matches what FormCreate gives pScanner and its labels. The labels do not scale, so
    // a different size here would be cut off or leave a margin.
    QPixmap pm(200, 200);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x22, 0xaa, 0x66);
    p.setPen(QPen(green, 4));
    p.setBrush(QColor(0xee, 0xff, 0xee, 230));
    p.drawRoundedRect(QRectF(3, 3, 194, 194), 18, 18);
    // The barcode.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x33, 0x33));
    // Even positions are dark bars and odd ones are gaps, in units of three pixels, with two more
    // pixels after each. The first bar covers 34 to 43, the next entry starts at 45 and is a gap,
    // and the second bar starts at 50.
    static const int bars[] = {3, 1, 2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 1, 3};
    int x = 34;
    for (int i = 0; i < int(std::size(bars)); ++i) {
        if (i % 2 == 0)
            p.drawRect(x, 36, bars[i] * 3, 84);
        x += bars[i] * 3 + 2;
    }
    // Fills the plus. The lens swaps it for an empty brush so that the bars stay visible through
    // the glass.
    p.setBrush(green);
    if (mode == TScanMode::smPosition) {
        p.setPen(QPen(green, 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(108, 112), 32, 32);
        // The handle starts on the rim of the lens: 23 pixels right and down of the centre (108,
        // 112) is about 32 pixels away, which is the radius.
        p.drawLine(QPointF(131, 135), QPointF(164, 168));
    } else {
        // The two strokes of the plus share the centre (116, 154), so moving one means moving the
        // other.
        p.drawRect(86, 146, 60, 16);
        p.drawRect(108, 124, 16, 60);
    }
    return pm;
}

} // namespace

// ---- scanning into a goods journal --------------------------------------------------

TfJOR_GOODS_OPERATIONS_BASE::TfJOR_GOODS_OPERATIONS_BASE(QWidget* owner) : TfJorDSDetailEx(owner)
{
    acScanModePosition = addFormAction(QStringLiteral("acScanModePosition"), QKeySequence(Qt::Key_F9));
    // SetScanMode casts this number straight to TScanMode, so the data of both scan actions must
    // stay equal to the enum values of their modes.
    acScanModePosition->setData(1);
    acScanModeIncrement = addFormAction(QStringLiteral("acScanModeIncrement"), QKeySequence(Qt::Key_F10));
    acScanModeIncrement->setData(2);
    acScanExecute = addFormAction(QStringLiteral("acScanExecute"));
    // Enter can reach this action only through trigger(), which does nothing on a disabled action.
    // SetScanMode switches it on and off together with the mode.
    acScanExecute->setEnabled(false);
    for (QAction* a : {acScanModePosition, acScanModeIncrement}) {
        a->setProperty("Category", QStringLiteral("GoodsOperations"));
        connect(a, &QAction::triggered, this, [this, a] { SetScanMode(a); });
    }
    connect(acScanExecute, &QAction::triggered, this, [this] { acScanExecuteExecute(); });
}

void TfJOR_GOODS_OPERATIONS_BASE::FormCreate()
{
    // The base call comes first because frMaster is used as the parent of the scan panel right
    // below.
    TfJorDSDetailEx::FormCreate();
    pScanner = new QWidget(frMaster);
    pScanner->setObjectName(QStringLiteral("pScanner"));
    pScanner->resize(200, 200);
    pScanner->hide();
    imgScanModePosition = new QLabel(pScanner);
    imgScanModePosition->setObjectName(QStringLiteral("imgScanModePosition"));
    imgScanModePosition->setPixmap(ScanModePicture(TScanMode::smPosition));
    imgScanModeIncement = new QLabel(pScanner);
    imgScanModeIncement->setObjectName(QStringLiteral("imgScanModeIncement"));
    imgScanModeIncement->setPixmap(ScanModePicture(TScanMode::smIncrement));
    // Both pictures fill the same rectangle, one over the other. SetScanMode shows the one that
    // belongs to the current mode.
    for (QLabel* l : {imgScanModePosition, imgScanModeIncement}) {
        l->setGeometry(0, 0, 200, 200);
        l->setAlignment(Qt::AlignCenter);
    }
    FScanMode = TScanMode::smOff;
}

void TfJOR_GOODS_OPERATIONS_BASE::FormShow()
{
    TfJorDSDetailEx::FormShow();
    // Characters left from an earlier showing of the form must not become the start of the next
    // barcode.
    FBuffer.clear();
}

// Works as a toggle: with scanning off it enters the mode stored in the action, and with scanning
// on either action turns it off. F10 pressed in position mode therefore ends scanning and does not
// switch to increment mode; a second press is needed for that.
void TfJOR_GOODS_OPERATIONS_BASE::SetScanMode(QAction* sender)
{
    if (!sender)
        return;
    FScanMode = FScanMode == TScanMode::smOff ? static_cast<TScanMode>(sender->data().toInt()) : TScanMode::smOff;
    FBuffer.clear();
    const bool scanning = FScanMode != TScanMode::smOff;
    acScanExecute->setEnabled(scanning);
    pScanner->setVisible(scanning);
    if (scanning) {
        // Puts the panel in the upper right corner, 14 pixels from the edge and below tb if there
        // is one. With frMaster 1000 wide, x is 1000 - 200 - 14 = 786. The place is worked out
        // only on entering a mode, so a later resize does not move the panel.
        pScanner->move(frMaster->width() - pScanner->width() - 14, (frMaster->tb ? frMaster->tb->height() : 0) + 14);
        pScanner->raise();
    }
    imgScanModePosition->setVisible(FScanMode == TScanMode::smPosition);
    imgScanModeIncement->setVisible(FScanMode == TScanMode::smIncrement);
    // A picker's OK is not the default button while scanning: Enter scans.
    if (btOk)
        btOk->setDefault(!scanning);
    // Key preview: every character typed on the form reaches the buffer.
    if (scanning)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    // Called last, when the mode, the buffer, the panel and the event filter already agree, so an
    // override sees a settled state.
    ScanModeChanged();
}

// A hook for derived journals; the base has nothing to add.
void TfJOR_GOODS_OPERATIONS_BASE::ScanModeChanged() {}

// Accepting is ignored while scanning, so the form stays open between scans. Any other result
// first ends the mode and takes the filter off the application, because a closed form must not go
// on collecting keys.
void TfJOR_GOODS_OPERATIONS_BASE::done(int r)
{
    if (r == QDialog::Accepted && FScanMode != TScanMode::smOff)
        return;
    if (FScanMode != TScanMode::smOff) {
        FScanMode = TScanMode::smOff;
        qApp->removeEventFilter(this);
    }
    TfJorDSDetailEx::done(r);
}

// Sees the key presses of the whole application, since the filter sits on qApp, and keeps those
// aimed at this form or its children. Characters are copied to FBuffer and still passed on, so the
// focused control receives them too; Enter is swallowed.
bool TfJOR_GOODS_OPERATIONS_BASE::eventFilter(QObject* watched, QEvent* event)
{
    if (FScanMode != TScanMode::smOff && event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // A key a child leaves to its parent comes by again: it counts once.
        const bool again = event == m_lastKey && w && m_lastKeyTarget && w->isAncestorOf(m_lastKeyTarget);
        // Noted even for keys that are not collected, so that each further step of the same event
        // up the parent chain is compared with the widget that had it just before.
        m_lastKey = event;
        m_lastKeyTarget = w;
        // Another window over the journal takes its keys; the journal opened as a picker
        // is itself the modal window.
        QWidget* modal = QApplication::activeModalWidget();
        if (!again && w && (w == this || isAncestorOf(w)) && (!modal || modal == this)) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Enter ends the barcode. Returning true keeps it from the focused grid or button,
            // which would otherwise act on it as well.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                acScanExecute->trigger();
                return true;
            }
            // F9 and F10 belong to the mode actions. The test for a printable first character
            // keeps out keys such as Escape, Tab and Backspace, whose text is a control character.
            if (k->key() != Qt::Key_F9 && k->key() != Qt::Key_F10 && !k->text().isEmpty() && k->text().at(0).isPrint())
                FBuffer += k->text();
        }
    }
    return TfJorDSDetailEx::eventFilter(watched, event);
}

// Turns a barcode into a goods ID and sets count on both paths. A weight barcode is split into the
// goods code and the weight, so 0.35 in the label gives a count of 0.35; any other barcode counts
// as one piece.
std::int64_t TfJOR_GOODS_OPERATIONS_BASE::GetScannedGoodsID(const QString& barcode, double& count)
{
    QString code;
    double weight = 1;
    if (ParseWeightBarcode(barcode, code, weight)) {
        count = weight;
        return FindGoodsByBarcode(code, true);
    }
    count = 1;
    return FindGoodsByBarcode(barcode, true);
}

// IncrementScannedGoods asks this before it touches a line. The base refuses nothing; an override
// can turn down a count or goods by returning false.
bool TfJOR_GOODS_OPERATIONS_BASE::CanScanGoods(double, std::int64_t)
{
    return true;
}

// Fills the current line and does not post it. The query must already be in append or edit state,
// and the caller posts afterwards. The field names are members, so one routine serves journals
// with different line tables; without a unit field the unit lookup is skipped.
void TfJOR_GOODS_OPERATIONS_BASE::SetScannedGoods(double count, std::int64_t goodsId)
{
    dataset::Query* q = frDetail->qr();
    q->setValue(GoodsIdFieldName, id64(goodsId));
    q->setValue(CountFieldName, count);
    if (!UnitIdFieldName.isEmpty())
        q->setValue(UnitIdFieldName, SqlExecValue(QStringLiteral("select UNIT_ID from DIC_GOODS where ID = :ID"),
                                                  {id64(goodsId)}));
}

// Moves the line cursor to the goods and gives the line grid the focus when they are there. With
// reportMissing it shows the barcode from FBuffer in the warning, so the buffer must not be
// cleared before this call.
bool TfJOR_GOODS_OPERATIONS_BASE::LocateGoodsLine(bool reportMissing, std::int64_t goodsId)
{
    dataset::Query* q = frDetail->qr();
    bool found = false;
    if (q && q->isActive()) {
        q->first();
        found = q->locate(GoodsIdFieldName, {id64(goodsId)});
    }
    if (found)
        frDetail->setFocus();
    else if (reportMissing)
        if (TUDBDialogs* d = dialogs())
            d->Warning(message(QStringLiteral("goodnotfoundindocument")) + u' ' + FBuffer + u')');
    return found;
}

// Adds the count to the line that already holds the goods, or appends a line if none does. Without
// a current bill, or when CanScanGoods refuses, nothing changes. Errors are left to the caller,
// which cancels the unfinished line.
void TfJOR_GOODS_OPERATIONS_BASE::IncrementScannedGoods(double count, std::int64_t goodsId)
{
    if (!CanScanGoods(count, goodsId) || !frMaster->hasRows())
        return;
    LocateGoodsLine(false, goodsId);
    dataset::Query* q = frDetail->qr();
    double total = count;
    // The result of the search is not used; the row under the cursor decides. If the search
    // failed, the cursor stands on other goods or on no row, and a new line is appended.
    if (!frDetail->hasRows() || q->value(GoodsIdFieldName).toLongLong() != goodsId) {
        q->append();
    } else {
        // SetScannedGoods writes a full count and not a difference, so the old one is added here:
        // a line of 3 scanned once more becomes 4.
        total = count + q->value(CountFieldName).toDouble();
        q->edit();
    }
    SetScannedGoods(total, goodsId);
    q->post();
    // Each scan is committed by itself when the grid works in auto-commit; otherwise the line
    // stays in the open transaction.
    if (fbsql::Transaction* t = frDetail->tru(); t && t->isActive() && frDetail->AutoCommit())
        t->commit();
    frDetail->Refresh();
    frMaster->qr()->refreshRecord();
    // The refresh may have moved the cursor, so the scanned line is looked up again and stays in
    // view for the user.
    LocateGoodsLine(false, goodsId);
}

// Handles one finished barcode according to the mode. An ID of 0 means unknown goods and gives a
// warning; a negative ID ends the scan without a message.
void TfJOR_GOODS_OPERATIONS_BASE::acScanExecuteExecute()
{
    // Empties the buffer on every way out, early returns and exceptions included, yet not before
    // the warnings have used its text. Otherwise the next barcode would be joined to this one.
    struct Clear {
        QString& b;
        ~Clear() { b.clear(); }
    } clear{FBuffer};
    double count = 1;
    const std::int64_t id = GetScannedGoodsID(FBuffer.trimmed(), count);
    if (id == 0) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(message(QStringLiteral("goodnotfound")) + u' ' + FBuffer + u')');
        return;
    }
    if (id < 0)
        return;
    if (FScanMode == TScanMode::smPosition) {
        // A find ends position mode: the mode is on at this point, so the toggle turns it off. If
        // the goods are missing, scanning stays on and the user can try another barcode.
        if (LocateGoodsLine(true, id))
            SetScanMode(acScanModePosition);
    } else if (FScanMode == TScanMode::smIncrement) {
        try {
            IncrementScannedGoods(count, id);
        } catch (const std::exception& e) {
                    // A failed post leaves the query in insert or edit state. The line is
                    // cancelled before the error is shown, so that the next scan starts from a
                    // browsing query.
                    if (frDetail->qr()->state() != dataset::State::Browse)
                frDetail->qr()->cancel();
            frDetail->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        }
    }
}

// ---- the incoming-bill journal ------------------------------------------------------

TfJOR_BILL_IN::TfJOR_BILL_IN(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_IN"));
    setWindowTitle(QStringLiteral("Incoming bills"));
    // Closing destroys the form, so a pointer kept to it elsewhere is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_BILL_IN");
    acPayCash = addFormAction(QStringLiteral("acPayCash"));
    acPayCash->setText(QStringLiteral("Cash"));
    // PayDoc hands the clicked action on to PayGoodsBill; the data, 0 for cash and 1 for bank,
    // tells the two apart.
    acPayCash->setData(0);
    acPayBank = addFormAction(QStringLiteral("acPayBank"));
    acPayBank->setText(QStringLiteral("Bank"));
    acPayBank->setData(1);
    for (QAction* a : {acPayCash, acPayBank})
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    acAutoCalcOutPrices = addFormAction(QStringLiteral("acAutoCalcOutPrices"));
    acAutoCalcOutPrices->setText(QStringLiteral("Auto out prices"));
    connect(acAutoCalcOutPrices, &QAction::triggered, this, [this] { acAutoCalcOutPricesExecute(); });
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        if (frMaster->hasRows())
            ReupAllByDoc(this, 1, false, frMaster->ID());
    });
    acCreateBillOut = addFormAction(QStringLiteral("acCreateBillOut"));
    acCreateBillOut->setText(QStringLiteral("Return to the supplier"));
    connect(acCreateBillOut, &QAction::triggered, this, [this] { CreateBillOutFromBillIn(*this); });
    acCreateGoodsMove = addFormAction(QStringLiteral("acCreateGoodsMove"));
    acCreateGoodsMove->setText(QStringLiteral("Move to another stock"));
    connect(acCreateGoodsMove, &QAction::triggered, this, [this] { CreateGoodsMoveFromBillIn(*this); });
    acCopyWithDetail = addFormAction(QStringLiteral("acCopyWithDetail"));
    acCopyWithDetail->setText(QStringLiteral("Copy with lines"));
    acCopyWithDetail->setProperty("Category", QStringLiteral("Doc"));
    // Stays disabled until UpdateStateActions finds a current bill with a positive ID.
    acCopyWithDetail->setEnabled(false);
    connect(acCopyWithDetail, &QAction::triggered, this, [this] { acCopyWithDetailExecute(); });
    acMakeHandSale = addFormAction(QStringLiteral("acMakeHandSale"));
    acMakeHandSale->setText(QStringLiteral("Manual discount"));
    acMakeHandSale->setProperty("Category", QStringLiteral("Doc"));
    connect(acMakeHandSale, &QAction::triggered, this, [this] { acMakeHandSaleExecute(); });
    acCalcPrices = addFormAction(QStringLiteral("acCalcPrices"));
    acCalcPrices->setText(QStringLiteral("Calculate prices"));
    connect(acCalcPrices, &QAction::triggered, this, [this] { acCalcPricesExecute(); });
    acImportBillInFrom1C = addFormAction(QStringLiteral("acImportBillInFrom1C"));
    acImportBillInFrom1C->setText(QStringLiteral("Import from 1C"));
    connect(acImportBillInFrom1C, &QAction::triggered, this, [this] {
        TExportImport1C::ImportBillInFrom1C();
        frMaster->Refresh();
    });
    // FormCreate places the actions made above in the menu and on a tool button, so they have to
    // exist before it runs.
    ensureCreated();
}

void TfJOR_BILL_IN::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    // Posting asks about the documents that depend on the bill; it lays the lines down
    // without changing them.
    StateKeepsLines = true;
    // StateUpExecute itself calls acStateUpExecute. If the inherited connection stayed, one click
    // would run the posting twice.
    disconnect(acStateUp, &QAction::triggered, this, nullptr);
    connect(acStateUp, &QAction::triggered, this, [this] { StateUpExecute(); });
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_IN_EDITOR(o); };
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_BILL_IN_DET_EDITOR(o);
        // The line editor gets the header query, so it works against the bill that is current in
        // frMaster.
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_IN_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_IN_FILTER_EDITOR(o); };
    // The handler already set is kept and called first, so its defaults are not lost; the values
    // below are then written over them.
    const TDataSetNotify lineBase = frDetail->AfterInsert;
    frDetail->AfterInsert = [this, lineBase](dataset::Query& q) {
        if (lineBase)
            lineBase(q);
        for (const char* f : {"PRICE_WITH_TAX", "PRICE_BASE", "PRICE", "SUM_WITH_TAX", "ROW_SUM"})
            q.setValue(QLatin1String(f), 0.0);
        // A new line takes the general tax rate only if its bill has IS_TAX_IN = 1; otherwise the
        // rate is 0.
        const bool tax = frMaster->qr() && frMaster->qr()->value(QStringLiteral("IS_TAX_IN")).toInt() == 1;
        q.setValue(QStringLiteral("TAX"),
                   tax ? SqlExecValue(QStringLiteral("select TAX from GLOBAL_OPTIONS_GET")).toDouble() : 0.0);
    };
    // Once a line is saved, the bill's sums are read again.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
    };
    frDetail->AddRoundField(QStringLiteral("TAX"), 2);
    frDetail->AddRoundField(QStringLiteral("PERCENT"), 2);
    frDetail->AddRoundField(QStringLiteral("RECOMM_PERCENT"), 2);
    // The bill grid's pop-up menu: re-posting, out prices and payment.
    const QList<QAction*> items = frMaster->pm->actions();
    // The last but one action is the anchor for the inserts below. Each goes directly before it,
    // so the menu shows them in the order of the calls. In an empty menu the anchor is null and Qt
    // appends instead.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertAction(before, acDocsReupAllByDoc);
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acAutoCalcOutPrices);
    frMaster->pm->insertAction(before, acCalcPrices);
    frMaster->pm->insertSeparator(before);
    // Kept by the form, so that its caption is translated with the form's texts.
    auto* miPay = new QMenu(QStringLiteral("Pay"), this);
    miPay->setObjectName(QStringLiteral("miPay"));
    miPay->addActions({acPayCash, acPayBank});
    frMaster->pm->insertMenu(before, miPay);
    frMaster->pm->insertAction(before, acImportBillInFrom1C);
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acCreateBillOut);
    frMaster->pm->insertAction(before, acCreateGoodsMove);
    frMaster->pm->addSeparator();
    frMaster->pm->addAction(acMakeHandSale);
    // The list is read again because the menu has grown since the first snapshot. Copying goes
    // before the action at index 2 and so becomes the third entry.
    const QList<QAction*> all = frMaster->pm->actions();
    frMaster->pm->insertAction(all.value(qMin(2, static_cast<int>(all.size()) - 1)), acCopyWithDetail);
    frMaster->AddToolButton(QStringLiteral("tbCopyWithDetail"), 2, acCopyWithDetail);
    // The copy's lines are written with its header, in the header's transaction.
    const TDataSetNotify masterPost = frMaster->AfterPost;
    // Runs after every post of a header, but copies lines only when acCopyWithDetailExecute has
    // left a source ID in m_copyOf. Ordinary edits and new bills find 0 there and stop.
    frMaster->AfterPost = [this, masterPost](dataset::Query& q) {
        if (masterPost)
            masterPost(q);
        if (m_copyOf <= 0)
            return;
        const std::int64_t from = m_copyOf;
        // Cleared before the procedure is called, so that a failure or a later post of the same
        // header cannot copy the lines a second time.
        m_copyOf = 0;
        SqlExecValue(QStringLiteral("execute procedure COPY_BILL_IN_DT(:OLD_ID, :NEW_ID)"),
                     {id64(from), q.value(QStringLiteral("ID"))}, frMaster->tru());
    };
    // A pay-state folder puts the journal's pay-state marker in front of the filter, a
    // due-date folder its date; neither applies its own stored condition.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        const QString name = q.value(QStringLiteral("PARAM_NAME")).toString().trimmed().toUpper();
        const QVariant value = q.value(QStringLiteral("PARAM_VALUE"));
        if (name == QLatin1String("PAY_TYPE")) {
            allowOwn = false;
            // Only the three known values are put into the filter text, so nothing else from the
            // folder can get into it. Value 1 puts "[PAY_TYPE = 1] " in front; an unknown value
            // leaves the filter as it was.
            const QString v = value.toString().trimmed();
            if (v == QLatin1String("0") || v == QLatin1String("1") || v == QLatin1String("2"))
                result = QStringLiteral("[PAY_TYPE = ") + v + QStringLiteral("] ") + result;
        } else if (name == QLatin1String("POSTPONEMENT")) {
            allowOwn = false;
            // Only a date goes into the condition, written by us.
            QDate d = value.typeId() == QMetaType::QString
                          ? QDate::fromString(value.toString().trimmed().left(10), Qt::ISODate)
                          : value.toDate();
            if (d.isValid())
                result = QStringLiteral("POSTPONEMENT = '") + d.toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral("' AND ") + result;
        }
    };
    frDetail->GridCellClick = [this](int column) { frDetailGridCellClick(column); };
    // The count of a line is typed into its cell.
    IsTouch = WsOption(QStringLiteral("SHOP_SCREEN_TYPE")).toInt() == 1;
    // Typing in this column starts an edit of the count, so the fast filter must leave those keys
    // alone. The same holds for DESCR in the bill grid.
    frDetail->FastFilterExceptFields << QStringLiteral("CNT");
    frMaster->FastFilterExceptFields << QStringLiteral("DESCR");
    edCntCell = new QLineEdit(this);
    edCntCell->setObjectName(QStringLiteral("edCntCell"));
    edCntCell->hide();
    edCntCell->installEventFilter(this);
    frDetail->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        const QString t = e->text();
        if (t.isEmpty() || !CanEditCountCell())
            return;
        // The typed key becomes the start of the new count: 7 opens the editor with "7", while a
        // point or a comma opens it with "0.". Other keys, the minus sign included, start nothing.
        const QChar c = t.at(0);
        if (c.isDigit() || c == u'.' || c == u',')
            StartCountEdit(c.isDigit() ? QString(c) : QStringLiteral("0."));
    };
    // The description of a bill is typed into its cell.
    edDescrCell = new QLineEdit(this);
    edDescrCell->setObjectName(QStringLiteral("edDescrCell"));
    edDescrCell->setMaxLength(1000);
    edDescrCell->hide();
    edDescrCell->installEventFilter(this);
    frMaster->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        const QString t = e->text();
        // Control characters such as Escape or Backspace do not open the editor; any printable
        // text does and becomes its first content.
        if (t.isEmpty() || !t.at(0).isPrint() || !CanEditDescrCell())
            return;
        StartDescrEdit(t);
    };
    // The permission is read once, when the form is created. acAutoCalcOutPricesExecute relies on
    // this enabled state as its own check.
    acAutoCalcOutPrices->setEnabled(
        SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(null, null, "
                                    "'CAN_CALC_OUT_PRICES')"))
            .toInt() == 1);
}

// Sets the defaults of a new bill after the base has set its own. The due date is taken from
// DATE_TIME, so that field has to be filled by then.
void TfJOR_BILL_IN::frMasterAfterInsert(dataset::Query& q)
{
    TfJOR_GOODS_OPERATIONS_BASE::frMasterAfterInsert(q);
    q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
    q.setValue(QStringLiteral("IS_TAX_IN"), 0);
    q.setValue(QStringLiteral("POSTPONEMENT"), q.value(QStringLiteral("DATE_TIME")).toDate());
    q.setValue(QStringLiteral("IS_RETURN"), 0);
}

// The action is tested for null in case the states are updated before it has been made.
void TfJOR_BILL_IN::UpdateStateActions()
{
    TfJOR_GOODS_OPERATIONS_BASE::UpdateStateActions();
    if (acCopyWithDetail)
        acCopyWithDetail->setEnabled(frMaster->hasRows() && frMaster->ID() > 0);
}

// Opens the add editor with the header of the current bill filled in and copies the lines when
// that header is posted. With bill 120 as the source and 135 as the new one, AfterPost calls
// COPY_BILL_IN_DT with 120 and 135.
void TfJOR_BILL_IN::acCopyWithDetailExecute()
{
    dataset::Query* bill = frMaster->qr();
    if (!frMaster->hasRows() || !bill || frMaster->ID() <= 0)
        return;
    for (const char* f : {"GRP_ID", "SUBDIVISION_ID", "IS_TAX_IN", "CENTER_RESPONSIBLE_ID", "CONTRAGENT_TYPE_ID",
                          "CONTRAGENT_ID", "RECV_EMPLOYEE_ID", "POSTPONEMENT", "IS_RETURN", "AF1_ID", "DESCR",
                          "ADD_ORG_ID"})
        frMaster->AddPreValue(QLatin1String(f), bill->value(QLatin1String(f)));
    // The state is not taken from the source, so a copy of a bill with a state above 0 still
    // starts at 0.
    frMaster->AddPreValue(QStringLiteral("DOC_STATE"), 0);
    m_copyOf = frMaster->ID();
    std::int64_t made = 0;
    if (frMaster->ExecuteGridAction(eacAdd))
        made = frMaster->ID();
    // If the editor was cancelled, AfterPost never ran and the source ID is still set. Without
    // this reset the next ordinary new bill would receive the lines of this one.
    m_copyOf = 0;
    frMaster->Refresh();
    // The full refresh can lose the position, so the cursor is put back on the new bill before its
    // lines are read.
    if (made > 0 && frMaster->qr())
        frMaster->qr()->locate(QStringLiteral("ID"), {id64(made)});
    frDetail->Refresh();
}

// Asks for the kind and size of the discount and lets the database apply it to the whole bill. The
// header record and the lines are read again even after an error, so the screen shows what is
// really stored.
void TfJOR_BILL_IN::acMakeHandSaleExecute()
{
    if (!frMaster->hasRows())
        return;
    quint8 type = 0;
    double value = 0;
    if (!TfAskHandSale::AskHandSaleParams(type, value))
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_IN_SET_SALE(:ID, :SALE_TYPE, :IN_VALUE)"),
                     {id64(frMaster->ID()), type, value});
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->qr()->refreshRecord();
    frDetail->Refresh();
}

void TfJOR_BILL_IN::acCalcPricesExecute()
{
    if (!frMaster->hasRows() || frMaster->ID() <= 0)
        return;
    double percent = 0;
    double sum = 0;
    bool included = false;
    if (!TfAPPLY_DISCOUNT::Ask(percent, included, sum))
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure CALC_DOCS(:KIND, :ID, :PERCENT, :INCLUDED, :SUM_VALUE)"),
                     {0, id64(frMaster->ID()), percent, included ? 1 : 0, sum});
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    // Remembered before the refresh, which may move the cursor; otherwise the lines shown could
    // belong to another bill.
    const std::int64_t bill = frMaster->ID();
    frMaster->Refresh();
    if (frMaster->qr())
        frMaster->qr()->locate(QStringLiteral("ID"), {id64(bill)});
    frDetail->Refresh();
}

// Adds tax, price and sums to the line the base has filled. It also runs when an existing line is
// scanned again, so that line is priced afresh as a whole and its discount goes back to 0.
void TfJOR_BILL_IN::SetScannedGoods(double count, std::int64_t goodsId)
{
    // Has to come first: the count and UNIT_ID written by the base are read back from the line for
    // the price query and the sums.
    TfJOR_GOODS_OPERATIONS_BASE::SetScannedGoods(count, goodsId);
    dataset::Query* bill = frMaster->qr();
    dataset::Query* line = frDetail->qr();
    const bool taxIn = bill->value(QStringLiteral("IS_TAX_IN")).toInt() == 1;
    const double tax = taxIn ? SqlExecValue(QStringLiteral("select TAX from GLOBAL_OPTIONS_GET")).toDouble() : 0;
    QVariant p;
    // Returns are priced from the selling price at the bill's date and subdivision, other bills
    // from the incoming price for the line's unit. A price of null becomes 0.
    if (bill->value(QStringLiteral("IS_RETURN")).toInt() == 1)
        p = SqlExecValue(QStringLiteral("select PRICE from GET_OUT_PRICE(null, :GID, :DTF, null, :SUBID)"),
                         {id64(goodsId), bill->value(QStringLiteral("DATE_TIME")),
                          bill->value(QStringLiteral("SUBDIVISION_ID"))});
    else
        p = SqlExecValue(QStringLiteral("select * from GET_INCOM_PRICE_FOR_UNIT(:GOODS_ID, :UNIT_ID, :SUBDIV_ID)"),
                         {id64(goodsId), line->value(QStringLiteral("UNIT_ID")),
                          bill->value(QStringLiteral("SUBDIVISION_ID"))});
    const double price = p.toDouble();
    const double cnt = line->value(CountFieldName).toDouble();
    line->setValue(QStringLiteral("TAX"), tax);
    line->setValue(QStringLiteral("PRICE_WITH_TAX"), price);
    // The price found includes tax, so the net price is taken out of it. Leaving R6 and R2 aside,
    // price 120 with tax 20 and count 3 gives PRICE 100, SUM_WITH_TAX 360, ROW_SUM 300 and SUM_TAX
    // 60.
    line->setValue(QStringLiteral("PRICE"), R6(price * 100 / (tax + 100)));
    line->setValue(QStringLiteral("SUM_WITH_TAX"), R2(price * cnt));
    line->setValue(QStringLiteral("ROW_SUM"), R2(R6(price * 100 / (tax + 100)) * cnt));
    // Taken as the difference of the two sums above and not from the rate, so that net sum and tax
    // add up to the sum with tax.
    line->setValue(QStringLiteral("SUM_TAX"), R2(price * cnt) - R2(R6(price * 100 / (tax + 100)) * cnt));
    line->setValue(QStringLiteral("PRICE_BASE"), price);
    line->setValue(QStringLiteral("SUM_BASE"), R2(price * cnt));
    line->setValue(QStringLiteral("SUM_DISC"), 0.0);
}

void TfJOR_BILL_IN::StateUpExecute()
{
    // The ID and the answer about dependent documents are fetched before posting, because posting
    // may refresh the grid and change the current row. The question to the user comes only
    // afterwards, when the bill's new state is in place.
    const std::int64_t id = frMaster->hasRows() ? frMaster->ID() : 0;
    const int dependent =
        id > 0 ? SqlExecValue(QStringLiteral("select RESULT from Z$CHECK_DEPENDENT_DOCS_7680(:DOC_ID, :DOC_TYPE)"),
                              {id64(id), 1})
                     .toInt()
               : 0;
    acStateUpExecute();
    if (dependent == 1) {
        TUDBDialogs* d = dialogs();
        if (d && d->Confirm(message(QStringLiteral("reupallassigneddocs"))))
            ReupAllByDoc(this, 1, true, id);
    }
}

// Starts a payment for the current bill. A bill with a REST_SUM of 0 is passed over without a
// message, while one tied to an inventory act is refused with an error.
void TfJOR_BILL_IN::PayDoc(QAction* sender)
{
    dataset::Query* bill = frMaster->qr();
    if (!frMaster->hasRows() || !bill || bill->value(QStringLiteral("REST_SUM")).toDouble() == 0)
        return;
    if (isSet(bill->value(QStringLiteral("INVENTORY_ACT_ID")))) {
        if (TUDBDialogs* d = dialogs())
            d->Error(message(QStringLiteral("billinisinventory")));
        return;
    }
    PayGoodsBill(this, sender, {2, QStringLiteral("BILL_IN_ID"), 1});
}

void TfJOR_BILL_IN::acAutoCalcOutPricesExecute()
{
    dataset::Query* bill = frMaster->qr();
    if (!frMaster->hasRows() || !bill || !acAutoCalcOutPrices->isEnabled())
        return;
    // A state above 0 needs the user's consent first. If no dialogs object is available, nobody
    // can be asked and the prices stay unchanged.
    if (bill->value(QStringLiteral("DOC_STATE")).toInt() > 0) {
        TUDBDialogs* d = dialogs();
        if (!d || !d->WarningConfirm(message(QStringLiteral("biisfixed"))))
            return;
    }
    AutoCalcOutPrices(0, bill->value(QStringLiteral("DATE_TIME")).toDateTime(), frMaster->ID());
    frDetail->Refresh();
}

} // namespace tarvik
