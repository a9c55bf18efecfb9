/*
 * Runs a stored export: its definition row supplies the select, the file kind, the separator and
 * the code page, and the answers to its parameters are asked in a dialog. ExecuteUserExport drives
 * the run and hands the open query to one of the writers, which share qrExec and the header names.
 * The order matters: SQL and parameter definitions are set before the panels are built, and the
 * answers are read before the query opens. Failures in the writers are mostly thrown as
 * std::runtime_error and are not caught here.
 */
#include "tarvik/reports/user_exchange/user_exports.h"

#include "common/dataset/query.h"
#include "common/dbf/dbf_writer.h"
#include "common/fbsql/transaction.h"
#include "common/report/text_export.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/reports/user_exchange/definition_editors.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/office/oo_calc.h"
#include "tarvik/reports/user_exchange/param_editors.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace tarvik::reports {

namespace {

// Null when the widget is not a grid frame; the null is then passed on to the parameter panels.
UfrGrid::TfrGrid* gridOf(QWidget* w) { return qobject_cast<UfrGrid::TfrGrid*>(w); }

// std::int64_t is a different built-in type on different platforms; the cast fixes the type stored
// in the QVariant to qlonglong.
QVariant id64(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// The numbers are the TYPE_ID values that ExecuteUserExport switches on, so a new kind must be
// added in both places. Kind 1, CSV, is served by the default branch.
const char* filterOf(int kind)
{
    switch (kind) {
    case 0:
        return "Microsoft Excel files (*.xls *.xlsx);;All files (*)";
    case 2:
        return "DBF files (*.dbf);;All files (*)";
    case 3:
        return "ODF files (*.odf);;All files (*)";
    default:
        return "CSV files (*.csv);;All files (*)";
    }
}

}  // namespace

QString DecodeExportColumnName(const QString& name, const QString& charset)
{
    // Under any other character set the name is returned untouched, even if its characters look
    // like UTF-8 bytes.
    if (charset.trimmed().compare(QLatin1String("UNICODE_FSS"), Qt::CaseInsensitive) != 0)
        return name;
    QByteArray bytes;
    bytes.reserve(name.size());
    for (const QChar c : name) {
        // A character above 0xFF cannot be a single byte, so the name is already proper text.
        if (c.unicode() > 0xFF)
            return name;
        bytes.append(static_cast<char>(c.unicode()));
    }
    QString decoded = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to the replacement character, and the name is then
    // kept as it came. A lone é (byte E9) stays é, while Ã© (bytes C3 A9) becomes é. Plain ASCII
    // decodes to itself.
    return decoded.contains(QChar::ReplacementCharacter) ? name : decoded;
}

QString ReplaceFileExtension(const QString& fileName, const QString& extension)
{
    const QFileInfo fi(fileName);
    const QString suffix = fi.suffix();
    // The extra 1 is the dot: "/tmp/report.txt" has 15 characters, less 3 and 1 leaves the 11 of
    // "/tmp/report". Of several suffixes just the last is cut.
    const QString base = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return base + extension;
}

QString ChooseExportFile(QWidget* owner, const QString& filter, const QString& name)
{
    QFileDialog sd(owner);
    sd.setObjectName(QStringLiteral("sdExport"));
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setOption(QFileDialog::DontUseNativeDialog);
    sd.setNameFilter(filter);
    if (!name.isEmpty())
        sd.selectFile(name);
    // An empty result means the choice was cancelled; ExecuteUserExport tests for it.
    if (sd.exec() != QDialog::Accepted || sd.selectedFiles().isEmpty())
        return {};
    return sd.selectedFiles().value(0);
}

QString ExportFieldText(dataset::Query& q, int field)
{
    const dataset::Field f = q.field(field);
    if (f.isNull())
        return {};
    switch (f.type()) {
    case dataset::FieldType::Date:
        return f.asDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    case dataset::FieldType::Timestamp:
        return f.asDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    default:
        return f.asString();
    }
}

TfUSER_EXECUTE_EXPORT_EX::TfUSER_EXECUTE_EXPORT_EX(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fUSER_EXECUTE_EXPORT_EX"));
    resize(400, 30);
    ensureCreated();
}

TfUSER_EXECUTE_EXPORT_EX::~TfUSER_EXECUTE_EXPORT_EX()
{
    // The query holds a raw pointer to trExec, so it has to go first.
    qrExec.reset();
}

// Expects the SQL and qrParam to be set already, since the panels are built from both.
void TfUSER_EXECUTE_EXPORT_EX::CreatePanels(UfrGrid::TfrGrid* owner)
{
    if (!pDlg)
        CreateDlgPanel();
    setFixedSize(QSize(400, pDlg->height()));
    // setFixedSize() has pinned both limits; they are opened again so that the dialog can still be
    // resized and can grow for the panels.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(400, pDlg->height());
    // Without parameters the dialog keeps the height of its button panel and serves as a plain
    // confirmation.
    if (!qrExec || qrExec->paramCount() == 0)
        return;
    m_panelList = m_panels.CreatePanels(this, *qrExec, qrParam, owner);
    // Stacks the panels 37 pixels apart, at 0, 37, 74 and so on, before AlignControls lays out the
    // dialog.
    int top = 0;
    for (TfSOURCE_PANEL_EDIT* p : m_panelList) {
        p->setGeometry(0, top, width(), 37);
        top += 37;
        p->show();
    }
    AlignControls(this);
}

// Has to run before qrExec is opened, because it puts the answers into the query's parameters.
void TfUSER_EXECUTE_EXPORT_EX::ReadParameters(UfrGrid::TfrGrid* owner)
{
    if (qrExec)
        m_panels.ReadParameters(*qrExec, owner);
}

// Returns one name per result column, in column order, so the writers can pair names and values by
// index. It needs qrExec to be set; the character set is the database default, asked again on each
// call.
QStringList TfUSER_EXECUTE_EXPORT_EX::headerNames()
{
    const QString charset = SqlExecValue(QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE")).toString();
    QStringList names;
    for (int i = 0; i < qrExec->fieldCount(); ++i)
        names << DecodeExportColumnName(qrExec->fieldDef(i).name, charset);
    return names;
}

// Has no normal return. Without MainDialogs() the exception carries the message key itself instead
// of its text.
bool TfUSER_EXECUTE_EXPORT_EX::WriteIntoXLS(const QString&)
{
    // The office program is not driven on this system; the definition editor warns at once.
    throw std::runtime_error(
        (MainDialogs() ? MainDialogs()->GetMessage(QStringLiteral("notinstalledmsoffice")) : QStringLiteral("notinstalledmsoffice"))
            .toStdString());
}

bool TfUSER_EXECUTE_EXPORT_EX::WriteIntoCSV(const QString& fileName)
{
    // QSaveFile writes to a temporary file and replaces the target at commit(), so an earlier CSV
    // file stays intact if the export throws.
    QSaveFile f(ReplaceFileExtension(fileName, QStringLiteral(".CSV")));
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw std::runtime_error(f.errorString().toStdString());
    // The whole file is built in memory. Separator follows each field, the last one included: two
    // columns give "A;B;" and a line break.
    QString text;
    for (const QString& n : headerNames())
        text += n + Separator;
    text += QStringLiteral("\r\n");
    qrExec->fetchAll();
    // Starts at the current row, not at the first. An empty result leaves a file with just the
    // header line.
    for (int row = qrExec->currentRow(); row >= 0 && row < qrExec->recordCount(); ++row) {
        qrExec->moveTo(row);
        for (int i = 0; i < qrExec->fieldCount(); ++i)
            text += ExportFieldText(*qrExec, i) + Separator;
        text += QStringLiteral("\r\n");
    }
    const QByteArray bytes = ToCp1251(text);
    // A short write counts as a failure and skips commit(), so the target is not replaced.
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(f.errorString().toStdString());
    return true;
}

bool TfUSER_EXECUTE_EXPORT_EX::WriteIntoDBF(const QString& fileName)
{
    const QString path = ReplaceFileExtension(fileName, QStringLiteral(".DBF"));
    // Unlike in the CSV writer, the old file is deleted before the rows are read, so it is gone
    // even if the export fails later.
    QFile::remove(path);
    // CodePage 1 means cp866, any other value cp1251. The same flag picks the language mark in the
    // file header, which must agree with the encoding or readers show the wrong letters.
    const bool oem = CodePage == 1;
    auto encode = [oem](const QString& s) { return oem ? report::toCp866(s) : ToCp1251(s); };
    std::vector<dbf::FieldDef> fields;
    // DBF field names hold at most 10 bytes, so "description" becomes DESCRIPTIO. Each column is a
    // character field of width 50, whatever its type in the result.
    for (const QString& n : headerNames())
        fields.push_back({encode(n.toUpper()).left(10), dbf::FieldType::Character, 50, 0});
    dbf::Writer w(std::move(fields), oem ? dbf::kLanguageOem : dbf::kLanguageAnsi);
    qrExec->fetchAll();
    if (qrExec->recordCount() > 0) {
        for (int row = qrExec->currentRow(); row >= 0 && row < qrExec->recordCount(); ++row) {
            qrExec->moveTo(row);
            std::vector<QByteArray> values;
            for (int i = 0; i < qrExec->fieldCount(); ++i)
                values.push_back(encode(ExportFieldText(*qrExec, i).trimmed()));
            w.append(values);
        }
    }
    QString error;
    if (!w.save(path, &error))
        throw std::runtime_error(error.toStdString());
    return true;
}

bool TfUSER_EXECUTE_EXPORT_EX::WriteIntoOpenOffice(const QString& fileName)
{
    TOOCalc calc;
    calc.SetConnect(true);
    // Returning false, not throwing, tells ExecuteUserExport that no office suite answered, and it
    // then shows the warning.
    if (!calc.Connect())
        return false;
    calc.OpenDocument(QString(), oomHidden, ommAlways);
    try {
        TOOCalcSheet* sheet = calc.Sheets()->SheetByIndex(0);
        const QStringList names = headerNames();
        for (int c = 0; c < names.size(); ++c)
            sheet->CellByPosition(c, 0)->SetAsText(names[c]);
        qrExec->fetchAll();
        // Counts sheet rows apart from result rows: the header has row 0, and the first exported
        // row goes to row 1 even when the result is positioned further down.
        int k = 1;
        for (int row = qrExec->currentRow(); row >= 0 && row < qrExec->recordCount(); ++row, ++k) {
            qrExec->moveTo(row);
            for (int c = 0; c < qrExec->fieldCount(); ++c)
                sheet->CellByPosition(c, k)->SetAsText(ExportFieldText(*qrExec, c));
        }
        calc.SaveDocument(ReplaceFileExtension(fileName, QStringLiteral(".ODS")));
    } catch (...) {
        // The hidden document never stays behind in the suite.
        try {
            calc.CloseDocument();
        } catch (...) {
        }
        // Passes on the original error; the empty inner catch keeps a failing close from replacing
        // it.
        throw;
    }
    // Stands outside the try block, so an error thrown by this close does not lead to a second
    // one.
    calc.CloseDocument();
    return true;
}

static DefinitionListShape exportListShape()
{
    DefinitionListShape shape;
    shape.formName = QStringLiteral("fUSER_EXPORT_EX");
    shape.caption = QStringLiteral("User exports");
    shape.masterFrame = QStringLiteral("frUSER_EXPORT_EX");
    shape.masterGenerator = QStringLiteral("GEN_USER_EXPORT_EX_ID");
    shape.detailFrame = QStringLiteral("frUSER_EXPORT_EX_PARAMS");
    shape.detailGenerator = QStringLiteral("GEN_USER_EXPORT_EX_PARAMS_ID");
    // The same column that ExecuteUserExport uses to find the parameters of an export; the two
    // must agree.
    shape.detailLink = QStringLiteral("EXPORT_EX_ID");
    shape.masterEditor = [](QWidget* o) -> QDialog* { return new TfUSER_EXPORT_EX_EDITOR(o); };
    shape.detailEditor = [](QWidget* o) -> QDialog* { return new TfUSER_EXPORT_EX_PARAMS_EDITOR(o); };
    // TYPE_ID 1 makes a new export a CSV one, with the semicolon as its separator.
    shape.masterDefaults = {{QStringLiteral("TYPE_ID"), 1}, {QStringLiteral("CODE_PAGE_ID"), 1},
                            {QStringLiteral("SEPARATOR"), QStringLiteral(";")}};
    shape.detailDefaults = {{QStringLiteral("ORDER_IDX"), 1}, {QStringLiteral("IS_ASK_USER"), 0},
                            {QStringLiteral("PARAM_TYPE_ID"), 0}};
    return shape;
}

TfUSER_EXPORT_EX::TfUSER_EXPORT_EX(const QString& formKey, QWidget* owner) : TfUserDefinitionList(exportListShape(), formKey, owner) {}

bool OpenUserExportList(QWidget* gridFrame)
{
    TfUSER_EXPORT_EX list(UserExchangeFormKey(gridFrame), gridFrame);
    return list.Run();
}

// Returns false if there is no connection, the id is unknown, or either dialog is cancelled. Once
// a file is chosen it returns true, even when the writer reported false; exceptions from the query
// or the writers go to the caller.
bool ExecuteUserExport(QWidget* gridFrame, std::int64_t id)
{
    UfrGrid::TfrGrid* grid = gridOf(gridFrame);
    TfUSER_EXECUTE_EXPORT_EX dlg(gridFrame);
    fbsql::Connection* db = mainConnection();
    if (!db)
        return false;
    // The dialog owns both the transaction and the query, so they live until the writers are done.
    dlg.trExec = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Read);
    dlg.qrExec = std::make_unique<dataset::Query>(*db);
    dlg.qrExec->setTransaction(dlg.trExec.get());
    auto qrSQL = SqlOpenQuery(QStringLiteral("select * from USER_EXPORT_EX where ID = :ID"), {id64(id)});
    if (qrSQL->isEmpty())
        return false;
    dlg.qrParam = ReadParameterDefinitions(QStringLiteral("USER_EXPORT_EX_PARAMS"), QStringLiteral("EXPORT_EX_ID"), id);
    const int kind = qrSQL->field(QStringLiteral("TYPE_ID")).asInt();
    dlg.Separator = qrSQL->field(QStringLiteral("SEPARATOR")).asString();
    dlg.CodePage = qrSQL->field(QStringLiteral("CODE_PAGE")).asInt();
    dlg.qrExec->setSql(qrSQL->field(QStringLiteral("SQL")).asString());
    dlg.setWindowTitle(qrSQL->field(QStringLiteral("NAME")).asString());
    dlg.CreatePanels(grid);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The file is chosen before the query opens, so cancelling here does not run the select.
    const QString file = ChooseExportFile(&dlg, QString::fromLatin1(filterOf(kind)));
    if (file.isEmpty())
        return false;
    // Reads the panels after the dialog has closed; they still exist because dlg lives to the end
    // of this function.
    dlg.ReadParameters(grid);
    dlg.qrExec->open();
    bool written = false;
    switch (kind) {
    case 0:
        written = dlg.WriteIntoXLS(file);
        break;
    case 1:
        written = dlg.WriteIntoCSV(file);
        break;
    case 2:
        written = dlg.WriteIntoDBF(file);
        break;
    case 3:
        written = dlg.WriteIntoOpenOffice(file);
        break;
    default:
        break;
    }
    if (written) {
        if (TUDBDialogs* d = MainDialogs())
            d->Information(d->GetMessage(QStringLiteral("exportfinished")));
    } else if (kind == 3) {
        // Without the office suite nothing was written; the operator is told so.
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("oofficenotwritten")));
    }
    return true;
}

}  // namespace tarvik::reports
