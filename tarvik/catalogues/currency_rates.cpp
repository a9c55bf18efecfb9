/*
 * Builds the modal list of dated rates and the two-field editor for one of its rows. The list's
 * constructor only creates and aligns the grid; FormCreate then binds it to its table and
 * generator, installs the callbacks and opens it as the last step. The grid makes the rate editor
 * through its Editor callback, and the editor's controls reach the row by field name alone.
 */
#include "tarvik/catalogues/currency_rates.h"
#include "tarvik/catalogues/editor_controls.h"

#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace tarvik {

using namespace catalogue_controls;

TfJOR_CURRENCY_RATE::TfJOR_CURRENCY_RATE(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fJOR_CURRENCY_RATE"));
    setWindowTitle(QStringLiteral("Currency rates"));
    resize(420, 420);
    frCurrencyRates = new uGeoGrid::TfrGrid(this);
    frCurrencyRates->setObjectName(QStringLiteral("frCurrencyRates"));
    SetAlign(frCurrencyRates, TAlign::alClient);
    InstallAligner(this);
    // The grid has to exist by now, since FormCreate dereferences frCurrencyRates without a check.
    ensureCreated();
}

void TfJOR_CURRENCY_RATE::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
    uGeoGrid::TfrGrid* f = frCurrencyRates;
    f->setNewName(f->objectName());
    f->setDicName(QStringLiteral("JOR_CURRENCY_RATE"));
    f->setDataTableName(QStringLiteral("JOR_CURRENCY_RATE"));
    f->setGenerator(QStringLiteral("GEN_JOR_CURRENCY_RATE_ID"));
    f->setCaptionVisible(false);
    f->LanguageID = InterfaceLanguage();
    f->setCanInsert(true);
    f->setCanUpdate(true);
    f->setCanDelete(true);
    f->setAutoCommit(true);
    f->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CURRENCY_RATE_EDITOR(o); };
    // A new row starts at the current moment, so the operator normally has only the rate to type.
    f->AfterInsert = [](dataset::Query& q) { q.setValue(QStringLiteral("DATE_TIME"), QDateTime::currentDateTime()); };
    // A rate keeps its four decimals: it is no price to be rounded.
    f->AfterOpen = [f](dataset::Query&) {
        f->GridDB()->fieldDisplay(QStringLiteral("RATE")).displayFormat = QStringLiteral("# ### ### ##0.####;0");
        f->GridDB()->viewport()->update();
    };
    // Opening comes last so that AfterOpen is already in place and the first display uses the
    // rate's format.
    f->Open();
}

void TfJOR_CURRENCY_RATE::ShowRates()
{
    // The panel was made by CreateDlgPanel for the list's use as a picker; here nothing is picked.
    if (pDlg)
        pDlg->hide();
    exec();
}

TfJOR_CURRENCY_RATE_EDITOR::TfJOR_CURRENCY_RATE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CURRENCY_RATE_EDITOR"));
    setWindowTitle(QStringLiteral("Currency rate"));
    resize(360, 110);
    label(this, "lDATE_TIME", QStringLiteral("From"), 8, 8, 180);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(8, 26, 180, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    label(this, "lRATE", QStringLiteral("Rate"), 200, 8, 150);
    edRATE = control<TUDBCalcEdit>(this, "edRATE", "RATE", QRect(200, 26, 150, 24));
    InstallAligner(this);
    // Focus starts on the rate because AfterInsert has already filled the date.
    setActiveControl(edRATE);
}

} // namespace tarvik
