/*
 * Loads interface texts into a read-only grid and lets the current row's caption, hint and items
 * be edited in three memos below it. An edit only marks the row dirty; postRow sends it to the
 * database when the row changes, the list reloads or the dialog is accepted. All those writes
 * share one transaction, which stays open until the opener commits or rolls it back after exec.
 * Which texts are listed is decided by the virtual languageId, listSql and listParams, so a
 * subclass can change the selection and keep the editing.
 */
#include "tarvik/settings/uTranslatorEx.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace tarvik {

namespace {

// The order must match both the header labels and the select list of listSql, overrides included:
// reopen fills column c from result column c + 1, the +1 stepping over lng_id.
enum Column { cForm, cControl, cCaption, cHint, cItems, cTranslated, cCount };

void showError(const std::exception& e)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(QString::fromUtf8(e.what()));
}

} // namespace

TfTranslatorEx::TfTranslatorEx(fbsql::Connection& db, std::int64_t lngId, const QString& callFormName, QWidget* owner)
    : TfTemplateEx(owner), CallFormName(callFormName), m_db(db)
{
    setObjectName(QStringLiteral("fTranslatorEx"));
    setWindowTitle(QStringLiteral("Translator"));
    resize(760, 520);
    m_tr = std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pBody"));
    auto* lay = new QGridLayout(body);
    cbLanguage = new QComboBox(body);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    chbTraslated = new QCheckBox(QStringLiteral("Traslated"), body);
    chbTraslated->setObjectName(QStringLiteral("chbTraslated"));
    chbNotTraslated = new QCheckBox(QStringLiteral("Not Traslated"), body);
    chbNotTraslated->setObjectName(QStringLiteral("chbNotTraslated"));
    lay->addWidget(cbLanguage, 0, 0);
    lay->addWidget(chbTraslated, 0, 1);
    lay->addWidget(chbNotTraslated, 0, 2);
    grid = new QTableWidget(0, cCount, body);
    grid->setObjectName(QStringLiteral("dbgTranslate"));
    grid->setHorizontalHeaderLabels({QStringLiteral("FORM_NAME"), QStringLiteral("CONTROL_NAME"),
                                     QStringLiteral("CAPTION"), QStringLiteral("HINT"), QStringLiteral("ITEMS"),
                                     QString()});
    grid->setColumnHidden(cTranslated, true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    lay->addWidget(grid, 1, 0, 1, 3);
    mCaption = new QPlainTextEdit(body);
    mCaption->setObjectName(QStringLiteral("mCaption"));
    mHint = new QPlainTextEdit(body);
    mHint->setObjectName(QStringLiteral("mHint"));
    mItems = new QPlainTextEdit(body);
    mItems->setObjectName(QStringLiteral("mItems"));
    lay->addWidget(mCaption, 2, 0);
    lay->addWidget(mHint, 2, 1);
    lay->addWidget(mItems, 2, 2);
    lay->setRowStretch(1, 3);
    lay->setRowStretch(2, 1);
    acApplyToAllWindows = addFormAction(QStringLiteral("acApplyToAllWindows"));
    acApplyToAllWindows->setText(QStringLiteral("Apply To All Windows"));
    grid->addAction(acApplyToAllWindows);
    CreateDlgPanel();
    SetAlign(body, TAlign::alClient);
    InstallAligner(this);

    TResults langs;
    // The box is filled and positioned before its signal is connected below, so this does not
    // reload the list for each step; the constructor loads it once at the end.
    DBSelectRows(db, QStringLiteral("SELECT ID, NAME FROM LNG_LANGUAGES"), {}, langs);
    for (const QVariantList& l : langs)
        cbLanguage->addItem(l.value(1).toString(), l.value(0).toInt());
    // The given language, the first when it is not among them.
    const int at = cbLanguage->findData(static_cast<int>(lngId));
    // With no languages at all the index is -1 and languageId then yields 0.
    cbLanguage->setCurrentIndex(at >= 0 ? at : (cbLanguage->count() > 0 ? 0 : -1));

    // showRow also raises textChanged when it fills the memos; m_showing keeps that from counting
    // as a user's edit, and without a current row there is nothing to mark.
    for (QPlainTextEdit* m : {mCaption, mHint, mItems})
        connect(m, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_showing && m_row >= 0)
                m_dirty = true;
        });
    // postRow must run while m_row still names the row being left; with m_row moved first, the
    // memos' text would be written over the newly selected row.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        postRow();
        m_row = row;
        showRow();
    });
    connect(cbLanguage, &QComboBox::currentIndexChanged, this, [this] { reopen(); });
    connect(chbTraslated, &QCheckBox::toggled, this, [this] { reopen(); });
    connect(chbNotTraslated, &QCheckBox::toggled, this, [this] { reopen(); });
    connect(acApplyToAllWindows, &QAction::triggered, this, &TfTranslatorEx::acApplyToAllWindowsExecute);
    ensureCreated();
    reopen();
}

// Defined here because the header only forward-declares fbsql::Transaction, and unique_ptr needs
// the complete type to delete it.
TfTranslatorEx::~TfTranslatorEx() = default;

// Posts a pending edit before the rows are thrown away; if that post throws, the error is shown
// and the current list stays as it is.
void TfTranslatorEx::reopen()
{
    try {
        postRow();
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    grid->setUpdatesEnabled(false);
    // Holds until the method returns, so neither emptying the grid nor setCurrentCell below raises
    // currentCellChanged. That is why m_row is set by hand and showRow is called explicitly at the
    // end.
    const QSignalBlocker block(grid);
    grid->setRowCount(0);
    m_row = -1;
    try {
        // The form is a parameter: its name never enters the statement's text.
        fbsql::Statement st(m_db, *m_tr, listSql());
        st.bindAll(listParams());
        st.execute();
        while (st.fetch()) {
            const int r = grid->rowCount();
            grid->insertRow(r);
            for (int c = 0; c < cCount; ++c)
                grid->setItem(r, c, new QTableWidgetItem(st.isNull(c + 1) ? QString() : st.value(c + 1).toString()));
        }
    } catch (const std::exception& e) {
        // A failed load does not leave the method: repainting still has to be switched back on,
        // and rows fetched before the error remain listed.
        showError(e);
    }
    grid->setUpdatesEnabled(true);
    if (grid->rowCount() > 0) {
        grid->setCurrentCell(0, cCaption);
        m_row = 0;
    }
    showRow();
}

int TfTranslatorEx::languageId() const
{
    return cbLanguage->currentData().toInt();
}

QString TfTranslatorEx::listSql() const
{
    // With is_translated 0 or 1, only "Traslated" ticked binds 1 and 0, which keeps the rows with
    // 1; only "Not Traslated" binds 0 and 1 and keeps those with 0. Both ticked or both clear keep
    // either value. A null is_translated matches in no case.
    return QStringLiteral("select distinct li.lng_id, li.form_name, li.control_name, li.caption, li.hint, "
                          "li.items, li.is_translated\n  from LNG_INTERFACE li\n"
                          "  where (li.lng_id = :in_lng_id)\n"
                          "    and ((is_translated = :is_tr or (not(is_translated = :is_not_tr)))\n"
                          " and (form_name = :form_name) \n)");
}

QVariantList TfTranslatorEx::listParams() const
{
    return {languageId(), chbTraslated->isChecked() ? 1 : 0, chbNotTraslated->isChecked() ? 1 : 0, CallFormName};
}

void TfTranslatorEx::hideFormColumn()
{
    // Hidden, not removed: postRow still reads the form name from this column.
    grid->setColumnHidden(cForm, true);
    cbLanguage->hide();
}

void TfTranslatorEx::showRow()
{
    m_showing = true;
    const auto text = [this](int c) {
        return m_row >= 0 && grid->item(m_row, c) ? grid->item(m_row, c)->text() : QString();
    };
    mCaption->setPlainText(text(cCaption));
    mHint->setPlainText(text(cHint));
    mItems->setPlainText(text(cItems));
    m_showing = false;
    m_dirty = false;
}

void TfTranslatorEx::postRow()
{
    // m_row, not the grid's current row, tells which row the memos belong to.
    if (!m_dirty || m_row < 0 || m_row >= grid->rowCount())
        return;
    m_dirty = false;
    grid->item(m_row, cCaption)->setText(mCaption->toPlainText());
    grid->item(m_row, cHint)->setText(mHint->toPlainText());
    grid->item(m_row, cItems)->setText(mItems->toPlainText());
    // A posted row is written with is_translated = 1. The grid's own flag is not changed, so under
    // a "Not Traslated" filter the row stays listed until the next reopen.
    DBExecValue(
        m_db,
        QStringLiteral("execute PROCEDURE FORM_LOCALIZE_SET (:lng_id, :form_name, :control_name, :caption, :hint, "
                       ":items, :is_translated)"),
        {languageId(), grid->item(m_row, cForm)->text(), grid->item(m_row, cControl)->text(), mCaption->toPlainText(),
         mHint->toPlainText(), mItems->toPlainText(), 1},
        m_tr.get());
}

void TfTranslatorEx::acApplyToAllWindowsExecute()
{
    if (m_row < 0)
        return;
    try {
        // Its own transaction, committed at once: OK or Cancel of the translator leave it.
        auto tr = CreateWriteTransaction(m_db);
        // Takes the memos' present text, posted or not, and passes neither form nor language.
        // m_dirty is left alone, so an edited row is still posted later in the translator's own
        // transaction.
        DBExecValue(
            m_db, QStringLiteral("execute procedure TRANSLATE_APPLY_TO_ALL(:CONTROL_NAME, :CAPTION, :HINT, :ITEMS)"),
            {grid->item(m_row, cControl)->text(), mCaption->toPlainText(), mHint->toPlainText(), mItems->toPlainText()},
            tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfTranslatorEx::done(int r)
{
    // The last edited row has not been left yet, so it is posted here, before the opener commits.
    // Returning without the base call keeps the dialog open when the post fails.
    if (r == QDialog::Accepted) {
        try {
            postRow();
        } catch (const std::exception& e) {
            showError(e);
            return; // the row stays in edit
        }
    }
    TfTemplateEx::done(r);
}

bool RunInterfaceTranslator(QWidget* owner, std::int64_t lngId, const QString& formName)
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return false;
    TfTranslatorEx form(*db, lngId, formName, owner);
    if (form.exec() == QDialog::Accepted) {
        form.transaction().commit();
        return true;
    }
    form.transaction().rollback();
    return false;
}

} // namespace tarvik
