/*
 * Builds and fills the page that shows what a channel booking brought to a reservation line.
 * show() decides by IS_TRAVELLINE whether the tab is visible and, if it is, opens or refreshes the
 * services grid. The grid's callbacks lead to refreshSums(), which reads the sums and the
 * booking's identifiers with queries of its own. setUpFrames() must run before show(), since it
 * stores the transaction and installs the callback that gives the grid its parameters.
 */
#include "tarvik/hotel/reservation_line_travel_line.h"

#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace tarvik {

using namespace reservation_line;
using catalogue_controls::label;

namespace {

// Turns a key into a 64-bit integer whatever type the database returned; a Null becomes 0, so the
// parameters made with it are never Null.
QVariant id(const QVariant& v)
{
    return QVariant::fromValue<qlonglong>(v.toLongLong());
}

} // namespace

TravelLineServicesPage::TravelLineServicesPage(TfJOR_HT_RESERVATION_DT_EDITOR* editor)
    : QObject(editor), m_editor(editor)
{
    QWidget* p = editor->tsTravelLine;
    // The pointer is taken by reference because the lambda creates the box and stores it in the
    // member. The caption stands at y and the box 18 pixels lower: y = 8 puts the box at 26.
    auto field = [p](QLineEdit*& e, const char* name, const char* labelName, const char* caption, int x, int y) {
        label(p, labelName, QString::fromUtf8(caption), x, y, 230);
        e = new QLineEdit(p);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, y + 18, 230, 24);
        e->setReadOnly(true);
    };
    field(edUNIQUEID, "edUNIQUEID", "lUNIQUEID", "Booking id", 8, 8);
    field(edUNIQUEID_EX, "edUNIQUEID_EX", "lUNIQUEID_EX", "Channel's booking id", 246, 8);
    field(edCONTEXT_ID, "edCONTEXT_ID", "lCONTEXT_ID", "Channel", 484, 8);
    field(edGUARANTEECODE, "edGUARANTEECODE", "lGUARANTEECODE", "Guarantee", 8, 56);
    field(edBOOKINGCHANNEL, "edBOOKINGCHANNEL", "lBOOKINGCHANNEL", "Booking channel", 246, 56);
    auto sum = [p](QLabel*& value, const char* name, const char* captionName, const char* caption, int y) {
        label(p, captionName, QString::fromUtf8(caption), 740, y, 160);
        value = new QLabel(p);
        value->setObjectName(QLatin1String(name));
        value->setGeometry(900, y, 80, 20);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    sum(lTravellineServiceSum_NTR, "lTravellineServiceSum_NTR", "lTravellineServiceSum", "Services", 8);
    sum(lTravelLineGroupServiceSum_NTR, "lTravelLineGroupServiceSum_NTR", "lTravelLineGroupServiceSum",
        "Services of the group", 32);
    sum(lTravelLiveLeavingSum_NTR, "lTravelLiveLeavingSum_NTR", "lTravelLiveLeavingSum", "Accommodation", 56);
    sum(lTravelLineTotalSum_NTR, "lTravelLineTotalSum_NTR", "lTravelLineTotalSum", "Total", 80);
    frTravelLineServices = new uGeoGrid::TfrGrid(p);
    frTravelLineServices->setObjectName(QStringLiteral("frTravelLineServices"));
    frTravelLineServices->setGeometry(4, 110, p->width() - 8, p->height() - 114);
    frTravelLineServices->setCaptionVisible(false);
    SetAnchors(frTravelLineServices, akLeft | akTop | akRight | akBottom);
}

void TravelLineServicesPage::setUpFrames(fbsql::Transaction* work)
{
    m_work = work;
    uGeoGrid::TfrGrid* f = frTravelLineServices;
    f->setTr(work);
    f->setTru(work);
    f->setAutoCommit(false);
    f->setCanInsert(false);
    f->setCanUpdate(false);
    f->setCanDelete(false);
    // The names cross over: the procedure's HD_ID is the line's own ID, and its RESERV_ID is the
    // line's HD_ID. refreshSums() passes the same pair, so grid and sums cover the same services.
    f->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("HD_ID"), id(m_editor->DataSource()->value(QStringLiteral("ID"))));
        q.setParam(QStringLiteral("RESERV_ID"), id(m_editor->DataSource()->value(QStringLiteral("HD_ID"))));
    };
    f->AfterOpen = [this](dataset::Query&) { refreshSums(); };
    f->GridOnAction = [this](QObject*, TEditAction) { refreshSums(); };
}

void TravelLineServicesPage::show()
{
    dataset::Query* line = m_editor->DataSource();
    const bool fromChannel = line && line->value(QStringLiteral("IS_TRAVELLINE")).toInt() > 0;
    // The tab is hidden and not removed, so its controls live on and can reappear for another
    // line.
    m_editor->pcGeneral->setTabVisible(m_editor->pcGeneral->indexOf(m_editor->tsTravelLine), fromChannel);
    if (!fromChannel)
        return;
    if (frTravelLineServices->qr()->isActive())
        frTravelLineServices->Refresh();
    else
        frTravelLineServices->Open();
}

void TravelLineServicesPage::refreshSums()
{
    dataset::Query* line = m_editor->DataSource();
    if (!line)
        return;
    const QVariant lineId = id(line->value(QStringLiteral("ID")));
    const QVariant reservId = id(line->value(QStringLiteral("HD_ID")));
    TParams sums;
    // IS_GROUP = 1 marks a service of the whole booking; any other value, Null included, falls to
    // the else branch and counts as the line's own. SUM_LEAVING therefore holds services, while
    // the charge for the stay is AMOUNTAFTERTAX, read next.
    SqlSelectRow(
        QStringLiteral("select sum(case IS_GROUP when 1 then 0 else SUM_ end) as SUM_LEAVING, sum(case IS_GROUP when 1 "
                       "then SUM_ else 0 end) as SUM_GROUP from Z$TRAVEL_LINE_SERVICE_S(:HD_ID, :RESERV_ID)"),
        {lineId, reservId}, sums, m_work);
    const std::int64_t leaving = moneyOf(sums.value(0));
    const std::int64_t group = moneyOf(sums.value(1));
    const std::int64_t accommodation = moneyOf(
        SqlExecValue(QStringLiteral("select AMOUNTAFTERTAX from JOR_HT_RESERVATION_DT_TL where ID = :ID"), {lineId},
                     m_work));
    lTravellineServiceSum_NTR->setText(moneyText(leaving));
    lTravelLineGroupServiceSum_NTR->setText(moneyText(group));
    lTravelLiveLeavingSum_NTR->setText(moneyText(accommodation));
    // Group services stay out of the total: a stay of 5000.00, own services of 300.00 and group
    // services of 200.00 give 5300.00.
    lTravelLineTotalSum_NTR->setText(moneyText(accommodation + leaving));
    TParams ids;
    SqlSelectRow(QStringLiteral("select UNIQUEID, UNIQUEID_EX, CONTEXT_ID, GUARANTEECODE, BOOKINGCHANNEL from "
                                "JOR_HT_RESERVATION_TL where ID = :ID"),
                 {reservId}, ids, m_work);
    int i = 0;
    // The boxes must stand in the order of the selected columns, as i pairs them by position.
    for (QLineEdit* e : {edUNIQUEID, edUNIQUEID_EX, edCONTEXT_ID, edGUARANTEECODE, edBOOKINGCHANNEL})
        e->setText(ids.value(i++).toString());
}

} // namespace tarvik
