// The global options window's bonuses page: whether bonuses are calculated and at what
// percent, whether they pay at most a percent of a cheque. Each percent is edited only
// while its switch is on; the four are stored on OK through their administrator's
// procedure, in the window's transaction, and so is the largest sum the number pads take
// (on the general page).
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>

#include <utility>

namespace tarvik {

namespace {

QDoubleSpinBox* percentEdit(QWidget* page, const char* field, const char* caption)
{
    auto* e = new QDoubleSpinBox(page);
    e->setObjectName(QString::fromLatin1(field));
    e->setRange(0, 100);
    e->setDecimals(2);
    e->setSuffix(QStringLiteral(" %"));
    auto* label = new QLabel(QString::fromUtf8(caption), page);
    label->setObjectName(QStringLiteral("l") + e->objectName());
    label->setBuddy(e);
    static_cast<QFormLayout*>(page->layout())->addRow(label, e);
    return e;
}

} // namespace

void TfGLOBAL_OPTIONS::buildBonusesPage()
{
    QWidget* page = addPage(QStringLiteral("Bonuses"));
    page->setObjectName(QStringLiteral("tsBonuses"));
    auto* form = static_cast<QFormLayout*>(page->layout());
    const struct {
        const char* check;
        const char* checkCaption;
        const char* percent;
        const char* percentCaption;
    } pairs[] = {
        {"BONUS_AUTO_CALC", "Calculate bonuses", "BONUS_PERCENT", "Bonus percent"},
        {"USE_BONUS_MAX_PAY_PERC", "Bonuses pay at most a part of a cheque", "BONUS_MAX_PAY_PERC",
         "Most of a cheque paid with bonuses"},
    };
    for (const auto& p : pairs) {
        auto* on = new QCheckBox(QString::fromUtf8(p.checkCaption), page);
        on->setObjectName(QString::fromLatin1(p.check));
        form->addRow(on);
        QDoubleSpinBox* percent = percentEdit(page, p.percent, p.percentCaption);
        percent->setEnabled(false);
        connect(on, &QCheckBox::toggled, percent, &QWidget::setEnabled);
    }
}

void TfGLOBAL_OPTIONS::applyBonusRules()
{
    for (const auto& [check, percent] :
         {std::pair{"BONUS_AUTO_CALC", "BONUS_PERCENT"}, std::pair{"USE_BONUS_MAX_PAY_PERC", "BONUS_MAX_PAY_PERC"}}) {
        auto* on = findChild<QCheckBox*>(QString::fromLatin1(check));
        auto* edit = findChild<QDoubleSpinBox*>(QString::fromLatin1(percent));
        if (on && edit)
            edit->setEnabled(on->isChecked());
    }
}

void TfGLOBAL_OPTIONS::storeBonuses()
{
    auto on = [this](const char* name) {
        auto* c = findChild<QCheckBox*>(QString::fromLatin1(name));
        return c && c->isChecked() ? 1 : 0;
    };
    auto percent = [this](const char* name) -> QVariant {
        auto* e = findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        return e ? QVariant(e->value()) : QVariant();
    };
    DBExecValue(
        m_db, QStringLiteral("execute procedure GLOBAL_BONUSES_SET(:AUTO, :PERCENT, :USE_MAX, :MAX)"),
        {on("BONUS_AUTO_CALC"), percent("BONUS_PERCENT"), on("USE_BONUS_MAX_PAY_PERC"), percent("BONUS_MAX_PAY_PERC")},
        &work());
    if (auto* maxPay = findChild<QDoubleSpinBox*>(QStringLiteral("MAX_PAY_SUM")))
        DBExecValue(m_db, QStringLiteral("execute procedure GLOBAL_MAX_PAY_SUM_SET(:SUM)"), {maxPay->value()}, &work());
}

} // namespace tarvik
