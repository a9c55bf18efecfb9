/*
 * Runs the X and Z reports of a bank terminal for a merchant the user picks. Both buttons trigger
 * an action, both actions end in report, and report checks the option, asks for the merchant and
 * calls the terminal facade. The merchant is kept only for that one report, so each click asks
 * again.
 */
#include "tarvik/front/fiscal/uFRONT_PAY_TERMINALS.h"

#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/front/front_routines.h"

#include <QAction>
#include <QPushButton>

namespace tarvik::fiscal {

TfFRONT_PAY_TERMINALS::TfFRONT_PAY_TERMINALS(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_PAY_TERMINALS"));
    // The widget is still hidden here, so Qt holds the resize event back until the first show. By
    // then btExit, which resizeEvent uses without a null check, has been created.
    resize(1024, 766);
    // Creates the action and its button as a pair. Only a changed text is passed on to the button;
    // hiding or disabling the action does not alter how the button looks.
    const auto make = [this](QAction*& a, QPushButton*& b, const char* name, const char* button, const QString& caption,
                             int top, void (TfFRONT_PAY_TERMINALS::*handler)()) {
        a = addFormAction(QString::fromLatin1(name));
        a->setText(caption);
        connect(a, &QAction::triggered, this, handler);
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(button));
        b->setGeometry(8, top, 130, 60);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setText(a->text()); });
    };
    make(acPrintXReport, btXReport, "acPrintXReport", "btXReport", tr("X report"), 16,
         &TfFRONT_PAY_TERMINALS::acPrintXReportExecute);
    make(acPrintZReport, btZReport, "acPrintZReport", "btZReport", tr("Z report"), 82,
         &TfFRONT_PAY_TERMINALS::acPrintZReportExecute);
    btExit = new QPushButton(tr("Exit"), this);
    btExit->setObjectName(QStringLiteral("btExit"));
    btExit->setFocusPolicy(Qt::NoFocus);
    connect(btExit, &QPushButton::clicked, this, [this] {
        if (acClose)
            acClose->trigger();
        else
            reject();
    });
}

void TfFRONT_PAY_TERMINALS::ShowPayTerminals(QWidget* owner)
{
    TfFRONT_PAY_TERMINALS window(owner);
    window.ensureCreated();
    window.exec();
}

void TfFRONT_PAY_TERMINALS::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    setWindowState(Qt::WindowMaximized);
}

// Keeps Exit in the top right corner: at width 1024 it starts at 956 and ends at 1016, leaving a
// margin of 8.
void TfFRONT_PAY_TERMINALS::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    btExit->setGeometry(width() - 68, 8, 60, 60);
}

// The merchant is cleared first, so after a false result it is empty and not an earlier choice.
bool TfFRONT_PAY_TERMINALS::ChooseMerchant(QString& merchant)
{
    merchant.clear();
    const QVariant chosen = FrontUniversalSelect(
        QVariant(), QStringLiteral("select MERCHANT_ID, NAME from FRONT_GET_WS_PAY_TERMINALS(:WS_ID)"),
        {QVariant::fromValue<qlonglong>(CurrentSession().WSID())}, QStringLiteral("MERCHANT_ID"),
        QStringLiteral("PAY_TERMINALS"));
    if (chosen.isNull())
        return false;
    merchant = chosen.toString();
    return true;
}

// With terminal type 0 this returns silently, before any list opens. A cancelled choice also ends
// it without a call to the terminal.
void TfFRONT_PAY_TERMINALS::report(bool z)
{
    if (fiscalOptionInt(QStringLiteral("PAY_TERMINAL_TYPE")) == 0)
        return;
    QString merchant;
    if (!ChooseMerchant(merchant))
        return;
    // The facade shows its own errors; the window stays for the next report.
    if (z)
        terminals::TBankTerminal::ReportZ(merchant, QString());
    else
        terminals::TBankTerminal::ReportX(merchant, QString());
}

void TfFRONT_PAY_TERMINALS::acPrintXReportExecute()
{
    report(false);
}

void TfFRONT_PAY_TERMINALS::acPrintZReportExecute()
{
    report(true);
}

} // namespace tarvik::fiscal
