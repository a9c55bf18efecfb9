#include "tarvik/settings/uSELF_SERVICE_EDITOR.h"

#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/settings/settings_lookups.h"

#include <QLabel>
#include <QListWidget>

namespace tarvik {

namespace {

template <class C> C* bound(QWidget* parent, const char* name, const char* field, const char* text, int x, int y, int w)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QStringLiteral("l") + QLatin1String(name).mid(2));
    l->setGeometry(x, y, w, 16);
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(x, y + 18, w, 24);
    return c;
}

}  // namespace

std::array<bool, 7> DecodeDaysMask(int mask)
{
    std::array<bool, 7> checked{};
    int rest = mask;
    for (int bit = 6; bit >= 0; --bit) {
        const int value = 1 << bit;
        if (rest >= value) {
            checked[std::size_t(bit)] = true;
            rest -= value;
        }
    }
    return checked;
}

int EncodeDaysMask(const std::array<bool, 7>& checked)
{
    int mask = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (checked[std::size_t(bit)])
            mask += 1 << bit;
    return mask;
}

TfSELF_SERVICE_EDITOR::TfSELF_SERVICE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSELF_SERVICE_EDITOR"));
    setWindowTitle(QStringLiteral("Self service"));
    resize(480, 330);
    edTIME_FROM = bound<TUDBTimeEditor>(this, "edTIME_FROM", "TIME_FROM", "From", 8, 8, 140);
    edTIME_TO = bound<TUDBTimeEditor>(this, "edTIME_TO", "TIME_TO", "To", 160, 8, 140);
    edDAY_OF_MONTH = bound<TUDBSpinEdit>(this, "edDAY_OF_MONTH", "DAY_OF_MONTH", "Day of the month", 312, 8, 160);
    edDAY_OF_MONTH->setRange(0, 31);
    edCLIENT_GRP_ID = bound<TUDBLookupCombo>(this, "edCLIENT_GRP_ID", "CLIENT_GRP_ID", "Client group", 160, 58, 312);
    edPRICE_LIST_ID = bound<TUDBLookupCombo>(this, "edPRICE_LIST_ID", "PRICE_LIST_ID", "Price list", 160, 108, 312);
    auto* lDays = new QLabel(QStringLiteral("Days of the week"), this);
    lDays->setObjectName(QStringLiteral("lDAY_OF_WEEK"));
    lDays->setGeometry(8, 58, 140, 16);
    clbDAY_OF_WEEK = new QListWidget(this);
    clbDAY_OF_WEEK->setObjectName(QStringLiteral("clbDAY_OF_WEEK"));
    clbDAY_OF_WEEK->setGeometry(8, 76, 140, 170);
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        auto* item = new QListWidgetItem(QString::fromLatin1(day), clbDAY_OF_WEEK);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    SetSettingsTreeLookup(edCLIENT_GRP_ID, QStringLiteral("DIC_CLIENT_GRP"), QStringLiteral("NAME"), QStringLiteral("DIC_CLIENT"));
    SetSettingsTreeLookup(edPRICE_LIST_ID, QStringLiteral("DIC_PRICE_LIST_GRP"), QStringLiteral("NAME"), QStringLiteral("DIC_PRICE_LIST"));
    connect(clbDAY_OF_WEEK, &QListWidget::itemChanged, this, [this] {
        if (!m_showing)
            clbDAY_OF_WEEKClickCheck();
    });
    setActiveControl(edTIME_FROM);
    ensureCreated();
}

void TfSELF_SERVICE_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // The day names of the user's language, Monday first.
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg) {
        const DayNames names = SplitWeekdayNames(dlg->GetMessage(QStringLiteral("daysofweek")));
        for (int i = 0; i < 7; ++i)
            if (!names[std::size_t(i + 1)].isEmpty())
                clbDAY_OF_WEEK->item(i)->setText(names[std::size_t(i + 1)]);
    }
}

void TfSELF_SERVICE_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    const QVariant v = q && q->isActive() ? q->value(QStringLiteral("DAY_OF_WEEK")) : QVariant();
    const std::array<bool, 7> days = DecodeDaysMask(v.isValid() && !v.isNull() ? v.toInt() : 0);
    m_showing = true;
    for (int i = 0; i < 7; ++i)
        clbDAY_OF_WEEK->item(i)->setCheckState(days[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    m_showing = false;
}

void TfSELF_SERVICE_EDITOR::clbDAY_OF_WEEKClickCheck()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    std::array<bool, 7> days{};
    for (int i = 0; i < 7; ++i)
        days[std::size_t(i)] = clbDAY_OF_WEEK->item(i)->checkState() == Qt::Checked;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("DAY_OF_WEEK"), EncodeDaysMask(days));
}

TfWS_MPOS_DEP_EDITOR::TfWS_MPOS_DEP_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fWS_MPOS_DEP_EDITOR"));
    setWindowTitle(QStringLiteral("Department of the mobile POS"));
    resize(320, 150);
    edDEPARTMENT = bound<uGeo::TUDBEdit>(this, "edDEPARTMENT", "DEPARTMENT", "Department", 8, 8, 304);
    edSUBDIVISION_ID = bound<TUDBLookupCombo>(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", "Subdivision", 8, 58, 304);
    SetSettingsLookup(edSUBDIVISION_ID, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"));
    setActiveControl(edDEPARTMENT);
    ensureCreated();
}

void TfWS_MPOS_DEP_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
}

}  // namespace tarvik
