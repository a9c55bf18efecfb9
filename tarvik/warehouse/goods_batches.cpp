/*
 * Lets the user pick by hand the batches that a document line takes its goods from. Two queries,
 * both on the transaction of the request, feed two grids: the batches on offer and those already
 * selected for the line. Adding and removing run a stored procedure chosen by the document type
 * and then read both lists again, since one change affects both. Open has to run before either
 * action can do anything, and the caller finally gets the number of selected batches.
 */
#include "tarvik/warehouse/goods_batches.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace tarvik {

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialog source the key itself serves as the text.
QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// Null stays Null; a bare toLongLong would turn it into 0 and pass that as a real id.
QVariant id64(const QVariant& v)
{
    return isSet(v) ? QVariant::fromValue<qlonglong>(v.toLongLong()) : QVariant();
}

// The button is named after its action, "acAdd" giving "btAdd", and follows the action's text when
// that changes later. The button is the context of that connection, so it ends with the button.
QPushButton* button(QWidget* parent, QAction* a)
{
    auto* b = new QPushButton(a->text(), parent);
    b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setText(a->text()); });
    return b;
}

// A procedure's refusal (a count above the batch's rest) reaches the user; the lists stay.
void guarded(const std::function<void()>& step)
{
    try {
        // The general std::exception is caught last, so that the two database types keep their own
        // texts.
        step();
    } catch (const UFBException& e) {
        // A processed exception brings a message fit for the user; otherwise the general text is
        // shown. The native message goes along in both cases.
        if (TUDBDialogs* d = dialogs())
            d->Error(e.Processed ? e.message() : message(QStringLiteral("cantupdatedata")), e.NativMessage);
    } catch (const fbsql::Error& e) {
        if (TUDBDialogs* d = dialogs())
            d->Error(message(QStringLiteral("cantupdatedata")), e.text());
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = dialogs())
            d->Error(message(QStringLiteral("cantupdatedata")), QString::fromUtf8(e.what()));
    }
}

} // namespace

// Builds the widgets and connections only; the grids have no data until Open gives them their
// queries.
TfGOODS_BATCHES::TfGOODS_BATCHES(QWidget* owner) : TfTemplate(owner)
{
    setObjectName(QStringLiteral("fGOODS_BATCHES"));
    setWindowTitle(QStringLiteral("Goods batches"));
    resize(640, 480);
    auto* lay = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    auto* lGoods = new QLabel(QStringLiteral("Goods"), this);
    lGoods->setObjectName(QStringLiteral("lGoods"));
    lGoodsName = new QLabel(this);
    lGoodsName->setObjectName(QStringLiteral("lGoodsName_NTR"));
    title->addWidget(lGoods);
    title->addWidget(lGoodsName, 1);
    lay->addLayout(title);
    auto* lAll = new QLabel(QStringLiteral("All batches"), this);
    lAll->setObjectName(QStringLiteral("lAll"));
    lay->addWidget(lAll);
    dbgAllBatche = new TUDBGrid(this);
    dbgAllBatche->setObjectName(QStringLiteral("dbgAllBatche"));
    lay->addWidget(dbgAllBatche, 3);
    auto* lSelected = new QLabel(QStringLiteral("Selected batches"), this);
    lSelected->setObjectName(QStringLiteral("lSelected"));
    lay->addWidget(lSelected);
    dbgSelected = new TUDBGrid(this);
    dbgSelected->setObjectName(QStringLiteral("dbgSelected"));
    lay->addWidget(dbgSelected, 2);
    acAdd = addFormAction(QStringLiteral("acAdd"));
    acAdd->setText(QStringLiteral("Add"));
    acRem = addFormAction(QStringLiteral("acRem"));
    acRem->setText(QStringLiteral("Remove"));
    acClose = addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape));
    acClose->setText(QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QAction* a : {acAdd, acRem, acClose})
        buttons->addWidget(button(this, a));
    lay->addLayout(buttons);
    // Add and Remove run guarded when their actions fire, so a refusal by the procedure ends in a
    // message and the dialog stays open.
    connect(acAdd, &QAction::triggered, this, [this] { guarded([this] { acAddExecute(); }); });
    connect(acRem, &QAction::triggered, this, [this] { guarded([this] { acRemExecute(); }); });
    // Closing as a reject undoes nothing: each change was made when it was entered, and nothing
    // here rolls it back.
    connect(acClose, &QAction::triggered, this, [this] { reject(); });
    connect(dbgAllBatche, &QAbstractItemView::doubleClicked, this, [this] { acAddExecute(); });
    // The grids' keys have to be seen before the grids handle them, hence the filters.
    dbgAllBatche->installEventFilter(this);
    dbgSelected->installEventFilter(this);
}

// The grids are child widgets and are deleted after the form's own members, the queries among
// them. Detaching them here keeps them from holding pointers to queries that are gone.
TfGOODS_BATCHES::~TfGOODS_BATCHES()
{
    dbgAllBatche->setDataSet(nullptr);
    dbgSelected->setDataSet(nullptr);
}

// The line's dataset is borrowed, not owned, and has to stay alive while the form is in use. With
// a null line the lists still open, but adding does nothing.
void TfGOODS_BATCHES::Open(const TGoodsBatchesRequest& request, dataset::Query* line)
{
    m_request = request;
    m_line = line;
    doc_type = request.docType.toInt();
    // An unset kind becomes -1, which differs from the 2 that both actions require, so the form
    // then only shows the lists.
    wok = isSet(request.writeOffKind) ? request.writeOffKind.toInt() : -1;
    lGoodsName->setText(request.caption);
    fbsql::Connection* db = mainConnection();
    qrAll = std::make_unique<dataset::Query>(*db);
    qrSel = std::make_unique<dataset::Query>(*db);
    qrAll->setTransaction(request.tr);
    qrSel->setTransaction(request.tr);
    qrSel->setSql(QStringLiteral("select  * from GET_SELECTED_BATCHES(:for_doc_type, :for_doc_dt_id)"));
    qrSel->setParam(QStringLiteral("FOR_DOC_TYPE"), doc_type);
    qrSel->setParam(QStringLiteral("FOR_DOC_DT_ID"), id64(request.dtId));
    qrAll->setSql(QStringLiteral("select *\nfrom get_batches_of_goods_in_unit(:goods_id, :unit_id, :subdivision_id, "
                                 ":date_time, :for_doc_type, :for_doc_hd_id, :for_doc_dt_id, :except_current) bg"));
    qrAll->setParam(QStringLiteral("GOODS_ID"), id64(request.goodsId));
    qrAll->setParam(QStringLiteral("FOR_DOC_TYPE"), doc_type);
    qrAll->setParam(QStringLiteral("UNIT_ID"), id64(request.unitId));
    qrAll->setParam(QStringLiteral("FOR_DOC_HD_ID"), id64(request.hdId));
    qrAll->setParam(QStringLiteral("FOR_DOC_DT_ID"), id64(request.dtId));
    qrAll->setParam(QStringLiteral("EXCEPT_CURRENT"), 1);
    qrAll->setParam(QStringLiteral("SUBDIVISION_ID"), id64(request.subdivisionId));
    qrAll->setParam(QStringLiteral("DATE_TIME"), request.dt);
    qrSel->open();
    qrAll->open();
    qrSel->fetchAll();
    qrAll->fetchAll();
    dbgAllBatche->setDataSet(qrAll.get());
    dbgSelected->setDataSet(qrSel.get());
}

// The queries keep their text and parameters from Open, so the same line, stock and date are asked
// again. The current row of either list is not remembered.
void TfGOODS_BATCHES::reopen()
{
    qrAll->close();
    qrSel->close();
    qrAll->open();
    qrSel->open();
    qrAll->fetchAll();
    qrSel->fetchAll();
    dbgAllBatche->setDataSet(qrAll.get());
    dbgSelected->setDataSet(qrSel.get());
}

// Asks a count and books it on the current batch of the upper list through the procedure of the
// document's type. Cancelling the input or typing something that is no number changes nothing.
void TfGOODS_BATCHES::acAddExecute()
{
    // Only a group that writes off by hand takes its batches here.
    if (wok != 2 || !qrAll || !qrAll->isActive() || qrAll->isEmpty() || !m_line)
        return;
    QString text;
    const QString caption = message(QStringLiteral("inputcnt"));
    if (!InputQueryEx(caption, caption, text, 4, true))
        return;
    bool ok = false;
    const double cnt = std::round(QString(text).replace(u',', u'.').trimmed().toDouble(&ok) * 10000) / 10000;
    if (!ok) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(message(QStringLiteral("incorrectnumber")));
        return;
    }
    const struct {
        QVariant user, ws;
    } ids{QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
          QVariant::fromValue<qlonglong>(CurrentSession().WSID())};
    // These ids come from the line's dataset as it stands now, not from the request that opened
    // the form.
    const QVariant lineId = id64(m_line->value(QStringLiteral("ID")));
    const QVariant hd = id64(m_line->value(QStringLiteral("HD_ID")));
    const QVariant goods = id64(m_line->value(QStringLiteral("GOODS_ID")));
    const QVariant unit = id64(m_line->value(QStringLiteral("UNIT_ID")));
    const QVariant batch = id64(qrAll->value(QStringLiteral("BATCH_ID")));
    // This is the price of the batch; the line's own price is used only for the outgoing bill
    // below.
    const QVariant batchPrice = qrAll->value(QStringLiteral("PRICE"));
    // Each document type has its own procedure, and the values must follow the order of its
    // placeholders. Four types take nine values, with the batch's price as PRICE. Type -1 takes
    // eleven: the line's PRICE_BASE and PRICE, and the batch's price last as BATCH_PRICE.
    switch (doc_type) {
    case -8:
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_GOODS_MOVE_DT_INC(:USER_ID, :WS_ID, :ID, :HD_ID, "
                                    ":GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :PRICE)"),
                     {ids.user, ids.ws, lineId, hd, goods, batch, unit, cnt, batchPrice}, m_request.tr);
        break;
    case -1:
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_OUT_DT_INC(:USER_ID, :WS_ID, :ID, :HD_ID, "
                                    ":GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :PRICE_BASE, :PRICE, :BATCH_PRICE)"),
                     {ids.user, ids.ws, lineId, hd, goods, batch, unit, cnt,
                      m_line->value(QStringLiteral("PRICE_BASE")), m_line->value(QStringLiteral("PRICE")), batchPrice},
                     m_request.tr);
        break;
    case -7:
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_WRITE_OFF_DT_INC(:USER_ID, :WS_ID, :ID, :HD_ID, "
                                    ":GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :PRICE)"),
                     {ids.user, ids.ws, lineId, hd, goods, batch, unit, cnt, batchPrice}, m_request.tr);
        break;
    case -2:
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_PROD_WO_DT_INC(:USER_ID, :WS_ID, :ID, :HD_ID, "
                                    ":GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :PRICE)"),
                     {ids.user, ids.ws, lineId, hd, goods, batch, unit, cnt, batchPrice}, m_request.tr);
        break;
    case -3:
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_PROCESSING_DT_INC(:USER_ID, :WS_ID, :ID, :HD_ID, "
                                    ":GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :PRICE)"),
                     {ids.user, ids.ws, lineId, hd, goods, batch, unit, cnt, batchPrice}, m_request.tr);
        break;
    default:
        break;
    }
    // Reached only when the procedure did not throw; an unknown type runs no procedure but still
    // rereads the lists.
    reopen();
}

// Needs neither a count nor the line's dataset: the id of the selected row is enough for the
// procedure, which gets it after the user and the workstation.
void TfGOODS_BATCHES::acRemExecute()
{
    if (wok != 2 || !qrSel || !qrSel->isActive() || qrSel->isEmpty())
        return;
    const QVariant user = QVariant::fromValue<qlonglong>(CurrentSession().UserID());
    const QVariant ws = QVariant::fromValue<qlonglong>(CurrentSession().WSID());
    const QVariant row = id64(qrSel->value(QStringLiteral("ID")));
    // Mirrors the switch in acAddExecute, so a new document type needs an entry in both. Type -7,
    // for example, gives "execute procedure Z$JOR_WRITE_OFF_DT_DEC(:USER_ID, :WS_ID, :ID)".
    const char* proc = doc_type == -8   ? "Z$JOR_GOODS_MOVE_DT_DEC"
                       : doc_type == -1 ? "Z$JOR_BILL_OUT_DT_DEC"
                       : doc_type == -7 ? "Z$JOR_WRITE_OFF_DT_DEC"
                       : doc_type == -2 ? "Z$JOR_PROD_WO_DT_DEC"
                       : doc_type == -3 ? "Z$JOR_PROCESSING_DT_DEC"
                                        : nullptr;
    // The name is put into the text because a statement cannot take it as a parameter; it comes
    // only from the fixed list above.
    if (proc)
        SqlExecValue(QStringLiteral("execute procedure %1(:USER_ID, :WS_ID, :ID)").arg(QLatin1String(proc)),
                     {user, ws, row}, m_request.tr);
    reopen();
}

bool TfGOODS_BATCHES::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the one of the number pad; Qt reports them apart.
        if (watched == dbgAllBatche && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Triggering the action instead of calling the method keeps the key on the guarded
            // path and without effect while the action is disabled. Returning true then stops the
            // grid from handling the key too.
            acAdd->trigger();
            return true;
        }
        // Delete removes only while the chosen batches have the focus.
        if (watched == dbgSelected && k->key() == Qt::Key_Delete) {
            acRem->trigger();
            return true;
        }
    }
    return TfTemplate::eventFilter(watched, event);
}

int ShowGoodsBatches(QWidget* owner, const TGoodsBatchesRequest& request)
{
    // The cast gives null when the owner is absent or no TfEditor; the batches can then be viewed
    // but not added.
    auto* editor = qobject_cast<TfEditor*>(owner);
    TfGOODS_BATCHES form(owner);
    form.ensureCreated();
    form.Open(request, editor ? editor->DataSource() : nullptr);
    form.exec();
    // Counted before the form and its queries are destroyed, and taken from the last reading of
    // the list. However the dialog was closed, the count is the same; a query that is not open
    // counts as 0.
    return form.qrSel && form.qrSel->isActive() ? form.qrSel->recordCount() : 0;
}

} // namespace tarvik
