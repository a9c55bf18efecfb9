/*
 * Holds one replaceable callback per window, so code that needs a window can open it without
 * including the subsystem that owns it. A setter moves the given function over whatever was
 * stored, so the last registration wins. The matching getter returns a reference to the stored
 * object itself, so a later set shows through it. Until its setter has run, a slot is an empty
 * std::function: test it before the call, since calling an empty one throws
 * std::bad_function_call.
 */
#include "tarvik/core/window_services.h"

namespace tarvik {

namespace {
// Set at start on the GUI thread, read afterwards.
GoodsChoiceWindow g_goodsChoice;
RecordPickWindow g_recordPick;
CodeEntryWindow g_codeEntry;
GoodsBatchesWindow g_batches;
TimeSlotBookingWindow g_timeSlots;
GroupGoodsParamsWindow g_groupParams;
} // namespace

void setGoodsChoiceWindow(GoodsChoiceWindow window)
{
    g_goodsChoice = std::move(window);
}

const GoodsChoiceWindow& goodsChoiceWindow()
{
    return g_goodsChoice;
}

void setCodeEntryWindow(CodeEntryWindow window)
{
    g_codeEntry = std::move(window);
}

const CodeEntryWindow& codeEntryWindow()
{
    return g_codeEntry;
}

void setTimeSlotBookingWindow(TimeSlotBookingWindow window)
{
    g_timeSlots = std::move(window);
}

const TimeSlotBookingWindow& timeSlotBookingWindow()
{
    return g_timeSlots;
}

void setGoodsBatchesWindow(GoodsBatchesWindow window)
{
    g_batches = std::move(window);
}

const GoodsBatchesWindow& goodsBatchesWindow()
{
    return g_batches;
}

void setGroupGoodsParamsWindow(GroupGoodsParamsWindow window)
{
    g_groupParams = std::move(window);
}

const GroupGoodsParamsWindow& groupGoodsParamsWindow()
{
    return g_groupParams;
}

void setRecordPickWindow(RecordPickWindow window)
{
    g_recordPick = std::move(window);
}

const RecordPickWindow& recordPickWindow()
{
    return g_recordPick;
}

namespace {
MerchantsListWindow g_merchantsList;
} // namespace

void setMerchantsListWindow(MerchantsListWindow window)
{
    g_merchantsList = std::move(window);
}

const MerchantsListWindow& merchantsListWindow()
{
    return g_merchantsList;
}

} // namespace tarvik
