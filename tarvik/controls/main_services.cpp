/*
 * Answers requests for messages, codes, goods, scanner settings and rights by joining database
 * queries with windows shown over the main window. The code and batch windows are callables that
 * may be unset, and the message dialogs may be absent, so each has a result for that case. A
 * barcode lookup opens the choice window only when several goods match.
 */
#include "tarvik/controls/main_services.h"

#include "common/logging/event_viewer.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/goods_choice.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/sounds.h"
#include "tarvik/core/window_services.h"

#include <QCoreApplication>

namespace tarvik {

TMainServices::TMainServices(QWidget* mainWindow, std::function<QString()> machineId)
    : m_mainWindow(mainWindow), m_machineId(std::move(machineId))
{
}

// True means that ShowRaisedDBError handled msg and the text for code was not shown. False is
// returned whether or not there were dialogs to show that text.
bool TMainServices::Error(const QString& code, const QString& msg)
{
    if (ShowRaisedDBError(msg))
        return true;
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Error(dlg->GetMessage(code), msg);
    return false;
}

bool TMainServices::Inform(const QString& code, const QString& msg)
{
    if (ShowRaisedDBError(msg))
        return true;
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Information(dlg->GetMessage(code), msg);
    return false;
}

QString TMainServices::GetCode(bool CanHandEnterCode)
{
    SendToEventViewer(QStringLiteral("TfENTER_CODE.Create(Self);"));
    QString result;
    // An unset window leaves the result empty, the log lines around it are still written.
    if (const CodeEntryWindow& window = codeEntryWindow()) {
        SendToEventViewer(QStringLiteral("fENTER_CODE.ShowModal;"));
        result = window(m_mainWindow, CanHandEnterCode);
    }
    SendToEventViewer(QStringLiteral("GetCode exit"));
    return result;
}

// Gives 0 when nothing matches and -1 when the choice among several goods is cancelled, so callers
// must test for both before using the id.
std::int64_t TMainServices::GetGoods(const QString& barcode)
{
    TParams ids;
    SqlSelectColumn(QStringLiteral("select ID from GET_GOODS_BY_BARCODE(:BARCODE)"), {barcode}, ids);
    if (ids.isEmpty())
        return 0;
    if (ids.size() == 1)
        return VarToFBIDOrZero(ids.at(0));
    const auto chosen = ChooseGoodsByBarcode(m_mainWindow, barcode);
    return chosen ? chosen->goodsId : -1;
}

void TMainServices::GetGoodsEx(const QString& barcode, QVariant& GoodsID, QVariant& GrpID, QVariant& GrpName,
                               bool PlaySoundFewGoods)
{
    // Reset first, so the group values stay Null when nothing is found or the choice is cancelled;
    // GoodsID is then 0 or -1.
    GoodsID = QVariant();
    GrpID = QVariant();
    GrpName = QVariant();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, GRP_ID, GRP_NAME from GET_GOODS_BY_BARCODE(:BARCODE)"), {barcode}, rows);
    if (rows.isEmpty()) {
        GoodsID = 0;
        return;
    }
    if (rows.size() == 1) {
        const QVariantList& row = rows.at(0);
        GoodsID = QVariant::fromValue<qlonglong>(VarToFBIDOrZero(row.value(0)));
        // A Null group becomes the number 0, while a real one is passed as text. The branch after
        // the choice window keeps the same convention.
        GrpID = row.value(1).isNull() ? QVariant(0) : QVariant(row.value(1).toString());
        GrpName = row.value(2).toString();
        return;
    }
    // Played before the choice window opens, and only when several goods match.
    if (PlaySoundFewGoods)
        PlayWaveResource(QStringLiteral("COOK_ORDER"));
    const auto chosen = ChooseGoodsByBarcode(m_mainWindow, barcode);
    if (!chosen) {
        GoodsID = -1;
        return;
    }
    GoodsID = QVariant::fromValue<qlonglong>(chosen->goodsId);
    GrpID = chosen->grpId.isNull() ? QVariant(0) : QVariant(chosen->grpId.toString());
    GrpName = chosen->grpName;
}

bool TMainServices::GetGoodsBatches(const QDateTime& dt, const QVariant& goods_id, const QVariant& unit_id,
                                    const QVariant& subdivision_id, const QVariant& doc_type, const QVariant& hd,
                                    const QVariant& gId, QWidget* owner, fbsql::Transaction* tr)
{
    // Tested before the queries, so without a window no lookup is made and the answer is false.
    const GoodsBatchesWindow& window = goodsBatchesWindow();
    if (!window)
        return false;
    TGoodsBatchesRequest request;
    request.dt = dt;
    request.goodsId = goods_id;
    request.unitId = unit_id;
    request.subdivisionId = subdivision_id;
    request.docType = doc_type;
    request.hdId = hd;
    request.dtId = gId;
    request.tr = tr;
    // The caption reads as goods name, comma, unit name. These lookups, the one for the write-off
    // kind and the window itself all get the same tr.
    request.caption = SqlSelectString(QStringLiteral("select NAME from DIC_GOODS where ID = :ID"), {goods_id}, tr) +
                      QStringLiteral(", ") +
                      SqlSelectString(QStringLiteral("select NAME from DIC_UNIT where ID = :ID"), {unit_id}, tr);
    request.writeOffKind = SqlExecValue(QStringLiteral("select GG.WRITE_OFF_KIND from DIC_GOODS G, DIC_GOODS_GRP GG "
                                                       "where GG.ID = G.GRP_ID and G.ID = :GOODS_ID"),
                                        {goods_id}, tr);
    return window(owner, request) > 0;
}

// The results come through the two lists, where equal positions belong to one row; the returned
// string is empty. Rows are appended, so whatever the caller already has in the lists stays.
QString TMainServices::GetScanningHardware(const QVariant& ws_id, QStringList& prefix, QStringList& postfix)
{
    QVariant ws = ws_id;
    // A Null, invalid or zero workstation is looked up by the machine id instead, with an empty id
    // when no provider was given.
    if (ws.isNull() || !ws.isValid() || ws.toLongLong() == 0)
        ws = SqlExecValue(QStringLiteral("select ID from WS_ID_OF_MACHINE(:H)"),
                          {m_machineId ? m_machineId() : QString()});
    TResults rows;
    SqlSelectRows(QStringLiteral("select SCAN_PREFIX, SCAN_POSTFIX from SCANNING_HARDWARE_GET(:IN_WS_ID)"), {ws}, rows);
    for (const QVariantList& row : rows) {
        prefix << row.value(0).toString();
        postfix << row.value(1).toString();
    }
    return {};
}

// A Null RESULT converts to 0 and counts as no.
bool TMainServices::UserIsAdmin(std::int64_t UserID, fbsql::Transaction* tr)
{
    return SqlExecValue(QStringLiteral("select RESULT from IS_USER_ADMIN(:USER_ID)"),
                        {QVariant::fromValue<qlonglong>(UserID)}, tr)
               .toLongLong() > 0;
}

void TMainServices::ScalesError(int plu, const QString& goodsName, int& Result)
{
    TUDBDialogs* dlg = MainDialogs();
    if (!dlg) {
        // With no dialogs nobody can choose between retry and ignore, so the answer is abort.
        Result = mrAbort;
        return;
    }
    const QString text = FormatMessageArgs(dlg->GetMessage(QStringLiteral("cantwriteplu")), {plu, goodsName});
    Result = dlg->MsgDlg(text, QString(), mtWarning, {mbAbort, mbRetry, mbIgnore});
    // Lets windows repaint after the message closes. Other slots may run here, before the caller
    // sees Result.
    QCoreApplication::processEvents();
}

// Only the value 1 grants the privilege; a Null converts to 0 and denies it.
bool GetGeneralPrivilege(const QString& name)
{
    return SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(null, null, :NAME)"), {name})
               .toInt() == 1;
}

} // namespace tarvik
