/*
 * Moves one database row between a select and the controls of an options dialog, and back through
 * a stored procedure on OK. loadRow keeps the fields in m_row under upper-case names and shows
 * each one in the control whose object name equals the field; accept reads those controls back in
 * storeFields order and runs storeSql. The row and the grids bound by bindGrid share the write
 * transaction m_tr, which endWork commits or rolls back after closeFrames. The lookups, the
 * interface texts and the row itself are read in separate read transactions. A derived constructor
 * builds its pages first and then calls translatePages and loadRow, since both find only controls
 * that already exist.
 */
#include "tarvik/settings/option_rows.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/global_options_rows.h"
#include "tarvik/settings/online_order_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Gives a list of rows, each itself a list of column values. The names are gathered while the
// first row is read, so an empty result leaves them empty too.
QVariantList selectRows(fbsql::Connection& db, fbsql::Transaction& tr, const QString& sql, const QVariantList& params,
                        QStringList* names = nullptr)
{
    fbsql::Statement st(db, tr, sql);
    st.bindAll(params);
    st.execute();
    QVariantList rows;
    while (st.fetch()) {
        QVariantList row;
        for (int i = 0; i < st.columnCount(); ++i) {
            row << st.value(i);
            // rows stays empty until the first row is complete, so each alias is taken once,
            // however many rows follow.
            if (names && rows.isEmpty())
                *names << st.column(i).alias;
        }
        // The wrapping QVariant keeps the row as one element. Appending the bare list would join
        // its values to rows: two rows of three columns would come out as six elements.
        rows << QVariant(row);
    }
    return rows;
}

using global_rows::checkRow;
using global_rows::fieldRow;

// Every language as "name  (code)" with its id.
TUComboBoxEx* languages(QWidget* page, fbsql::Connection& db, fbsql::Transaction& tr, const char* field,
                        const char* caption)
{
    auto* c = fieldRow<TUComboBoxEx>(page, field, caption);
    for (const QVariant& r : selectRows(
             db, tr, QStringLiteral("select ID, NAME || '  (' || CODE || ')' from LNG_LANGUAGES order by ID"), {}))
        c->AddValue(r.toList()[1].toString(), r.toList()[0]);
    return c;
}

// The row's value into the control and back, by the control's kind.
void showValue(QWidget* w, const QVariant& v)
{
    // The special controls are tested before the plain Qt kinds: TUButtonEdit and TUComboBoxEx
    // work with stored values, while the later QComboBox branch takes the number as a list
    // position. A null shows as unchecked, zero, the first list entry, the minimum time or an
    // empty text, depending on the kind.
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(v.toInt() == 1);
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setValue(v.toInt());
    else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        d->setValue(v.toDouble());
    else if (auto* p = qobject_cast<TUButtonEdit*>(w))
        p->SetValue(v);
    else if (auto* x = qobject_cast<TUComboBoxEx*>(w))
        x->SetValue(v.isNull() ? v : QVariant(v.toLongLong()));
    else if (auto* b = qobject_cast<QComboBox*>(w))
        b->setCurrentIndex(v.isNull() ? 0 : v.toInt());
    else if (auto* t = qobject_cast<QTimeEdit*>(w))
        t->setTime(v.isNull() ? t->minimumTime() : v.toTime());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(v.toString());
}

// The reverse of showValue, but a null does not always survive the trip: an unchecked box gives 0
// and a plain list gives its position, even when the row held null. A control of a kind not listed
// here hands back the old value.
QVariant value(QWidget* w, const QVariant& old)
{
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? 1 : 0;
    if (auto* s = qobject_cast<QSpinBox*>(w))
        return s->value();
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        return d->value();
    if (auto* p = qobject_cast<TUButtonEdit*>(w))
        return p->Value();
    // With nothing selected the stored value is kept, so pressing OK does not wipe it.
    if (auto* x = qobject_cast<TUComboBoxEx*>(w))
        return x->currentIndex() < 0 ? old : x->GetValueOfIndex(x->currentIndex());
    if (auto* b = qobject_cast<QComboBox*>(w))
        return b->currentIndex();
    // A time at its minimum shows the blank text: no time.
    if (auto* t = qobject_cast<QTimeEdit*>(w))
        return t->time() == t->minimumTime() ? QVariant() : QVariant(t->time());
    // A text of blanks only is stored as null, and other text loses its outer blanks: "  ab "
    // becomes "ab".
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed().isEmpty() ? QVariant() : QVariant(e->text().trimmed());
    return old;
}

} // namespace

TRowOptionsForm::TRowOptionsForm(fbsql::Connection& db, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), m_db(db), m_tr(std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write))
{
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("pnlOkCancel"));
    // accept and reject are virtual, so these connections reach the overrides below, which finish
    // the transaction before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 420);
}

// Qt deletes child widgets in the base class destructor, which runs after the members are
// destroyed. Without the explicit delete the grids would outlive m_tr.
TRowOptionsForm::~TRowOptionsForm()
{
    // The pages' grids work in the window's transaction: they go first.
    delete m_tabs;
    m_tabs = nullptr;
}

void TRowOptionsForm::endWork(bool commit)
{
    // The grids are closed even when no transaction is active, and before it ends when one is.
    closeFrames();
    if (!m_tr->isActive())
        return;
    if (commit)
        m_tr->commit();
    else
        m_tr->rollback();
}

// Qt also calls this for Escape and for closing a visible dialog by its title bar, so those ways
// out roll back just as Cancel does.
void TRowOptionsForm::reject()
{
    endWork(false);
    QDialog::reject();
}

// The page gets no object name here. translatePages passes over unnamed widgets, so a caller that
// wants the title translated has to name the page.
QWidget* TRowOptionsForm::addPage(const QString& caption)
{
    auto* page = new QWidget(m_tabs);
    new QFormLayout(page);
    m_tabs->addTab(page, caption);
    return page;
}

void TRowOptionsForm::translatePages()
{
    // The window's texts in the user's interface language: its title, the pages' titles and
    // the captions, hints and list choices of its named controls.
    struct Stored {
        // Kept as variants, so a null in the store reaches ApplyStoredTexts as a null and not as
        // an empty text.
        QVariant caption, hint, items;
    };
    QHash<QString, Stored> texts;
    {
        // A short transaction of its own, ended before any widget is touched; the window's write
        // transaction takes no part in it.
        fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
        fbsql::Statement st(m_db, tr,
                            QStringLiteral("select CONTROL_NAME, CAPTION, HINT, ITEMS from LNG_INTERFACE where LNG_ID = "
                                           ":LNG_ID and FORM_NAME = :FORM_NAME"));
        st.bindAll({QVariant::fromValue<qlonglong>(InterfaceLanguage()), objectName()});
        st.execute();
        while (st.fetch())
            texts.insert(st.value(0).toString().trimmed().toUpper(), {st.value(1), st.value(2), st.value(3)});
        tr.commit();
    }
    if (texts.isEmpty())
        return;
    // findChildren returns descendants only, so the window itself is put in front to get its title
    // translated.
    QList<QWidget*> named{this};
    named += findChildren<QWidget*>();
    for (QWidget* w : named) {
        // Both sides are compared in upper case, so a stored "TSGENERAL" finds the page named
        // tsGeneral.
        const auto it = texts.constFind(w->objectName().toUpper());
        if (!w->objectName().isEmpty() && it != texts.constEnd())
            ApplyStoredTexts(w, it->caption, it->hint, it->items);
    }
}

// The grid must have its object name before this call, because setNewName takes it from there.
void TRowOptionsForm::bindGrid(uGeoGrid::TfrGrid* f)
{
    f->setNewName(f->objectName());
    f->setDataBase(&m_db);
    // Reading and writing share one transaction, so the grid sees its own uncommitted rows. With
    // auto-commit off they stay pending until endWork.
    f->setTr(&work());
    f->setTru(&work());
    f->setAutoCommit(false);
    f->setCaptionVisible(false);
}

uGeoGrid::TfrGrid* TRowOptionsForm::addGridPage(const char* pageName, const char* gridName, const QString& caption)
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QLatin1String(pageName));
    auto* v = new QVBoxLayout(page);
    auto* f = new uGeoGrid::TfrGrid(page);
    // Named before bindGrid, which reads the name.
    f->setObjectName(QLatin1String(gridName));
    v->addWidget(f);
    m_tabs->addTab(page, caption);
    bindGrid(f);
    return f;
}

// Only the first row of the result counts. With no row at all m_row ends up empty and the controls
// keep the state they were built with.
void TRowOptionsForm::loadRow(const QString& select, const QVariantList& params)
{
    fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
    QStringList names;
    const QVariantList rows = selectRows(m_db, tr, select, params, &names);
    m_row.clear();
    if (!rows.isEmpty()) {
        const QVariantList r = rows.first().toList();
        // Names are trimmed and put in upper case to serve as keys, so a control must carry the
        // upper-case field name, such as CNT_ROUND_TO, to be found.
        for (int i = 0; i < names.size(); ++i)
            m_row.insert(names[i].trimmed().toUpper(), r[i]);
    }
    for (auto it = m_row.cbegin(); it != m_row.cend(); ++it)
        if (auto* w = findChild<QWidget*>(it.key()))
            showValue(w, it.value());
}

// Reads the control as it stands now without changing m_row, so a check before storing can look at
// an edit that may still be refused. The field must be in upper case, like the keys of m_row.
QVariant TRowOptionsForm::controlValue(const QString& field) const
{
    const QVariant old = m_row.value(field);
    auto* w = findChild<QWidget*>(field);
    return w ? value(w, old) : old;
}

// Stores everything in one transaction: the row through storeSql, then storeMore, then the commit,
// so the row, the extras and the grids' edits are kept together. A refusal by checkBeforeStore
// leaves m_row and the database untouched.
void TRowOptionsForm::accept()
{
    if (!checkBeforeStore())
        return;
    QVariantList params;
    for (const QString& f : storeFields()) {
        // A field without a control goes back as it was loaded, because the procedure expects a
        // value for each of its parameters.
        QVariant v = m_row.value(f);
        if (auto* w = findChild<QWidget*>(f))
            v = value(w, v);
        m_row[f] = v;
        params << v;
    }
    {
        // The inner block destroys the statement before the transaction it runs in is committed.
        fbsql::Statement st(m_db, *m_tr, storeSql());
        st.bindAll(params);
        st.execute();
    }
    storeMore();
    endWork(true);
    QDialog::accept();
}

TfGLOBAL_OPTIONS::TfGLOBAL_OPTIONS(fbsql::Connection& db, QWidget* parent)
    : TRowOptionsForm(db, QStringLiteral("fGLOBAL_OPTIONS"), QStringLiteral("Global options"), parent)
{
    // Serves only the lookups that fill lists while the pages are built; it is committed before
    // the later pages, which do not receive it.
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    QWidget* general = addPage(QStringLiteral("General"));
    general->setObjectName(QStringLiteral("tsGeneral"));
    languages(general, db, tr, "REP_LANGUAGE", "Report language");
    global_rows::pickerRow(general, db, "DEF_CLIENT", "Default client", "DIC_CLIENT", "NAME", "fDIC_CLIENT", false);
    buildGeneralFields(general);
    auto* cnt = fieldRow<QSpinBox>(general, "CNT_ROUND_TO", "Decimals of quantities");
    // A spin box clamps what it is given: a stored 8 would show as 6, and OK would then store 6.
    cnt->setRange(0, 6);
    auto* prc = fieldRow<QSpinBox>(general, "PRC_ROUND_TO", "Decimals of prices");
    prc->setRange(0, 6);
    checkRow(general, "HIDE_IN_WS", "Hide in workstations");
    checkRow(general, "HIDE_ZERO_AFTER_COMMA", "Hide zeros after the decimal point");
    auto* maxPay = fieldRow<QDoubleSpinBox>(general, "MAX_PAY_SUM", "Largest sum on the number pads (0: no limit)");
    maxPay->setRange(0, 999999999);
    maxPay->setDecimals(2);
    buildGeneralFolders(general);
    buildGeneralButtons(general);

    buildGoodsAccountingPage();
    buildBonusesPage();

    QWidget* loyalty = addPage(QStringLiteral("Loyalty service A"));
    loyalty->setObjectName(QStringLiteral("tsLoyalty"));
    auto* ws = fieldRow<TUComboBoxEx>(loyalty, "UPLOYAL_WS_ID", "Workstation");
    // A blank entry with the value 0 lets the user choose no workstation; it is stored as 0, not
    // as null.
    ws->AddValue(QString(), 0LL);
    for (const QVariant& r :
         selectRows(db, tr, QStringLiteral("select ID, NAME from SEC_WORKSTATIONS_LIST order by NAME"), {}))
        ws->AddValue(r.toList()[1].toString(), r.toList()[0]);

    QWidget* hotel = addPage(QStringLiteral("Hotel"));
    hotel->setObjectName(QStringLiteral("tsHotel"));
    buildHotelPage(hotel);

    QWidget* online = addPage(QStringLiteral("Online orders"));
    online->setObjectName(QStringLiteral("tsOnlineOrders"));
    checkRow(online, "ZIDIDU_IS_ACTIVE", "Online orders in use");
    buildOnlineOrderFields(online);
    global_rows::pickerRow(online, db, "ZIDIDU_WS_ID", "Workstation", "SEC_WORKSTATIONS", "NAME", "fSEC_WORKSTATIONS",
                           false);
    addOnlineOrderButtons(online, db);
    buildOnlineOrderLog(online);
    tr.commit();
    buildMinusAllowPage();
    buildFiscalsPage();
    buildPayTerminalsPage();
    buildPPDPage();
    buildAutonumeratorsPage();
    buildAdminPage();
    buildConnectionPage();
    buildAutoCleaningPage();
    // Has to follow the last page, or the controls built after it would keep their built-in
    // captions.
    translatePages();
    applyLoyaltyRule();

    loadRow(QStringLiteral("select * from GLOBAL_OPTIONS_GET"), {});
    loadConnection();
}

// The values are bound by position, so the parameters here and the names in storeFields must keep
// the same order; swapping two in one place only would store each under the other's field.
QString TfGLOBAL_OPTIONS::storeSql() const
{
    return QStringLiteral("execute procedure GLOBAL_OPTIONS_SET(:REP_LANGUAGE, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID, "
                          ":DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID, "
                          ":USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID)");
}

QStringList TfGLOBAL_OPTIONS::storeFields() const
{
    return {
        QStringLiteral("REP_LANGUAGE"),    QStringLiteral("CLOSE_DATE"),        QStringLiteral("HIDE_IN_WS"),
        QStringLiteral("CURR_ID"),         QStringLiteral("DEF_CLIENT"),        QStringLiteral("HIDE_ZERO_AFTER_COMMA"),
        QStringLiteral("CNT_ROUND_TO"),    QStringLiteral("PRC_ROUND_TO"),      QStringLiteral("UPLOYAL_WS_ID"),
        QStringLiteral("USE_TRAVEL_LINE"), QStringLiteral("TRAVEL_LINE_WS_ID"), QStringLiteral("ZIDIDU_IS_ACTIVE"),
        QStringLiteral("ZIDIDU_WS_ID")};
}

// The user id serves both to select the row and, through m_row, to store it.
TfUSER_OPTIONS::TfUSER_OPTIONS(fbsql::Connection& db, std::int64_t userId, QWidget* parent)
    : TRowOptionsForm(db, QStringLiteral("fUSER_OPTIONS"), QStringLiteral("User options"), parent), m_userId(userId)
{
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    QWidget* ui = addPage(QStringLiteral("Interface"));
    ui->setObjectName(QStringLiteral("tsInterface"));
    languages(ui, db, tr, "LNG_ID", "Language")->setObjectName(QStringLiteral("LNG_ID"));
    checkRow(ui, "SKIN_ACTIVE", "Use skin");
    checkRow(ui, "RESTORE_TREES", "Restore Tree");
    checkRow(ui, "SEARCH_ANY_ENTRY", "Search any entry");
    checkRow(ui, "SAVE_GRID_SORTING", "Save grid sorting");
    auto* fast = fieldRow<TUComboBox>(ui, "FAST_FIND_TYPE", "Fast find type");
    // The position in this list is the stored value: 0 for bolting, 1 for positioning. New choices
    // belong at the end, or stored numbers change their meaning.
    fast->addItems({QStringLiteral("bolting"), QStringLiteral("positioning")});
    tr.commit();
    buildDefaultNodesPage();
    translatePages();
    loadRow(QStringLiteral("select * from USER_OPTIONS_GET(:in_user_id)"), {QVariant::fromValue<qlonglong>(userId)});
    // Must come after loadRow, which clears m_row. No matter what the select returned, the
    // procedure then gets the id of the user the window was opened for.
    m_row[QStringLiteral("USER_ID")] = QVariant::fromValue<qlonglong>(userId);
}

QString TfUSER_OPTIONS::storeSql() const
{
    return QStringLiteral("execute procedure USER_OPTIONS_SET(:USER_ID, :LNG_ID, :SKIN_NAME, :SKIN_SATURATION, "
                          ":SKIN_HUE, :SKIN_ACTIVE, :SEARCH_ANY_ENTRY, :FAST_FIND_TYPE, :SAVE_GRID_SORTING, "
                          ":RESTORE_TREES)");
}

// Same order as the parameters of storeSql. Each name is also the key under which accept looks for
// the control and the loaded value.
QStringList TfUSER_OPTIONS::storeFields() const
{
    return {QStringLiteral("USER_ID"),          QStringLiteral("LNG_ID"),         QStringLiteral("SKIN_NAME"),
            QStringLiteral("SKIN_SATURATION"),  QStringLiteral("SKIN_HUE"),       QStringLiteral("SKIN_ACTIVE"),
            QStringLiteral("SEARCH_ANY_ENTRY"), QStringLiteral("FAST_FIND_TYPE"), QStringLiteral("SAVE_GRID_SORTING"),
            QStringLiteral("RESTORE_TREES")};
}

} // namespace tarvik
