/*
 * Asks for a count, for a count to move between two stocks, or for a manual discount, each in a
 * modal dialog whose controls are built in code. The static functions create the dialog, fill it,
 * run it and write to the caller's references only after OK, so a cancelled question leaves them
 * as they were. The move dialog inherits the count edit and the weighing from the plain count
 * dialog and adds labels for the two stocks. For weighed goods, the key and the button share one
 * action, which puts the scale's reading into the same edit that is typed in.
 */
#include "tarvik/catalogues/input_dialogs.h"

#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <memory>

namespace tarvik {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& g)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(g);
    return l;
}

// Uses the default locale, so the decimal sign follows it: 1.5 becomes "1,500" where that sign is
// a comma. A longer fraction is rounded for display, 1.23456 to 1.235.
QString count3(double v) { return QLocale().toString(v, 'f', 3); }

} // namespace

TfAskCntOrWeight::TfAskCntOrWeight(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fAskCntOrWeight"));
    setWindowTitle(QStringLiteral("Count"));
    resize(320, 92);
    lCnt = label(this, "lCnt", QStringLiteral("Count"), QRect(8, 14, 90, 20));
    edCnt = new TUDBCalcEdit(this);
    edCnt->setObjectName(QStringLiteral("edCnt"));
    edCnt->setGeometry(100, 10, 170, 24);
    acGetWeight = addFormAction(QStringLiteral("acGetWeight"), QKeySequence(Qt::Key_F2));
    acGetWeight->setText(QStringLiteral("..."));
    connect(acGetWeight, &QAction::triggered, this, &TfAskCntOrWeight::acGetWeightExecute);
    btGetWeight = new QPushButton(QStringLiteral("..."), this);
    btGetWeight->setObjectName(QStringLiteral("btGetWeight"));
    btGetWeight->setGeometry(276, 10, 36, 24);
    // The button only triggers the action, so enabling or disabling the action governs F2 and the
    // button alike.
    connect(btGetWeight, &QPushButton::clicked, acGetWeight, &QAction::trigger);
    InstallAligner(this);
    setActiveControl(edCnt);
}

double TfAskCntOrWeight::Count() const { return edCnt->value(); }

void TfAskCntOrWeight::SetCount(double cnt)
{
    edCnt->setText(count3(cnt));
    // With the whole text selected, the first key typed replaces the suggested count.
    edCnt->selectAll();
}

void TfAskCntOrWeight::SetWeighing(bool isWeight)
{
    btGetWeight->setVisible(isWeight);
    // Hiding the button alone would leave F2 working, so the action is disabled too.
    acGetWeight->setEnabled(isWeight);
    // A weighed count is the scale's unless the user may change it.
    edCnt->SetReadOnly(isWeight && !GetGeneralPrivilege(QStringLiteral("CAN_CHANGE_CNT_WEIGHT")));
    // Without the button the edit takes over its space. With the constructor's positions the
    // button's right edge is 276 + 36 - 1 = 311, so the edit grows from 170 to 311 - 100 + 1 = 212
    // pixels.
    if (!isWeight)
        edCnt->setGeometry(edCnt->x(), edCnt->y(), btGetWeight->geometry().right() - edCnt->x() + 1, edCnt->height());
}

void TfAskCntOrWeight::acGetWeightExecute()
{
    // A disabled action does not fire by itself; this check covers a direct call of this public
    // method.
    if (!acGetWeight->isEnabled())
        return;
    // A scale that is not set or not answering gives 0 or less: the count stays.
    const double w = devices::scales::ReadFrontScaleWeight();
    if (w > 0)
        SetCount(w);
}

// cnt goes in as the suggested count and comes out as the answer.
bool TfAskCntOrWeight::GetCnt(double& cnt, bool isWeight)
{
    auto f = std::make_unique<TfAskCntOrWeight>();
    f->ensureCreated();
    f->SetCount(cnt);
    f->SetWeighing(isWeight);
    if (f->exec() != QDialog::Accepted)
        return false;
    cnt = f->Count();
    return true;
}

TfAskCntOrWeightForMove::TfAskCntOrWeightForMove(QWidget* owner) : TfAskCntOrWeight(owner)
{
    setObjectName(QStringLiteral("fAskCntOrWeightForMove"));
    // The base constructor has already laid out the count row, which ends at 34. The dialog grows
    // from 92 to 160 to hold the stock labels, which start at 44.
    resize(320, 160);
    lGoodLeavs = label(this, "lGoodLeavs", QStringLiteral("Goods left"), QRect(8, 44, 300, 18));
    lSubdivFromName_NTR = label(this, "lSubdivFromName_NTR", QString(), QRect(8, 64, 200, 18));
    lSubdivFromCnt_NTR = label(this, "lSubdivFromCnt_NTR", QString(), QRect(212, 64, 100, 18));
    lSubdivToName_NTR = label(this, "lSubdivToName_NTR", QString(), QRect(8, 84, 200, 18));
    lSubdivToCnt_NTR = label(this, "lSubdivToCnt_NTR", QString(), QRect(212, 84, 100, 18));
    for (QLabel* l : {lSubdivFromCnt_NTR, lSubdivToCnt_NTR})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// This overload hides the inherited two-argument GetCnt, which can be reached through this class
// only as TfAskCntOrWeight::GetCnt.
bool TfAskCntOrWeightForMove::GetCnt(double& cnt, bool isWeight, const QString& subdivFromName, const QString& subdivToName,
                                     double subdivFromCnt, double subdivToCnt)
{
    auto f = std::make_unique<TfAskCntOrWeightForMove>();
    f->ensureCreated();
    f->SetCount(cnt);
    f->SetWeighing(isWeight);
    f->lSubdivFromName_NTR->setText(subdivFromName);
    f->lSubdivToName_NTR->setText(subdivToName);
    // "#0.000": no group separators, three decimals.
    f->lSubdivFromCnt_NTR->setText(QString::number(subdivFromCnt, 'f', 3));
    f->lSubdivToCnt_NTR->setText(QString::number(subdivToCnt, 'f', 3));
    if (f->exec() != QDialog::Accepted)
        return false;
    cnt = f->Count();
    return true;
}

TfAskHandSale::TfAskHandSale(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fAskHandSale"));
    setWindowTitle(QStringLiteral("Manual discount"));
    resize(320, 96);
    cbSaleType = new TUComboBoxEx(this);
    cbSaleType->setObjectName(QStringLiteral("cbSaleType"));
    cbSaleType->setGeometry(8, 10, 160, 24);
    // The numbers paired with the captions are what AskHandSaleParams returns as saleType, so they
    // must keep their meaning if the items are reordered.
    for (const auto& [key, value] : {std::pair{"PercentSale", 0}, std::pair{"SumSale", 1}})
        cbSaleType->AddValue(FormMessage(QLatin1String(key)), value);
    // Percent is chosen from the start, so there is a type to return even when the user enters
    // only the value.
    cbSaleType->SetValue(0);
    edSaleValue = new TUDBCalcEdit(this);
    edSaleValue->setObjectName(QStringLiteral("edSaleValue"));
    edSaleValue->setGeometry(176, 10, 136, 24);
    InstallAligner(this);
    setActiveControl(edSaleValue);
}

bool TfAskHandSale::AskHandSaleParams(quint8& saleType, double& saleValue)
{
    auto f = std::make_unique<TfAskHandSale>();
    f->ensureCreated();
    if (f->exec() != QDialog::Accepted)
        return false;
    saleType = static_cast<quint8>(f->cbSaleType->Value().toInt());
    saleValue = f->edSaleValue->value();
    return true;
}

} // namespace tarvik
