// The global options window's pages of plain fields: goods accounting, the hotel with
// its channel manager, administration and the automatic cleaning of the rooms. Each
// control is named like its field and shows the row's value; on OK each page is stored
// through its administrator's procedure in the window's transaction, Cancel stores
// nothing. The texts of these pages come from the interface texts of the window.
#include "tarvik/settings/global_options_rows.h"
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/stored_password.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

namespace tarvik {

using namespace global_rows;

// Builds the page and gives each control its row field's name. storePages later passes the same
// names to controlValue, so a name changed here has to be changed there too. controlValue takes no
// page, so a field name must be unique in the whole window, not just on its page.
void TfGLOBAL_OPTIONS::buildGoodsAccountingPage()
{
    QWidget* page = formPage(pages(), "tsGoodsAccounting", "Goods accounting");
    checkRow(page, "RETURN_BY_LAST_INCOM_PRICE", "Returns at the last incoming price");
    // The two choices are added as bare texts, at index 0 and index 1, without the explicit values
    // that AddValue attaches to the pay types in buildGeneralFolders. Keep their order when
    // changing the captions.
    auto* price = fieldRow<TUComboBox>(page, "INVENTORY_COMPENSATION_PRICE", "Price of inventory compensations");
    price->addItems({QStringLiteral("Last incoming price"), QStringLiteral("Zero")});
    checkRow(page, "SAVE_INVENTORY_IMMEDIATELY", "Save each inventory line at once");
    checkRow(page, "DEL_OUT_PRICE_BY_BILL", "Delete outgoing prices with their incoming bill");
}

// Adds its rows to a page the caller has already made, which must have a form layout. It also
// queries the database while building, so the window's transaction has to be usable by then.
void TfGLOBAL_OPTIONS::buildHotelPage(QWidget* hotel)
{
    auto* days = fieldRow<QSpinBox>(hotel, "HOTEL_RESERVATION_DAYS", "Days of a reservation");
    days->setRange(0, 3650);
    numberRow(hotel, "PERCENT_RESERVATION_PAY", "Prepayment of a reservation", 100, " %");
    numberRow(hotel, "CLIENT_START_CREDIT", "Credit limit of a new client", 999999999);

    // The channel manager's fields sit in a box with a form layout of its own, and the box is a
    // single row of the hotel's form. The layout has to exist before the first row is added to the
    // box.
    auto* channel = new QGroupBox(QStringLiteral("Channel manager"), hotel);
    channel->setObjectName(QStringLiteral("gbChannelManager"));
    auto* form = new QFormLayout(channel);
    formOf(hotel)->addRow(channel);
    checkRow(channel, "USE_TRAVEL_LINE", "Use the channel manager");
    fieldRow<QLineEdit>(channel, "TRAVEL_LINE_USER", "User")->setMaxLength(100);
    // The stored password is never shown: a typed one replaces it.
    edTRAVEL_LINE_PASS = fieldRow<QLineEdit>(channel, "edTRAVEL_LINE_PASS", "Password");
    edTRAVEL_LINE_PASS->setEchoMode(QLineEdit::Password);
    // The limit counts characters, while storePages encodes UTF-8 bytes: 100 Cyrillic letters
    // become 200 bytes before the encoding.
    edTRAVEL_LINE_PASS->setMaxLength(100);
    // The query returns only whether a password is stored, not the password itself. The hint is a
    // placeholder, so the edit stays empty and unmodified and storePages does not take the hint
    // for a typed password. A null answer counts as 0 and gives no hint.
    if (DBExecValue(m_db, QStringLiteral("select IS_STORED from GLOBAL_TRAVEL_LINE_PASS_STORED"), {}, &work())
            .toInt() == 1)
        if (TUDBDialogs* d = MainDialogs())
            edTRAVEL_LINE_PASS->setPlaceholderText(d->GetMessage(QStringLiteral("passwordstored")));
    fieldRow<QLineEdit>(channel, "TRAVEL_LINE_HOTEL_CODE", "Hotel code")->setMaxLength(50);
    // The last argument is true where a folder from a _GRP table is picked and false where a
    // record is picked. The form is that of the records in both cases: fDIC_ORG serves the
    // organisation groups below as well as our organisation on the general page.
    pickerRow(channel, m_db, "TRAVEL_LINE_CATEGORY_GRP", "Group of the room categories", "DIC_ROOM_CAT_GRP", "NAME",
              "fDIC_ROOM_CAT", true);
    fieldRow<QLineEdit>(channel, "TRAVEL_LINE_CURR_CODE", "Currency code")->setMaxLength(10);
    pickerRow(channel, m_db, "TRAVEL_LINE_WS_ID", "Workstation of the exchange", "SEC_WORKSTATIONS", "NAME",
              "fSEC_WORKSTATIONS", false);
    pickerRow(channel, m_db, "TRAVEL_LINE_EMPLOYEE_ID", "Employee of the imported reservations", "DIC_EMPLOYEE",
              "CODE_NAME", "fDIC_EMPLOYEE", false);
    pickerRow(channel, m_db, "TRAVEL_LINE_ORG_GRP_ID", "Group of the organisations", "DIC_ORG_GRP", "NAME", "fDIC_ORG",
              true);
    checkRow(channel, "TL_IDENTIFY_CLIENT_BY_PHONE", "Identify the clients by their phone");
    checkRow(channel, "TL_AUTO_CREATE_CHECK", "Create the cheque of a reservation");
    // Fields with an expanding size policy, such as the line edits, take the free width; the
    // others stay at their size hint.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
}

// The row is put together by hand because the edit shares it with a browse button. It keeps the
// window's naming: the field's name for the edit, and the same name with an "l" in front for the
// label.
void TfGLOBAL_OPTIONS::buildAdminPage()
{
    QWidget* page = formPage(pages(), "tsAdmin", "Admin");
    auto* row = new QWidget(page);
    auto* h = new QHBoxLayout(row);
    // Without this the nested layout would add its own margins and the row would sit out of line
    // with the others.
    h->setContentsMargins(0, 0, 0, 0);
    auto* path = new QLineEdit(row);
    path->setObjectName(QStringLiteral("BACKUP_PATH"));
    path->setMaxLength(1000);
    auto* browse = new QPushButton(QStringLiteral("..."), row);
    browse->setObjectName(QStringLiteral("btBACKUP_PATH"));
    browse->setMaximumWidth(32);
    h->addWidget(path);
    h->addWidget(browse);
    auto* label = new QLabel(QStringLiteral("Folder of the backups"), page);
    label->setObjectName(QStringLiteral("lBACKUP_PATH"));
    // addRow sets no buddy when it is given a ready label, and the field it gets here is the
    // container, so the label is tied to the edit explicitly.
    label->setBuddy(path);
    formOf(page)->addRow(label, row);
    // Both the edit and the button belong to the same row widget, so the captured pointer lives as
    // long as the button can be clicked. Cancelling the dialog leaves the typed path as it was.
    connect(browse, &QPushButton::clicked, this, [this, path] {
        QFileDialog d(this);
        d.setObjectName(QStringLiteral("odBACKUP_PATH"));
        d.setFileMode(QFileDialog::Directory);
        // This option takes effect only in the Directory mode set above.
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setOption(QFileDialog::DontUseNativeDialog);
        if (!path->text().trimmed().isEmpty())
            d.setDirectory(path->text().trimmed());
        // Qt returns paths with forward slashes; on Windows D:/Backup is shown as D:\Backup,
        // elsewhere the path is unchanged.
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            path->setText(QDir::toNativeSeparators(d.selectedFiles().first()));
    });
}

void TfGLOBAL_OPTIONS::buildAutoCleaningPage()
{
    QWidget* page = formPage(pages(), "tsAutoCleaning", "Auto cleaning");
    checkRow(page, "USE_AUTOCLEANING", "Plan the cleaning of the rooms automatically");
    checkRow(page, "APPLY_EARLY_LATE", "Apply early check-in and late check-out");
    // The folder is chosen in the cleaning journal's own tree; without its window the
    // stored folder is kept as it is.
    TUButtonEdit* folder = pickerRow(page, m_db, "CLEANING_GRP_ID", "Folder of the cleaning journal",
                                     "JOR_CLEANING_GRP", "NAME", "fJOR_CLEANING", true);
    // The check goes by the journal's table name, while the picker opens the form by its own name.
    // Disabling the picker does not leave the field out of storing: storePages still sends
    // CLEANING_GRP_ID.
    if (!TableFormRegistered(QStringLiteral("JOR_CLEANING"))) {
        folder->setEnabled(false);
        folder->setToolTip(MainDialogsOrOwn().GetMessage(QStringLiteral("journalnotbuilt")));
    }
    pickerRow(page, m_db, "EMPLOYEE_ID", "Employee of the cleaning", "DIC_EMPLOYEE", "CODE_NAME", "fDIC_EMPLOYEE",
              false);
    checkRow(page, "UP_CLEANING", "Tidy-up cleaning of occupied rooms");
    timeRow(page, "CHECK_TIME_IN", "Check-in time");
    timeRow(page, "CHECK_TIME_OUT", "Check-out time");
}

// Runs one procedure after another in the window's transaction and does not commit. If one throws,
// the later ones do not run. The values are listed without names, so their order must follow the
// placeholders in the statement.
void TfGLOBAL_OPTIONS::storePages()
{
    auto v = [this](const char* field) { return controlValue(QString::fromLatin1(field)); };
    // Reduces a switch to exactly 1 or 0: a null or any value other than 1 is stored as 0. Fields
    // read with v alone keep what controlValue returns.
    auto flag = [&](const char* field) { return v(field).toInt() == 1 ? 1 : 0; };
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_GOODS_ACCOUNTING_SET(:RETURN_BY_LAST_INCOM_PRICE, "
                               ":INVENTORY_COMPENSATION_PRICE, :SAVE_INVENTORY_IMMEDIATELY, :DEL_OUT_PRICE_BY_BILL)"),
                {flag("RETURN_BY_LAST_INCOM_PRICE"), v("INVENTORY_COMPENSATION_PRICE"),
                 flag("SAVE_INVENTORY_IMMEDIATELY"), flag("DEL_OUT_PRICE_BY_BILL")},
                &work());
    // Only a typed password is stored, scrambled; an emptied edit stores the empty text.
    QVariant pass;
    // Typing one letter and deleting it also counts as modified, so the empty text is then encoded
    // and sent. An untouched edit leaves pass null. The database account's password differs: there
    // an empty edit counts as not typed.
    if (edTRAVEL_LINE_PASS->isModified())
        pass = QString::fromLatin1(EncodeStoredPassword(edTRAVEL_LINE_PASS->text().toUtf8()));
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_HOTEL_SET(:HOTEL_RESERVATION_DAYS, :PERCENT_RESERVATION_PAY, "
                               ":CLIENT_START_CREDIT, :TRAVEL_LINE_USER, :TRAVEL_LINE_PASS, :TRAVEL_LINE_HOTEL_CODE, "
                               ":TRAVEL_LINE_CATEGORY_GRP, :TRAVEL_LINE_CURR_CODE, :TRAVEL_LINE_EMPLOYEE_ID, "
                               ":TRAVEL_LINE_ORG_GRP_ID, :TL_IDENTIFY_CLIENT_BY_PHONE, :TL_AUTO_CREATE_CHECK)"),
                {v("HOTEL_RESERVATION_DAYS"), v("PERCENT_RESERVATION_PAY"), v("CLIENT_START_CREDIT"),
                 v("TRAVEL_LINE_USER"), pass, v("TRAVEL_LINE_HOTEL_CODE"), v("TRAVEL_LINE_CATEGORY_GRP"),
                 v("TRAVEL_LINE_CURR_CODE"), v("TRAVEL_LINE_EMPLOYEE_ID"), v("TRAVEL_LINE_ORG_GRP_ID"),
                 flag("TL_IDENTIFY_CLIENT_BY_PHONE"), flag("TL_AUTO_CREATE_CHECK")},
                &work());
    DBExecValue(m_db, QStringLiteral("execute procedure GLOBAL_BACKUP_PATH_SET(:BACKUP_PATH)"), {v("BACKUP_PATH")},
                &work());
    DBExecValue(m_db,
                QStringLiteral("execute procedure GLOBAL_AUTOCLEANING_SET(:USE_AUTOCLEANING, :APPLY_EARLY_LATE, "
                               ":CLEANING_GRP_ID, :EMPLOYEE_ID, :UP_CLEANING, :CHECK_TIME_IN, :CHECK_TIME_OUT)"),
                {flag("USE_AUTOCLEANING"), flag("APPLY_EARLY_LATE"), v("CLEANING_GRP_ID"), v("EMPLOYEE_ID"),
                 flag("UP_CLEANING"), v("CHECK_TIME_IN"), v("CHECK_TIME_OUT")},
                &work());
    // These two have no control on the pages, so they come from m_row, where editCheckDescription
    // and editDefaultLogo put their results, with null for an emptied one. If neither editor was
    // used, the values already in m_row are written back.
    DBExecValue(m_db, QStringLiteral("execute procedure GLOBAL_CHEQUE_TEXTS_SET(:CHECK_DESCR, :DEFF_LOGO)"),
                {m_row.value(QStringLiteral("CHECK_DESCR")), m_row.value(QStringLiteral("DEFF_LOGO"))}, &work());
}

} // namespace tarvik
