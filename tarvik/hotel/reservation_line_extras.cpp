// The smaller rules of a reservation line: the ages of its additional children, the
// accommodation sum set by hand and the visit type picked only while nothing is billed.
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace tarvik {

using namespace reservation_line;

// The ages are read through work(), the caller's write transaction, so the caption already shows
// ages that saveKidAges has stored but nobody has committed. With no ages stored it ends after the
// colon.
void TfJOR_HT_RESERVATION_DT_EDITOR::RefreshKidAgesCaption()
{
    const QString ages = SqlSelectString(
        QStringLiteral("select list(AGE, ', ') as L from JOR_HT_RES_DT_ADDKIDAGE A where HD_ID = :HD_ID"),
        {line()->value(QStringLiteral("ID"))}, work());
    btEditAddKidAges_NTR->setText(msg("addkidage") + QStringLiteral(": ") + ages);
}

// Builds one age edit per additional child counted in CNT_ADD_KID and shows them in the popup.
// Nothing is stored here: hiding the panel reaches saveKidAges through eventFilter.
void TfJOR_HT_RESERVATION_DT_EDITOR::btEditAddKidAgesClick()
{
    dataset::Query* q = line();
    const int kids = q->value(QStringLiteral("CNT_ADD_KID")).toInt();
    if (kids <= 0)
        return;
    for (QSpinBox* e : kidAgeEdits)
        delete e;
    // saveKidAges writes one row per edit in this list, so edits of an earlier opening must be
    // gone before the new ones are added.
    kidAgeEdits.clear();
    TResults ages;
    // An age belongs to a child by position alone, so the rows are read in ID order to fill the
    // edits the same way at each opening.
    SqlSelectRows(QStringLiteral("select AGE from JOR_HT_RES_DT_ADDKIDAGE where HD_ID = :HD_ID order by ID"),
                  {q->value(QStringLiteral("ID"))}, ages, work());
    int bottom = 35;
    for (int i = 0; i < kids; ++i) {
        auto* e = new QSpinBox(pnKidAges);
        e->setObjectName(QStringLiteral("edKidAge%1_NTR").arg(i));
        e->setRange(0, 17);
        QFont f = e->font();
        f.setPixelSize(16);
        e->setFont(f);
        const int h = 28;
        e->setGeometry(15, 35 + i * (h + 7), pnKidAges->width() - 30, h);
        // A child without a stored age starts at 0. If the count has dropped, the surplus stored
        // ages get no edit and disappear at the next save.
        e->setValue(i < ages.size() ? ages.at(i).value(0).toInt() : 0);
        bottom = e->geometry().bottom();
        kidAgeEdits << e;
    }
    // Edits are 28 high with a gap of 7. Two children stand at 35 and 70, the second ends at pixel
    // 97, and the panel becomes 110 high.
    pnKidAges->resize(pnKidAges->width(), bottom + 13);
    // The panel's height is subtracted, so its lower edge stays 55 below the top of the persons
    // box and more children make it grow upwards.
    const QPoint at(gbPersons->x() + gbPersons->width() - pnKidAges->width() + 5,
                    gbPersons->y() - pnKidAges->height() + 55);
    pnKidAges->move(tsClient->mapToGlobal(at));
    pnKidAges->show();
}

// Replaces the stored ages as a whole: the line's rows are deleted and one is inserted per edit.
// Without edits it leaves at once, so hiding a panel that was never filled does not wipe the ages.
void TfJOR_HT_RESERVATION_DT_EDITOR::saveKidAges()
{
    if (kidAgeEdits.isEmpty())
        return;
    const QVariant lineId = line()->value(QStringLiteral("ID"));
    SqlExecValue(QStringLiteral("delete from JOR_HT_RES_DT_ADDKIDAGE where HD_ID = :HD_ID"), {lineId}, work());
    for (QSpinBox* e : kidAgeEdits)
        SqlExecValue(QStringLiteral("insert into JOR_HT_RES_DT_ADDKIDAGE (HD_ID, AGE) values (:HD_ID, :AGE)"),
                     {lineId, e->value()}, work());
    RefreshKidAgesCaption();
    RecheckAndRefresh();
}

bool TfJOR_HT_RESERVATION_DT_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding is the one moment of saving, however the popup was closed. The event still goes on to
    // the base class, unlike the double click below, which is consumed.
    if (watched == pnKidAges && event->type() == QEvent::Hide)
        guarded([this] { saveKidAges(); });
    else if (watched == lSum_NTR && event->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { lSumDblClick(); });
        return true;
    }
    return TfEditor::eventFilter(watched, event);
}

// Needs the right to change prices and then the database's consent for this line. An administrator
// passes the second check but not the first.
void TfJOR_HT_RESERVATION_DT_EDITOR::lSumDblClick()
{
    if (!HasHotelRight(QStringLiteral("CAN_CHANGE_PRICE")))
        return;
    const QVariant lineId = line()->value(QStringLiteral("ID"));
    if (SqlExecValue(QStringLiteral("select CAN_CHANGE from CK_HAND_CHANGE_ACCOM_SUMM(:ID)"), {lineId}, work())
                .toInt() == 0 &&
        !CurrentSession().IsAdmin()) {
        errorKey("cantchangehtsummcp");
        return;
    }
    TParams row;
    SqlSelectRow(QStringLiteral("select SUM_, SUM_BASE from Z$JOR_HT_RESERVATION_DT_SUM(:ID)"), {lineId}, row, work());
    std::int64_t sum = moneyOf(row.value(0));
    const std::int64_t base = moneyOf(row.value(1));
    if (!TfJOR_HT_VAR_PAY::GetSum(sum, true, base, this))
        return;
    // The last argument marks a sum that differs from the calculated base. With a base of 5000,
    // entering 4500 passes 1, while entering 5000 again passes 0.
    SqlExecValue(QStringLiteral("execute procedure HT_HAND_CHANGE_ACCOM_SUMM(:ID, :SUM, :HAND)"),
                 {lineId, moneyText(sum), sum != base ? 1 : 0}, work());
    {
        // A sum set by hand takes the sale off the line. The flag keeps the combo's change handler
        // from running, which would recalculate the accommodation in the middle of this step.
        QScopedValueRollback guard(m_settingCombos, true);
        cbSaleID_NTR->setCurrentIndex(0);
        ensureEditing();
        line()->setValue(QStringLiteral("SALE_ID"), QVariant());
    }
    HotelManualChange = true;
    ReloadEditedLine(false);
    if (frAccom->qr()->isActive())
        frAccom->Refresh();
    RefreshSums();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::edVisitBtnClick()
{
    dataset::Query* q = line();
    // A visit type changes the tourist fee of what may already stand in an open cheque.
    dataset::Query* cheques = frJOR_HT_CHECKS->qr();
    // One cheque in state 0 is enough to refuse the change. The rows are fetched to the end first,
    // since the loop sees just those already loaded.
    if (cheques && cheques->isActive()) {
        cheques->fetchAll();
        const int state = cheques->fieldIndex(QStringLiteral("DOC_STATE"));
        for (int r = 0; r < cheques->rowCount(); ++r)
            if (cheques->cellValue(r, state).toInt() == 0) {
                errorKey("htcantchangevisit");
                return;
            }
    }
    const QVariant current = q->value(QStringLiteral("VISIT_ID"));
    const QVariant picked = GetRecordEx(
        current,
        [] {
            auto* f = new TfDIC_VISIT();
            // With this attribute set, Qt would delete the form as it closes, while the picker
            // that opened it may still need the chosen record.
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            return static_cast<TfDicEx*>(f);
        },
        nullptr, QString(), false, nullptr, edVisit, false);
    // A cancelled choice and the same visit type again both end here, before the line is put into
    // edit or anything is recalculated.
    if (!picked.isValid() || picked.isNull() || picked == current)
        return;
    ensureEditing();
    q->setValue(QStringLiteral("VISIT_ID"), picked);
    edVisit->setText(edVisit->LookupResult());
    // The recalculation posts the line with its new visit type, the reload then fetches what the
    // database made of it, and the sums come last.
    RecalcAccommodation(false);
    ReloadEditedLine(false);
    RefreshSums();
}

} // namespace tarvik
