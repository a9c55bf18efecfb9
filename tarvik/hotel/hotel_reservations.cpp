/*
 * Runs the hotel reservation journal: headers on top, the stays of the current header below, plus
 * a header editor and a filter editor. FormCreate hangs the editors and dataset handlers on the
 * frames, so a new stay takes its payer from the header and the stay actions follow the header
 * rows. Filters travel as pieces of SQL text ending in AND, which the saved filter nodes and the
 * filter editor append to a result string. In these pieces A. names the stays and RES. the
 * reservation, so the query must use both aliases. In the header editor the kind stored in the
 * record decides which catalogue its id is looked up in.
 */
#include "tarvik/hotel/hotel_reservations.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/hotel/reservation_line_editor.h"

#include <QCheckBox>
#include <QLabel>

namespace tarvik {

namespace {

using namespace catalogue_controls;

TUDBDialogs* dialogs() { return MainGridFrameSources().dlg; }

// Without a dialogs object the key itself is returned, so the kind lists built from these texts
// still have an entry to show for each kind.
QString message(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// The catalogue of a payer or agent kind: 0 organisation, 1 employee, 2 client.
struct KindCatalogue {
    const char* table;
    const char* shown;
    // A factory rather than a window: no catalogue form is created until the button of the id
    // field asks for one.
    TfDicEx* (*picker)();
};
const KindCatalogue* catalogueOfKind(const QVariant& kind)
{
    // The row index is the kind value itself, so the order of the rows must agree with the values
    // 0, 1 and 2 that kindCombo puts in its lists. The table is static, so a pointer to a row
    // stays valid in the lambdas that keep it.
    static const KindCatalogue kinds[] = {{"DIC_ORG", "NAME", &NewDicOrg},
                                          {"DIC_EMPLOYEE", "CODE_NAME", &NewDicEmployee},
                                          {"DIC_CLIENT", "CODE_NAME", &NewDicClient}};
    // A null kind has to be caught before toInt, which would turn it into 0 and so into an
    // organisation.
    if (!kind.isValid() || kind.isNull())
        return nullptr;
    const int k = kind.toInt();
    // A kind outside the table, such as 3 or -1, gives nullptr, which the editor treats like no
    // kind at all.
    return k >= 0 && k <= 2 ? &kinds[k] : nullptr;
}

// Index 0 is for arrivals and 1 for departures; the saved filter and the filter editor share both
// texts. The day is half open: a stay starting today at 23:30 is found, one starting at midnight
// tomorrow is not. Because current_date is evaluated when the query runs, a saved node means a new
// day each day.
const char* const kToday[2] = {
    " (A.DATE_START >= current_date and A.DATE_START < current_date + 1) AND ",
    " (A.DATE_STOP >= current_date and A.DATE_STOP < current_date + 1) AND ",
};

} // namespace

// The parameter name carries both the bound and the column: FROM_ gives a lower bound, TO_ an
// upper one, and the two SHOW_TODAY names are plain switches. The forms are tried in that order
// and the first that fits returns.
QString HotelSavedFilterCondition(const QString& paramName, const QVariant& value, bool isDate)
{
    const QString name = paramName.trimmed().toUpper();
    const QString text = value.isValid() && !value.isNull() ? value.toString() : QString();
    if (text.isEmpty())
        return {};
    static const QStringList stayDates{QStringLiteral("FROM_DATE_START"), QStringLiteral("TO_DATE_START"),
                                       QStringLiteral("FROM_DATE_STOP"), QStringLiteral("TO_DATE_STOP")};
    // Only the four stay date names belong to the stays; a name such as FROM_DATE_TIME becomes a
    // condition on RES.DATE_TIME.
    const QString alias = stayDates.contains(name) ? QStringLiteral("A.") : QStringLiteral("RES.");
    // A number goes as it is, anything else quoted with its quotes doubled.
    auto literal = [](const QString& v) {
        bool number = false;
        v.toDouble(&number);
        return number ? v : SqlLiteral(v);
    };
    if (name.contains(QLatin1String("FROM_"))) {
        // FROM_DATE_START loses its five leading characters and leaves the column DATE_START.
        const QString field = name.mid(5);
        // The column name goes into the SQL as bare text, where quoting as for a value is not
        // possible, so a name that is not a plain column name gives no condition.
        if (!IsPlainColumnName(field))
            return {};
        // The arguments are passed in one call, which replaces the markers in a single pass; a
        // percent sign followed by a digit inside the value is therefore not taken for another
        // marker.
        return QStringLiteral(" (%1%2 >= %3) AND ").arg(alias, field, literal(isDate ? FilterDateText(value, 0) : text));
    }
    if (name.contains(QLatin1String("TO_"))) {
        const QString field = name.mid(3);
        if (!IsPlainColumnName(field))
            return {};
        // A date and time is moved a day later, so that the last day counts whole.
        const QString moved = FilterDateText(value, 1);
        // A parameter not marked as a date still counts as one when asking for the next day
        // changed its text. If the text came back the same, the bound is compared with the value
        // as typed.
        const bool readsAsDate = isDate || moved != text.trimmed();
        return QStringLiteral(" (%1%2 < %3) AND ").arg(alias, field, literal(readsAsDate ? moved : text));
    }
    // The switch works only when the stored value is the text 1; with 0 nothing is added here.
    if (name == QLatin1String("SHOW_TODAY_START") && text == QLatin1String("1"))
        return QLatin1String(kToday[0]);
    if (name == QLatin1String("SHOW_TODAY_STOP") && text == QLatin1String("1"))
        return QLatin1String(kToday[1]);
    return {};
}

QString HotelStayDateCondition(const QString& editorName, const QDate& date)
{
    if (!date.isValid())
        return {};
    // The field is the name from its first upper-case letter without FROM_ or TO_.
    int first = 0;
    // The prefix of the control name is skipped by letter case: in edTO_DATE_STOP the scan stops
    // at index 2 and leaves TO_DATE_STOP. A name without a capital letter leaves an empty text,
    // which is refused below.
    while (first < editorName.size() && !editorName[first].isUpper())
        ++first;
    QString field = editorName.mid(first);
    const bool from = field.startsWith(QLatin1String("FROM_"));
    const bool to = field.startsWith(QLatin1String("TO_"));
    if (!from && !to)
        return {};
    field = field.mid(from ? 5 : 3);
    // Only the two stay dates are let through, so the column name that enters the SQL is one of
    // two known words.
    if (field != QLatin1String("DATE_START") && field != QLatin1String("DATE_STOP"))
        return {};
    // The upper bound is midnight of the following day and is compared with a strict less-than, so
    // the chosen day counts whole. For edTO_DATE_STOP and 31 May the bound is 1 June 00:00:00, and
    // a departure on 31 May at 18:00 is still found.
    const QDateTime at(from ? date : date.addDays(1), QTime(0, 0));
    return QStringLiteral(" (A.%1%2%3) AND ")
        .arg(field, from ? QStringLiteral(" >= ") : QStringLiteral(" < "),
             SqlLiteral(at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))));
}

// ---------------------------------------------------------------- journal

TfJOR_HT_RESERVATION::TfJOR_HT_RESERVATION(QWidget* owner) : TfJorDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESERVATION"));
    setWindowTitle(QStringLiteral("Hotel reservations"));
    // The journal is created with new by the registered factory and deletes itself on closing, so
    // a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    numerator = QStringLiteral("JOR_HT_RESERVATION");
    ensureCreated();
}

void TfJOR_HT_RESERVATION::FormCreate()
{
    TfJorDetailEx::FormCreate();
    // The same alias is written by hand in HotelSavedFilterCondition; the two have to change
    // together.
    setTblAlias(QStringLiteral("RES."));
    frTree->setDataTableName(QStringLiteral("JOR_HT_RESERVATION"));
    frTree->setGenerator(QStringLiteral("GEN_JOR_HT_RESERVATION_GRP_ID"));
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_RESERVATION_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_RESERVATION_DT_EDITOR(o); };
    // The folder tree and the header list get the same filter editor, so a saved node and a direct
    // filter offer the same fields.
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_RESERVATION_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_RESERVATION_FILTER_EDITOR(o); };
    // A saved filter node: the stay dates name the stays (A.), the rest the reservation
    // (RES.); a parameter that gave a condition is not given the framework's own one.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        const QVariant isDate = q.value(QStringLiteral("IS_DATE"));
        const QString condition = HotelSavedFilterCondition(q.value(QStringLiteral("PARAM_NAME")).toString(),
                                                            q.value(QStringLiteral("PARAM_VALUE")),
                                                            isDate.isValid() && !isDate.isNull() && isDate.toInt() == 1);
        // Exactly one side filters by the parameter: the framework's rule is allowed only when no
        // condition was made here. Allowing both would apply the parameter twice, the second time
        // without the choice between the two aliases.
        allowOwn = condition.isEmpty();
        result += condition;
    };
    // A new stay: one adult in preparation, billed as the reservation says, entered by the
    // current user's employee.
    const TDataSetNotify inherited = frDetail->AfterInsert;
    frDetail->AfterInsert = [this, inherited](dataset::Query& q) {
        if (inherited)
            inherited(q);
        dataset::Query* head = frMaster->qr();
        q.setValue(QStringLiteral("STATUS"), 0);
        q.setValue(QStringLiteral("CNT_ADULT"), 1);
        for (const char* f : {"CNT_KID", "CNT_ADD_ADULT", "CNT_ADD_KID", "CNT_KID_F"})
            q.setValue(QLatin1String(f), 0);
        // Without an open header dataset the stay keeps its other defaults and simply gets no
        // payer.
        if (head && head->isActive()) {
            // The two _HID fields hold copies of header values and are filled only if the stay's
            // dataset has them; PAYER_ID is expected to be there.
            if (q.hasField(QStringLiteral("DATE_TIME_HID")))
                q.setValue(QStringLiteral("DATE_TIME_HID"), head->value(QStringLiteral("DATE_TIME")));
            if (q.hasField(QStringLiteral("PAYER_TYPE_HID")))
                q.setValue(QStringLiteral("PAYER_TYPE_HID"), head->value(QStringLiteral("PAYER_TYPE_ID")));
            q.setValue(QStringLiteral("PAYER_ID"), head->value(QStringLiteral("PAYER_ID")));
        }
        q.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    };
    // Scrolling and refreshing can both change whether there is a current header, so each handler
    // is wrapped to bring the stay actions up to date after the earlier handler has run.
    const TDataSetNotify scrolled = frMaster->AfterScroll;
    frMaster->AfterScroll = [this, scrolled](dataset::Query& q) {
        if (scrolled)
            scrolled(q);
        linesFollowHeaders();
    };
    const TDataSetNotify refreshed = frMaster->AfterRefresh;
    frMaster->AfterRefresh = [this, refreshed](dataset::Query& q) {
        if (refreshed)
            refreshed(q);
        linesFollowHeaders();
    };
}

void TfJOR_HT_RESERVATION::frMasterAfterOpen(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterOpen(q);
    linesFollowHeaders();
}

// With an empty header list there is no reservation to attach a stay to, so both actions are
// switched off. This has to run after each change of the header rows: opening, scrolling and
// refreshing call it.
void TfJOR_HT_RESERVATION::linesFollowHeaders()
{
    const bool rows = frMaster->hasRows();
    frDetail->acAdd->setEnabled(rows);
    frDetail->acEdit->setEnabled(rows);
}

// ---------------------------------------------------------------- header editor

TfJOR_HT_RESERVATION_EDITOR::TfJOR_HT_RESERVATION_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESERVATION_EDITOR"));
    setWindowTitle(QStringLiteral("Reservation"));
    resize(520, 290);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 200);
    edNum = control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 200, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date of application"), 220, 8, 290);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(220, 26, 290, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    label(this, "lDESCR", QStringLiteral("Description"), 8, 56, 500);
    edDESCR = control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 74, 502, 24));
    // Builds the kind list for the payer and the agent alike. The stored values 0, 1 and 2 are the
    // row numbers of the table in catalogueOfKind, and the optional first entry stores null.
    auto kindCombo = [this](const char* name, const char* field, int y, bool mayBeEmpty) {
        auto* c = control<TUDBComboBoxEx>(this, name, field, QRect(8, y, 180, 24));
        if (mayBeEmpty)
            c->AddValue(QString(), QVariant());
        c->AddValue(message("htorg"), 0);
        c->AddValue(message("htemployee"), 1);
        c->AddValue(message("htclient"), 2);
        return c;
    };
    label(this, "lPayer", QStringLiteral("Payer"), 8, 104, 500);
    edPayerType = kindCombo("edPayerType", "PAYER_TYPE_ID", 122, false);
    edPayerID = control<TUDBLookupCombo>(this, "edPayerID", "PAYER_ID", QRect(196, 122, 314, 24));
    label(this, "lAgent", QStringLiteral("Agent"), 8, 152, 500);
    // A reservation may come without an agent.
    edAgentType = kindCombo("edAgentType", "AGENT_TYPE", 170, true);
    edAgentID = control<TUDBLookupCombo>(this, "edAgentID", "AGENT_ID", QRect(196, 170, 314, 24));
    // One pass wires the payer and one the agent. The lambdas copy the pointers because the loop
    // variables are gone by the time a signal arrives; the field name is a literal and outlives
    // them.
    for (auto [kind, id, field] : {std::tuple{edPayerType, edPayerID, "PAYER_ID"}, std::tuple{edAgentType, edAgentID, "AGENT_ID"}}) {
        // Only a kind picked in the list clears the id; loading the record does not.
        connect(kind, qOverload<int>(&QComboBox::activated), this,
                [this, kind = kind, id = id, field = field](int) { kindChanged(kind, id, field, true); });
        connect(kind, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, kind = kind, id = id, field = field](int) { kindChanged(kind, id, field, false); });
        // The catalogue is looked up at the click, not when the handler is set, so it fits the
        // kind the record has at that moment. Without a kind the button does nothing.
        id->OnBtnClick = [this, kind = kind, id = id, field = field](QObject*) {
            dataset::Query* q = DataSource();
            const KindCatalogue* cat = catalogueOfKind(q ? q->value(kind->DataField()) : QVariant());
            if (!q || !cat)
                return;
            const QVariant current = q->value(QLatin1String(field));
            const QVariant picked = GetRecordEx(current, [cat] { return cat->picker(); }, nullptr, QString(), false,
                                                nullptr, id, false);
            // A cancelled pick or the same record again returns before edit, so the reservation is
            // not put into edit state for nothing.
            if (!picked.isValid() || picked.isNull() || picked == current)
                return;
            // Only a dataset at rest needs edit; one already being inserted or edited keeps its
            // state.
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(QLatin1String(field), picked);
        };
    }
    InstallAligner(this);
}

void TfJOR_HT_RESERVATION_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // A combo whose index does not change on loading sends no signal, so the lookups are set up
    // here once more. Passing false leaves the stored ids alone.
    kindChanged(edPayerType, edPayerID, "PAYER_ID", false);
    kindChanged(edAgentType, edAgentID, "AGENT_ID", false);
}

void TfJOR_HT_RESERVATION_EDITOR::kindChanged(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField,
                                              bool byUser)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // The id belongs to the catalogue of the former kind and could match an unrelated record in
    // the new one, so it is emptied before the lookup is pointed elsewhere.
    if (byUser) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QLatin1String(idField), QVariant());
    }
    // The kind comes from the record and not from the combo. With no kind the table, the shown
    // field and the text are all emptied, and no lookup is made.
    const KindCatalogue* cat = catalogueOfKind(q->value(kind->DataField()));
    idEdit->LookupTable = cat ? QLatin1String(cat->table) : QString();
    idEdit->LookupResultField = cat ? QLatin1String(cat->shown) : QString();
    idEdit->setText(cat ? idEdit->LookupResult() : QString());
}

// ---------------------------------------------------------------- filter editor

TfJOR_HT_RESERVATION_FILTER_EDITOR::TfJOR_HT_RESERVATION_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESERVATION_FILTER_EDITOR"));
    resize(420, 230);
    label(this, "lDate", QStringLiteral("Period"), 8, 62, 150);
    dtFROM_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 120);
    dtFROM_DATE_TIME->move(160, 58);
    dtTO_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 120);
    dtTO_DATE_TIME->move(288, 58);
    label(this, "lSTART", QStringLiteral("Arrival from / to"), 8, 92, 150);
    // The names of the four stay date editors are part of the logic: HotelStayDateCondition reads
    // the bound and the column from them, so renaming one changes or removes its condition.
    edFROM_DATE_START = NewFilterDateEdit(this, QStringLiteral("edFROM_DATE_START"), 120);
    edFROM_DATE_START->move(160, 88);
    edTO_DATE_START = NewFilterDateEdit(this, QStringLiteral("edTO_DATE_START"), 120);
    edTO_DATE_START->move(288, 88);
    label(this, "lSTOP", QStringLiteral("Departure from / to"), 8, 122, 150);
    edFROM_DATE_STOP = NewFilterDateEdit(this, QStringLiteral("edFROM_DATE_STOP"), 120);
    edFROM_DATE_STOP->move(160, 118);
    edTO_DATE_STOP = NewFilterDateEdit(this, QStringLiteral("edTO_DATE_STOP"), 120);
    edTO_DATE_STOP->move(288, 118);
    cbSHOW_TODAY_START = new QCheckBox(QStringLiteral("Arrivals today"), this);
    cbSHOW_TODAY_START->setObjectName(QStringLiteral("cbSHOW_TODAY_START"));
    cbSHOW_TODAY_START->setGeometry(8, 150, 400, 22);
    cbSHOW_TODAY_STOP = new QCheckBox(QStringLiteral("Departures today"), this);
    cbSHOW_TODAY_STOP->setObjectName(QStringLiteral("cbSHOW_TODAY_STOP"));
    cbSHOW_TODAY_STOP->setGeometry(8, 176, 400, 22);
}

void TfJOR_HT_RESERVATION_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    for (TUDateTimeEditor* e : {edFROM_DATE_START, edTO_DATE_START, edFROM_DATE_STOP, edTO_DATE_STOP})
        if (component == e) {
            const QVariant v = FilterDateValue(e);
            if (v.isValid() && !v.isNull())
                resultString += HotelStayDateCondition(e->objectName(), v.toDate());
            // Returns even without a date, so that the inherited method does not handle a stay
            // date by its own rule.
            return;
        }
    // With both boxes ticked both conditions are added, and only stays that arrive and depart
    // today remain.
    if (component == cbSHOW_TODAY_START || component == cbSHOW_TODAY_STOP) {
        if (static_cast<QCheckBox*>(component)->isChecked())
            resultString += QLatin1String(kToday[component == cbSHOW_TODAY_START ? 0 : 1]);
        return;
    }
    TfBASE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

void RegisterHotelReservationForms()
{
    RegisterTableForm(QStringLiteral("JOR_HT_RESERVATION"), [](QWidget* o) { return new TfJOR_HT_RESERVATION(o); });
}

} // namespace tarvik
