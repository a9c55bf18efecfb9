/*
 * Moves data between the Firebird database and CSV files for 1C. An export asks for a period and a
 * target file, reads a stored procedure over that period and writes one encoded line per row. An
 * import asks for folders and a source file, then runs a stored statement for each line of that
 * file inside a single write transaction, so the file goes in whole or not at all. The
 * TExportImport1C methods hold no logic: they pass message keys, procedure or query names and
 * folder lookups to runExport or runImport, which return false when the user cancels or an input
 * is refused. RegisterExchange1C ties menu action names to these methods.
 */
#include "tarvik/warehouse/exchange_1c.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/warehouse/exchange_1c_lines.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace tarvik {

namespace {

// May be null, so callers test the pointer before showing anything; refusals and results below do
// not depend on a message having been shown.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Falls back to the key itself when there is no dialogs object, so titles and error texts are
// still not empty.
QString message(const char* key)
{
    const QString k = QLatin1String(key);
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(k) : k;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    // Keeps Enter in a dialog from pressing a small helper button such as Clear or the folder
    // picker.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---- the period dialog ---------------------------------------------------------------

TfExportDateFromTo1C::TfExportDateFromTo1C(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fExportDateFromTo1C"));
    setWindowTitle(QStringLiteral("Period"));
    resize(520, 110);
    // Each row carries the address of the member it fills, so one loop builds both lines: the
    // first stores its editor in edDateFrom, the second in edDateTo. The prefix also makes the
    // object names, "DateFrom" giving edDateFrom, btDateFromClear, btDateFromNow and
    // btDateFromToday.
    const struct {
        const char* prefix;
        const char* labelName;
        const char* text;
        TUDateTimeEditor** edit;
        int y;
    } rows[] = {{"DateFrom", "lDateFrom", "From", &edDateFrom, 10}, {"DateTo", "lDateTo", "To", &edDateTo, 42}};
    for (const auto& r : rows) {
        label(this, r.labelName, QLatin1String(r.text), QRect(8, r.y + 3, 40, 20));
        auto* e = new TUDateTimeEditor(this);
        e->setObjectName(QStringLiteral("ed") + QLatin1String(r.prefix));
        e->SetKind(TdtKind::dtDateTime);
        e->setGeometry(52, r.y, 190, 24);
        *r.edit = e;
        const QString p = QLatin1String(r.prefix);
        // Clear leaves an unset value, which runExport later refuses. The editor is the context
        // object of these connections, so they end with it.
        connect(button(this, QStringLiteral("bt") + p + QStringLiteral("Clear"), QStringLiteral("Clear"),
                       QRect(248, r.y, 84, 24)),
                &QPushButton::clicked, e, [e] { e->SetValue(QVariant()); });
        // Now and Today ask the server, so the period does not depend on the workstation's clock.
        // Today means 00:00 of the server's date.
        connect(button(this, QStringLiteral("bt") + p + QStringLiteral("Now"), QStringLiteral("Now"),
                       QRect(336, r.y, 84, 24)),
                &QPushButton::clicked, e, [e] { e->SetValue(GetServerDateTime()); });
        connect(button(this, QStringLiteral("bt") + p + QStringLiteral("Today"), QStringLiteral("Today"),
                       QRect(424, r.y, 84, 24)),
                &QPushButton::clicked, e, [e] { e->SetValue(GetServerDate().startOfDay()); });
    }
    sdFileCSV = new QFileDialog(this);
    sdFileCSV->setObjectName(QStringLiteral("sdFileCSV"));
    sdFileCSV->setAcceptMode(QFileDialog::AcceptSave);
    sdFileCSV->setOption(QFileDialog::DontUseNativeDialog);
    sdFileCSV->setNameFilter(QStringLiteral("CSV files (*.csv)"));
    ensureCreated();
}

// ---- the group lookups and the import dialogs ----------------------------------------

T1CGroupEdit::T1CGroupEdit(const QString& table, const QString& checkTable, QWidget* parent)
    : QWidget(parent), m_table(table), m_checkTable(checkTable)
{
    m_text = new QLineEdit(this);
    m_text->setReadOnly(true);
    m_button = new QPushButton(QStringLiteral("..."), this);
    m_button->setObjectName(QStringLiteral("btPick"));
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, [this] { Pick(); });
}

// Keeps the folder's ID and shows its NAME from the table's folder table, for instance
// DIC_GOODS_GRP for DIC_GOODS. The ID is stored before the lookup, so it stays set even if no name
// is found and the text is empty.
void T1CGroupEdit::SetValue(const QVariant& v)
{
    m_value = v;
    QString name;
    if (isSet(v)) {
        const QString groups = m_table + QStringLiteral("_GRP");
        // The table names are the program's own, checked against the catalogue first.
        if (SqlExecValue(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"), {groups})
                .toInt() == 1)
            name = SqlExecValue(QStringLiteral("select NAME from ") + groups + QStringLiteral(" where ID = :ID"), {v})
                       .toString();
    }
    m_text->setText(name);
}

// Cancelling keeps the previous folder. When a check table is given, a folder that already has
// rows there is refused and the edit is cleared, the earlier choice included, so the import cannot
// go on until another folder is picked.
void T1CGroupEdit::Pick()
{
    const QString table = m_table;
    // The factory gives up its smart pointer with release(), so whoever receives the raw pointer
    // has to own the catalogue form.
    const QVariant chosen = GetNodeEx(m_value, [table]() -> TfDicEx* { return NewTableCatalogue(table).release(); });
    if (!isSet(chosen))
        return;
    // One row is enough to call the folder filled, hence "first 1". With no matching row the value
    // does not convert to 1 and the choice stands.
    if (!m_checkTable.isEmpty() &&
        SqlExecValue(QStringLiteral("select first 1 1 from ") + m_checkTable + QStringLiteral(" where GRP_ID = :ID"),
                     {chosen})
                .toInt() == 1) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(d->GetMessage(QStringLiteral("notemptygrpimport1C")), QString(), true);
        SetValue(QVariant());
        return;
    }
    SetValue(chosen);
}

// Builds one picker per lookup, 30 pixels apart, and sizes the form to fit: two lookups end at y =
// 68 and give a height of 108.
TfImport1CDialog::TfImport1CDialog(const QString& formName, const QList<Lookup>& list, QWidget* owner)
    : TfEditor(owner), lookups(list)
{
    setObjectName(formName);
    setWindowTitle(formName);
    int y = 8;
    for (const Lookup& l : lookups) {
        label(this, l.label, QLatin1String(l.caption), QRect(8, y + 3, 170, 20));
        auto* e = new T1CGroupEdit(QLatin1String(l.table), QLatin1String(l.check), this);
        e->setObjectName(QLatin1String(l.name));
        e->setGeometry(182, y, 300, 24);
        e->findChild<QLineEdit*>()->setGeometry(0, 0, 270, 24);
        e->Button()->setGeometry(272, 0, 28, 24);
        // Same order as lookups; runImport and bindLine pair folders with parameters by this
        // index.
        edits << e;
        y += 30;
    }
    resize(490, y + 40);
    odFileCSV = new QFileDialog(this);
    odFileCSV->setObjectName(QStringLiteral("odFileCSV"));
    odFileCSV->setAcceptMode(QFileDialog::AcceptOpen);
    odFileCSV->setFileMode(QFileDialog::ExistingFile);
    odFileCSV->setOption(QFileDialog::DontUseNativeDialog);
    odFileCSV->setNameFilters({QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")});
    ensureCreated();
}

// ---- exports ------------------------------------------------------------------------

namespace {

// Filled by position in the methods below: the message key of the title, the procedure's name, the
// message key of the success text.
struct ExportKind {
    const char* caption;
    const char* procedure;
    const char* done;
};

bool runExport(const ExportKind& k)
{
    // Copied out of the dialog, which is destroyed at the end of the block, before the database
    // work starts.
    QVariant from, to;
    QString file;
    {
        auto dlg = std::make_unique<TfExportDateFromTo1C>();
        dlg->setWindowTitle(message(k.caption));
        if (dlg->exec() != QDialog::Accepted)
            return false;
        from = dlg->edDateFrom->Value();
        to = dlg->edDateTo->Value();
        if (dlg->sdFileCSV->exec() != QDialog::Accepted || dlg->sdFileCSV->selectedFiles().isEmpty())
            return false;
        const QFileInfo chosen(dlg->sdFileCSV->selectedFiles().constFirst());
        // The extension is forced to .csv: "sales.may.txt" becomes "sales.may.csv". A name without
        // a suffix gets it appended instead, "sales" becoming "sales.csv".
        file = chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".csv"));
        if (chosen.suffix().isEmpty())
            file = chosen.filePath() + QStringLiteral(".csv");
    }
    // Both ends are required, since the procedure is given both dates.
    if (!isSet(from) || !isSet(to)) {
        if (TUDBDialogs* d = dialogs())
            d->Warning(message("nodatefromto1c"), QString(), true);
        return false;
    }
    // The procedure is read first: its error leaves no file behind.
    auto tr = CreateMainReadTransaction();
    // Declared after the transaction it reads in, so it is destroyed before it. The procedure's
    // name comes from the constants below and is joined into the text; the dates are bound.
    const std::unique_ptr<dataset::Query> q =
        SqlOpenQuery(QStringLiteral("select * from ") + QLatin1String(k.procedure) +
                         QStringLiteral("(:DATE_FROM, :DATE_TO)"),
                     {from, to}, tr.get());
    {
        QFile out(file);
        // Truncate replaces the content of an existing file. Failures from here on leave as
        // exceptions to the caller, unlike those in runImport, which end in a message box.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(("cannot create " + file + ": " + out.errorString()).toStdString());
        for (q->first(); !q->eof(); q->next()) {
            const QByteArray line = Encode1CLine(Format1CLine(*q));
            // Catches both a short write and the -1 of a failed one.
            if (out.write(line) != line.size())
                throw std::runtime_error(("cannot write " + file + ": " + out.errorString()).toStdString());
        }
        // QFile buffers its output, so a full disk may show only here; without this check the
        // success message could follow a file that was not fully written.
        if (!out.flush())
            throw std::runtime_error(("cannot write " + file + ": " + out.errorString()).toStdString());
    }
    if (TUDBDialogs* d = dialogs())
        d->Information(message(k.done));
    return true;
}

// ---- imports ------------------------------------------------------------------------

enum class DoneText { CountAfter, BlankCount, Alone };

// Filled by position, so the order of members must match the lists in the import methods. missing,
// noGroup and done are message keys; query and form are the names of the stored statement and of
// the dialog.
struct ImportKind {
    const char* query;
    const char* form;
    QList<TfImport1CDialog::Lookup> lookups;
    const char* missing;
    const char* noGroup;
    const char* done;
    DoneText doneText;
    // The incoming bills' statement takes its group first, as text, and every other
    // parameter from the fields; the others take the fields first and the groups last.
    bool groupFirst = false;
};

// Order of the values: edit name, label name, caption, catalogue table, table checked for existing
// rows, statement parameter.
const TfImport1CDialog::Lookup kGoodsGrp{"edGoodsGrp", "lGoodsGrp", "Goods group", "DIC_GOODS", "DIC_GOODS", "GOODS_GRP_ID"};
const TfImport1CDialog::Lookup kUnitGrp{"edUnitGrp", "lUnitGrp", "Units group", "DIC_UNIT", "DIC_UNIT", "UNIT_GRP_ID"};

// One line's fields into the statement's parameters; E1CLineFields when the line has
// fewer fields than the parameters it must fill.
void bindLine(fbsql::Statement& st, const ImportKind& k, const QStringList& fields, const QList<QVariant>& groups)
{
    st.clearParams();
    const int p = st.paramCount();
    // With 7 parameters and two lookups, fields 0 to 4 go to parameters 0 to 4 and the last two
    // are left for the folders. With groupFirst and 7 parameters, fields 0 to 5 go to parameters 1
    // to 6. The counts hold only if the statement has one parameter per lookup, placed at that
    // end.
    const int first = k.groupFirst ? 1 : 0;
    const int last = k.groupFirst ? p : p - static_cast<int>(k.lookups.size());
    QString text;
    for (int i = first; i < last; ++i) {
        Get1CField(fields, i - first, text);
        st.bind(i, text);
    }
    for (int g = 0; g < k.lookups.size(); ++g) {
        // The bills' statement takes its folder as text, so ID 42 is bound as "42"; elsewhere the
        // value goes in unchanged.
        const QVariant v = k.groupFirst ? QVariant(QString::number(groups.at(g).toLongLong())) : groups.at(g);
        st.bindByName(QLatin1String(k.lookups.at(g).parameter), v);
    }
}

bool runImport(const ImportKind& k)
{
    // The stored text sits in Select whatever kind of statement it is. It is checked before the
    // dialog opens, so the user is not asked for folders and a file in vain.
    const TSQLQuery* stored = FireData().GetSQLQuery(QStringLiteral("uImportExport1C"), QLatin1String(k.query));
    TUDBDialogs* d = dialogs();
    if (!stored || stored->Select.trimmed().isEmpty()) {
        if (d)
            d->Error(message(k.missing));
        return false;
    }
    QList<QVariant> groups;
    QString file;
    {
        auto dlg = std::make_unique<TfImport1CDialog>(QLatin1String(k.form), k.lookups);
        if (dlg->exec() != QDialog::Accepted)
            return false;
        if (dlg->odFileCSV->exec() != QDialog::Accepted || dlg->odFileCSV->selectedFiles().isEmpty())
            return false;
        for (T1CGroupEdit* e : dlg->edits)
            groups << e->Value();
        file = dlg->odFileCSV->selectedFiles().constFirst();
    }
    // One unset folder stops the import, before any transaction is started.
    for (const QVariant& g : groups)
        if (!isSet(g)) {
            if (d)
                d->Error(message(k.noGroup));
            return false;
        }
    if (!QFileInfo::exists(file)) {
        if (d)
            d->Error(message("filenotexists") + QLatin1Char(' ') + file);
        return false;
    }

    auto tr = CreateMainWriteTransaction();
    tr->start();
    int count = 0;
    QString failure, detail;
    try {
        // Built once and executed again for each line with new parameters. It lives inside the try
        // block, so it is gone before the rollback below.
        fbsql::Statement st(*mainConnection(), *tr, stored->Select);
        QFile in(file);
        // The exception text is a message key, which the last handler turns into the text shown.
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error("import1cfileunreadable");
        const QStringList lines = Read1CFileLines(in.readAll());
        for (const QString& line : lines) {
            bindLine(st, k, Split1CLine(line), groups);
            st.execute();
            // Raised only after a line has run, so on failure count + 1 is the number of the
            // failing line.
            ++count;
        }
        // Inside the try block, so an error raised by the commit itself is reported like one
        // raised by a line.
        tr->commit();
    } catch (const UFBException& e) {
        failure = e.message();
        detail = e.NativMessage;
    } catch (const fbsql::Error& e) {
        failure = e.text();
        detail = e.text();
    } catch (const E1CLineFields&) {
        failure = message("import1clinefields");
    } catch (const std::exception& e) {
        failure = GetMessageText(QString::fromUtf8(e.what()));
    }
    // Stays null when the try block ran to its end; the handlers fill it.
    if (!failure.isNull()) {
        if (tr->isActive())
            tr->rollback();
        if (d)
            d->Error(failure + QStringLiteral("\r\n") + message("imlinenum") + QLatin1Char(' ') +
                         QString::number(count + 1),
                     detail);
        return false;
    }
    // For 12 lines, CountAfter joins "12" directly to the message, BlankCount puts a blank between
    // them, and Alone shows the message without a count.
    QString done = message(k.done);
    if (k.doneText == DoneText::BlankCount)
        done += QLatin1Char(' ');
    if (k.doneText != DoneText::Alone)
        done += QString::number(count) + QLatin1Char(' ') + message("records");
    if (d)
        d->Information(done);
    return true;
}

} // namespace

bool TExportImport1C::ExportBillIn()
{
    return runExport({"fExportBillInTo1C", "EXPORT_BILL_IN_IN_1C", "exportbillinin1c"});
}

bool TExportImport1C::ExportChecks()
{
    return runExport({"fExportChecksTo1C", "EXPORT_CHECKS_INTO_1C", "exportchecksfin1c"});
}

bool TExportImport1C::ExportHotelChecks()
{
    return runExport({"fExportHotelChecksTo1C", "EXPORT_HT_CHECKS_TO_1C", "exporthotelchecksfin1c"});
}

bool TExportImport1C::ExportSales()
{
    return runExport({"fExportSalesTo1C", "EXPORT_SALES_INTO_V2_1C", "exportsalesfin1c"});
}

bool TExportImport1C::ExportSalesByFiscalGroup()
{
    return runExport({"fExportSalesByFiscalGroupTo1C", "EXPORT_SALES_INTO_V3_1C", "exportsalesbyfiscalgroupin1c"});
}

bool TExportImport1C::ImportGoodsFrom1C()
{
    return runImport({"qrImportGoods", "fImportGoodsFrom1C", {kGoodsGrp, kUnitGrp}, "emexecqr1cimgood",
                      "emtygoodorunitgrp1cimgood", "imgoods1C_1", DoneText::CountAfter});
}

bool TExportImport1C::ImportPriceListFrom1C()
{
    // Four folders, so the statement's last four parameters are theirs and the fields fill those
    // before.
    return runImport({"qrImportPriceList",
                      "fImportPriceListFrom1C",
                      {{"edPriceListGrp", "lPriceListGrp", "Price-list group", "DIC_PRICE_LIST", "DIC_PRICE_LIST", "PRICE_LIST_GRP_ID"},
                       {"edSubdivisionGrp", "lSubdivisionGrp", "Subdivisions group", "DIC_SUBDIVISION", "DIC_SUBDIVISION",
                        "SUBDIVISION_GRP_ID"},
                       kGoodsGrp,
                       kUnitGrp},
                      "emexecqr1cimpricelist",
                      "emtygrp1cimprice",
                      "impricelist1C_1",
                      DoneText::CountAfter});
}

bool TExportImport1C::ImportCostCardsFrom1C()
{
    return runImport({"qrImportCostCards",
                      "fImportCostCardsFrom1C",
                      {kGoodsGrp, kUnitGrp,
                       {"edCostCardsGrp", "lCostCardsGrp", "Cost-card group", "DIC_COST_CARDS", "DIC_COST_CARDS", "COST_CARDS_GRP_ID"}},
                      "emexecqr1cimcostcard",
                      "emtygoodunitcostgrp1cimgood",
                      "imcostcards1C_1",
                      DoneText::BlankCount});
}

bool TExportImport1C::ImportContragentsFrom1C()
{
    return runImport({"qrImportContr",
                      "fImportContragentsFrom1C",
                      {{"edClientGrp", "lClientGrp", "Clients group", "DIC_CLIENT", "DIC_CLIENT", "CLIENT_GRP_ID"},
                       {"edOrgGrp", "lOrgGrp", "Organisations group", "DIC_ORG", "DIC_ORG", "ORG_GRP_ID"},
                       {"edEmployeeGrp", "lEmployeeGrp", "Employees group", "DIC_EMPLOYEE", "DIC_EMPLOYEE", "EMPLOYEE_GRP_ID"}},
                      "emexecqr1cimcontr",
                      "emtycloremororggrp1cimgood",
                      "imcotrC_1",
                      DoneText::BlankCount});
}

bool TExportImport1C::ImportBillInFrom1C()
{
    // The empty check table lets the user pick a folder that already holds bills. The final true
    // puts the folder parameter first in the statement.
    return runImport({"qrImportBillIn",
                      "fImportBillInFrom1C",
                      {{"edBillInGrp", "lBillInGrp", "Bills folder", "JOR_BILL_IN", "", "GRP_ID"}},
                      "emexecqr1cimbillin",
                      "emtybillingrp",
                      "imbillinC_1",
                      DoneText::Alone,
                      true});
}

void RegisterExchange1C()
{
    // The action's name selects the method by exact match; a name not in the table does nothing.
    // The result is dropped, as the methods show their own messages.
    mainMenuWindows().exchange1C = [](QWidget*, const QString& action) {
        const std::pair<const char*, bool (*)()> actions[] = {
            {"acExportBillInTo1C", &TExportImport1C::ExportBillIn},
            {"acExportChecksTo1C", &TExportImport1C::ExportChecks},
            {"acExportHotelChecks", &TExportImport1C::ExportHotelChecks},
            {"acExportSalesTo1C", &TExportImport1C::ExportSales},
            {"acExportSalesByFiscalGroupTo1C", &TExportImport1C::ExportSalesByFiscalGroup},
            {"acImportGoodsFrom1C", &TExportImport1C::ImportGoodsFrom1C},
            {"acImportPriceListFrom1C", &TExportImport1C::ImportPriceListFrom1C},
            {"acImportCostCardFrom1C", &TExportImport1C::ImportCostCardsFrom1C},
            {"acImportContragentsFrom1C", &TExportImport1C::ImportContragentsFrom1C}};
        for (const auto& [name, run] : actions)
            if (action == QLatin1String(name))
                run();
    };
}

} // namespace tarvik
