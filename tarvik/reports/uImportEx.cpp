/*
 * Imports rows from a spreadsheet: pasted text fills a grid, the user assigns a field to each
 * column, and each row goes to the stored procedure of the chosen kind of import. A table of kinds
 * gives the fields on offer, the group lookups shown and the statement run. Grid row 0 holds the
 * field captions and data starts at row 1. GridComboBoxList keeps one combo per column at the same
 * index, and the combo, not row 0, holds the choice. Starting checks required fields and groups,
 * then runs all rows in one transaction that commits after the last.
 */
#include "tarvik/reports/uImportEx.h"

#include "common/fbexception/db_error_translation.h"
#include "common/fbsql/error.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/input_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// One entry per kind of import. Choices and groupParams must together name each placeholder of the
// statement, in exactly the same spelling, because values are matched to placeholders by name; a
// placeholder that nothing fills is sent as null.
struct ImportKind {
    int code;
    const char* textKey;
    QStringList choices;
    QStringList groupParams;
    QString statement;
};

// The order here is the order in the column combos. Each word serves twice: with the prefix
// import1C_ it is the key of the caption, and as it stands it is the placeholder in the statement.
const QStringList GoodsChoices = QStringLiteral(
    "GOOD_NAME GOOD_GRP_NAME ARTICLE RAW_INCREASE SHELF_LIFE_DAYS DESCR BARCODE UNIT_NAME FULL_UNIT_NAME UNIT_GRP_NAME "
    "IS_WEIGHT IS_SERVICE IS_DIVISBLE MIN_REQUIRE").split(u' ');
const QStringList CostCardChoices = QStringLiteral(
    "GOOD_NAME GOOD_GRP_NAME ARTICLE BARCODE UNIT_NAME FULL_UNIT_NAME UNIT_GRP_NAME IS_WEIGHT IS_SERVICE IS_DIVISBLE "
    "MIN_REQUIRE RAW_INCREASE SHELF_LIFE_DAYS DESCR IS_PROCESSING COST_CARD_GRP_NAME GOOD_NAME_INGR GOOD_GRP_NAME_INGR "
    "ARTICLE_INGR BARCODE_INGR UNIT_NAME_INGR FULL_UNIT_NAME_INGR UNIT_GRP_NAME_INGR IS_WEIGHT_INGR IS_SERVICE_INGR "
    "IS_DIVISBLE_INGR MIN_REQUIRE_INGR RAW_INCREASE_INGR SHELF_LIFE_DAYS_INGR DESCR_INGR GROSS NET").split(u' ');
const QStringList PriceListChoices = QStringLiteral(
    "GOOD_NAME GOOD_GRP_NAME ARTICLE BARCODE UNIT_NAME FULL_UNIT_NAME UNIT_GRP_NAME IS_WEIGHT IS_SERVICE IS_DIVISBLE "
    "MIN_REQUIRE RAW_INCREASE SHELF_LIFE_DAYS DESCR SUBDIVISION_GRP_NAME SUBDIVISION_NAME FISCAL_GROUP PRICE").split(u' ');

// SURNANE is spelled like this in the statement too. Changing it in one place only would cut the
// column off from its placeholder, which would then receive null.
const QStringList ContrChoices = QStringLiteral(
    "NAME EDRPOU ADDRESS SURNANE SEC_NAME SEX BIRTHDAY GROUP_NAME CONTR_TYPE PHONE EMAIL CARD_NUM").split(u' ');

// The kinds of import and the procedure each row is handed to.
const std::vector<ImportKind>& kinds()
{
    static const std::vector<ImportKind> k{
        {0, "importGoods", GoodsChoices, {QStringLiteral("GOODS_GRP_ID"), QStringLiteral("UNIT_GRP_ID")},
         QStringLiteral("execute procedure IMPORT_GOODS_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, "
                        ":UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, "
                        ":MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :GOODS_GRP_ID, :UNIT_GRP_ID)")},
        {1, "importCalc", CostCardChoices,
         {QStringLiteral("GOODS_GRP_ID"), QStringLiteral("UNIT_GRP_ID"), QStringLiteral("COST_CARDS_GRP_ID")},
         QStringLiteral("execute procedure IMPORT_COST_CARD_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, "
                        ":UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, "
                        ":MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :IS_PROCESSING, :COST_CARD_GRP_NAME, "
                        ":GOOD_NAME_INGR, :GOOD_GRP_NAME_INGR, :ARTICLE_INGR, :BARCODE_INGR, :UNIT_NAME_INGR, "
                        ":FULL_UNIT_NAME_INGR, :UNIT_GRP_NAME_INGR, :IS_WEIGHT_INGR, :IS_SERVICE_INGR, "
                        ":IS_DIVISBLE_INGR, :MIN_REQUIRE_INGR, :RAW_INCREASE_INGR, :SHELF_LIFE_DAYS_INGR, :DESCR_INGR, "
                        ":GROSS, :NET, :GOODS_GRP_ID, :UNIT_GRP_ID, :COST_CARDS_GRP_ID)")},
        {2, "importPriceList", PriceListChoices,
         {QStringLiteral("PRICE_LIST_GRP_ID"), QStringLiteral("SUBDIVISION_GRP_ID"), QStringLiteral("GOODS_GRP_ID"),
          QStringLiteral("UNIT_GRP_ID")},
         QStringLiteral("execute procedure IMPORT_PRICELIST_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, "
                        ":UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, "
                        ":MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :SUBDIVISION_GRP_NAME, "
                        ":SUBDIVISION_NAME, :FISCAL_GROUP, :PRICE, :PRICE_LIST_GRP_ID, :SUBDIVISION_GRP_ID, "
                        ":GOODS_GRP_ID, :UNIT_GRP_ID)")},
        {3, "importContr", ContrChoices,
         {QStringLiteral("ORG_GRP_ID"), QStringLiteral("CLIENT_GRP_ID"), QStringLiteral("EMPLOYEE_GRP_ID")},
         QStringLiteral("execute procedure IMPORT_CONTRAGENTS_FROM_1C(:NAME, :EDRPOU, :ADDRESS, :SURNANE, :SEC_NAME, "
                        ":SEX, :BIRTHDAY, :GROUP_NAME, :CONTR_TYPE, :PHONE, :EMAIL, :CARD_NUM, :CLIENT_GRP_ID, "
                        ":EMPLOYEE_GRP_ID, :ORG_GRP_ID)")},
    };
    return k;
}

const ImportKind* kindOf(int code)
{
    for (const ImportKind& k : kinds())
        if (k.code == code)
            return &k;
    // Also the answer for -1, which kind() gives while nothing is chosen, so callers test for
    // null.
    return nullptr;
}

// The parameters whose decimal comma becomes a point.
const QStringList DecimalParams = QStringLiteral("RAW_INCREASE MIN_REQUIRE MIN_REQUIRE_INGR RAW_INCREASE_INGR GROSS NET PRICE")
                                      .split(u' ');

QString message(const QString& key) { return MainDialogs() ? MainDialogs()->GetMessage(key) : key; }

} // namespace

TfImportEx::TfImportEx(QWidget* owner) : TfEditor(owner), m_lookupTr(CreateMainReadTransaction())
{
    setObjectName(QStringLiteral("fImportEx"));
    setWindowTitle(message(QStringLiteral("acImportEx")));
    resize(1000, 620);
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("category", QStringLiteral("Import"));
        return a;
    };
    acCtrlV = action("CtrlV", message(QStringLiteral("importpaste")));
    acCtrlV->setShortcut(QKeySequence::Paste);
    // The action is added to the grid below, so this context limits the paste shortcut to the grid
    // and its children and leaves ordinary pasting to the group fields.
    acCtrlV->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    acAddPrevColumn = action("acAddPrevColumn", message(QStringLiteral("importaddprevcolumn")));
    acAddAfterColumn = action("acAddAfterColumn", message(QStringLiteral("importaddaftercolumn")));
    acDeleteColumn = action("acDeleteColumn", message(QStringLiteral("importdeletecolumn")));
    acDeleteRow = action("acDeleteRow", message(QStringLiteral("importdeleterow")));
    acSetColumnValue = action("acSetColumnValue", message(QStringLiteral("importsetcolumnvalue")));
    acStart = action("acStart", message(QStringLiteral("importstart")));

    auto* root = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    cbImportType = new TUComboBoxEx(this);
    cbImportType->setObjectName(QStringLiteral("cbImportType"));
    for (const ImportKind& k : kinds())
        cbImportType->AddValue(message(QString::fromLatin1(k.textKey)), k.code);
    // Nothing is chosen at first, which kind() reports as -1. OnChange is assigned only after
    // this, as ChooseKind works on a grid that does not exist yet.
    cbImportType->setCurrentIndex(-1);
    cbImportType->setMinimumWidth(200);
    cbImportType->OnChange = [this] { ChooseKind(); };
    top->addWidget(cbImportType);
    btCtrlV = new QPushButton(acCtrlV->text(), this);
    btCtrlV->setObjectName(QStringLiteral("btCtrlV"));
    connect(btCtrlV, &QPushButton::clicked, acCtrlV, &QAction::trigger);
    top->addWidget(btCtrlV);
    btStart = new QPushButton(acStart->text(), this);
    btStart->setObjectName(QStringLiteral("btStart"));
    connect(btStart, &QPushButton::clicked, acStart, &QAction::trigger);
    top->addWidget(btStart);
    top->addStretch();
    root->addLayout(top);

    // The group lookups: a tree over each group table.
    const struct {
        const char* param;
        const char* table;
        const char* caption;
    } lookups[] = {
        {"GOODS_GRP_ID", "DIC_GOODS_GRP", "fDIC_GOODS"},        {"UNIT_GRP_ID", "DIC_UNIT_GRP", "fDIC_UNIT"},
        {"COST_CARDS_GRP_ID", "DIC_COST_CARDS_GRP", "fDIC_COST_CARDS"},
        {"PRICE_LIST_GRP_ID", "DIC_PRICE_LIST_GRP", "fDIC_PRICE_LIST"},
        {"SUBDIVISION_GRP_ID", "DIC_SUBDIVISION_GRP", "fDIC_SUBDIVISION"},
        {"ORG_GRP_ID", "DIC_ORG_GRP", "fDIC_ORG"},
        {"CLIENT_GRP_ID", "DIC_CLIENT_GRP", "fDIC_CLIENT"},
        {"EMPLOYEE_GRP_ID", "DIC_EMPLOYEE_GRP", "fDIC_EMPLOYEE"},
    };
    auto* groupRow = new QHBoxLayout;
    for (const auto& l : lookups) {
        auto* label = new QLabel(message(QStringLiteral("import1C_") + QString::fromLatin1(l.param)), this);
        label->setObjectName(QStringLiteral("l") + QString::fromLatin1(l.param));
        auto* edit = new TULookupTree(this);
        edit->setObjectName(QStringLiteral("ed") + QString::fromLatin1(l.param));
        edit->setMinimumWidth(180);
        edit->SetDB(mainConnection());
        edit->SetTransaction(m_lookupTr.get());
        edit->SetTableName(QString::fromLatin1(l.table));
        groupRow->addWidget(label);
        groupRow->addWidget(edit);
        groups.append({QString::fromLatin1(l.param), label, edit});
    }
    groupRow->addStretch();
    root->addLayout(groupRow);

    // Row 0 takes the place of a header, so Qt's own headers are hidden; their default section
    // sizes still set the column width and row height.
    ImportGrid = new QTableWidget(1, 1, this);
    ImportGrid->setObjectName(QStringLiteral("ImportGrid"));
    ImportGrid->horizontalHeader()->hide();
    ImportGrid->verticalHeader()->hide();
    ImportGrid->horizontalHeader()->setDefaultSectionSize(250);
    ImportGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    ImportGrid->addAction(acCtrlV);
    root->addWidget(ImportGrid, 1);
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    for (QAction* a : {acCtrlV, acAddPrevColumn, acAddAfterColumn, acDeleteColumn, acDeleteRow, acSetColumnValue})
        pmGrid->addAction(a);
    connect(ImportGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmGrid->popup(ImportGrid->viewport()->mapToGlobal(p)); });
    connect(ImportGrid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Any cell may be corrected by typing; a header cell chooses the column's field.
        ImportGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
        // Field combos are offered only from two rows on, that is, the caption row and at least
        // one row of data.
        if (row == 0 && ImportGrid->rowCount() >= 2)
            showComboOver(column);
    });
    // Clicking the cell that is already current does not change the current cell, so this second
    // signal is needed to bring a hidden combo back.
    connect(ImportGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row == 0 && ImportGrid->rowCount() >= 2)
            showComboOver(column);
    });
    connect(acCtrlV, &QAction::triggered, this, &TfImportEx::acCtrlVExecute);
    connect(acStart, &QAction::triggered, this, &TfImportEx::acStartExecute);
    connect(acAddPrevColumn, &QAction::triggered, this, [this] { acAddColumn(false); });
    connect(acAddAfterColumn, &QAction::triggered, this, [this] { acAddColumn(true); });
    connect(acDeleteColumn, &QAction::triggered, this, &TfImportEx::acDeleteColumnExecute);
    connect(acDeleteRow, &QAction::triggered, this, &TfImportEx::acDeleteRowExecute);
    connect(acSetColumnValue, &QAction::triggered, this, &TfImportEx::acSetColumnValueExecute);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(root);
    ensureCreated();
    ChooseKind();
}

TfImportEx::~TfImportEx() = default;

void TfImportEx::ExecuteImport()
{
    TfImportEx w;
    w.exec();
}

void TfImportEx::FormShow()
{
    TfEditor::FormShow();
    if (pDlg)
        pDlg->hide();
}

int TfImportEx::kind() const
{
    const QVariant v = cbImportType->currentIndex() >= 0 ? cbImportType->Value() : QVariant();
    return isSet(v) ? v.toInt() : -1;
}

// The text shown is translated, the value is the placeholder name. acStartExecute relies on both:
// a text that begins with * marks a required field, and the value names the parameter.
void TfImportEx::fillCombo(TUComboBoxEx* combo)
{
    combo->Clear();
    if (const ImportKind* k = kindOf(kind()))
        for (const QString& p : k->choices)
            combo->AddValue(message(QStringLiteral("import1C_") + p), p);
    combo->setCurrentIndex(-1);
}

// The combo lives on the viewport because visualRect gives positions in its coordinates. The
// caller puts it into GridComboBoxList at its column's index.
TUComboBoxEx* TfImportEx::newColumnCombo()
{
    auto* combo = new TUComboBoxEx(ImportGrid->viewport());
    combo->hide();
    fillCombo(combo);
    // The column is looked up when a choice is made, not captured, since inserting or deleting
    // columns shifts it. A combo that is not in the list gives -1, which takeComboChoice ignores.
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo] {
        takeComboChoice(static_cast<int>(GridComboBoxList.indexOf(combo)));
    });
    combo->installEventFilter(this);
    return combo;
}

// Rebuilds the form for the current kind. All combos are replaced, so earlier field choices are
// lost, and row 0 is blanked to agree with them; the data rows stay.
void TfImportEx::ChooseKind()
{
    qDeleteAll(GridComboBoxList);
    GridComboBoxList.clear();
    for (int c = 0; c < ImportGrid->columnCount(); ++c)
        GridComboBoxList.append(newColumnCombo());
    if (!GridComboBoxList.isEmpty())
        ImportGrid->verticalHeader()->setDefaultSectionSize(GridComboBoxList.first()->sizeHint().height());
    for (int c = 0; c < ImportGrid->columnCount(); ++c)
        ImportGrid->setItem(0, c, new QTableWidgetItem(QString()));
    // A null kind hides all lookups. Their values are only hidden, not cleared, and acStartExecute
    // skips lookups the kind does not use.
    const ImportKind* k = kindOf(kind());
    for (const GroupLookup& g : groups) {
        const bool shown = k && k->groupParams.contains(g.param);
        g.label->setVisible(shown);
        g.edit->setVisible(shown);
    }
}

void TfImportEx::showComboOver(int column)
{
    if (column < 0 || column >= GridComboBoxList.size())
        return;
    TUComboBoxEx* combo = GridComboBoxList[column];
    combo->setGeometry(ImportGrid->visualRect(ImportGrid->model()->index(0, column)));
    combo->show();
    combo->setFocus();
}

// Copies the caption into row 0 for display and hands the focus back to the grid; the choice
// itself remains in the combo, where acStartExecute reads it.
void TfImportEx::takeComboChoice(int column)
{
    if (column < 0 || column >= GridComboBoxList.size())
        return;
    TUComboBoxEx* combo = GridComboBoxList[column];
    const int at = ImportGrid->currentColumn() >= 0 ? ImportGrid->currentColumn() : column;
    ImportGrid->setItem(0, at, new QTableWidgetItem(combo->currentIndex() >= 0 ? combo->currentText() : QString()));
    combo->hide();
    ImportGrid->setFocus();
}

// Three conditions keep this to a real departure: the combo must be visible, so one that is
// already hidden is left alone; its drop-down list must be closed, since opening that list also
// moves the focus away; and it must still belong to a column. The event goes on to the base class
// in any case.
bool TfImportEx::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a column combo takes its choice as choosing an item does.
    if (event->type() == QEvent::FocusOut)
        if (auto* combo = qobject_cast<TUComboBoxEx*>(watched); combo && combo->isVisible() && !combo->view()->isVisible())
            if (const qsizetype i = GridComboBoxList.indexOf(combo); i >= 0)
                takeComboChoice(static_cast<int>(i));
    return TfEditor::eventFilter(watched, event);
}

// Splits the clipboard into lines, then into cells at the tabs. The text a TAB b CR LF c gives one
// line with the cells a and b, placed in row 1; c has no line end and is left out.
void TfImportEx::acCtrlVExecute()
{
    const QString text = QApplication::clipboard()->text();
    // Lines end with CR (an LF after it belongs to it); a spreadsheet of this system's
    // own platform ends them with LF alone. A last piece without an end is no line.
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            lines << line;
            line.clear();
            // Skips the LF of a CR LF pair; otherwise each line would be followed by an empty one.
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line += ch;
        }
    }
    for (int n = 0; n < lines.size(); ++n) {
        const QStringList cells = lines[n].split(u'\t');
        if (ImportGrid->rowCount() < n + 2)
            ImportGrid->setRowCount(n + 2);
        if (ImportGrid->columnCount() < cells.size())
            ImportGrid->setColumnCount(static_cast<int>(cells.size()));
        for (int c = 0; c < cells.size(); ++c)
            ImportGrid->setItem(n + 1, c, new QTableWidgetItem(cells[c]));
    }
    // Pasting may have added columns, and each needs a combo. The fields chosen before the paste
    // are dropped with the old combos.
    ChooseKind();
}

void TfImportEx::acAddColumn(bool after)
{
    const int current = std::max(0, ImportGrid->currentColumn());
    const int at = after ? current + 1 : current;
    ImportGrid->insertColumn(at);
    // Same index as the new column, so that combos and columns stay in step. The other columns
    // keep their choices here, unlike in ChooseKind.
    GridComboBoxList.insert(at, newColumnCombo());
    ImportGrid->setItem(0, at, new QTableWidgetItem(QString()));
}

void TfImportEx::acDeleteColumnExecute()
{
    const int c = ImportGrid->currentColumn();
    if (c < 0 || c >= GridComboBoxList.size())
        return;
    ImportGrid->removeColumn(c);
    // Taken out of the list as well as destroyed, so the combos to the right move down one index
    // with their columns.
    delete GridComboBoxList.takeAt(c);
}

void TfImportEx::acDeleteRowExecute()
{
    const int r = ImportGrid->currentRow();
    // Row 0 carries the captions and must stay; -1 means no current row.
    if (r >= 1)
        ImportGrid->removeRow(r);
}

void TfImportEx::acSetColumnValueExecute()
{
    const int c = ImportGrid->currentColumn();
    if (c < 0)
        return;
    QString text;
    if (!TfInputMemo::GetMemoText(text, acSetColumnValue->text()))
        return;
    for (int r = 1; r < ImportGrid->rowCount(); ++r)
        ImportGrid->setItem(r, c, new QTableWidgetItem(text));
}

void TfImportEx::acStartExecute()
{
    if (ImportGrid->rowCount() < 2 || GridComboBoxList.isEmpty())
        return;
    TUDBDialogs* dlg = MainDialogs();
    // The choices marked "*" that no column has chosen.
    QStringList chosen;
    for (TUComboBoxEx* combo : GridComboBoxList)
        if (combo->currentIndex() >= 0)
            chosen << combo->Value().toString();
    QString missing;
    int count = 0;
    // All combos are filled from the same list, so the first one stands for the fields on offer.
    TUComboBoxEx* first = GridComboBoxList.first();
    for (int i = 0; i < first->count(); ++i) {
        if (!first->itemText(i).startsWith(u'*') || chosen.contains(first->GetValueOfIndex(i).toString()))
            continue;
        // Puts three names on a line: the separators before the fourth and seventh contain a line
        // break, those before the second, third, fifth and sixth do not.
        ++count;
        if (count > 1)
            missing += (count >= 4 && (count - 4) % 3 == 0) ? QStringLiteral(",\r\n") : QStringLiteral(", ");
        missing += first->itemText(i);
    }
    if (!missing.isEmpty()) {
        if (dlg)
            dlg->Warning(message(QStringLiteral("setthisfields")) + QStringLiteral("\r\n") + missing);
        return;
    }
    // With no kind the combos are empty, so no field counts as missing and the import ends here
    // without a message.
    const ImportKind* k = kindOf(kind());
    if (!k)
        return;
    QMap<QString, QVariant> values;
    for (const GroupLookup& g : groups) {
        if (!k->groupParams.contains(g.param))
            continue;
        const QVariant v = g.edit->Value();
        if (!isSet(v)) {
            if (dlg)
                dlg->Warning(message(QStringLiteral("setgroupsvalues")));
            return;
        }
        values[g.param] = QVariant::fromValue<qint64>(v.toLongLong());
    }
    // The statement's parameters in the order they stand in it.
    QStringList order;
    // Parameters are passed as a list, by position, so their order is read from the statement
    // itself. The pattern knows only capitals and underscores; a digit in a placeholder would cut
    // its name short.
    static const QRegularExpression param(QStringLiteral(":([A-Z_]+)"));
    for (auto it = param.globalMatch(k->statement); it.hasNext();)
        order << it.next().captured(1);
    auto tr = CreateMainWriteTransaction();
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    for (int r = 1; r < ImportGrid->rowCount(); ++r) {
        // Each row starts from a copy of the group values, which are the same for the whole
        // import.
        QMap<QString, QVariant> row = values;
        for (int c = 0; c < GridComboBoxList.size(); ++c) {
            TUComboBoxEx* combo = GridComboBoxList[c];
            // A column without a field is not imported. If two columns share a field, the one
            // further right wins, as it overwrites the entry.
            if (combo->currentIndex() < 0)
                continue;
            const QString name = combo->Value().toString();
            QTableWidgetItem* item = ImportGrid->item(r, c);
            QString text = item ? item->text().trimmed() : QString();
            // Turns 1,5 into 1.5 for the listed fields only; commas in names and descriptions
            // stay.
            if (DecimalParams.contains(name))
                text.replace(u',', u'.');
            // A cell that never got an item gives a null text, which is replaced here so that a
            // chosen column does not send null. For a field that no column has, value() below
            // gives a null parameter instead.
            row[name] = text.isNull() ? QStringLiteral("") : text;
        }
        TParams params;
        for (const QString& name : order)
            params << row.value(name);
        try {
            SqlExecValue(k->statement, params, tr.get());
        } catch (const std::exception& e) {
            // Undone before the message appears, so that the transaction is not held open while
            // the user reads it. Rows accepted earlier go too.
            tr->rollback();
            // A refusal of the database in the user's words, the server's text as detail.
            QString text = QString::fromUtf8(e.what()).section(u'\n', 0, 0), detail;
            if (const auto* fb = dynamic_cast<const UFBException*>(&e)) {
                text = fb->message();
                detail = fb->NativMessage;
            } else if (const auto* db = dynamic_cast<const fbsql::Error*>(&e)) {
                const TranslatedDbError t = TranslateDbError(*db);
                text = t.error.message();
                detail = t.error.NativMessage;
            }
            // Row 0 being the caption row, r counts the data lines from 1.
            if (dlg)
                dlg->Error(text + QStringLiteral("\r\n") + message(QStringLiteral("line")) + u' ' + QString::number(r),
                           detail);
            return;
        }
    }
    tr->commit();
    if (dlg)
        dlg->Information(message(QStringLiteral("importfinished")));
}

} // namespace tarvik
