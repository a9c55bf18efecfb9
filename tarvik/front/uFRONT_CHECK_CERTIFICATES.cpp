/*
 * Lets certificates be scanned as payment for a cheque and returns the sum they cover.
 * CheckCertificates finds or creates a header row, runs the window on it, ends the transaction if
 * the window owns it, and then reads the sum back from the database. Inside the window each scan
 * adds or removes a line under that header, and reopen refreshes the grid from the same
 * transaction. The work runs in the caller's transaction when one is given, otherwise in one that
 * the window starts itself.
 */
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tarvik {

namespace {

using front_values::given;
using front_values::id;

Money money(const QVariant& v)
{
    return fiscal::moneyValue(v);
}

}  // namespace

// Sum a goods-bound certificate may pay: the unpaid part of its goods, less what other payments
// have already taken beyond the rest of the cheque. With goods 100 of a cheque of 150, 20 paid on
// the goods and 90 in all, the other payments are 70 against 50 of other goods, so the overflow is
// 20. The goods can then take 100 - 20 - 20 = 60, which is also what the cheque still lacks; a
// certificate with 80 available pays 60.
Money TfFRONT_CHECK_CERTIFICATES::GetCertGoodsPaySum(Money available, Money goodsSum, Money goodsPaid, Money paid,
                                                     Money checkSum)
{
    Money overflow = (paid - goodsPaid) - (checkSum - goodsSum);
    // A negative difference means the other goods are not fully paid yet; kept as it is, it would
    // raise the limit above the unpaid part of these goods.
    if (overflow.raw() < 0)
        overflow = Money();
    return std::min(available, goodsSum - goodsPaid - overflow);
}

Money TfFRONT_CHECK_CERTIFICATES::CheckCertificates(int checkType, bool postOnOk, std::int64_t checkId, Money checkSum,
                                                    fbsql::Transaction* workTr)
{
    // Applies to type 0 only: two or more distinct CENTER_RESP_ID values end the call with a zero
    // sum before a header or a window exists. The return does not depend on the warning having
    // been shown.
    if (checkType == 0 &&
        SqlExecValue(QStringLiteral("select count(distinct CENTER_RESP_ID) from GET_CHECK_F_GOODS_BY_DEVICE_EX(:DOC_ID, "
                                    ":CURR_WS_ID, null, null, 0, 1)"),
                     {id(checkId), id(CurrentSession().WSID())})
                .toInt() >= 2) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantpaycertforfewresps")));
        return Money();
    }
    TfFRONT_CHECK_CERTIFICATES w(workTr, QApplication::activeWindow());
    w.FCheckID = checkId;
    w.FCheckSum = checkSum;
    w.FCheckType = checkType;
    Money result;
    // Runs after the window's own transaction has ended, on the normal path and on an exception
    // alike, so the result is what the database holds and not what the window last showed. A
    // header that pays nothing is deleted, including one that existed before the call; after a
    // rollback of a new header the delete simply finds no row.
    auto cleanup = [&] {
        const QVariant sum =
            checkType == 0
                ? SqlExecValue(QStringLiteral("select PAY_SUM from FRONT_GET_CHECK_CERT_SUM(:CHECK_ID, :CHECK_TYPE)"),
                               {id(checkId), checkType}, workTr)
                : SqlExecValue(QStringLiteral("select PAY_SUM from FRONT_GET_CHECK_CERT_SUM(:CHECK_ID, :CHECK_TYPE, "
                                              ":DOC_STATE)"),
                               {id(checkId), checkType, 1}, workTr);
        result = given(sum) ? money(sum) : Money();
        if (result.raw() == 0 && w.FCertHdID > 0)
            SqlExecValue(QStringLiteral("delete from JOR_CERTIFICATES where ID = :ID"), {id(w.FCertHdID)}, workTr);
    };
    try {
        const QVariant existing = SqlExecValue(
            QStringLiteral("select ID from FRONT_CERT_GET_ID_FOR_PAY(:CHECK_ID, :CHECK_TYPE)"), {id(checkId), checkType});
        std::int64_t hd = given(existing) ? existing.toLongLong() : 0;
        // The new header is written in tr(), so rolling back the window's own transaction removes
        // it together with its lines.
        if (hd <= 0) {
            hd = GenID(QStringLiteral("GEN_JOR_CERTIFICATES_ID"), 1);
            SqlExecValue(QStringLiteral("execute procedure FRONT_CREATE_CERT_HD(:HD_ID, :WS_ID, :EMPL_ID, :CHECK_ID, "
                                        ":CHECK_TYPE)"),
                         {id(hd), id(CurrentSession().WSID()), CurrentSession().EmployeeID(), id(checkId), checkType},
                         &w.tr());
        }
        w.FCertHdID = hd;
        const int r = w.exec();
        // Must come before the commit below, so that the state and the lines are stored together.
        if (postOnOk && r == mrOk)
            SqlExecValue(QStringLiteral("update JOR_CERTIFICATES set DOC_STATE = 1 where ID = :ID"), {id(hd)}, &w.tr());
        // A transaction given by the caller is neither committed nor rolled back here, nor in the
        // catch block; ending it stays with the caller.
        if (!workTr) {
            if (r == mrOk)
                w.tr().commit();
            else
                w.tr().rollback();
        }
    } catch (...) {
        // The rollback comes first so that cleanup does not work beside the window's still open
        // changes; the exception then goes on to the caller.
        if (!workTr && w.tr().isActive())
            w.tr().rollback();
        cleanup();
        throw;
    }
    cleanup();
    return result;
}

TfFRONT_CHECK_CERTIFICATES::TfFRONT_CHECK_CERTIFICATES(fbsql::Transaction* workTr, QWidget* owner)
    : TfFRONT_TEMPLATE(owner), m_given(workTr)
{
    setObjectName(QStringLiteral("fFRONT_CHECK_CERTIFICATES"));
    if (!m_given) {
        m_own = CreateMainWriteTransaction();
        m_own->start();
    }
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // reach placeControls before the controls exist.
    resize(800, 600);
    auto button = [this](const char* name, const QString& text) { return touchButton(this, name, text, 0); };
    makeScanCodeField(this, QStringLiteral("Certificate code"), lBarcode, edBarcode);
    frCheckCertificates = makeRowListGrid(this, "frCheckCertificates");
    connect(frCheckCertificates, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        cellClick(index.row(), frCheckCertificates->fieldNameOfColumn(index.column()));
    });
    btHdBwPg = button("btHdBwPg", QStringLiteral("▲"));
    btHdFwdPg = button("btHdFwdPg", QStringLiteral("▼"));
    btClearOllCodes = button("btClearOllCodes", QStringLiteral("Clear all"));
    btOk = button("btOk", QStringLiteral("OK"));
    btCancel = button("btCancel", QStringLiteral("Cancel"));
    auto moveBy = [this](int delta) { stepGridRow(frCheckCertificates, m_query.get(), delta); };
    connect(btHdBwPg, &QPushButton::clicked, this, [moveBy] { moveBy(-1); });
    connect(btHdFwdPg, &QPushButton::clicked, this, [moveBy] { moveBy(1); });
    connect(btOk, &QPushButton::clicked, this, [this] { finish(mrOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { finish(mrCancel); });
    connect(btClearOllCodes, &QPushButton::clicked, this, [this] { btClearOllCodesClick(); });
    acEnterCertificate = addFormAction(QStringLiteral("acEnterCertificate"));
    connect(edBarcode, &QLineEdit::returnPressed, acEnterCertificate, &QAction::trigger);
    connect(acEnterCertificate, &QAction::triggered, this, [this] { acEnterCertificateExecute(); });

    m_query = std::make_unique<dataset::Query>(*mainConnection());
    // Reading through the same transaction as the writes lets the grid show lines that are not
    // committed yet.
    m_query->setTransaction(&tr());
    m_query->setSql(QStringLiteral("select * from FRONT_GET_CHECK_CERTIFICATES(:HD_ID)"));
    frCheckCertificates->setDataSet(m_query.get());
    placeControls();
}

TfFRONT_CHECK_CERTIFICATES::~TfFRONT_CHECK_CERTIFICATES()
{
    // The order matters: the grid is a child widget and outlives this body, so it must let go of
    // the query first, and the query must be gone before its transaction is rolled back. The
    // rollback covers an own transaction that was not ended by CheckCertificates.
    frCheckCertificates->setDataSet(nullptr);
    m_query.reset();
    if (m_own && m_own->isActive())
        m_own->rollback();
}

// Lays everything out from the window size with a margin of 8. At 800 x 600 the grid starts at 8,
// 72 and is 704 x 400, the arrows stand at x 720, and the bottom row lies at y 536 with OK at x
// 484 and Cancel at 642. The code edit keeps at least 120 in a narrow window.
void TfFRONT_CHECK_CERTIFICATES::placeControls()
{
    const int w = width(), h = height(), m = 8, bh = 56;
    lBarcode->setGeometry(m, m, 200, bh);
    edBarcode->setGeometry(m + 208, m + 8, std::max(120, w - 2 * m - 208), 40);
    frCheckCertificates->setGeometry(m, m + bh + m, w - 2 * m - 80, h - 3 * bh - 4 * m);
    btHdBwPg->setGeometry(w - m - 72, m + bh + m, 72, bh);
    btHdFwdPg->setGeometry(w - m - 72, m + 2 * bh + 2 * m, 72, bh);
    btClearOllCodes->setGeometry(m, h - m - bh, 180, bh);
    btCancel->setGeometry(w - m - 150, h - m - bh, 150, bh);
    btOk->setGeometry(w - 2 * m - 300, h - m - bh, 150, bh);
}

void TfFRONT_CHECK_CERTIFICATES::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    placeControls();
}

void TfFRONT_CHECK_CERTIFICATES::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    reopen();
    // The shares add up to the whole width and are truncated: a grid 704 wide gives 281, 211, 140
    // and 70. They are worked out when the form is shown, not in placeControls.
    const int gw = frCheckCertificates->width();
    frCheckCertificates->setColumns({{QStringLiteral("BARCODE"), QStringLiteral("Certificate"), int(gw * 0.4)},
                                     {QStringLiteral("GOODS_NAME"), QStringLiteral("Goods"), int(gw * 0.3)},
                                     {QStringLiteral("SUM_ROW"), QStringLiteral("Sum"), int(gw * 0.2)},
                                     {QStringLiteral("IS_DEL"), QStringLiteral("Delete"), int(gw * 0.1)}});
    frCheckCertificates->fieldDisplay(QStringLiteral("IS_DEL")).emptyText = true;
    frCheckCertificates->applyColumns();
    // The titles in the front's language, where the texts hold them.
    LoadColumns(frCheckCertificates);
    edBarcode->setFocus();
}

// Has to follow each change of the lines, as the query does not see them until it is run again. A
// focusId of 0 leaves the choice of row to the grid.
void TfFRONT_CHECK_CERTIFICATES::reopen(std::int64_t focusId)
{
    m_query->close();
    m_query->setParams({id(FCertHdID)});
    m_query->open();
    m_query->fetchAll();
    if (focusId > 0) {
        const int f = m_query->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < m_query->rowCount(); ++r)
            if (m_query->cellValue(r, f).toLongLong() == focusId)
                frCheckCertificates->selectRow(r);
    }
}

// The constant false lets a check show its message and leave in a single return statement.
bool TfFRONT_CHECK_CERTIFICATES::refuse(const QString& key, const QString& tail)
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Error(dlg->GetMessage(key) + tail);
    return false;
}

void TfFRONT_CHECK_CERTIFICATES::acEnterCertificateExecute()
{
    const QString code = edBarcode->text();
    if (code.trimmed().isEmpty()) {
        edBarcode->clear();
        return;
    }
    std::int64_t added = 0;
    // The lines scanned in this opening count too, so that two certificates never pay
    // more than the cheque.
    TParams info;
    SqlSelectRow(QStringLiteral("select ID, IS_SALED, IS_ACTIVE, AVAILABLE_SUM, GOODS_ID, GOODS_NAME, "
                                "GOODS_ALREADY_PAYED, ALREADY_PAYED from FRONT_GET_CERTIFICATE_INFO(:BARCODE, :HD_ID)"),
                 {code, id(FCertHdID)}, info, &tr());
    // The lambda gives the checks an early way out while the clearing and reopening below still
    // run; its result is not used. The order of the checks decides which message is shown when
    // several apply.
    [&] {
        if (!given(info.value(0)))
            return refuse(QStringLiteral("cantfindcertbybarcode"));
        if (info.value(1).toInt() == 0)
            return refuse(QStringLiteral("certdontsaled"));
        if (info.value(2).toInt() == 0)
            return refuse(QStringLiteral("certexpiredateend"));
        // The cast drops the fraction, so 0.75 is refused just like 0.
        if (static_cast<long long>(info.value(3).toDouble()) == 0)
            return refuse(QStringLiteral("certalreadyfullyused"));
        const QVariant cert = info.value(0);
        // Scanning a certificate that is already on the header takes its line off again. added
        // stays 0 then, so no row is looked for afterwards.
        if (given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CERTIFICATES_DT where HD_ID = :HD_ID and "
                                              "CERTIFICATE_ID = :CERTIFICATE_ID"),
                               {id(FCertHdID), cert}, &tr()))) {
            SqlExecValue(QStringLiteral("delete from JOR_CERTIFICATES_DT where HD_ID = :HD_ID and CERTIFICATE_ID = "
                                        ":CERTIFICATE_ID"),
                         {id(FCertHdID), cert}, &tr());
            return true;
        }
        const Money available = money(info.value(3));
        const Money paid = money(info.value(7));
        Money amount;
        // A positive GOODS_ID ties the certificate to one item. Types 0 and 3 look up that item's
        // sum, type 1 takes the whole cheque sum, and another type leaves it at zero and is
        // refused. Without a GOODS_ID only the unpaid rest limits the amount: 500 available on a
        // cheque of 300 with 120 paid gives 180.
        if (info.value(4).toLongLong() > 0) {
            Money goods;
            if (FCheckType == 0 || FCheckType == 3)
                goods = money(SqlExecValue(QStringLiteral("select GOODS_SUM from FRONT_GET_CERT_GOOD_SUM(:MODE_, :ID, "
                                                          ":GOODS_ID)"),
                                           {FCheckType == 0 ? 0 : 1, id(FCheckID), info.value(4)}, &tr()));
            else if (FCheckType == 1)
                goods = FCheckSum;
            const QString name = QLatin1Char(' ') + info.value(5).toString();
            if (goods.raw() == 0)
                return refuse(QStringLiteral("certonlyforgood"), name);
            const Money goodsPaid = money(info.value(6));
            if (goodsPaid == goods)
                return refuse(QStringLiteral("certalreadyforgoodpayed"), name);
            amount = GetCertGoodsPaySum(available, goods, goodsPaid, paid, FCheckSum);
        } else
            amount = std::min(available, FCheckSum - paid);
        // The ID is drawn before the insert so that reopen can select the new line by it.
        added = GenID(QStringLiteral("GEN_JOR_CERTIFICATES_DT_ID"), 1);
        SqlExecValue(QStringLiteral("execute procedure FRONT_CREATE_CERT_DT(:ID, :HD_ID, :CERTIFICATE_ID, :CHECK_TYPE, "
                                    ":CHECK_ID, :SUM_ROW, :IO_ITEM_ID)"),
                     {id(added), id(FCertHdID), cert, FCheckType, id(FCheckID), fiscal::moneyParam(amount),
                      WsOption(QStringLiteral("DEF_MONEY_ITEM"))},
                     &tr());
        return true;
    }();
    // Done after a refusal too, otherwise the next scan would be appended to the old code.
    edBarcode->clear();
    reopen(added);
}

void TfFRONT_CHECK_CERTIFICATES::btClearOllCodesClick()
{
    // The same procedure as for a single line, with -1 in place of the line's ID. cellClick turns
    // away IDs of zero or less, so a click on a row cannot send this value.
    SqlExecProcedure(QStringLiteral("FRONT_DEL_CHECK_CERTIFICATE"), {id(FCertHdID), id(-1)}, &tr());
    reopen();
}

void TfFRONT_CHECK_CERTIFICATES::cellClick(int row, const QString& field)
{
    // Only the IS_DEL column deletes; clicks elsewhere just select. The row is checked against the
    // query because the click brings a grid index.
    if (field.compare(QLatin1String("IS_DEL"), Qt::CaseInsensitive) != 0 || row < 0 || row >= m_query->rowCount())
        return;
    const QVariant line = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID")));
    if (line.toLongLong() <= 0)
        return;
    SqlExecProcedure(QStringLiteral("FRONT_DEL_CHECK_CERTIFICATE"), {id(FCertHdID), line}, &tr());
    reopen();
}

// A scanner types wherever the focus is: the characters go to the code edit.
void TfFRONT_CHECK_CERTIFICATES::keyPressEvent(QKeyEvent* e)
{
    // Taken over only while the edit lacks the focus, since it handles its own typing. Keys
    // without text, such as arrows, and Ctrl combinations go on to the base.
    if (!edBarcode->hasFocus() && !e->text().isEmpty() && !(e->modifiers() & Qt::ControlModifier)) {
        if (e->key() == Qt::Key_Backspace) {
            QString t = edBarcode->text();
            t.chop(1);
            edBarcode->setText(t);
        } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            acEnterCertificateExecute();
        } else if (e->text().at(0).isPrint()) {
            edBarcode->setText(edBarcode->text() + e->text());
        }
        edBarcode->setFocus();
        // Puts the cursor at the end with nothing selected, so the scanner's next character is
        // added and does not replace the code.
        edBarcode->end(false);
        return;
    }
    // QLineEdit lets Enter travel on to its parent after returnPressed. Stopping it here keeps the
    // Enter that ends a scan from reaching the base, where a Qt dialog would press its default
    // button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    TfFRONT_TEMPLATE::keyPressEvent(e);
}

}  // namespace tarvik
