/*
 * Builds a two-combo dialog whose choices go to the REP_ID and REP_TYPE_ID fields. The constructor
 * places the controls and gives the type combo its fixed entries, while the report combo stays
 * empty until FormCreate reads the reports from the database.
 */
#include "tarvik/settings/uWS_CUSTOM_REP_EDITOR.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"

#include <QLabel>

namespace tarvik {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(8, y, 380, 16);
    return l;
}

// The data field is set here, so a combo made by this helper is bound before it gets its entries.
TUDBComboBoxEx* combo(QWidget* parent, const char* name, const char* field, int y)
{
    auto* c = new TUDBComboBoxEx(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataField(QString::fromLatin1(field));
    c->setGeometry(8, y, 380, 24);
    return c;
}

} // namespace

TfWS_CUSTOM_REP_EDITOR::TfWS_CUSTOM_REP_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fWS_CUSTOM_REP_EDITOR"));
    setWindowTitle(QStringLiteral("Custom printer report"));
    resize(400, 170);
    lREP_ID = label(this, "lREP_ID", QStringLiteral("Report"), 8);
    edREP_ID = combo(this, "edREP_ID", "REP_ID", 26);
    lREP_TYPE_ID = label(this, "lREP_TYPE_ID", QStringLiteral("Printed at"), 58);
    cbREP_TYPE_ID = combo(this, "cbREP_TYPE_ID", "REP_TYPE_ID", 76);
    // Hotel check-in, hotel check-out, fitness schedule, fitness client schedule.
    cbREP_TYPE_ID->addItems({QStringLiteral("In->0"), QStringLiteral("Out->1"), QStringLiteral("FTSchedule->2"),
                             QStringLiteral("FTClientSchedule->3")});
    cbREP_TYPE_ID->Loaded();
    lREP_ID->setBuddy(edREP_ID);
    lREP_TYPE_ID->setBuddy(cbREP_TYPE_ID);
}

void TfWS_CUSTOM_REP_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // Emptied first, so the list holds just the rows of this query.
    edREP_ID->Clear();
    TResults rows;
    // Translations are matched by report name without regard to case, and a report with none in
    // the user's language keeps its own name. "first 1" keeps the subquery to a single value, and
    // "order by 2" sorts by the name shown.
    SqlSelectRows(
        QStringLiteral("select R.ID, coalesce((select first 1 L.REP_LOCAL_NAME from LNG_REPORTS L "
                       "join CFG_USER_OPTIONS U on U.LNG_ID = L.LNG_ID join SYS_SESSIONS S on S.USER_ID = U.USER_ID "
                       "where S.ID = current_connection and upper(L.REP_NAME) = upper(R.NAME)), R.NAME) as NAME "
                       "from REP_REPORTS R order by 2"),
        {}, rows);
    for (const TParams& r : rows)
        edREP_ID->AddValue(r.value(1).toString(), QVariant::fromValue<qlonglong>(r.value(0).toLongLong()));
}

} // namespace tarvik
