/*
 * Configures a grid frame from one program-wide set of sources and decides how a row change
 * updates its actions. The constructor copies the settings once, so later changes to
 * MainGridFrameSources do not reach frames that already exist. Pointers and callbacks among the
 * sources may be empty, and the steps that depend on them are then skipped.
 */
#include "tarvik/forms/uGeoGrid.h"

#include "common/types/variant_values.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/session.h"

#include <QAction>

namespace tarvik {

GridFrameSources& MainGridFrameSources()
{
    static GridFrameSources sources;
    return sources;
}

namespace uGeoGrid {

TfrGrid::TfrGrid(QWidget* owner) : UfrGrid::TfrGrid(owner)
{
    const GridFrameSources& src = MainGridFrameSources();
    WSID = CurrentSession().WSID();
    UserID = CurrentSession().UserID();
    LanguageID = src.UserLngID;
    Dialog = src.dlg;

    if (src.globalOptions) {
        const QVariantMap g = src.globalOptions();
        // A key missing from the map reads as 0: zeros are then not hidden and both roundings are
        // set to 0.
        setHideZeroAfterComma(g.value(QStringLiteral("HIDE_ZERO_AFTER_COMMA")).toInt() == 1);
        setRoundCntTo(g.value(QStringLiteral("CNT_ROUND_TO")).toInt());
        setRoundPrcTo(g.value(QStringLiteral("PRC_ROUND_TO")).toInt());
        UseRoundCnt = true;
    }
    setisDebug(src.DebugMode);
    if (src.DB)
        setDataBase(src.DB);
    setActionImageList(src.mm24x24);
    // A grid inside an editor form is exempt from the minimum height and may be lower than 200
    // pixels.
    if (!owner || !owner->inherits("tarvik::TfEditor"))
        setMinimumHeight(200);
    if (Dialog)
        FilterCaptionText = Dialog->GetMessage(QStringLiteral("findingby"));
    if (src.userOptions) {
        if (const auto u = src.userOptions()) {
            // With a user row present, these two fall back to false and 0 when their option is
            // unset, while an unset SAVE_GRID_SORTING leaves SaveSorting as it was. Without a row
            // all three keep their values.
            SearchAnyEntry = false;
            FastFindType = 0;
            const QVariant any = u->value(QStringLiteral("SEARCH_ANY_ENTRY"));
            const QVariant type = u->value(QStringLiteral("FAST_FIND_TYPE"));
            const QVariant sorting = u->value(QStringLiteral("SAVE_GRID_SORTING"));
            if (isSet(any))
                SearchAnyEntry = any.toInt() == 1;
            if (isSet(type))
                FastFindType = static_cast<quint8>(type.toInt());
            if (isSet(sorting))
                SaveSorting = sorting.toInt() == 1;
        }
    }
    if (Dialog)
        GridDB()->SetLocaleLng(Dialog->GetMessage(QStringLiteral("columneditor")),
                               Dialog->GetMessage(QStringLiteral("columntitle")),
                               Dialog->GetMessage(QStringLiteral("enternewcolumntitle")));
}

void TfrGrid::setCanFilter(bool v)
{
    m_canFilter = v;
    acExcFilter->setEnabled(v);
}

void TfrGrid::UpdateGridActions(dataset::Query& dataSet)
{
    if (OnSetActionsEnable)
        OnSetActionsEnable(this);
    // A catalogue form keeps the rights flags itself.
    QWidget* owner = OwnerForm();
    if (owner && owner->inherits("tarvik::TfDicEx")) {
        // The early return bypasses the base method, so AfterScroll is raised here for its
        // listeners.
        if (AfterScroll)
            AfterScroll(dataSet);
        return;
    }
    UfrGrid::TfrGrid::UpdateGridActions(dataSet);
}

}  // namespace uGeoGrid
}  // namespace tarvik
