// The guest client of a reservation line: set, found by names, car number or phone,
// cleared, and created from what was typed.
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "common/util/text.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QStringList>

#include <cmath>

namespace tarvik {

namespace reservation_line {

// Runs a step and turns these three exception kinds into an error box, so the caller simply goes
// on after a failure. A caller that needs the outcome must record it itself, as done() does with a
// flag that starts as false. Without a dialogs object the failure passes with no message.
void guarded(const std::function<void()>& step)
{
    TUDBDialogs* d = MainGridFrameSources().dlg;
    try {
        step();
    } catch (const UFBException& e) {
        if (d)
            d->Error(e.message(), e.NativMessage);
    } catch (const fbsql::Error& e) {
        if (d)
            d->Error(e.text());
    } catch (const std::exception& e) {
        if (d)
            d->Error(QString::fromUtf8(e.what()));
    }
}

// Only shows the message stored under the key; refusing the action remains the caller's job.
void errorKey(const char* key)
{
    if (TUDBDialogs* d = MainGridFrameSources().dlg)
        d->Error(d->GetMessage(QLatin1String(key)));
}

// Money is held as whole ten-thousandths, so sums can be added and compared exactly: 12.34 becomes
// 123400. A null or invalid value counts as zero.
std::int64_t moneyOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    return std::llround(v.toDouble() * 10000.0);
}

// Formats ten-thousandths with two decimals, rounding half a cent away from zero on both sides:
// 123450 gives 1235 cents and "12.35", and -123450 gives "-12.35".
QString moneyText(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    const std::int64_t a = negative ? -tenThousandths : tenThousandths;
    const std::int64_t cents = (a + 50) / 100;
    // The sign is written only if some cents remain after rounding, so -49 prints as "0.00" and
    // not "-0.00".
    return QStringLiteral("%1%2.%3")
        .arg(negative && cents != 0 ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString ShortPersonNameOf(const QString& surname, const QString& name, const QString& secName)
{
    return ShortPersonName(surname.trimmed(), name.trimmed(), secName.trimmed());
}

// Copies the client's dictionary row into the line's own fields. An id that finds no row, such as
// 0, sets those fields to null, which is how a previous client's data is wiped. The line must
// already be in an edit or insert state, which the callers see to.
void fillClientFields(dataset::Query& line, std::int64_t clientId, fbsql::Transaction* tr)
{
    TParams row;
    const int found =
        SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME, BIRTHDAY, ADDRESS, ADDRESS_ID, DOCUMENT, "
                                    "SERIA, NUM_DOC, CODE_NAME, STATUS_ID from DIC_CLIENT where ID = :ID"),
                     {QVariant::fromValue<qlonglong>(clientId)}, row, tr);
    // Matched by position with the select list above: DOCUMENT lands in CLIENT_DOC and STATUS_ID
    // in STATUS_CLIENT_ID. A column added to one list must be added at the same place in the
    // other, and the loop bound raised.
    const char* fields[] = {"SURNAME",        "NAME",       "SEC_NAME",        "BIRTHDAY",
                            "ADDRESS",        "ADDRESS_ID", "CLIENT_DOC",      "CLIENT_DOC_SERIA",
                            "CLIENT_DOC_NUM", "CODE_NAME",  "STATUS_CLIENT_ID"};
    for (int i = 0; i < 11; ++i)
        if (line.hasField(QLatin1String(fields[i])))
            line.setValue(QLatin1String(fields[i]), found > 0 ? row.value(i) : QVariant());
}

} // namespace reservation_line

using namespace reservation_line;

namespace {

// Zero counts as no id, the same as null.
bool isSetId(const QVariant& v)
{
    return v.isValid() && !v.isNull() && v.toLongLong() != 0;
}

// Ids 5 and 9 give "ID in (5,9)". An empty list would give an invalid condition, so callers test
// for that before coming here.
QString idFilter(const QVariantList& ids)
{
    // Ids read from the database, written as numbers: nothing typed reaches the filter.
    QStringList list;
    for (const QVariant& id : ids)
        list << QString::number(id.toLongLong());
    return QStringLiteral("ID in (%1)").arg(list.join(QLatin1Char(',')));
}

} // namespace

// Puts another client on the line together with everything that depends on it: copied names,
// payer, prices, sums and contacts. It does nothing unless the line is being edited, so callers
// run ensureEditing() first. It doesn't ask clientGuard() either; that too is done by the callers
// that need it.
void TfJOR_HT_RESERVATION_DT_EDITOR::SetClientID(const QVariant& value)
{
    dataset::Query* q = line();
    if (!q || !editing())
        return;
    const QVariant current = q->value(QStringLiteral("CLIENT_ID"));
    // Clearing the client means going back to the default one. If none is configured,
    // DEF_CLIENT_ID is 0 and the field ends up null.
    const std::int64_t wanted = isSetId(value) ? value.toLongLong() : DEF_CLIENT_ID;
    const std::int64_t previous = current.isNull() ? 0 : current.toLongLong();
    // A null field also reads as previous 0. The second test lets a line without a client through
    // even when the wanted id is 0 too, so that its copied fields are still cleared.
    if (wanted == previous && !current.isNull())
        return;
    // From status 2 on the client is fixed. The stored client's data is written back, because the
    // name fields may already hold what was typed over it.
    if (q->value(QStringLiteral("STATUS")).toInt() > 1) {
        errorKey("cantchangeclient");
        fillClientFields(*q, previous, work());
        return;
    }
    q->setValue(QStringLiteral("CLIENT_ID"), wanted > 0 ? QVariant::fromValue<qlonglong>(wanted) : QVariant());
    fillClientFields(*q, wanted, work());
    // NameChange() compares CODE_NAME with this to tell a derived name from one written by hand,
    // so it has to follow the new client at once.
    prev_org =
        ShortPersonNameOf(q->value(QStringLiteral("SURNAME")).toString(), q->value(QStringLiteral("NAME")).toString(),
                          q->value(QStringLiteral("SEC_NAME")).toString());
    // A client payer that stood for the old client (or the default one) follows.
    const QVariant payer = q->value(QStringLiteral("PAYER_ID"));
    // With previous client 17 and new client 25, a payer of 17, of the default client or of nobody
    // becomes 25, while a payer of 40 was picked separately and stays.
    if (q->value(QStringLiteral("PAYER_TYPE_HID")).toInt() == 2 &&
        (!isSetId(payer) || payer.toLongLong() == DEF_CLIENT_ID || payer.toLongLong() == previous)) {
        q->setValue(QStringLiteral("PAYER_ID"), wanted > 0 ? QVariant::fromValue<qlonglong>(wanted) : QVariant());
        edPayerID->setText(edPayerID->LookupResult());
    }
    UpdateAutoPayButton();
    // Recalculated before the sums and the balance are read again, so that they show the new
    // amounts.
    RecalcAccommodation(false);
    RefreshSums();
    RefreshSaldo();
    refreshContacts();
}

// Asks the database whether the line's present client may be replaced; a result of 1 refuses and
// shows the caller's message. No client or the default one can be replaced without asking.
bool TfJOR_HT_RESERVATION_DT_EDITOR::clientGuard(const char* refusedKey)
{
    const std::int64_t c = client_id();
    if (c == 0 || c == DEF_CLIENT_ID)
        return true;
    const QVariant r =
        SqlExecValue(QStringLiteral("select RESULT from HT_RESERV_CHECK_CLIENT_CHECKS(:CLIENT_ID, :DT_ID)"),
                     {QVariant::fromValue<qlonglong>(c), line()->value(QStringLiteral("ID"))}, work());
    if (r.toInt() == 1) {
        errorKey(refusedKey);
        return false;
    }
    return true;
}

// Looks for a client by the typed name parts, lets the user pick one, and otherwise offers to
// create a client from what was typed. The edits are first copied into the row, since the creation
// step reads its values from there.
void TfJOR_HT_RESERVATION_DT_EDITOR::btSearchClick()
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return;
    ensureEditing();
    // What stands in the name edits counts as typed.
    for (TUDBEdit* e : {edSURNAME, edNAME, edSEC_NAME, edCODE_NAME})
        if (q->value(e->DataField()).toString() != e->text())
            q->setValue(e->DataField(), e->text());
    // The clients whose names contain every typed part, looked up with the parts bound.
    QString filter;
    // Keeps "nothing matched" apart from "no condition". An empty filter opens the whole
    // dictionary, while no match skips the dictionary and goes straight to the offer to create.
    bool none = false;
    if (ChangeData) {
        QStringList conditions;
        QVariantList params;
        const struct {
            TUDBEdit* edit;
            const char* column;
        } parts[] = {{edSURNAME, "SURNAME"}, {edNAME, "NAME"}, {edSEC_NAME, "SEC_NAME"}};
        for (const auto& p : parts) {
            const QString typed = p.edit->text().trimmed();
            // Only parts the user typed narrow the search. A name still showing from the present
            // client is ignored, or it would keep finding that same client.
            if (typed.isEmpty() || !m_typed.contains(p.edit->DataField()))
                continue;
            // The marker number is the count of parameters so far, which keeps names and values in
            // step. With surname and SEC_NAME typed the text is "C.SURNAME containing :P0 and
            // C.SEC_NAME containing :P1".
            conditions << QStringLiteral("C.%1 containing :P%2").arg(QLatin1String(p.column)).arg(params.size());
            params << typed;
        }
        if (!conditions.isEmpty()) {
            TResults rows;
            SqlSelectRows(QStringLiteral("select C.ID from DIC_CLIENT C where ") +
                              conditions.join(QStringLiteral(" and ")) + QStringLiteral(" order by C.ID"),
                          params, rows, work());
            QVariantList ids;
            // The default client is left out, as it stands for nobody in particular; if it was the
            // only match, the search counts as empty.
            for (const QVariantList& r : rows)
                if (r.value(0).toLongLong() != DEF_CLIENT_ID)
                    ids << r.value(0);
            if (ids.isEmpty())
                none = true;
            else
                filter = idFilter(ids);
        }
    }
    const std::int64_t current = client_id();
    const bool real = current != 0 && current != DEF_CLIENT_ID;
    QVariant chosen;
    if (!none) {
        const QVariant start = real ? QVariant::fromValue<qlonglong>(current) : QVariant();
        chosen = GetRecordEx(
            start, [] { return NewDicClient(); }, nullptr, filter, true, work(), this, false);
        // Getting the starting record back counts as no choice, so after typing the user still
        // reaches the offer to create.
        if (chosen == start)
            chosen = QVariant();
    }
    if (isSetId(chosen)) {
        // The guard is asked only when a real client is about to be replaced by a different one.
        if (real && chosen.toLongLong() != current && !clientGuard("htcantchangeclient"))
            return;
        SetClientID(chosen);
        clearTyped();
    } else if (ChangeData) {
        TUDBDialogs* d = MainGridFrameSources().dlg;
        if (d && d->Confirm(d->GetMessage(QStringLiteral("clientcreateconf")))) {
            // The default client's own names are no names of the new guest.
            auto typedName = [&](const char* field) {
                const QString f = QLatin1String(field);
                return m_typed.contains(f) || real ? q->value(f).toString() : QString();
            };
            // No transaction is passed, so the client is committed on its own and stays in the
            // dictionary even if the line is later abandoned.
            const std::int64_t created = CreateHotelClient(
                nullptr, typedName("SURNAME"), typedName("NAME"), q->value(QStringLiteral("BIRTHDAY")),
                q->value(QStringLiteral("CLIENT_DOC_NUM")).toString(),
                q->value(QStringLiteral("CLIENT_DOC_SERIA")).toString(),
                q->value(QStringLiteral("CLIENT_DOC")).toString(), q->value(QStringLiteral("ADDRESS_ID")).toString(),
                typedName("SEC_NAME"));
            SetClientID(QVariant::fromValue<qlonglong>(created));
            clearTyped();
        }
    }
    DefaultPayerToClient();
}

// Inserts a client and returns its id. With a transaction given, the commit is left to its owner;
// without one, a transaction is opened here and committed after the insert.
std::int64_t TfJOR_HT_RESERVATION_DT_EDITOR::CreateHotelClient(fbsql::Transaction* transaction,
                                                               const QString& surnameIn, const QString& name,
                                                               const QVariant& birthday, const QString& docNum,
                                                               const QString& docSeria, const QString& doc,
                                                               const QString& addressId, const QString& secName)
{
    std::unique_ptr<fbsql::Transaction> own;
    fbsql::Transaction* tr = transaction;
    if (!tr) {
        own = CreateMainWriteTransaction();
        tr = own.get();
    }
    const QVariantMap opts =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    QString surname = surnameIn;
    // A client with no name at all gets a made-up surname from the default client's code name and
    // the next number: code GUEST and number 125 give "GUEST_125".
    if (surname.trimmed().isEmpty() && name.trimmed().isEmpty() && secName.trimmed().isEmpty()) {
        const QString code = SqlSelectString(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :ID"),
                                             {opts.value(QStringLiteral("DEF_CLIENT"))}, tr);
        const QString number = SqlSelectString(QStringLiteral("select NUMBER from GET_NUMBER(:U, :W, 'DIC_CLIENT')"),
                                               {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                                                QVariant::fromValue<qlonglong>(CurrentSession().WSID())},
                                               tr);
        surname = code + QLatin1Char('_') + number;
    }
    bool numeric = false;
    // Empty or non-numeric text leaves the flag false, and the address is then stored as null.
    const qlonglong address = addressId.trimmed().toLongLong(&numeric);
    // The id is drawn before the insert so that it can be returned. Firebird generators work
    // outside transactions, so a failed insert leaves a gap in the numbers and no duplicate.
    const std::int64_t id =
        SqlExecValue(QStringLiteral("select gen_id(GEN_DIC_CLIENT_ID, 1) from RDB$DATABASE"), {}, tr).toLongLong();
    const QVariant credit = opts.value(QStringLiteral("CLIENT_START_CREDIT"));
    // Empty text is stored as null.
    auto text = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    SqlExecValue(
        QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, ADDRESS_ID, DOCUMENT, SERIA, "
                       "NUM_DOC, BIRTHDAY, CREDIT_LIMIT) values (:ID, :CODE_NAME, :SURNAME, :NAME, :SEC_NAME, "
                       ":ADDRESS_ID, :DOCUMENT, :SERIA, :NUM_DOC, :BIRTHDAY, :CREDIT_LIMIT)"),
        {QVariant::fromValue<qlonglong>(id), ShortPersonNameOf(surname, name, secName), text(surname), text(name),
         text(secName), numeric ? QVariant(address) : QVariant(), text(doc), text(docSeria), text(docNum),
         birthday.isValid() && !birthday.isNull() ? birthday : QVariant(),
         credit.isValid() && !credit.isNull() ? credit : QVariant(0)},
        tr);
    if (own)
        own->commit();
    return id;
}

// A real client is replaced by the default one if the guard allows it. With the default client
// already there, only names typed over its own are undone.
void TfJOR_HT_RESERVATION_DT_EDITOR::btClientClearClick()
{
    const std::int64_t c = client_id();
    if (c == 0)
        return;
    if (c != DEF_CLIENT_ID) {
        // Asked before the row enters editing, so a refusal leaves the line as it was.
        if (!clientGuard("htcantcngclient"))
            return;
        ensureEditing();
        SetClientID(QVariant());
        clearTyped();
    } else if (ChangeData) {
        // The default client's own data back in place of the typed names.
        ensureEditing();
        fillClientFields(*line(), DEF_CLIENT_ID, work());
        clearTyped();
    }
}

// Opens the dictionary limited to the found clients, starting at the present one. The list must
// not be empty, and the guard must have been passed already, as both searches do. Picking the
// present client again changes nothing.
void TfJOR_HT_RESERVATION_DT_EDITOR::chooseAmong(const QVariantList& ids)
{
    const std::int64_t current = client_id();
    const QVariant start = current ? QVariant::fromValue<qlonglong>(current) : QVariant();
    const QVariant chosen = GetRecordEx(
        start, [] { return NewDicClient(); }, nullptr, idFilter(ids), true, nullptr, this, false);
    if (isSetId(chosen) && chosen.toLongLong() != current) {
        ensureEditing();
        SetClientID(chosen);
        clearTyped();
    }
}

void TfJOR_HT_RESERVATION_DT_EDITOR::btCarSearchClick()
{
    // Asked first, so the user isn't made to type a number for a change that would be refused.
    if (!clientGuard("htcantchangeclient"))
        return;
    QString number;
    if (!InputQueryEx(msg("searchnumber"), msg("inputnumber"), number, 0, true))
        return;
    TResults rows;
    // The whole number has to match, ignoring case, unlike the phone search, which accepts a part.
    // The same client may come back twice, which does no harm in an id list.
    SqlSelectRows(
        QStringLiteral(
            "select CLIENT_ID from DIC_CAR_NUMBER where CLIENT_ID is not null and upper(NUMBER) = upper(:NUMBER)"),
        {number.trimmed()}, rows, work());
    QVariantList ids;
    for (const QVariantList& r : rows)
        ids << r.value(0);
    if (ids.isEmpty()) {
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Information(d->GetMessage(QStringLiteral("clientautonotfound")));
        return;
    }
    chooseAmong(ids);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::btPhoneFindClick()
{
    if (!clientGuard("htcantchangeclient"))
        return;
    QString phone;
    const std::int64_t c = client_id();
    // A real client's most recently added phone is offered as the starting text.
    if (c != 0 && c != DEF_CLIENT_ID)
        phone = SqlSelectString(
            QStringLiteral("select first 1 trim(coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '')) as PHONE "
                           "from DIC_PHONE P where P.CLIENT_ID = :CLIENT_ID order by ID desc"),
            {QVariant::fromValue<qlonglong>(c)}, work());
    if (!InputQueryEx(msg("searphone"), msg("inputphonenumber"), phone, 0, true))
        return;
    TResults rows;
    // Code and number are joined before comparing, so "4123" finds code 044 with number 1234567.
    // The coalesce calls matter because joining with null gives null in SQL, and distinct because
    // one client may have several matching phones.
    SqlSelectRows(
        QStringLiteral("select distinct P.CLIENT_ID from DIC_PHONE P where P.CLIENT_ID is not null and "
                       "trim(coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '')) like '%' || :IN_PHONE || '%'"),
        {phone.trimmed()}, rows, work());
    QVariantList ids;
    for (const QVariantList& r : rows)
        ids << r.value(0);
    if (ids.isEmpty()) {
        if (TUDBDialogs* d = MainGridFrameSources().dlg)
            d->Information(d->GetMessage(QStringLiteral("clientphonenotfound")));
        return;
    }
    chooseAmong(ids);
}

// The code name follows the typed names as long as it is empty or still equals the last derived
// one; a code name written by hand is left alone.
void TfJOR_HT_RESERVATION_DT_EDITOR::NameChange()
{
    dataset::Query* q = line();
    const QString shortName = ShortPersonNameOf(edSURNAME->text(), edNAME->text(), edSEC_NAME->text());
    const QString code = q->value(QStringLiteral("CODE_NAME")).toString();
    if ((code == prev_org || code.isEmpty()) && editing()) {
        q->setValue(QStringLiteral("CODE_NAME"), shortName);
        edCODE_NAME->setText(shortName);
    }
    // Updated even when the row was not written, since the next change is compared with the names
    // as they stand now.
    prev_org = shortName;
}

} // namespace tarvik
