/*
 * Edits the excise stamps of one cheque line in a modal window and decides whether a cheque may be
 * printed with the stamps it has. Each scan, clear or touch on a delete cell changes the stored
 * stamps, and reopen then reads the list again. Writes and list share the transaction tr()
 * returns, so the list shows changes not yet committed. That transaction is the caller's, which
 * the window does not end, or its own, which the destructor commits or rolls back by the dialog's
 * result. A scan also closes the window with OK once the line's counts agree.
 */
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

using namespace front_values;

namespace {

constexpr int kStampLength = 10;

}  // namespace

// The answer is negated: the query yields a row when an excise goods is found, so true means none
// was. A positive lineId looks at that line alone and ignores chequeId; other values, such as the
// -1 from CheckExcises, look at the whole cheque.
bool TfFRONT_EXCISES_EDITOR::CheckIsExciseGood(fbsql::Transaction* tr, std::int64_t lineId, std::int64_t chequeId)
{
    if (lineId > 0)
        return !given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT JCD, DIC_GOODS G where JCD.ID = "
                                                  ":DT_ID and JCD.GOODS_ID = G.ID and G.IS_EXCISE = 1"),
                                   {id(lineId)}, tr));
    // REFUSE_TIME takes refused lines out, so a cheque whose one excise line was refused needs no
    // stamps. The query for a single line has no such condition.
    return !given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT JCD, DIC_GOODS G where JCD.HD_ID = :ID "
                                              "and JCD.REFUSE_TIME is null and JCD.GOODS_ID = G.ID and G.IS_EXCISE = 1"),
                               {id(chequeId)}, tr));
}

bool TfFRONT_EXCISES_EDITOR::CheckExcises(fbsql::Transaction* tr, std::int64_t chequeId)
{
    if (CheckIsExciseGood(tr, -1, chequeId))
        return true;
    // A row with CNT_ID above E_CNT_ID is a shortfall: 3 against 2 holds the printing back, 2
    // against 3 does not. The test after a scan is stricter and wants the two equal.
    if (!given(SqlExecValue(QStringLiteral("select first 1 1 from FRONT_GET_CHECK_EXCISES(:CHECK_ID) where CNT_ID > "
                                           "E_CNT_ID"),
                            {id(chequeId)}, tr)))
        return true;
    // Read only once a shortfall is known. A null value converts to 0 and so ends in the error
    // message, not in the question.
    const QVariant allowed =
        SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
                     {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                      QStringLiteral("ALLOW_DONT_SCAN_GOOD_EXCISES")});
    if (allowed.toInt() == 1)
        return ShowConfirmMessage(QStringLiteral("wrongexcisescntcontinue"));
    ShowErrorMessage(QStringLiteral("cantprintemptyexcises"));
    return false;
}

// False has two meanings for the caller: the line is of no excise goods, or the user left without
// OK. The editor lives on the stack, so its destructor has ended an own transaction by the time
// the caller gets the answer.
bool TfFRONT_EXCISES_EDITOR::EditExcises(fbsql::Transaction* tr, std::int64_t lineId)
{
    if (CheckIsExciseGood(tr, lineId, -1))
        return false;
    TfFRONT_EXCISES_EDITOR editor(tr, lineId, QApplication::activeWindow());
    editor.setWindowState(editor.windowState() | Qt::WindowMaximized);
    return editor.exec() == mrOk;
}

TfFRONT_EXCISES_EDITOR::TfFRONT_EXCISES_EDITOR(fbsql::Transaction* workTr, std::int64_t lineId, QWidget* owner)
    : TfFRONT_TEMPLATE(owner), m_given(workTr)
{
    setObjectName(QStringLiteral("fFRONT_EXCISES_EDITOR"));
    FCheckDetailID = lineId;
    // The own transaction must exist before tr() is first called, as tr() dereferences m_own when
    // no transaction was given.
    if (!m_given) {
        m_own = CreateMainWriteTransaction();
        m_own->start();
    }
    resize(800, 600);
    auto button = [this](const char* name, const QString& text) { return touchButton(this, name, text); };
    btAddExcise = button("btAddExcise", QStringLiteral("Add"));
    btRemoveExcise = button("btRemoveExcise", QStringLiteral("Remove"));
    for (QPushButton* b : {btAddExcise, btRemoveExcise})
        b->setCheckable(true);
    // The exclusive group unchecks one mode button when the other is checked, which is why
    // SetScanMode checks a single button and leaves the other alone.
    auto* modes = new QButtonGroup(this);
    modes->setExclusive(true);
    modes->addButton(btAddExcise);
    modes->addButton(btRemoveExcise);
    btAddExcise->setChecked(true);
    connect(btAddExcise, &QPushButton::clicked, this, [this] { SetScanMode(true); });
    connect(btRemoveExcise, &QPushButton::clicked, this, [this] { SetScanMode(false); });

    makeScanCodeField(this, QStringLiteral("Excise stamp"), lBarcode, edBarcode);
    edBarcode->setMinimumHeight(40);
    edBarcode->installEventFilter(this);

    frExcises = makeRowListGrid(this, "frExcises");
    connect(frExcises, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frExcisesGridCellClick(index.row(), frExcises->fieldNameOfColumn(index.column()));
    });

    btHdBwPg = button("btHdBwPg", QStringLiteral("▲"));
    btHdFwdPg = button("btHdFwdPg", QStringLiteral("▼"));
    btClearOllCodes = button("btClearOllCodes", QStringLiteral("Clear all"));
    btOk = button("btOk", QStringLiteral("OK"));
    btCancel = button("btCancel", QStringLiteral("Cancel"));
    // The query does not exist yet at this point; the lambda reads m_query at the moment of the
    // click, so it gets the one created at the end of the constructor.
    auto moveBy = [this](int delta) { stepGridRow(frExcises, m_query.get(), delta); };
    connect(btHdBwPg, &QPushButton::clicked, this, [moveBy] { moveBy(-1); });
    connect(btHdFwdPg, &QPushButton::clicked, this, [moveBy] { moveBy(1); });
    connect(btOk, &QPushButton::clicked, this, [this] { finish(mrOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { finish(mrCancel); });

    acBarcodeEnter = addFormAction(QStringLiteral("acBarcodeEnter"));
    acClearOllCodes = addFormAction(QStringLiteral("acClearOllCodes"));
    // Plain Enter is taken by scanning, so closing with OK from the keyboard needs Ctrl+Enter.
    acCloseOk = addFormAction(QStringLiteral("acCloseOk"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(edBarcode, &QLineEdit::returnPressed, acBarcodeEnter, &QAction::trigger);
    connect(acBarcodeEnter, &QAction::triggered, this, [this] { acBarcodeEnterExecute(); });
    connect(acClearOllCodes, &QAction::triggered, this, [this] { acClearOllCodesExecute(); });
    connect(btClearOllCodes, &QPushButton::clicked, acClearOllCodes, &QAction::trigger);
    connect(acCloseOk, &QAction::triggered, this, [this] { finish(mrOk); });

    m_query = std::make_unique<dataset::Query>(*mainConnection());
    // The list reads in the same transaction as the inserts and deletes; in another one a stamp
    // just scanned could be absent from the reopened list.
    m_query->setTransaction(&tr());
    m_query->setSql(QStringLiteral("select * from FRONT_GET_CHECK_EXCISES(-1, :CHECK_DT_ID)"));
    frExcises->setDataSet(m_query.get());
    placeControls();
}

// The grid lets go of the query and the query is freed before the transaction they read in ends.
// Only the result mrOk commits, so leaving the window in another way drops the stamps scanned in
// an own transaction. A given transaction is left open for its owner.
TfFRONT_EXCISES_EDITOR::~TfFRONT_EXCISES_EDITOR()
{
    frExcises->setDataSet(nullptr);
    m_query.reset();
    if (m_own && m_own->isActive()) {
        if (result() == mrOk)
            m_own->commit();
        else
            m_own->rollback();
    }
}

// Places the controls by hand from the window's size. At 800 by 600 the grid is 800 - 16 - 80 =
// 704 wide and 600 - 168 - 32 = 400 high; the 80 pixels on its right hold the two scroll buttons.
void TfFRONT_EXCISES_EDITOR::placeControls()
{
    const int w = width(), h = height(), m = 8, bh = 56;
    btAddExcise->setGeometry(m, m, 160, bh);
    btRemoveExcise->setGeometry(m + 168, m, 160, bh);
    // The stamp's caption takes the room its text needs in the user's language.
    const int lw = std::max(160, lBarcode->sizeHint().width() + m);
    lBarcode->setGeometry(m + 344, m, lw, bh);
    // The field takes what the caption leaves: with a caption of 160 in a window 800 wide it gets
    // 800 - 16 - 344 - 160 = 280, and it is never narrower than 120.
    edBarcode->setGeometry(m + 344 + lw, m + 8, std::max(120, w - 2 * m - 344 - lw), 40);
    frExcises->setGeometry(m, m + bh + m, w - 2 * m - 80, h - 3 * bh - 4 * m);
    btHdBwPg->setGeometry(w - m - 72, m + bh + m, 72, bh);
    btHdFwdPg->setGeometry(w - m - 72, m + 2 * bh + 2 * m, 72, bh);
    btClearOllCodes->setGeometry(m, h - m - bh, 180, bh);
    btCancel->setGeometry(w - m - 150, h - m - bh, 150, bh);
    btOk->setGeometry(w - 2 * m - 300, h - m - bh, 150, bh);
}

void TfFRONT_EXCISES_EDITOR::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    placeControls();
}

void TfFRONT_EXCISES_EDITOR::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    reopen();
    // The stamp, the goods and the delete cell, 0.6, 0.3 and 0.1 of the grid's width.
    const int gw = frExcises->viewport()->width() > 0 ? frExcises->viewport()->width() : frExcises->width();
    // The widths are cut to whole pixels: a grid of 1000 gives 600, 300 and 100.
    frExcises->setColumns({{QStringLiteral("EXCISE_BARCODE"), QStringLiteral("Excise stamp"), int(gw * 0.6)},
                           {QStringLiteral("GOODS_NAME"), QStringLiteral("Goods"), int(gw * 0.3)},
                           {QStringLiteral("IS_DEL"), QStringLiteral("Delete"), int(gw * 0.1)}});
    frExcises->fieldDisplay(QStringLiteral("IS_DEL")).emptyText = true;
    frExcises->applyColumns();
    // The titles in the front's language, where the texts hold them.
    LoadColumns(frExcises);
    edBarcode->setFocus();
}

// Runs the list again after a change and selects the row whose ID is focusId; with the default 0
// it selects nothing itself.
void TfFRONT_EXCISES_EDITOR::reopen(std::int64_t focusId)
{
    m_query->close();
    m_query->setParams({id(FCheckDetailID)});
    m_query->open();
    // All rows are fetched first so that rowCount covers the whole list and the search below can
    // reach a stamp near its end.
    m_query->fetchAll();
    if (focusId > 0) {
        const int f = m_query->fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < m_query->rowCount(); ++r)
            if (m_query->cellValue(r, f).toLongLong() == focusId)
                frExcises->selectRow(r);
    }
}

void TfFRONT_EXCISES_EDITOR::SetScanMode(bool add)
{
    FScanModeAdd = add;
    (add ? btAddExcise : btRemoveExcise)->setChecked(true);
}

// Handles one scanned or typed stamp: checks its length, looks for it on this line, deletes or
// inserts, then reloads the list. Each path empties the field, so the next scan does not run on
// behind the old text.
void TfFRONT_EXCISES_EDITOR::acBarcodeEnterExecute()
{
    // Blanks around the code are cut before its length is checked, so they do not make a good
    // stamp fail.
    const QString stamp = edBarcode->text().trimmed();
    if (stamp.isEmpty()) {
        edBarcode->clear();
        return;
    }
    if (stamp.size() != kStampLength) {
        edBarcode->clear();
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("lnexciseten")));
        return;
    }
    TParams found;
    // The search covers this line only; the same stamp on another line is not noticed here.
    SqlSelectColumn(QStringLiteral("select ID from JOR_CHECKS_DT_EXCISES where CHECK_DT_ID = :ID and EXCISE_BARCODE = "
                                   ":EXCISE_BARCODE"),
                    {id(FCheckDetailID), stamp}, found, &tr());
    std::int64_t added = 0;
    const bool removing = !FScanModeAdd && !found.isEmpty();
    if (removing) {
        // A stamp accepted twice has two rows, and one scan in remove mode deletes both.
        for (const QVariant& row : found)
            SqlExecProcedure(QStringLiteral("FRONT_DEL_CHECK_EXCISE"), {row}, &tr());
    } else {
        bool insert = true;
        // A repeated stamp in add mode goes in only after the user confirms it. Without the
        // program's dialogs nobody can be asked, and it is not inserted.
        if (FScanModeAdd && !found.isEmpty()) {
            TUDBDialogs* dlg = MainDialogs();
            insert = dlg && dlg->WarningConfirm(dlg->GetMessage(QStringLiteral("addsamlpeexcise")) + QLatin1Char(' ') +
                                                stamp + QStringLiteral(" ?"));
        }
        if (insert) {
            // The ID is drawn before the insert so that reopen can find and select the new row. It
            // stays 0 after a removal or a declined repeat.
            added = GenID(QStringLiteral("GEN_JOR_CHECKS_DT_EXCISES_ID"), 1);
            SqlExecValue(QStringLiteral("insert into JOR_CHECKS_DT_EXCISES(ID, CHECK_DT_ID, EXCISE_BARCODE) values (:ID, "
                                        ":CHECK_DT_ID, :EXCISE_BARCODE)"),
                         {id(added), id(FCheckDetailID), stamp}, &tr());
        }
    }
    edBarcode->clear();
    reopen(added);
    // Closes with OK when no row of the line has differing counts: with CNT_ID 3 the window stays
    // open at E_CNT_ID 2 and closes at 3. A removal never closes it, so the user can go on
    // correcting.
    if (!removing && !given(SqlExecValue(QStringLiteral("select first 1 1 from FRONT_GET_CHECK_EXCISES(-1, :CHECK_DT_ID) "
                                                        "where CNT_ID <> E_CNT_ID"),
                                         {id(FCheckDetailID)}, &tr())))
        finish(mrOk);
}

void TfFRONT_EXCISES_EDITOR::acClearOllCodesExecute()
{
    // The procedure is called here with the line as its third argument and -1 for the first two,
    // where the other calls pass one stamp's ID. The guard keeps the initial -1 of FCheckDetailID
    // from being sent as a line.
    if (FCheckDetailID > 0)
        SqlExecProcedure(QStringLiteral("FRONT_DEL_CHECK_EXCISE"), {id(-1), id(-1), id(FCheckDetailID)}, &tr());
    reopen();
}

void TfFRONT_EXCISES_EDITOR::frExcisesGridCellClick(int row, const QString& field)
{
    if (field.compare(QLatin1String("IS_DEL"), Qt::CaseInsensitive) != 0 || row < 0 || row >= m_query->rowCount())
        return;
    const QVariant stamp = m_query->cellValue(row, m_query->fieldIndex(QStringLiteral("ID")));
    // A row without a positive ID has no stored stamp behind it, so there is nothing to delete.
    if (stamp.toLongLong() <= 0)
        return;
    SqlExecProcedure(QStringLiteral("FRONT_DEL_CHECK_EXCISE"), {stamp}, &tr());
    reopen();
}

// On touch workstations touching the stamp field opens the on-screen keyboard.
bool TfFRONT_EXCISES_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edBarcode && event->type() == QEvent::MouseButtonPress &&
        WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1 && formServices().showTouchKeyboard)
        formServices().showTouchKeyboard(edBarcode);
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

// A scanner types wherever the focus is: the characters go to the stamp field.
void TfFRONT_EXCISES_EDITOR::keyPressEvent(QKeyEvent* e)
{
    // Runs only while the field lacks the focus; otherwise the field has handled its own keys.
    // Ctrl combinations are left out so that they are not typed as text.
    if (!edBarcode->hasFocus() && !e->text().isEmpty() && !(e->modifiers() & Qt::ControlModifier)) {
        if (e->key() == Qt::Key_Backspace) {
            QString t = edBarcode->text();
            t.chop(1);
            edBarcode->setText(t);
        } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            acBarcodeEnterExecute();
        } else if (e->text().at(0).isPrint()) {
            edBarcode->setText(edBarcode->text() + e->text());
        }
        // With the focus moved and the caret at the end, the scanner's following characters go
        // straight into the field behind the first one.
        edBarcode->setFocus();
        edBarcode->end(false);
        return;
    }
    // QLineEdit lets Enter travel on to its parent after returnPressed, and a dialog would answer
    // it by pressing its default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;  // Enter scans; it never closes the window by itself
    TfFRONT_TEMPLATE::keyPressEvent(e);
}

}  // namespace tarvik
