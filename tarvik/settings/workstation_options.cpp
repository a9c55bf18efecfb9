/*
 * Runs the options window of one workstation. The constructor builds the pages, set_ws_id loads a
 * workstation into them, and accept or reject ends the edit, so set_ws_id has to come before the
 * window is shown. Fonts and most grid rows are written at once in the transaction m_tr and kept
 * or undone with it, while option values stay in the shared option manager until accept stores
 * them. That manager is switched to the edited workstation for the time of the edit, and
 * restoreOwnOptions switches it back on both ways out.
 */
#include "tarvik/settings/workstation_options.h"

#include "common/dataset/query.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/options/stored_password.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/option_binding.h"
#include "tarvik/settings/workstation_camera.h"
#include "tarvik/settings/workstation_file_choosers.h"
#include "tarvik/settings/workstation_front_fonts.h"
#include "tarvik/settings/workstation_pages.h"
#include "tarvik/settings/workstation_rules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace tarvik {

namespace {

// The position here is the font's key throughout: kFontButtons, m_fonts and the columns of the
// select in set_ws_id follow the same order. Key 2, for example, is BACK_TREE, the button
// btFONT_TREE and the column FONT_BACK_TREE. A new font has to be put at the same place in all of
// them.
const std::array<const char*, TfWORKSTATION_OPTIONS::kFontCount> kFontKeys = {
    "BACK_INTERFACE", "BACK_GRID", "BACK_TREE", "BACK_TOOLBAR",
    "SH_FRONT_INTERFACE", "SH_FRONT_GRID", "SH_FRONT_BARCODE",
};

// The choose and clear buttons of each font key, the page and the caption of its row.
struct FontButtons {
    const char* choose;
    const char* clear;
    const char* page;
    const char* caption;
};
const std::array<FontButtons, TfWORKSTATION_OPTIONS::kFontCount> kFontButtons = {{
    {"btFONT_INTRF", "btFONT_INTRF_X", "tsInterface", "Interface font"},
    {"btFONT_GRID", "btFONT_GRID_X", "tsInterface", "Grid font"},
    {"btFONT_TREE", "btFONT_TREE_X", "tsInterface", "Tree font"},
    {"btToolBarFont", "btToolBarFont_free", "tsInterface", "Toolbar font"},
    {"btFONT_SHOP_INTF", "btFONT_SHOP_INTF_FREE", "tsShop", "Shop interface font"},
    {"btFONT_SHOP_GRID", "btFONT_SHOP_GRID_FREE", "tsShop", "Shop grid font"},
    {"btFONT_BARCODE", "btFONT_BARCODE_FREE", "tsShop", "Barcode font"},
}};

// The same text whether or not a password is stored, so it shows neither the value nor its length.
const QString kPasswordMask = QStringLiteral("**********");

// Null when the page is missing or is not laid out as a form; the builders then leave out their
// controls instead of failing.
QFormLayout* pageLayout(QTabWidget* tabs, const char* page)
{
    auto* scroll = tabs->findChild<QScrollArea*>(QString::fromLatin1(page));
    return scroll ? qobject_cast<QFormLayout*>(scroll->widget()->layout()) : nullptr;
}

// A QFont set in pixels reports a point size of -1, so the pixel size is shown then: Arial at 12
// pixels gives "Arial, 12".
QString fontText(const QFont& f)
{
    return QStringLiteral("%1, %2").arg(f.family()).arg(f.pointSize() > 0 ? f.pointSize() : f.pixelSize());
}

}  // namespace

const std::array<const char*, TfWORKSTATION_OPTIONS::kFontCount>& TfWORKSTATION_OPTIONS::FontKeys()
{
    return kFontKeys;
}

// The pages are built first, because the later steps look up pages and option controls by object
// name. The grids take m_tr from here, so it is created before the body runs.
TfWORKSTATION_OPTIONS::TfWORKSTATION_OPTIONS(TOptionManager& options, fbsql::Connection& db, std::int64_t ownWs,
                                             QWidget* parent)
    : QDialog(parent), m_options(options), m_db(db),
      m_tr(std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write)), m_ownWs(ownWs)
{
    setObjectName(QStringLiteral("fWORKSTATION_OPTIONS"));
    setWindowTitle(tr_("Workstation options"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcOptions"));
    m_tabs->setUsesScrollButtons(true);
    BuildWorkstationPages(m_tabs);
    layout->addWidget(m_tabs);

    // The service passwords are not bound by name: they show the mask, never the value.
    auto addPassword = [this](const char* page, const char* name, const char* caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setEchoMode(QLineEdit::Password);
        edit->setText(kPasswordMask);
        if (QFormLayout* form = pageLayout(m_tabs, page)) {
            // Moved from the window to the page. The edit is returned even when the page is
            // missing, so showEvent can attach all three without a null test.
            edit->setParent(form->parentWidget());
            auto* label = new QLabel(tr_(caption), form->parentWidget());
            label->setObjectName(QStringLiteral("l") + edit->objectName());
            form->addRow(label, edit);
        }
        return edit;
    };
    edKK_PASS = addPassword("tsCoolCard", "edKK_PASS", "Password");
    edKKProxyPass = addPassword("tsCoolCard", "edKKProxyPass", "Proxy password");
    edSMTPPass = addPassword("tsSMTP", "edSMTPPass", "Password");
    buildFontButtons();
    buildGrids();
    buildDeviceGrids();
    buildExtendedTexts();
    fillPrinters();
    BuildWorkstationCameraPage(this);
    AddWorkstationFileChoosers(this);
    AddFrontFontButtons(this, m_options);
    buildMerchantsButton();
    buildLockSystemTestButton();
    InstallWorkstationPageRules(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("pnlOkCancel"));
    // accept and reject are virtual, so the overrides below run although the base class is named
    // here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 620);
}

TfWORKSTATION_OPTIONS::~TfWORKSTATION_OPTIONS()
{
    // The grids are child widgets and are deleted by the base class, after the member m_tr is
    // gone. They have to let go of the transaction here. After accept or reject this is a second,
    // harmless pass over the same grids.
    closeGrids();
    commitFiscals();
    // Another window may have registered itself since; its registration is left alone.
    if (m_options.OptionForm() == this)
        m_options.setOptionForm(nullptr);
}

QString TfWORKSTATION_OPTIONS::tr_(const char* text)
{
    return QString::fromUtf8(text);
}

void TfWORKSTATION_OPTIONS::buildFontButtons()
{
    for (int key = 0; key < kFontCount; ++key) {
        const FontButtons& b = kFontButtons[key];
        QFormLayout* form = pageLayout(m_tabs, b.page);
        if (!form)
            continue;
        auto* row = new QWidget(form->parentWidget());
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* choose = new QPushButton(row);
        choose->setObjectName(QString::fromLatin1(b.choose));
        auto* clear = new QPushButton(QStringLiteral("X"), row);
        clear->setObjectName(QString::fromLatin1(b.clear));
        clear->setFixedWidth(32);
        h->addWidget(choose, 1);
        h->addWidget(clear);
        auto* caption = new QLabel(tr_(b.caption), form->parentWidget());
        caption->setObjectName(QStringLiteral("l") + choose->objectName());
        form->addRow(caption, row);
        connect(choose, &QPushButton::clicked, this, [this, key, choose] {
            bool ok = false;
            // m_fonts is read at the click, so the dialog starts from the font last saved, cleared
            // or loaded. Cancelling writes nothing.
            const QFont chosen = QFontDialog::getFont(&ok, m_fonts[key], this);
            if (!ok)
                return;
            SaveWorkstationFont(key, chosen);
            choose->setText(fontText(m_fonts[key]));
        });
        connect(clear, &QPushButton::clicked, this, [this, key, choose] {
            ClearWorkstationFont(key);
            choose->setText(tr_("(default)"));
        });
    }
}

// Switches the option manager before the form is filled, since the controls take their values from
// it. Example: with the manager on workstation 5, id 8 sets m_otherWs and reloads the options for
// 8, and closing the window returns to m_ownWs. With id 5 there is no reload, neither here nor on
// closing.
void TfWORKSTATION_OPTIONS::set_ws_id(std::int64_t id)
{
    m_wsId = id;
    m_otherWs = m_options.WS_ID() != id;
    if (m_otherWs) {
        m_options.setWS_ID(id);
        m_options.ReloadOptions();
    }
    m_options.setOptionForm(this);
    SetOptionsInForm(m_options);
    LoadWorkstationCameraPage(this, m_options);
    openGrids();
    LoadExtendedTexts();

    // The fonts as stored, the program's font where the workstation keeps none.
    fbsql::Statement st(m_db, *m_tr,
                        QStringLiteral("select WS.FONT_BACK_INTERFACE, WS.FONT_BACK_GRID, WS.FONT_BACK_TREE, "
                                       "WS.FONT_BACK_TOOLBAR, WS.FONT_SH_FRONT_INTERFACE, WS.FONT_SH_FRONT_GRID, "
                                       "WS.FONT_SH_FRONT_BARCODE from SEC_WS_FONTS WS where WS.WS_ID = :ID"));
    // Read in the window's own transaction, so fonts saved but not yet confirmed are seen too.
    st.bind(0, QVariant::fromValue<qlonglong>(id));
    st.execute();
    // A workstation without a row in SEC_WS_FONTS is a normal case: every key then shows
    // "(default)", and the tests on found keep the columns from being read.
    const bool found = st.fetch();
    for (int key = 0; key < kFontCount; ++key) {
        // Reset first, so no font of a previously loaded workstation stays behind under a null
        // column.
        m_fonts[key] = QFont();
        if (found && !st.isNull(key))
            LoadFontFromBlob(m_fonts[key], st.value(key).toByteArray());
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(kFontButtons[key].choose)))
            b->setText(found && !st.isNull(key) ? fontText(m_fonts[key]) : tr_("(default)"));
    }
}

// Writes the font at once, but in m_tr, so cancelling the window undoes it. m_fonts is set after
// the statement has run: if that throws, the cached font is still the earlier one.
void TfWORKSTATION_OPTIONS::SaveWorkstationFont(int key, const QFont& font)
{
    TFontWrapper holder;
    holder.WFont = font;
    // Grids draw their own bold where they need it.
    if (QLatin1String(kFontKeys[key]) == QLatin1String("BACK_GRID"))
        holder.WFont.setBold(false);
    fbsql::Statement st(m_db, *m_tr, QStringLiteral("execute procedure SEC_WS_FONT_SET(:ID, :KEY, :FONT)"));
    st.bind(0, QVariant::fromValue<qlonglong>(m_wsId));
    st.bind(1, QString::fromLatin1(kFontKeys[key]));
    st.bind(2, holder.toBlob());
    st.execute();
    m_fonts[key] = holder.WFont;
}

// A null font stands for "none of its own", which set_ws_id shows as "(default)". Like a save, it
// becomes final with the commit in accept.
void TfWORKSTATION_OPTIONS::ClearWorkstationFont(int key)
{
    fbsql::Statement st(m_db, *m_tr, QStringLiteral("execute procedure SEC_WS_FONT_SET(:ID, :KEY, null)"));
    st.bind(0, QVariant::fromValue<qlonglong>(m_wsId));
    st.bind(1, QString::fromLatin1(kFontKeys[key]));
    st.execute();
    m_fonts[key] = QFont();
}

// Each change of the text puts the encoded password into the options in memory; a field that is
// never touched leaves its option as it was. To be called once per edit, as a second call would
// connect a second handler.
void TfWORKSTATION_OPTIONS::attachPasswordEdit(QLineEdit* edit, const char* option)
{
    const QString name = QString::fromLatin1(option);
    connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
        const QString stored = QString::fromLatin1(EncodeStoredPassword(text.toLocal8Bit()));
        if (TopValue* v = m_options.GetOption(name))
            v->setAsString(stored);
        else
            m_options.AddOption(name, stored);
    });
}

// The merchants a bank terminal of the edited type, address and port knows (type 4 only).
void TfWORKSTATION_OPTIONS::buildMerchantsButton()
{
    QFormLayout* form = pageLayout(m_tabs, "tsBankTerminal");
    if (!form)
        return;
    auto* button = new QPushButton(tr_("Show merchants list"), form->parentWidget());
    button->setObjectName(QStringLiteral("btShowMerchantsList"));
    form->addRow(button);
    connect(button, &QPushButton::clicked, this, [this] {
        // Looked up at the click, so the values are those now in the form, saved or not. The
        // position in the type combo is passed on as the type, so the order of its entries
        // matters.
        auto* type = findChild<QComboBox*>(QStringLiteral("cbWOP_PAY_TERMINAL_TYPE"));
        auto* address = findChild<QLineEdit*>(QStringLiteral("edWOP_PAY_TERMINAL_IP"));
        auto* port = findChild<QSpinBox*>(QStringLiteral("sWOP_PAY_TERMINAL_PORT"));
        // With no list window registered the function is empty and the click does nothing.
        if (const MerchantsListWindow& show = merchantsListWindow(); show && type && address && port)
            show(type->currentIndex(), address->text(), port->value(), 20);
    });
}

// Below the lock system's account: opens its database with the values as typed (no login
// dialog), says that it connected and closes it again; a refusal shows the engine's error.
void TfWORKSTATION_OPTIONS::buildLockSystemTestButton()
{
    QFormLayout* form = pageLayout(m_tabs, "tsHotel");
    auto* role = findChild<QLineEdit*>(QStringLiteral("edWOP_HOTEL_CONTROL_USER_ROLE"));
    if (!form || !role)
        return;
    // Finds the row of the role field so the button can go right below it: role in row 6 puts the
    // button in row 7. If the field is not directly in this layout, row stays -1 and the button
    // goes to the end.
    int row = -1;
    QFormLayout::ItemRole at{};
    form->getWidgetPosition(role, &row, &at);
    auto* button = new QPushButton(tr_("Test the connection"), form->parentWidget());
    button->setObjectName(QStringLiteral("bTEST_HOTEL_CONTROL_CONNECT"));
    form->insertRow(row < 0 ? form->rowCount() : row + 1, button);
    connect(button, &QPushButton::clicked, this, [this] {
        auto text = [this](const char* name) {
            auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
            return edit ? edit->text() : QString();
        };
        fbsql::ConnectParams p;
        p.database = text("edWOP_HOTEL_CONTROL_DB_PATH");
        p.user = text("edWOP_HOTEL_CONTROL_USER_NAME");
        p.password = text("edWOP_HOTEL_CONTROL_USER_PASS");
        p.role = text("edWOP_HOTEL_CONTROL_USER_ROLE");
        TUDBDialogs& dialogs = MainDialogsOrOwn();
        try {
            // A connection of its own, apart from m_db, so the test does not touch the window's
            // transaction. It lives inside the try block and is destroyed before the error message
            // is shown.
            fbsql::Connection lock(p);
            lock.open();
            lock.close();
        } catch (const std::exception& e) {
            dialogs.Error(QString::fromUtf8(e.what()));
            return;
        }
        dialogs.Information(dialogs.GetMessage(QStringLiteral("ConnectingSuccessful")));
    });
}

// Qt sends this event at every showing; m_shown keeps the set-up to the first one, which also
// keeps the password edits from being connected twice.
void TfWORKSTATION_OPTIONS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    // The window's texts in the user's language, from the text store.
    uGeoGrid::LocalizeForm(this);
    m_tabs->setCurrentIndex(0);
    ApplyWorkstationPageRules(this);
    // Needs the workstation id and the options set by set_ws_id: it lists that workstation's
    // scales and selects the stored one.
    FillFrontScales();
    // Attached only now, so filling the window never writes the mask into an option.
    attachPasswordEdit(edKK_PASS, "KK_PASSWORD");
    attachPasswordEdit(edKKProxyPass, "KK_PROXY_PASS");
    attachPasswordEdit(edSMTPPass, "SMTP_PASSWORD");
}

// The form is unregistered in either case; the reload is needed only if another workstation's
// options were loaded. It must come after UpdateOptions, because it replaces the edited values in
// memory.
void TfWORKSTATION_OPTIONS::restoreOwnOptions()
{
    m_options.setOptionForm(nullptr);
    if (!m_otherWs)
        return;
    m_options.setWS_ID(m_ownWs);
    m_options.ReloadOptions();
}

void TfWORKSTATION_OPTIONS::accept()
{
    // Fonts and grid rows first (they are rows of the window's transaction), then every
    // option.
    SaveExtendedTexts();
    // The grids give up the transaction before it is committed, so none of them still works in it
    // when it ends.
    closeGrids();
    if (m_tr->isActive())
        m_tr->commit();
    // Comes after the commit: if that throws, the form's values have not yet been taken into the
    // options.
    UpdateOptionsFromForm(m_options);
    try {
        m_options.UpdateOptions();
    } catch (...) {
        // The program goes on using this option manager, so it must not stay on the edited
        // workstation when storing fails. The error itself is passed on to the caller.
        restoreOwnOptions();
        throw;
    }
    restoreOwnOptions();
    QDialog::accept();
}

// Also reached by Esc and by closing the window, which QDialog turns into reject. The rollback
// undoes saved and cleared fonts along with the grid rows, and the reload drops option changes
// made for another workstation.
void TfWORKSTATION_OPTIONS::reject()
{
    closeGrids();
    if (m_tr->isActive())
        m_tr->rollback();
    restoreOwnOptions();
    QDialog::reject();
}

}  // namespace tarvik
