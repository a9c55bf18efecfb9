#pragma once
#include "common/fbsql/transaction.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tarvik {

// Windows of later subsystems that the main window's services open. Each subsystem
// registers its window here at start; nothing includes sideways.

// The goods chosen in the goods choice window.
struct TChosenGoods {
    std::int64_t goodsId = 0;
    QVariant grpId;
    QString grpName;
};
// The catalogues' goods choice window (TfGET_GOODS.CreateWhithBarcode, set by barcode_lookup),
// shown modally with the goods sharing the barcode; nothing when it is not closed with OK.
using GoodsChoiceWindow = std::function<std::optional<TChosenGoods>(QWidget* owner, const QString& barcode)>;
void setGoodsChoiceWindow(GoodsChoiceWindow window);
const GoodsChoiceWindow& goodsChoiceWindow();

// The front's code entry window (TfENTER_CODE, set by CreateFrontWindows); its text result, empty
// when nothing was read.
using CodeEntryWindow = std::function<QString(QWidget* owner, bool canHandEnterCode)>;
void setCodeEntryWindow(CodeEntryWindow window);
const CodeEntryWindow& codeEntryWindow();

// What the batch choice of a document line is opened with.
struct TGoodsBatchesRequest {
    QDateTime dt;
    QVariant goodsId;
    QVariant unitId;
    QVariant subdivisionId;
    QVariant docType;
    QVariant hdId;
    QVariant dtId;
    QVariant writeOffKind; // `wok`
    QString caption;       // goods name, ", ", unit name
    fbsql::Transaction* tr = nullptr;
};
// The warehouse's batch choice window (TfGOODS_BATCHES, set by goods_out_forms), shown modally;
// returns how many batches its chosen-batches query (qrSel) holds afterwards.
using GoodsBatchesWindow = std::function<int(QWidget* owner, const TGoodsBatchesRequest& request)>;
void setGoodsBatchesWindow(GoodsBatchesWindow window);
const GoodsBatchesWindow& goodsBatchesWindow();

// The time-slot planner (TfTS_SCHEDULER, set by its registration) with the bookings of a
// client, shown modally inside the caller's write transaction: nothing it books is
// committed but by the caller.
using TimeSlotBookingWindow = std::function<void(QWidget* owner, fbsql::Transaction* tr, std::int64_t clientId)>;
void setTimeSlotBookingWindow(TimeSlotBookingWindow window);
const TimeSlotBookingWindow& timeSlotBookingWindow();

// The warehouse's editor of additional parameters for every goods of a goods group
// (TfGroupGoodAdditionalParamsEditor.GetParams), given the group id; unset until the
// warehouse registers its windows.
using GroupGoodsParamsWindow = std::function<void(qint64 groupId)>;
void setGroupGoodsParamsWindow(GroupGoodsParamsWindow window);
const GroupGoodsParamsWindow& groupGoodsParamsWindow();

// The main window's pick of a catalogue record of a table (TfMain.GetRecord: the chosen id,
// 0 when nothing was picked) or of a group of its tree (TfMain.GetNode, node true: -1 when
// nothing was picked); unset while no main window exists.
using RecordPickWindow = std::function<QVariant(const QString& table, bool node)>;
void setRecordPickWindow(RecordPickWindow window);
const RecordPickWindow& recordPickWindow();

// The bank terminal's merchant list (TBankTerminal.ShowMerchantsList of the terminal
// facade): asks the terminal of the type at the address and port, waiting the time-out in
// seconds, and shows the list or the error; unset until the program sets it at start.
using MerchantsListWindow = std::function<void(int terminalType, const QString& address, int port, int timeOut)>;
void setMerchantsListWindow(MerchantsListWindow window);
const MerchantsListWindow& merchantsListWindow();

} // namespace tarvik
