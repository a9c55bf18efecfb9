/*
 * Moves filter choices between the board's controls, the database and the SQL that selects rooms,
 * and turns a search into a stay or a place on the board. Code that fills the controls raises
 * m_settingFilters; stayFilterChanged and SaveViewFilter return at once while it is up, so
 * restoring a filter neither reloads the board nor writes it back. A user's own change runs the
 * other way: reload first, then save the whole set. Stored folder values pass through integerList
 * or nameList before they join a statement.
 */
#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/hotel/chessboard_fast_find.h"
#include "tarvik/hotel/chessboard_form_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include <exception>

// What the desk narrows and finds on the board: the room filters, the stay filters each
// user keeps, the conditions of room-fund folders and the quick search of a stay.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;

namespace {

// A stored list of whole numbers as SQL: "1, 2, 3"; empty when any item is no whole number.
QString integerList(const QString& stored)
{
    QStringList out;
    for (const QString& part : stored.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        if (p.isEmpty())
            continue;
        bool ok = false;
        const qlonglong v = p.toLongLong(&ok);
        // One bad item drops the whole list: "1,x,3" gives an empty string, as does a number
        // beyond 64 bits, while blank items are merely skipped, so "1,,3" gives "1, 3".
        if (!ok)
            return {};
        // The parsed value is printed, not the stored text, so "007" goes out as 7.
        out << QString::number(v);
    }
    return out.join(QStringLiteral(", "));
}

// A stored list of room names as SQL string literals; quotes around a name are its own.
QString nameList(const QString& stored)
{
    QStringList out;
    for (const QString& part : stored.split(QLatin1Char(','))) {
        QString p = part.trimmed();
        // The size check keeps a lone quote from counting as both ends. Inner doubled quotes are
        // undoubled here and doubled again below, so 'King''s' and King's both come out as
        // 'King''s'.
        if (p.size() >= 2 && p.startsWith(QLatin1Char('\'')) && p.endsWith(QLatin1Char('\'')))
            p = p.mid(1, p.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (p.isEmpty())
            continue;
        out << QLatin1Char('\'') + QString(p).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    return out.join(QStringLiteral(", "));
}

QString dateText(const QLineEdit* edit)
{
    return edit->text();
}

// Half-typed text or an impossible day gives a null variant, which SaveViewFilter passes on as a
// null parameter.
QVariant editDate(const QLineEdit* edit)
{
    const QDate d = QDate::fromString(dateText(edit), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

void TfCHECKBOARD::ClearRoomFilter()
{
    // The guard puts back the flag's former value on leaving, so a call made under another guard
    // does not lower it early. The board is not reloaded here.
    QScopedValueRollback guard(m_settingFilters, true);
    mFloorFilter_NTR->clear();
    mRooms_NTR->clear();
    for (QListWidget* list : {clbCateg_NTR, clbRoomFeat_NTR})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
    edORG_ID->setCurrentIndex(0);
}

void TfCHECKBOARD::LoadViewFilter()
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select * from INT_CHECKBOARD_FILTER_S(:USER_ID)"), {id(CurrentSession().UserID())},
                     row) == 0)
        return;
    QScopedValueRollback guard(m_settingFilters, true);
    // Columns are read by position, so these numbers must follow the output order of
    // INT_CHECKBOARD_FILTER_S: six flags, then the two dates. A flag that is not set unchecks its
    // box.
    const std::pair<QCheckBox*, int> boxes[] = {{cbNotShowOusert, 0}, {cbNotShowCanceled, 1}, {cbNotShowPayed, 2},
                                                {cbNotShowNotPayed, 3}, {chbView, 4},          {chbFreeFilter, 5}};
    for (const auto& [box, column] : boxes) {
        // The blocker also silences handlers that do not look at m_settingFilters.
        const QSignalBlocker block(box);
        box->setChecked(isSet(row.value(column)) && row.value(column).toInt() == 1);
    }
    // The grid keeps its month until the view box is clicked.
    edDateFromFilter->setEnabled(chbFreeFilter->isChecked());
    edDateToFilter->setEnabled(chbFreeFilter->isChecked());
    const std::pair<QLineEdit*, int> dates[] = {{edDateFromFilter, 6}, {edDateToFilter, 7}};
    for (const auto& [edit, column] : dates)
        if (isSet(row.value(column))) {
            const QSignalBlocker block(edit);
            edit->setText(row.value(column).toDate().toString(QStringLiteral("dd.MM.yyyy")));
        }
}

void TfCHECKBOARD::SaveViewFilter()
{
    if (m_settingFilters)
        return;
    const auto flag = [](const QCheckBox* box) { return box->isChecked() ? 1 : 0; };
    // A failed save is shown and goes no further, so the filter still applies on the board though
    // it was not stored.
    try {
        SqlExecValue(QStringLiteral("execute procedure INT_CHECKBOARD_FILTER_U(:USER_ID, :NOT_SHOW_OUSERT, "
                                    ":NOT_SHOW_CANCELED, :NOT_SHOW_PAYED, :NOT_SHOW_NOT_PAYED, :VIEW_, :FREE_FILTER, "
                                    ":FREE_DATE_FROM, :FREE_DATE_TO)"),
                     {id(CurrentSession().UserID()), flag(cbNotShowOusert), flag(cbNotShowCanceled),
                      flag(cbNotShowPayed), flag(cbNotShowNotPayed), flag(chbView), flag(chbFreeFilter),
                      editDate(edDateFromFilter), editDate(edDateToFilter)});
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
    }
}

void TfCHECKBOARD::stayFilterChanged(bool roomsToo)
{
    if (m_settingFilters)
        return;
    // The board with its rooms is reloaded only when the filter touches the rooms; otherwise the
    // events alone are.
    if (roomsToo)
        ReloadBoard();
    else
        ReloadEvents();
    SaveViewFilter();
}

bool TfCHECKBOARD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == mFloorFilter_NTR || watched == mRooms_NTR)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ReloadBoard();
            // Returning true ends the handling of Enter here; other keys and other widgets go on
            // to the base class.
            return true;
        }
    }
    return TfTemplateEx::eventFilter(watched, event);
}

// Adds the condition of one folder parameter to result. Each condition ends in "and", so several
// can follow one another and the select must supply a last term: FLOORs with "2,3" adds "
// (F.FLOOR_ in (2, 3)) and ". The select must also know the aliases F and FR.
void TfCHECKBOARD::frTreeGetGrpFilter(dataset::Query& param, QString& result, bool& allowOwn)
{
    const QString name = param.value(QStringLiteral("PARAM_NAME")).toString().trimmed();
    const QString v = param.value(QStringLiteral("PARAM_VALUE")).toString();
    // The stored values reach the rooms select only as whole numbers or as quoted names.
    QString condition;
    if (name == QLatin1String("FLOORs")) {
        const QString list = integerList(v);
        if (!list.isEmpty())
            condition = QStringLiteral(" (F.FLOOR_ in (") + list + QStringLiteral(")) and ");
    } else if (name == QLatin1String("CATEG_IDs")) {
        const QString list = integerList(v);
        if (!list.isEmpty())
            condition = QStringLiteral(" (FR.CATEG_ID in (") + list + QStringLiteral(")) and ");
    } else if (name == QLatin1String("ROOM_FEAT_IDs")) {
        // A room matches when it has at least one of the listed features, not necessarily all of
        // them.
        const QString list = integerList(v);
        if (!list.isEmpty())
            condition = QStringLiteral(" (FR.ID in (select RFF.ROOM_ID from DIC_ROOMS_FUND_FEAT RFF where RFF.FEAT_ID "
                                       "in (") +
                        list + QStringLiteral("))) and ");
    } else if (name == QLatin1String("ROOMS_NAMEs")) {
        const QString list = nameList(v);
        if (!list.isEmpty())
            condition = QStringLiteral(" (FR.NAME in (") + list + QStringLiteral(")) and ");
    } else {
        return;
    }
    // Reached for the four known names even if their list came out empty; an unknown name returned
    // above with result and allowOwn untouched.
    allowOwn = false;
    result += condition;
}

std::int64_t TfCHECKBOARD::FindAccomByCode(const QString& text, int searchType)
{
    static const char* const selects[] = {"select ACCOM_ID from GET_ACCOM_FROM_CODE_NAME(:CODE_NAME)",
                                          "select ACCOM_ID from GET_ACCOM_FROM_CAR_NUM(:NUM)",
                                          "select ACCOM_ID from GET_ACCOM_FROM_TMP_UID(:UID)"};
    // The type is the index in cbSearchType, so the selects must stand in the order of its items.
    // With nothing chosen the index is -1 and no query is run.
    if (searchType < 0 || searchType > 2)
        return -1;
    const QVariant stay = SqlExecValue(QLatin1String(selects[searchType]), {text});
    return isSet(stay) ? stay.toLongLong() : -1;
}

void TfCHECKBOARD::acSearch_clientExecute()
{
    const QString text = edSearch->text().trimmed();
    const int type = cbSearchType->currentIndex();
    // Text and type are already taken, so the box is ready for the next search even when this one
    // fails.
    edSearch->clear();
    std::int64_t stay = -1;
    try {
        stay = FindAccomByCode(text, type);
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (stay > 0)
        EditAccomByID(stay);
}

void TfCHECKBOARD::acGoToFilterExecute()
{
    std::int64_t stay = 0;
    std::int64_t room = 0;
    QDateTime start;
    if (!TfCheckboardFastFind::GetReservID(stay, room, start, this))
        return;
    // A room the filters hide leaves the board where it is.
    bool shown = false;
    for (const TimeGridResource& r : Scheduler->resources())
        shown = shown || r.id == room;
    if (!shown)
        return;
    // The selection covers ten days from midnight of the first day: a start on the 3rd at 14:00
    // selects from the 3rd 00:00 to the 13th 00:00.
    const QDateTime from(start.date(), QTime(0, 0));
    Scheduler->setSelection(TimeGridSelection{room, from, from.addDays(10)});
    GoToDate(start.date());
    LastCurrResource = room;
    // A stay the scheduler does not hold leaves LastCurrEvent as it was, though the room is
    // already current.
    if (Scheduler->item(stay))
        LastCurrEvent = stay;
}

} // namespace tarvik
