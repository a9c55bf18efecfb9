// The global options window's general fields beyond the row procedure's, and the
// online-order service's settings: our organisation, the length of a visit, the tax
// percent, the currency, the folders new incoming bills and write-offs go to, the pay type
// of the service's payments, its address, venue identifier and alcohol centre. Stored on
// OK through their administrator's procedures, in the window's transaction. The
// loyalty-service page is shown only where this workstation uses service A or B.
#include "tarvik/settings/global_options_rows.h"
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace tarvik {

using namespace global_rows;

namespace {

// A switch kept with the row for older data: present, never shown.
void hiddenCheckRow(QWidget* page, const char* field, const char* caption)
{
    QCheckBox* c = checkRow(page, field, caption);
    formOf(page)->setRowVisible(c, false);
}

// A folder picker of a journal; where the journal's window is not registered (a program
// without its layer) it shows the stored folder and cannot be changed.
void journalFolderRow(QWidget* page, fbsql::Connection& db, const char* field, const char* caption,
                      const char* groupTable, const char* journal, const char* form)
{
    TUButtonEdit* p = pickerRow(page, db, field, caption, groupTable, "NAME", form, true);
    if (!TableFormRegistered(QString::fromLatin1(journal))) {
        p->setEnabled(false);
        p->setToolTip(MainDialogsOrOwn().GetMessage(QStringLiteral("journalnotbuilt")));
    }
}

} // namespace

void TfGLOBAL_OPTIONS::buildGeneralFields(QWidget* general)
{
    pickerRow(general, m_db, "OUR_ORG", "Our organisation", "DIC_ORG", "NAME", "fDIC_ORG", false);
    hiddenCheckRow(general, "MINUS_ALLOW", "Allow negative stock");
    fieldRow<QSpinBox>(general, "VISIT_DURATION", "Duration of a visit, minutes")->setRange(0, 1440);
    numberRow(general, "TAX", "Tax", 100, " %");
    // The currencies are the additional features of the currency folder.
    auto* curr = fieldRow<uLookup::TUButtonEdit>(general, "CURR_ID", "Currency");
    curr->db = &m_db;
    curr->LookupKind = lkAddFeat;
    curr->AF_MARK = QStringLiteral("CURR");
    curr->AF_SUB_MARK = QStringLiteral("AF1");
    curr->setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
    curr->setLookupField(QStringLiteral("VAL"));
    curr->LookupKeyField = QStringLiteral("ID");
    hiddenCheckRow(general, "RAW_OUT_PRICE", "Outgoing prices of raw goods");
}

void TfGLOBAL_OPTIONS::buildGeneralFolders(QWidget* general)
{
    journalFolderRow(general, m_db, "INV_BILL_IN_GRP", "Folder of the incoming bills", "JOR_BILL_IN_GRP", "JOR_BILL_IN",
                     "fJOR_BILL_IN");
    journalFolderRow(general, m_db, "INV_WRITE_OFF_GRP", "Folder of the write-offs", "JOR_WRITE_OFF_GRP",
                     "JOR_WRITE_OFF", "fJOR_WRITE_OFF");
    auto* pay = fieldRow<TUComboBoxEx>(general, "TL_DEF_PAY_TYPE", "Pay type of the online payments");
    pay->AddValue(QStringLiteral("card"), 1LL);
    pay->AddValue(QStringLiteral("bank"), 2LL);
}

void TfGLOBAL_OPTIONS::buildOnlineOrderFields(QWidget* online)
{
    fieldRow<QLineEdit>(online, "KELVO_ZIDIDU_HOST", "Address of the service")->setMaxLength(250);
    fieldRow<QLineEdit>(online, "ZIDIDU_VAR_SYMBOL", "Identifier of the venue")->setMaxLength(100);
    pickerRow(online, m_db, "ZIDIDU_CR_FOR_ALCOHOL_ID", "Responsibility centre of the alcohol", "DIC_ORG", "NAME",
              "fDIC_ORG", false);
}

void TfGLOBAL_OPTIONS::applyLoyaltyRule()
{
    const int service = WsOptionInt(QStringLiteral("KK_USE"));
    QWidget* loyalty = findChild<QWidget*>(QStringLiteral("tsLoyalty"));
    pages()->setTabVisible(pages()->indexOf(loyalty), service == 2 || service == 3);
}

bool TfGLOBAL_OPTIONS::checkGeneral()
{
    auto* host = findChild<QLineEdit*>(QStringLiteral("KELVO_ZIDIDU_HOST"));
    const QString typed = host->text().trimmed().toLower();
    if (typed.isEmpty() || typed.startsWith(QStringLiteral("http://")) || typed.startsWith(QStringLiteral("https://")))
        return true;
    pages()->setCurrentWidget(host->parentWidget());
    host->setFocus();
    MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QStringLiteral("zididuhostnoturl")));
    return false;
}

void TfGLOBAL_OPTIONS::storeGeneral()
{
    auto v = [this](const char* field) { return controlValue(QString::fromLatin1(field)); };
    auto flag = [&](const char* field) { return v(field).toInt() == 1 ? 1 : 0; };
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_GENERAL_SET(:OUR_ORG, :MINUS_ALLOW, :VISIT_DURATION, :TAX, "
                               ":RAW_OUT_PRICE, :INV_BILL_IN_GRP, :INV_WRITE_OFF_GRP, :TL_DEF_PAY_TYPE)"),
                {v("OUR_ORG"), flag("MINUS_ALLOW"), v("VISIT_DURATION"), v("TAX"), flag("RAW_OUT_PRICE"),
                 v("INV_BILL_IN_GRP"), v("INV_WRITE_OFF_GRP"), v("TL_DEF_PAY_TYPE")},
                &work());
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_ONLINE_ORDERS_SET(:KELVO_ZIDIDU_HOST, :ZIDIDU_VAR_SYMBOL, "
                               ":ZIDIDU_CR_FOR_ALCOHOL_ID)"),
                {v("KELVO_ZIDIDU_HOST"), v("ZIDIDU_VAR_SYMBOL"), v("ZIDIDU_CR_FOR_ALCOHOL_ID")}, &work());
}

} // namespace tarvik
