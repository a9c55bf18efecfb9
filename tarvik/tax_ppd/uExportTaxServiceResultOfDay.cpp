/*
 * Edits one day-result document of the tax service and writes its declaration file, with a second
 * form for a single goods line. Edit builds the document form, loads the header parameters into
 * the edits held in `fields`, opens the goods grid for the same id and runs modally. Goods lines
 * and header values are written through the grid's write transaction, which closing commits or
 * rolls back and which the export button commits before it writes the file. Posting a goods line
 * re-reads the totals from the database. The file is then built from the texts on screen and the
 * grid's rows, not from a fresh read of the header.
 */
#include "tarvik/tax_ppd/uExportTaxServiceResultOfDay.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/tax_ppd/tax_lookups.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik::tax {

namespace {

// The caller passes the finished object name, by habit "l" plus the field name, so HNUM gets
// lHNUM. The fixed height of 16 leaves 2 pixels before an edit placed at y + 18.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 16);
    return l;
}

// Returns an empty string when the user cancels, which ExportDeclaration takes as "do nothing".
// The default suffix applies only to a name typed without one: "day" becomes "day.xml".
QString chooseFile(QWidget* parent, const QString& proposed)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setNameFilter(QStringLiteral("XML file (*.xml)"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The modal error of a failed database step.
void showDbError(std::exception_ptr error)
{
    // Without a dialog provider the error passes silently, so callers must not count on the user
    // having seen it.
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(ErrorMessage(error));
}

} // namespace

// Kept as a replaceable pointer so that the export can run without a window. A replacement has to
// keep the contract of chooseFile: a full path, or an empty string to cancel.
QString (*TfExportTaxServiceResultOfDay::SaveFileName)(QWidget*, const QString&) = chooseFile;

// Builds the controls and fills `fields`; database, translation and the place of the export button
// are left to FormCreate. The names given to headerField are the PARAM_NAME keys in the database
// as well as the keys of the exported header, so renaming one cuts it off from the values already
// stored.
TfExportTaxServiceResultOfDay::TfExportTaxServiceResultOfDay(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fExportTaxServiceResultOfDay"));
    setWindowTitle(QStringLiteral("Day results for the tax service"));
    resize(900, 640);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 892, 596);
    // The pages are made without a parent because addTab takes them over. Their object names
    // matter: FormCreate looks up the translated tab captions by them.
    tsMain = new QWidget;
    tsMain->setObjectName(QStringLiteral("tsMain"));
    tsGoods = new QWidget;
    tsGoods->setObjectName(QStringLiteral("tsGoods"));
    pcMain->addTab(tsMain, QStringLiteral("Tax invoice"));
    pcMain->addTab(tsGoods, QStringLiteral("Section B"));

    QWidget* m = tsMain;
    lCode_NTR = label(m, QStringLiteral("lCode_NTR"), QStringLiteral("F1201012"), 780, 8, 100);
    headerField(m, QStringLiteral("R01G1"), QStringLiteral("Consolidated"), 8, 8, 110);
    headerField(m, QStringLiteral("R03G10S"), QStringLiteral("Exempt operations"), 130, 8, 130);
    headerField(m, QStringLiteral("HORIG1"), QStringLiteral("Not given to the buyer"), 272, 8, 150);
    headerField(m, QStringLiteral("HTYPR"), QStringLiteral("Reason type"), 434, 8, 110);
    headerField(m, QStringLiteral("C_REG"), QStringLiteral("Region"), 8, 56, 80);
    headerField(m, QStringLiteral("C_RAJ"), QStringLiteral("District"), 100, 56, 80);
    headerField(m, QStringLiteral("C_STI_ORIG"), QStringLiteral("Inspection"), 192, 56, 100);
    headerField(m, QStringLiteral("C_DOC_CNT"), QStringLiteral("Document count"), 304, 56, 120);
    headerField(m, QStringLiteral("HFILL"), QStringLiteral("Date (ddmmyyyy)"), 436, 56, 130);
    headerField(m, QStringLiteral("HNUM"), QStringLiteral("Number"), 578, 56, 130);
    headerField(m, QStringLiteral("HNUM1"), QStringLiteral("Code after /"), 720, 56, 100);

    auto* seller = new QGroupBox(QStringLiteral("Seller"), m);
    seller->setObjectName(QStringLiteral("gbSeller"));
    seller->setGeometry(8, 102, 432, 200);
    headerField(seller, QStringLiteral("HNAMESEL"), QStringLiteral("Name"), 8, 20, 416);
    headerField(seller, QStringLiteral("HKSEL"), QStringLiteral("Individual tax number"), 8, 66, 200);
    headerField(seller, QStringLiteral("HNUM2"), QStringLiteral("Branch number"), 220, 66, 204);
    headerField(seller, QStringLiteral("HTINSEL"), QStringLiteral("Taxpayer number"), 8, 112, 200);
    headerField(seller, QStringLiteral("HKS"), QStringLiteral("Code"), 220, 112, 204);
    auto* buyer = new QGroupBox(QStringLiteral("Buyer"), m);
    buyer->setObjectName(QStringLiteral("gbBuyer"));
    buyer->setGeometry(452, 102, 432, 200);
    headerField(buyer, QStringLiteral("HNAMEBUY"), QStringLiteral("Name"), 8, 20, 416);
    headerField(buyer, QStringLiteral("HKBUY"), QStringLiteral("Individual tax number"), 8, 66, 200);
    headerField(buyer, QStringLiteral("HFBUY"), QStringLiteral("Branch number"), 220, 66, 204);
    headerField(buyer, QStringLiteral("HTINBUY"), QStringLiteral("Taxpayer number"), 8, 112, 200);
    headerField(buyer, QStringLiteral("HKB"), QStringLiteral("Code"), 220, 112, 204);

    auto* sectionA = new QGroupBox(QStringLiteral("Section A"), m);
    sectionA->setObjectName(QStringLiteral("gbSectionA"));
    sectionA->setGeometry(8, 308, 876, 186);
    // The order of this list is the order on screen, filled downwards in two columns of six. The
    // first member of each pair is the parameter name and the second its caption.
    const QList<QPair<QString, QString>> totals{
        {QStringLiteral("R04G11"), QStringLiteral("I. Total payable with VAT")},
        {QStringLiteral("R03G11"), QStringLiteral("II. Total VAT")},
        {QStringLiteral("R03G7"), QStringLiteral("III. VAT at the main rate")},
        {QStringLiteral("R03G109"), QStringLiteral("IV. VAT at 7 %")},
        {QStringLiteral("R03G14"), QStringLiteral("V. VAT at 14 %")},
        {QStringLiteral("R01G7"), QStringLiteral("VI. Supplies at the main rate")},
        {QStringLiteral("R01G109"), QStringLiteral("VII. Supplies at 7 %")},
        {QStringLiteral("R01G14"), QStringLiteral("VIII. Supplies at 14 %")},
        {QStringLiteral("R01G9"), QStringLiteral("IX. Export at 0 %")},
        {QStringLiteral("R01G8"), QStringLiteral("X. Domestic supplies at 0 %")},
        {QStringLiteral("R01G10"), QStringLiteral("XI. Exempt operations")},
        {QStringLiteral("R02G11"), QStringLiteral("XII. Returnable packaging")}};
    for (int i = 0; i < totals.size(); ++i) {
        // For example i = 8 (R01G9) gives column 1 and row 2, so its caption starts at x = 442 and
        // its row at y = 74. A thirteenth entry would fall into a third column at x = 876, outside
        // the group box.
        const int column = i / 6, row = i % 6;
        const int x = 8 + column * 434, y = 22 + row * 26;
        label(sectionA, QStringLiteral("l") + totals[i].first, totals[i].second, x, y + 4, 270);
        auto* e = new QLineEdit(sectionA);
        e->setObjectName(QStringLiteral("ed") + totals[i].first);
        e->setGeometry(x + 276, y, 140, 24);
        // The user can't type here, but setText still works, which is how LoadHeaderParams and
        // acRecalcHeadExecute fill these edits.
        e->setReadOnly(true);
        // Being in `fields`, the totals are loaded, saved and exported like the typed header
        // values.
        fields.insert(totals[i].first, e);
    }
    headerField(m, QStringLiteral("HBOS"), QStringLiteral("Signed by"), 8, 500, 420);
    headerField(m, QStringLiteral("HKBOS"), QStringLiteral("Signer's taxpayer card or passport"), 452, 500, 300);

    frGoods = new uGeoGrid::TfrGrid(tsGoods);
    frGoods->setObjectName(QStringLiteral("frGoods"));
    auto* gl = new QVBoxLayout(tsGoods);
    gl->setContentsMargins(4, 4, 4, 4);
    gl->addWidget(frGoods, 1);
    auto* bottom = new QWidget(tsGoods);
    bottom->setObjectName(QStringLiteral("pBottom"));
    bottom->setFixedHeight(50);
    gl->addWidget(bottom);
    headerField(bottom, QStringLiteral("R003G10S"), QStringLiteral("Legal ground of the exemption"), 4, 2, 600);

    // No geometry yet: FormCreate moves the button beside OK once the dialog panel is there.
    btExport = new QPushButton(QStringLiteral("Export"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    acRecalcHead = addFormAction(QStringLiteral("acRecalcHead"));
    connect(btExport, &QPushButton::clicked, this, &TfExportTaxServiceResultOfDay::btExportClick);
    connect(acRecalcHead, &QAction::triggered, this, &TfExportTaxServiceResultOfDay::acRecalcHeadExecute);
    SetAnchors(pcMain, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
}

// Makes a caption with its edit below it and registers the edit, which is all a new header value
// needs to be loaded, saved and exported. One block is 42 pixels high: with y = 20 the caption
// covers 20 to 36 and the edit 38 to 62, so the next block can start at 66. A name used twice
// would replace the first edit in the map.
QLineEdit* TfExportTaxServiceResultOfDay::headerField(QWidget* parent, const QString& name, const QString& caption,
                                                      int x, int y, int w)
{
    label(parent, QStringLiteral("l") + name, caption, x, y, w);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ed") + name);
    e->setGeometry(x, y + 18, w, 24);
    fields.insert(name, e);
    return e;
}

// Returns only when the form is closed, and destroys it then. The order counts: the id is set
// before anything reads it, and ensureCreated comes before the loading because FormCreate gives
// frGoods its database and the hook that binds HD_ID.
void TfExportTaxServiceResultOfDay::Edit(qint64 id, QWidget* owner)
{
    auto f = std::make_unique<TfExportTaxServiceResultOfDay>(owner);
    f->FExportID = id;
    f->ensureCreated();
    f->LoadHeaderParams();
    f->frGoods->Open();
    f->exec();
}

void TfExportTaxServiceResultOfDay::FormCreate()
{
    TfEditor::FormCreate();
    for (int i = 0; i < pcMain->count(); ++i)
        pcMain->setTabText(i, TranslatedCaption(objectName(), pcMain->widget(i)->objectName(), pcMain->tabText(i)));
    btExport->setText(TranslatedCaption(objectName(), btExport->objectName(), btExport->text()));
    // Beside OK on the dialog panel, as high as it.
    if (pDlg && btOk) {
        // The new parent comes first because the position is relative to the panel. With OK at x =
        // 400 the button starts at 306 and ends at 396, leaving a gap of 4.
        btExport->setParent(pDlg);
        btExport->setGeometry(btOk->x() - 4 - 90, btOk->y(), 90, btOk->height());
        SetAnchors(btExport, akTop | akRight);
        // Qt hides a widget when its parent changes, so without this call the button would stay
        // invisible.
        btExport->show();
    }
    frGoods->AddRoundField(QStringLiteral("RXXXXG5"), 1);
    for (const char* sum : {"RXXXXG6", "RXXXXG010", "RXXXXG11_10"})
        frGoods->AddRoundField(QString::fromLatin1(sum), 2);
    frGoods->Editor = [](QWidget* o) -> QDialog* { return new TfExTaxServiceRODayEditor(o); };
    frGoods->setGenerator(QStringLiteral("GEN_JOR_TAX_SERVICE_DT_ID"));
    // A posted goods line stays pending in the grid's write transaction until FormCloseQuery or
    // btExportClick ends it. With automatic commits, Cancel could no longer take the lines back.
    frGoods->setAutoCommit(false);
    frGoods->setCaptionVisible(false);
    frGoods->setCanInsert(true);
    frGoods->setCanUpdate(true);
    frGoods->setCanDelete(true);
    // Both hooks read FExportID when they run, not now. The first limits the list to this document
    // and the second files a new line under the same document; a line without that HD_ID would not
    // appear in the list again.
    frGoods->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("HD_ID"), FExportID); };
    frGoods->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("HD_ID"), FExportID); };
    // The database keeps the totals, so they are read again after each posted line.
    frGoods->AfterPost = [this](dataset::Query&) { acRecalcHeadExecute(); };
    // Only the direct parent is asked, so the owner given to Edit has to be the grid frame itself
    // and not a widget inside or around it.
    if (!frGoods->DataBase()) {
        if (auto* owner = qobject_cast<UfrGrid::TfrGrid*>(parent()))
            frGoods->setDataBase(owner->DataBase());
    }
    // The letter of the document the journal stands on.
    FFJ = 0;
    if (auto* owner = qobject_cast<UfrGrid::TfrGrid*>(parent()))
        if (dataset::Query* q = owner->qr(); q && q->isActive() && q->rowCount() > 0) {
            // F_ID 1 gives FFJ = 1 and the form code J1201010. A null, a 0 or a journal without
            // rows leaves FFJ at 0 and the code F1201012 set by the constructor. FFJ later goes
            // into both the proposed file name and the file's content.
            const QVariant letter = q->value(QStringLiteral("F_ID"));
            if (HasValue(letter) && letter.toInt() == 1)
                FFJ = 1;
        }
    if (FFJ == 1)
        lCode_NTR->setText(QStringLiteral("J1201010"));
}

void TfExportTaxServiceResultOfDay::done(int r)
{
    // Stored before the base class goes on closing, because FormCloseQuery chooses between commit
    // and rollback by it. Its initial 0 equals QDialog::Rejected, so the default is to roll back.
    m_result = r;
    TfEditor::done(r);
}

// Ends the pending work. Accepting saves the header into the same transaction as the goods lines
// and commits both together; any other result rolls back. If a step throws, the form stays open
// with its texts, so that the user can try again or cancel.
void TfExportTaxServiceResultOfDay::FormCloseQuery(bool& canClose)
{
    TfEditor::FormCloseQuery(canClose);
    if (!canClose)
        return;
    fbsql::Transaction* w = frGoods->tru();
    try {
        if (m_result == QDialog::Accepted) {
            SaveHeaderParams();
            if (w && w->isActive())
                w->commit();
        } else if (w && w->isActive()) {
            w->rollback();
        }
    } catch (...) {
        canClose = false;
        showDbError(std::current_exception());
    }
}

// Fills the edits from the stored parameters. A field without a row keeps its text, which is empty
// in a new form, and a row whose name has no edit is ignored. Names are compared with case.
void TfExportTaxServiceResultOfDay::LoadHeaderParams()
{
    fbsql::Connection* db = frGoods->DataBase();
    if (!db)
        return;
    TResults rows;
    DBSelectRows(*db, QStringLiteral("select PARAM_NAME, PARAM_VALUE from JOR_TAX_SERVICE_PARAMS where HD_ID = :ID"),
                 {FExportID}, rows);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        for (const auto& r : rows)
            if (r.value(0).toString() == it.key()) {
                it.value()->setText(r.value(1).toString());
                break;
            }
}

// Writes each header field into the grid's write transaction without committing; both callers do
// that, and they also catch what is thrown here. Without a database or a write transaction it does
// nothing.
void TfExportTaxServiceResultOfDay::SaveHeaderParams()
{
    fbsql::Connection* db = frGoods->DataBase();
    fbsql::Transaction* w = frGoods->tru();
    if (!db || !w)
        return;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const QString text = it.value()->text();
        // An empty field is stored as no row at all. HNUM = "15" inserts or updates one row for
        // this document; clearing the edit and saving again deletes it, and the next load shows
        // the field empty. Matching on document and name keeps repeated saves from adding a second
        // row.
        if (!text.isEmpty())
            DBExecValue(*db,
                        QStringLiteral("update or insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE) "
                                       "values (:HD_ID, :PARAM_NAME, :PARAM_VALUE) matching (HD_ID, PARAM_NAME)"),
                        {FExportID, it.key(), text}, w);
        else
            DBExecValue(*db,
                        QStringLiteral("delete from JOR_TAX_SERVICE_PARAMS where HD_ID = :HD_ID and PARAM_NAME = :PARAM_NAME"),
                        {FExportID, it.key()}, w);
    }
}

// Adds nothing up itself: it fetches the totals the database holds and shows them. It runs after
// each posted goods line and through the form's action.
void TfExportTaxServiceResultOfDay::acRecalcHeadExecute()
{
    fbsql::Connection* db = frGoods->DataBase();
    if (!db)
        return;
    try {
        for (const QString& name : TaxTotalFields()) {
            // Read in the grid's write transaction, since a line just posted is not committed yet
            // and another transaction would not see its effect.
            const QVariant v = DBExecValue(
                *db, QStringLiteral("select PARAM_VALUE from JOR_TAX_SERVICE_PARAMS where HD_ID = :ID and PARAM_NAME = :NAME"),
                {FExportID, name}, frGoods->tru());
            // A total without a value empties its edit, so no old figure remains. Each name in
            // TaxTotalFields needs an edit in `fields`, because the map returns a null pointer for
            // an unknown key.
            fields.value(name)->setText(HasValue(v) ? v.toString() : QString());
        }
    } catch (...) {
        showDbError(std::current_exception());
    }
}

// Saves and commits before the export, so the file is not written when the database refuses the
// data. Cancelling the form afterwards no longer undoes what was committed here, only later
// changes.
void TfExportTaxServiceResultOfDay::btExportClick()
{
    try {
        SaveHeaderParams();
        if (fbsql::Transaction* w = frGoods->tru(); w && w->isActive())
            w->commit();
    } catch (...) {
        showDbError(std::current_exception());
        return;
    }
    ExportDeclaration();
}

// Includes empty fields as empty strings, so the result has an entry for each registered edit.
TaxHeader TfExportTaxServiceResultOfDay::header() const
{
    TaxHeader h;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        h.insert(it.key(), it.value()->text());
    return h;
}

void TfExportTaxServiceResultOfDay::ExportDeclaration()
{
    const TaxHeader h = header();
    // The name is asked for before the rows are read, so a cancelled dialog costs nothing and
    // leaves the grid alone.
    const QString file = SaveFileName(this, MakeDeclarationFileName(h, FFJ));
    if (file.isEmpty())
        return;
    QList<TaxDeclarationLine> lines;
    if (dataset::Query* q = frGoods->qr(); q && q->isActive()) {
        q->disableControls();
        // Rows may still be waiting in the cursor; the loop below runs to rowCount, so all of them
        // have to be fetched first.
        q->fetchAll();
        const auto text = [q](int row, const char* name) {
            // A column the query lacks gives an empty string, just as a null does, so a misspelt
            // name shows up as a blank value and not as an error.
            const int i = q->fieldIndex(QString::fromLatin1(name));
            const QVariant v = i >= 0 ? q->cellValue(row, i) : QVariant();
            return HasValue(v) ? v.toString() : QString();
        };
        for (int r = 0; r < q->rowCount(); ++r)
            lines << TaxDeclarationLine{text(r, "NN"),        text(r, "GOODS_NAME"), text(r, "RXXXXG4"),
                                        text(r, "RXXXXG32"),  text(r, "RXXXXG33"),   text(r, "RXXXXG4S"),
                                        text(r, "RXXXXG105_2S"), text(r, "RXXXXG5"), text(r, "RXXXXG6"),
                                        text(r, "RXXXXG008"), text(r, "RXXXXG009"),  text(r, "RXXXXG010"),
                                        text(r, "RXXXXG11_10")};
        q->enableControls();
    }
    QFile out(file);
    // Opening truncates, so an existing file of that name is replaced. The bytes are built only
    // after the file could be opened.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(DeclarationFileBytes(h, lines, FFJ)) < 0) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(out.errorString(), QDir::toNativeSeparators(file));
    }
}

// ---- one goods line --------------------------------------------------------------------

namespace {

// Works for any control class that has SetDataField. The caption is named after the field and the
// control by its own name, so RXXXXG5 gives lRXXXXG5 beside edRXXXXG5.
template <class C> C* lineControl(QWidget* parent, const char* name, const char* field, const QString& caption, int x,
                                  int y, int w)
{
    label(parent, QStringLiteral("l") + QLatin1String(field), caption, x, y, w);
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(x, y + 18, w, 24);
    return c;
}

} // namespace

// Builds the controls and binds each to a column of the goods line. The handler for a changed
// goods item is not connected here but in FormShow.
TfExTaxServiceRODayEditor::TfExTaxServiceRODayEditor(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fExTaxServiceRODayEditor"));
    setWindowTitle(QStringLiteral("Goods line"));
    resize(620, 250);
    edNN = lineControl<uGeo::TUDBEdit>(this, "edNN", "NN", QStringLiteral("No."), 8, 8, 60);
    edGoodsID = lineControl<TUDBLookupCombo>(this, "edGoodsID", "GOODS_ID", QStringLiteral("Goods"), 80, 8, 532);
    edRXXXXG4 = lineControl<uGeo::TUDBEdit>(this, "edRXXXXG4", "RXXXXG4", QStringLiteral("Classification code"), 8, 54, 150);
    edRXXXXG4S = lineControl<uGeo::TUDBEdit>(this, "edRXXXXG4S", "RXXXXG4S", QStringLiteral("Unit"), 170, 54, 130);
    edRXXXXG105_2S = lineControl<TUDBSpinEdit>(this, "edRXXXXG105_2S", "RXXXXG105_2S", QStringLiteral("Unit code"), 312, 54, 90);
    edRXXXXG32 = lineControl<TUDBSpinEdit>(this, "edRXXXXG32", "RXXXXG32", QStringLiteral("Code 32"), 414, 54, 95);
    edRXXXXG33 = lineControl<TUDBSpinEdit>(this, "edRXXXXG33", "RXXXXG33", QStringLiteral("Code 33"), 517, 54, 95);
    edRXXXXG008 = lineControl<TUDBSpinEdit>(this, "edRXXXXG008", "RXXXXG008", QStringLiteral("VAT rate code"), 8, 100, 150);
    edRXXXXG009 = lineControl<TUDBSpinEdit>(this, "edRXXXXG009", "RXXXXG009", QStringLiteral("Benefit code"), 170, 100, 130);
    edRXXXXG011 = lineControl<TUDBSpinEdit>(this, "edRXXXXG011", "RXXXXG011", QStringLiteral("Code 011"), 312, 100, 90);
    edRXXXXG5 = lineControl<uGeo::TUDBCalcedit>(this, "edRXXXXG5", "RXXXXG5", QStringLiteral("Quantity"), 8, 146, 140);
    edRXXXXG6 = lineControl<uGeo::TUDBCalcedit>(this, "edRXXXXG6", "RXXXXG6", QStringLiteral("Price without VAT"), 160, 146, 140);
    edRXXXXG010 = lineControl<uGeo::TUDBCalcedit>(this, "edRXXXXG010", "RXXXXG010", QStringLiteral("Amount without VAT"), 312, 146, 145);
    edRXXXXG11_10 = lineControl<uGeo::TUDBCalcedit>(this, "edRXXXXG11_10", "RXXXXG11_10", QStringLiteral("VAT"), 469, 146, 143);
    // The upper limit of nine digits still fits a 32-bit int, and the lower one keeps negative
    // codes out.
    for (TUDBSpinEdit* s : {edRXXXXG32, edRXXXXG33, edRXXXXG105_2S, edRXXXXG008, edRXXXXG009, edRXXXXG011})
        s->setRange(0, 999999999);
    for (TUDBCalcEdit* c : {edRXXXXG5, edRXXXXG6, edRXXXXG010, edRXXXXG11_10})
        c->SetMaxValue(1e12);
    // Known before the line is bound, so the goods' name shows at once.
    SetLookup(edGoodsID, QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"));
    SetAnchors(edGoodsID, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edGoodsID);
}

void TfExTaxServiceRODayEditor::FormCreate()
{
    TfEditor::FormCreate();
}

void TfExTaxServiceRODayEditor::FormShow()
{
    TfEditor::FormShow();
    // Attached only now: loading the line never overwrites its code.
    if (!m_goodsChanged)
        m_goodsChanged = connect(edGoodsID, &QLineEdit::textChanged, this, [this] { edGoodsIDValueChanged(); });
}

void TfExTaxServiceRODayEditor::done(int r)
{
    // Cut before the base class closes the form, so a text change during closing can't write a
    // code into the line. Clearing the handle lets a later FormShow connect again.
    disconnect(m_goodsChanged);
    m_goodsChanged = {};
    TfEditor::done(r);
}

// Replaces the line's classification code by the one now valid for the goods, overwriting a code
// typed by hand.
void TfExTaxServiceRODayEditor::edGoodsIDValueChanged()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    // Takes the newest entry that has already begun: of two codes dated yesterday and tomorrow it
    // picks yesterday's. It reads in the transaction of the line's own query.
    const QVariant code = DBExecValue(q->connection(),
                                      QStringLiteral("select first 1 CODE from DIC_GOODS_CL_DK_H where GOODS_ID = :ID and "
                                                     "DATE_TIME <= current_date order by DATE_TIME desc"),
                                      {goods}, q->transaction());
    // A record that is only being browsed has to be put into edit state before a value is set; one
    // being inserted or edited is left as it is.
    if (q->state() == dataset::State::Browse)
        q->edit();
    // Goods without a valid code empty the field, so the code of the goods chosen before does not
    // stay behind.
    q->setValue(QStringLiteral("RXXXXG4"), HasValue(code) ? code.toString() : QString());
}

} // namespace tarvik::tax
