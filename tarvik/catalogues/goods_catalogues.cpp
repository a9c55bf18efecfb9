/*
 * Shows the goods by group for browsing or picking, and registers this and the other catalogue
 * windows. The constructor builds the actions, the scanner panel and the stock pop-up first and
 * calls ensureCreated last, because FormCreate works with them. Opening the goods query rebuilds
 * its text from the select saved in FormCreate, so the model condition follows the current mode.
 * Scan mode collects keys through an application-wide event filter, turns them into a goods id and
 * reopens the grid on that one row. Goods dropped on a group are moved one by one, each in its own
 * transaction.
 */
#include "tarvik/catalogues/goods_catalogues.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/goods_editor.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/catalogues/price_list.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/catalogues/reservations_journal.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/filter_text.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace tarvik {

namespace {

// The menu catalogue hides the models; the picker hides the goods that have models.
const QString kMenuCondition = QStringLiteral(" where IS_MODEL <> -1 ");
// In SQL a comparison with Null is not true, so a row whose IS_MODEL is Null appears under neither
// condition. A row with 0 appears under both.
const QString kPickerCondition = QStringLiteral(" where IS_MODEL <> 1 ");

} // namespace

TfDIC_GOODS::TfDIC_GOODS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS"));
    setWindowTitle(QStringLiteral("Goods"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    acScanMode = addFormAction(QStringLiteral("acScanMode"), QKeySequence(Qt::Key_F9));
    acScanExecute = addFormAction(QStringLiteral("acScanExecute"));
    acSetIncomingPrice = addFormAction(QStringLiteral("acSetIncomingPrice"));
    acSetGroupGoodsParams = addFormAction(QStringLiteral("acSetGroupGoodsParams"));
    acSetGroupGoodsParams->setText(QStringLiteral("Group parameters"));
    connect(acSetGroupGoodsParams, &QAction::triggered, this, [this] {
        // Without a row in the tree there is no group id to read. The window itself comes from a
        // hook that may be empty; then, or for a negative id, the action does nothing.
        if (!frTree->hasRows())
            return;
        const std::int64_t node = frTree->ID();
        if (const GroupGoodsParamsWindow& window = groupGoodsParamsWindow(); window && node >= 0)
            window(node);
    });
    acSetIncomingPrice->setText(QStringLiteral("Incoming price"));
    connect(acScanMode, &QAction::triggered, this, [this] { SetScanMode(!FScanMode); });
    connect(acScanExecute, &QAction::triggered, this, &TfDIC_GOODS::acScanExecuteExecute);
    connect(acSetIncomingPrice, &QAction::triggered, this, &TfDIC_GOODS::acSetIncomingPriceExecute);

    pScanner = new TUPanel(frMaster);
    pScanner->setObjectName(QStringLiteral("pScanner"));
    pScanner->resize(220, 40);
    lScanner = new QLabel(QStringLiteral("Scan a barcode…"), pScanner);
    lScanner->setObjectName(QStringLiteral("lScanner"));
    lScanner->setAlignment(Qt::AlignCenter);
    lScanner->setGeometry(0, 0, 220, 40);
    pScanner->hide();
    // The drop onto a group replaces the base's: goods in price lists move with their rows.
    frTree->treeOnDragDrop = [this](QObject* s, const QPoint& p) { GoodsDragDrop(s, p); };
    createGoodsLeaves();
    ensureCreated();
}

void TfDIC_GOODS::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfDIC_GOODS_EDITOR(owner); };
    frMaster->AddRoundField(QStringLiteral("ACC_GOODS"), 0);
    frMaster->AddRoundField(QStringLiteral("MIN_REQUIRE"), 0);
    frMaster->AddRoundField(QStringLiteral("EXCISE"), 1);
    frMaster->AddRoundField(QStringLiteral("RAW_INCREASE"), 1);
    frMaster->pm->addSeparator();
    frMaster->pm->addAction(acSetIncomingPrice);
    frTree->pm->addSeparator();
    frTree->pm->addAction(acSetGroupGoodsParams);
    // Saved before a condition has been added. frMasterqrBeforeOpen appends its where clause to
    // this text, so the select must end at a point where one may follow.
    if (dataset::Query* q = frMaster->qr())
        m_baseSelect = q->sql();
    // The handler already in place is kept and run first, so the values below are added to what it
    // fills in. Assigning without the saved copy would lose its work.
    const TDataSetNotify groupOfNode = frMaster->AfterInsert;
    frMaster->AfterInsert = [this, groupOfNode](dataset::Query& q) {
        if (groupOfNode)
            groupOfNode(q);
        q.setValue(QStringLiteral("IS_SERVICE"), 0);
        q.setValue(QStringLiteral("IS_DIVISIBLE"), 1);
        q.setValue(QStringLiteral("MIN_REQUIRE"), 0);
        q.setValue(QStringLiteral("RAW_INCREASE"), 0);
        q.setValue(QStringLiteral("IS_EXCISE"), 0);
        q.setValue(QStringLiteral("IS_WEIGHT"), 0);
        q.setValue(QStringLiteral("IS_MODEL"), 0);
        // The article number is requested as soon as the insert starts, before the user confirms
        // the card, with the user, the workstation and the journal name DIC_GOODS as its keys.
        q.setValue(QStringLiteral("ARTICLE"),
                   SqlExecValue(
                       QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                       {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), QStringLiteral("DIC_GOODS")}));
    };
    // The field is tested first, so a tree query without WRITE_OFF_KIND still accepts new groups.
    frTree->AfterInsert = [](dataset::Query& q) {
        if (q.hasField(QStringLiteral("WRITE_OFF_KIND")))
            q.setValue(QStringLiteral("WRITE_OFF_KIND"), 1);
    };
    // SetScanMode returns at once when the mode does not change. Setting the flag to true first
    // makes the call below run its whole "off" branch: fast find on, panel hidden, acScanExecute
    // disabled.
    FScanMode = true;
    SetScanMode(false);
}

void TfDIC_GOODS::frMasterqrBeforeOpen(dataset::Query& q)
{
    // The text is built afresh from the saved select, so repeated openings never pile up where
    // clauses and a change of ModalMode takes effect at the next one. It is assigned only when it
    // differs, through the helper that keeps the parameters. An empty saved select leaves the
    // query as it is.
    if (!m_baseSelect.isEmpty()) {
        const QString sql = m_baseSelect + (ModalMode ? kPickerCondition : kMenuCondition);
        if (q.sql() != sql)
            SetSqlKeepParams(q, sql);
    }
    TfDicEx::frMasterqrBeforeOpen(q);
}

void TfDIC_GOODS::frMasterAfterScroll(dataset::Query& q)
{
    // This override only ever disables editing, so it comes after the base handler, whose result
    // it narrows for rows marked -1.
    TfDicEx::frMasterAfterScroll(q);
    if (q.isActive() && q.currentRow() >= 0 && q.value(QStringLiteral("IS_MODEL")).toInt() == -1)
        frMaster->acEdit->setEnabled(false);
}

void TfDIC_GOODS::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    dataset::Query* q = frMaster->qr();
    // The same ban as in frMasterAfterScroll, applied to the action itself, so it does not depend
    // on the state of acEdit alone. An empty grid has nothing to edit either.
    if (action == eacEdit && (!frMaster->hasRows() || (q && q->value(QStringLiteral("IS_MODEL")).toInt() == -1)))
        allow = false;
}

// Keeps the flag, the key filter, the panel and fast find in step. Both directions empty the
// buffer, so half a code typed before a switch never joins the next one. Fast find is off while
// scanning, since both would want the same keys.
void TfDIC_GOODS::SetScanMode(bool on)
{
    if (on == FScanMode)
        return;
    FScanMode = on;
    FBuffer.clear();
    frMaster->CanFastFind = !on;
    if (on) {
        // Places the panel 14 pixels from the right edge and below the caption. For a frame 700
        // wide and a caption 24 high that is x = 700 - 220 - 14 = 466 and y = 38. It is worked out
        // only when the mode is switched on.
        pScanner->move(frMaster->width() - pScanner->width() - 14, frMaster->pCaption->height() + 14);
        pScanner->raise();
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    pScanner->setVisible(on);
    acScanExecute->setEnabled(on);
}

bool TfDIC_GOODS::eventFilter(QObject* watched, QEvent* event)
{
    // While scanning the form sees every key first: characters fill the buffer, Enter
    // looks it up.
    if (FScanMode && event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sits on the application and sees the events of other windows too. Only keys
        // meant for this form or its children count, and none while a modal window is open, so
        // dialogs can still be typed in.
        if (w && (w == this || isAncestorOf(w)) && !QApplication::activeModalWidget()) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                acScanExecute->trigger();
                return true;
            }
            // F9 is let through so that the shortcut of acScanMode can switch the mode off again.
            if (k->key() == Qt::Key_F9)
                return false;
            // Printable characters are swallowed, so a scan does not also end up in the focused
            // control. Keys without printable text go on to the base filter.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                FBuffer += k->text();
                return true;
            }
        }
    }
    return TfDicEx::eventFilter(watched, event);
}

void TfDIC_GOODS::acScanExecuteExecute()
{
    if (!FScanMode)
        return;
    // The buffer is emptied before the lookup, so the next scan starts clean whatever the result.
    // The copy is kept for the warning, which shows the whole scan and not the parsed code.
    const QString buffer = FBuffer;
    FBuffer.clear();
    QString code;
    double weight = 1;
    ParseWeightBarcode(buffer, code, weight);
    const std::int64_t goods = FindGoodsByBarcode(code, false);
    // Zero means not found: the user is warned and scan mode stays on for another try. A positive
    // id is shown and ends scan mode. A negative result changes nothing.
    if (goods == 0) {
        if (TUDBDialogs* dlg = frMaster->Dialog)
            dlg->Warning(dlg->GetMessage(QStringLiteral("goodnotfound")) + QStringLiteral(" ") + buffer +
                         QStringLiteral(")"));
    } else if (goods > 0) {
        frMaster->Close();
        // The filter has to be set while the query is closed and is cleared right after the
        // opening. The grid then shows one goods, while the next ordinary opening gets the full
        // list again.
        AdditionalFilter = QStringLiteral(" G.ID = ") + QString::number(goods);
        frMaster->Open();
        AdditionalFilter.clear();
        SetScanMode(false);
    }
}

void TfDIC_GOODS::acSetIncomingPriceExecute()
{
    if (!frMaster->hasRows())
        return;
    if (TfGoodsNewIncomingPrice::GetNewIncomingPrice(frMaster->qr()->value(QStringLiteral("ID"))))
        frMaster->RefreshRecord(false);
}

void TfDIC_GOODS::GoodsDragDrop(QObject* source, const QPoint& pos)
{
    QTreeWidgetItem* target = confirmedDropFolder(source, pos);
    if (!target)
        return;
    TUDBDialogs* dlg = frMaster->Dialog;
    frTree->Tree()->setCurrentItem(target);
    const QVariant newGroup = id64(frTree->Tree()->idOf(target));
    // Both groups are held as values before any refresh, since the rights check, the price-list
    // procedure and the update all need the same pair.
    const QVariant oldGroup = OldGrpID;
    const QString table = frTree->DataTableName().isEmpty() ? FormNameToDic() : frTree->DataTableName();
    try {
        // The rights are checked once for the whole drop, before any goods is touched. A refusal
        // arrives as an exception, which is held while the grid is refreshed and then shown, and
        // nothing is moved.
        CheckMoveRights(oldGroup, newGroup, table);
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        frMaster->Refresh();
        frMaster->showError(QStringLiteral("cantinsertdata"), e);
        return;
    }
    fbsql::Connection& db = *frMaster->DataBase();
    auto tr = CreateWriteTransaction(db);
    const QString update = QStringLiteral("update ") + table + QStringLiteral(" set GRP_ID = :P where ID = :ID");
    // Tells whether at least one price-list row refers to the goods. "first 1" stops at the first
    // match, so the number of rows does not matter.
    auto inPriceList = [&](const QVariant& goods) {
        return DBExecValue(db, QStringLiteral("select first 1 1 from DIC_PRICE_LIST PL where PL.GOODS_ID = :GOODS_ID"),
                           {goods})
                   .toInt() == 1;
    };
    bool failed = false;
    QString detail;
    // One goods in its own committed transaction: its price-list rows (when asked) and
    // its group together.
    auto move = [&](const QVariant& goods, bool withPrices) {
        // A failure is noted and rolled back here instead of leaving the loop, so the other goods
        // still move. If the second of three fails, the first and third stay in the new group and
        // one message with the second's error follows at the end. With several failures the last
        // text is the one shown.
        try {
            tr->start();
            if (withPrices)
                DBExecValue(db,
                            QStringLiteral("execute procedure CHANGE_GOODS_GRP(:GOODS_ID, :NEW_GRP_ID, :OLD_GRP_ID)"),
                            {goods, newGroup, oldGroup}, tr.get());
            DBExecValue(db, update, {newGroup, goods}, tr.get());
            tr->commit();
        } catch (const std::exception& e) {
            failed = true;
            detail = QString::fromUtf8(e.what());
            if (tr->isActive())
                tr->rollback();
        }
    };
    if (PArVar marks = frMaster->SelectedValueMem(); marks && !marks->isEmpty()) {
        // The loop runs over a copy of the marks, so a change to the grid's selection meanwhile
        // cannot disturb it.
        const TArVar values = *marks;
        // Empty until the first goods that stands in a price list. The question is asked there
        // once and the answer serves for the rest; with no such goods it is never asked. Without a
        // dialog object the answer counts as yes.
        std::optional<bool> answer;
        for (const QVariant& goods : values) {
            if (inPriceList(goods)) {
                if (!answer)
                    answer = !dlg || dlg->WarningConfirm(dlg->GetMessage(QStringLiteral("confirmgoodsgrpmove")));
                // A "No" keeps the goods that stand in price lists where they are.
                if (!*answer)
                    continue;
                move(goods, true);
            } else {
                move(goods, true);
            }
        }
        frMaster->CancelSelect(false);
    } else if (isSet(OldCurId)) {
        // With no marks, only the dragged goods is moved. A "No" here ends the whole drop, while
        // in the marked case it skips just the goods in price lists.
        if (inPriceList(OldCurId) && dlg &&
            !dlg->WarningConfirm(dlg->GetMessage(QStringLiteral("confirmgoodgrpmove")))) {
            frMaster->Refresh();
            return;
        }
        move(OldCurId, true);
    }
    frMaster->Refresh();
    if (failed && dlg)
        dlg->Error(dlg->GetMessage(QStringLiteral("cantdndnode")), detail);
}

TfGoodsNewIncomingPrice::TfGoodsNewIncomingPrice(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fGoodsNewIncomingPrice"));
    setWindowTitle(QStringLiteral("Incoming price"));
    resize(300, 90);
    auto* l = new QLabel(QStringLiteral("Incoming price"), this);
    l->setObjectName(QStringLiteral("lNewIncomingPrice"));
    l->setGeometry(8, 8, 280, 16);
    edNewIncomingPrice = new QLineEdit(this);
    edNewIncomingPrice->setObjectName(QStringLiteral("edNewIncomingPrice"));
    edNewIncomingPrice->setGeometry(8, 26, 284, 24);
    CreateDlgPanel();
    InstallAligner(this);
}

bool TfGoodsNewIncomingPrice::GetNewIncomingPrice(const QVariant& goodsId)
{
    if (!isSet(goodsId))
        return false;
    TfGoodsNewIncomingPrice f;
    f.ensureCreated();
    // A goods without a stored price starts the field at 0.00.
    const QVariant price =
        SqlExecValue(QStringLiteral("select PRICE from DIC_GOODS_PRICES where GOODS_ID = :ID"), {goodsId});
    f.edNewIncomingPrice->setText(QString::number(isSet(price) ? price.toDouble() : 0.0, 'f', 2));
    if (f.exec() != QDialog::Accepted)
        return false;
    bool ok = false;
    // The user's locale is tried first, then a plain reading with the comma turned into a point.
    // So "12,50" gives 12.5 where the comma is the decimal sign, and also where the locale cannot
    // read it, by way of "12.50".
    const double typed = QLocale().toDouble(f.edNewIncomingPrice->text(), &ok);
    const double value =
        ok ? typed : f.edNewIncomingPrice->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // Firebird's "update or insert" without a matching clause goes by the primary key, so one
    // statement covers both the first price and a changed one.
    SqlExecValue(QStringLiteral("update or insert into DIC_GOODS_PRICES(GOODS_ID, PRICE) values (:ID, :PRICE)"),
                 {goodsId, value});
    return true;
}

TfDIC_UNIT::TfDIC_UNIT(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_UNIT"));
    setWindowTitle(QStringLiteral("Units"));
    setAttribute(Qt::WA_DeleteOnClose);
    ensureCreated();
}

TfDIC_TYPE_PRICE::TfDIC_TYPE_PRICE(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_TYPE_PRICE"));
    setWindowTitle(QStringLiteral("Price types"));
    setAttribute(Qt::WA_DeleteOnClose);
    ensureCreated();
}

namespace {

// A form for a picker: the picker frees it itself.
template <class F> TfDicEx* pickerForm()
{
    auto* f = new F();
    // The constructors in this file turn delete-on-close on, so it can only be turned off after
    // construction. Otherwise closing the form would delete it and the picker would be left with a
    // dangling pointer. The form has no owner either, so the caller must free it.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

} // namespace

TfDicEx* NewDicGoods()
{
    return pickerForm<TfDIC_GOODS>();
}
TfDicEx* NewDicPriceList()
{
    return pickerForm<TfDIC_PRICE_LIST>();
}
TfDicEx* NewDicUnit()
{
    return pickerForm<TfDIC_UNIT>();
}
TfDicEx* NewDicTypePrice()
{
    return pickerForm<TfDIC_TYPE_PRICE>();
}

void RegisterCatalogueForms()
{
    // The table name is the key under which a form is found, and the lambda builds it only when
    // called. Unlike the NewDic functions, these forms take an owner and keep the delete-on-close
    // setting of their constructors.
    RegisterTableForm(QStringLiteral("DIC_GOODS"), [](QWidget* o) { return new TfDIC_GOODS(o); });
    RegisterTableForm(QStringLiteral("DIC_PRICE_LIST"), [](QWidget* o) { return new TfDIC_PRICE_LIST(o); });
    RegisterTableForm(QStringLiteral("DIC_UNIT"), [](QWidget* o) { return new TfDIC_UNIT(o); });
    RegisterTableForm(QStringLiteral("DIC_TYPE_PRICE"), [](QWidget* o) { return new TfDIC_TYPE_PRICE(o); });
    RegisterReferenceDictionaries();
    RegisterGoodsChoiceWindow();
    RegisterCounterpartyForms();
    RegisterJournalForms();
    RegisterMoneyForms();
    RegisterReservationForms();
    RegisterDiscountForms();
}

} // namespace tarvik
