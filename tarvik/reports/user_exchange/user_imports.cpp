/*
 * Runs an import definition's statement once for each wanted row of a CSV, DBF or spreadsheet
 * file. ExecuteUserImport loads the definition into the dialog and starts temp_tr; the routine for
 * the file kind then builds the column panels, asks for the file, shows the dialog and hands the
 * opened source to RunExecQR. That loop binds and executes row by row and commits at the end. It
 * shows its errors itself and does not pass them on, so temp_tr carries the outcome: still active
 * means failed or cancelled and is rolled back, inactive with an accepted dialog means success.
 */
#include "tarvik/reports/user_exchange/user_imports.h"

#include "common/dbf/dbf_reader.h"
#include "common/fbexception/db_error_translation.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/reports/office/oo_calc.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace tarvik::reports {

namespace {

constexpr int kPanelHeight = 37;

// Builds one labelled line of the dialog. The editor arrives without a parent and is owned by the
// panel from here on; the positions match those CreatePanels gives the parameter panels, so that
// labels and editors line up.
TUPanel* fixedPanel(QWidget* parent, const char* name, const char* labelName, const QString& caption, QWidget* editor)
{
    auto* p = new TUPanel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedHeight(kPanelHeight);
    auto* l = new TULabel(p);
    l->setObjectName(QString::fromLatin1(labelName));
    l->setText(caption);
    l->setGeometry(8, 11, 166, 17);
    editor->setParent(p);
    editor->setGeometry(178, 6, 186, 25);
    return p;
}

// The text of the file's bytes: a byte-order mark decides, then UTF-8 for code page 2,
// else the Windows code page the system's own files are written in.
QString decodeText(const QByteArray& bytes, int codePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // The mark also gives the byte order: FF FE is little-endian, FE FF big-endian. The two bytes
    // are cut off before decoding so that they do not end up in the first field.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d(bytes.mid(2));
    }
    if (codePage == 2)
        return QString::fromUtf8(bytes);
    QStringDecoder d("windows-1251");
    // The decoder is invalid when Qt has no converter of that name; Latin-1 then maps each byte to
    // one character and cannot fail.
    return d.isValid() ? QString(d(bytes)) : QString::fromLatin1(bytes);
}

// Decodes one DBF field. The same setting is read differently from decodeText: code page 1 means
// DOS 866 here, but Windows-1251 for CSV text, and no byte-order mark is looked for.
QString dbfText(const QByteArray& bytes, int codePage)
{
    if (codePage == 2)
        return QString::fromUtf8(bytes);
    QStringDecoder d(codePage == 1 ? "IBM866" : "windows-1251");
    return d.isValid() ? QString(d(bytes)) : QString::fromLatin1(bytes);
}

void warn(const char* key)
{
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(QString::fromLatin1(key)));
}

// Null, 0 and text that is not a number all count as no column, since toInt gives 0 for the last.
// Real columns start at 1.
bool hasColumn(const QVariant& v)
{
    return v.isValid() && !v.isNull() && v.toInt() != 0;
}

} // namespace

// Without a quote character, or on a line that does not contain it, a plain split is enough.
// Otherwise fields are cut one by one. With delimiter ; and quote ' the line a;'b;''c' x;d gives
// three fields: a, then b;'c x, then d. The delimiter inside the quotes is kept, the doubled quote
// becomes one, and the text after the closing quote is appended.
QStringList SplitCsvLine(const QString& line, QChar delimiter, QChar quote)
{
    if (quote.isNull() || !line.contains(quote))
        return line.split(delimiter);
    QStringList out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    // Each pass takes one field, and the loop ends at the field with no delimiter after it. A line
    // that ends in a delimiter thus yields a last empty field, as split does: a; gives a and an
    // empty text.
    while (true) {
        // A field is quoted when its first character other than a space is the quote.
        qsizetype j = i;
        while (j < n && line[j] == QLatin1Char(' '))
            ++j;
        if (j < n && line[j] == quote) {
            QString field;
            qsizetype k = j + 1;
            while (k < n) {
                const qsizetype q = line.indexOf(quote, k);
                if (q < 0) {
                    // Without a closing quote the rest of the line is the field. Setting k to n
                    // makes the delimiter search below find nothing, which ends the outer loop.
                    field += QStringView(line).mid(k);
                    k = n;
                    break;
                }
                field += QStringView(line).mid(k, q - k);
                if (q + 1 < n && line[q + 1] == quote) {
                    field += quote;
                    k = q + 2;
                } else {
                    k = q + 1;
                    break;
                }
            }
            // What follows the closing quote up to the delimiter belongs to the field.
            const qsizetype d = line.indexOf(delimiter, k);
            field += QStringView(line).mid(k, d < 0 ? n - k : d - k);
            out << field;
            if (d < 0)
                break;
            i = d + 1;
        } else {
            const qsizetype d = line.indexOf(delimiter, i);
            if (d < 0) {
                out << line.mid(i);
                break;
            }
            out << line.mid(i, d - i);
            i = d + 1;
        }
    }
    return out;
}

// For a number cell 3,50 becomes 3.50 and 12/05 becomes 12.05; in a text cell both stay as they
// are.
QString SpreadsheetImportText(const QString& shown, bool numberCell)
{
    QString s = shown.trimmed();
    if (numberCell) {
        const qsizetype comma = s.indexOf(QLatin1Char(','));
        if (comma >= 0)
            s[comma] = QLatin1Char('.');
        s.replace(QLatin1Char('/'), QLatin1Char('.'));
    }
    return s;
}

TfListEditor::TfListEditor(QWidget* parent) : TUComboBoxEx(parent)
{
    // The empty entry holds a null value, which hasColumn rejects, so choosing it makes the
    // parameter take its default source.
    AddValue(QString(), QVariant());
    QString column;
    for (int i = 1; i <= 256; ++i)
        AddValue(NextExcelColumn(column, 1).toUpper(), i);
}

TfNumberEditor::TfNumberEditor(QWidget* parent) : TUSpinEdit(parent)
{
    setRange(0, 100000);
}

TfASK_USER_IMPORT_PARAMETERS::TfASK_USER_IMPORT_PARAMETERS(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fASK_USER_IMPORT_PARAMETERS"));
    resize(380, 240);
    OpenDialog = new QFileDialog(this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    m_panelsHost = new QWidget;
    auto* v = new QVBoxLayout(m_panelsHost);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The stretch goes in first. The four fixed panels are added after it and stay at the bottom,
    // while CreatePanels inserts the parameter panels from index 0, above it.
    v->addStretch(1);
    auto spin = [](const char* name) {
        auto* e = new TUSpinEdit;
        e->setObjectName(QString::fromLatin1(name));
        // Rows are counted from 1; RunExecQR relies on this when it uses start - 1 as a record
        // index.
        e->setRange(1, 10000000);
        e->setValue(1);
        return e;
    };
    edSTART_ROW = spin("edSTART_ROW");
    edFINISH_ROW = spin("edFINISH_ROW");
    edSEPARATOR = new QLineEdit;
    edSEPARATOR->setObjectName(QStringLiteral("edSEPARATOR"));
    edQUOTECHAR = new QLineEdit;
    edQUOTECHAR->setObjectName(QStringLiteral("edQUOTECHAR"));
    pnlSTART_ROW = fixedPanel(m_panelsHost, "pnlSTART_ROW", "lSTART_ROW", QStringLiteral("Start row"), edSTART_ROW);
    pnlFINISH_ROW = fixedPanel(m_panelsHost, "pnlFINISH_ROW", "lFINISH_ROW", QStringLiteral("Finish row"), edFINISH_ROW);
    pnlSEPARATOR = fixedPanel(m_panelsHost, "pnlSEPARATOR", "lSEPARATOR", QStringLiteral("Separator"), edSEPARATOR);
    pnlQUOTECHAR = fixedPanel(m_panelsHost, "pnlQUOTECHAR", "lQUOTECHAR", QStringLiteral("Quotechar"), edQUOTECHAR);
    for (TUPanel* p : {pnlSTART_ROW, pnlFINISH_ROW, pnlSEPARATOR, pnlQUOTECHAR})
        v->addWidget(p);
    ScrollBox->setWidget(m_panelsHost);
    ensureCreated();
    if (!pDlg)
        CreateDlgPanel();
    SetAlign(ScrollBox, TAlign::alClient);
    InstallAligner(this);
}

void TfASK_USER_IMPORT_PARAMETERS::FormShow()
{
    TfEditor::FormShow();
    // The window's caption is the import's name, over the form's translated one.
    if (!m_caption.isEmpty())
        setWindowTitle(m_caption);
}

void TfASK_USER_IMPORT_PARAMETERS::SetCaption(const QString& caption)
{
    // The name is kept as well as shown, because FormShow has to set it again after the base class
    // has run.
    m_caption = caption;
    setWindowTitle(caption);
}

TfASK_USER_IMPORT_PARAMETERS::~TfASK_USER_IMPORT_PARAMETERS() = default;

// Gives 0 when no definition is open or the field is absent. Both decoders treat 0 as
// Windows-1251.
int TfASK_USER_IMPORT_PARAMETERS::CodePage() const
{
    if (!qrSQL || !qrSQL->isActive() || !qrSQL->hasField(QStringLiteral("CODE_PAGE")))
        return 0;
    return qrSQL->value(QStringLiteral("CODE_PAGE")).toInt();
}

void TfASK_USER_IMPORT_PARAMETERS::showEvent(QShowEvent* e)
{
    TfEditor::showEvent(e);
    for (TfSOURCE_PANEL_EDIT* p : Panels)
        if (p->focus && p->Editor)
            p->Editor->setFocus();
}

// Copies the parameter rows into m_params. The pointers that paramRow returns lead into this
// vector and hold until the next call; RunExecQR keeps such pointers through its whole loop, so
// the rows must not be read again during it.
void TfASK_USER_IMPORT_PARAMETERS::readParamRows()
{
    m_params.clear();
    if (!qrParam || !qrParam->isActive())
        return;
    qrParam->fetchAll();
    for (int r = 0; r < qrParam->recordCount(); ++r) {
        qrParam->moveTo(r);
        ParamRow row;
        row.NAME = qrParam->value(QStringLiteral("NAME")).toString().trimmed();
        row.DISPLAY_NAME = qrParam->value(QStringLiteral("DISPLAY_NAME")).toString();
        row.COLUMN_NUM = qrParam->value(QStringLiteral("COLUMN_NUM"));
        row.DEFAULT_SOURCE = qrParam->value(QStringLiteral("DEFAULT_SOURCE")).toString();
        m_params.push_back(row);
    }
}

// With duplicate names the first row wins. CreatePanels asks for an exact match, RunExecQR ignores
// case.
const TfASK_USER_IMPORT_PARAMETERS::ParamRow* TfASK_USER_IMPORT_PARAMETERS::paramRow(const QString& name,
                                                                                    Qt::CaseSensitivity cs) const
{
    for (const ParamRow& r : m_params)
        if (r.NAME.compare(name, cs) == 0)
            return &r;
    return nullptr;
}

TfSOURCE_PANEL_EDIT* TfASK_USER_IMPORT_PARAMETERS::panelOf(const QString& name) const
{
    for (TfSOURCE_PANEL_EDIT* p : Panels)
        if (p->param_name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

// Both editors answer in the same terms, 1 for the first column. A missing panel gives an invalid
// value, which the three readers take as no column, so the parameter gets its default source.
QVariant TfASK_USER_IMPORT_PARAMETERS::columnOf(const TfSOURCE_PANEL_EDIT* panel) const
{
    if (!panel || !panel->Editor)
        return {};
    if (auto* list = qobject_cast<TfListEditor*>(panel->Editor))
        return list->Value();
    if (auto* number = qobject_cast<TfNumberEditor*>(panel->Editor))
        return number->value();
    return {};
}

// Panels follow the order of names in the statement, so qrExec must have its SQL before this runs.
// A name used twice gets one panel. A name without a parameter row gets none; RunExecQR fills it
// from the calling grid instead.
void TfASK_USER_IMPORT_PARAMETERS::CreatePanels(int impType)
{
    readParamRows();
    qDeleteAll(Panels);
    Panels.clear();
    auto* v = static_cast<QVBoxLayout*>(m_panelsHost->layout());
    int at = 0;
    QStringList seen;
    for (const QString& name : qrExec->paramNames()) {
        if (seen.contains(name))
            continue;
        seen << name;
        const ParamRow* row = paramRow(name, Qt::CaseSensitive);
        if (!row)
            continue;
        auto* p = new TfSOURCE_PANEL_EDIT(m_panelsHost);
        p->setObjectName(QStringLiteral("pp") + row->NAME);
        p->setFixedHeight(kPanelHeight);
        p->param_name = row->NAME;
        p->focus = Panels.isEmpty();
        p->Label_ = new TULabel(p);
        p->Label_->setObjectName(QStringLiteral("Label_"));
        p->Label_->setText(row->DISPLAY_NAME.isEmpty() ? row->NAME : row->DISPLAY_NAME);
        p->Label_->setGeometry(8, 11, 166, 17);
        if (impType == 0) {
            auto* e = new TfListEditor(p);
            // Null and 0 both select the empty entry; 3 selects C.
            e->SetValue(hasColumn(row->COLUMN_NUM) ? QVariant(row->COLUMN_NUM.toInt()) : QVariant());
            p->Editor = e;
        } else {
            auto* e = new TfNumberEditor(p);
            e->setValue(row->COLUMN_NUM.toInt());
            p->Editor = e;
        }
        p->Editor->setObjectName(QStringLiteral("Editor"));
        p->Editor->setGeometry(178, (kPanelHeight - 25) / 2, 186, 25);
        // Counting the position from 0 keeps the panels in statement order and above the stretch.
        v->insertWidget(at++, p);
        if (p->focus)
            setActiveControl(p->Editor);
        Panels << p;
    }
}

// A CSV import passes 148 as base, so three parameters give 148 + 3 * 37 + 40 = 299. At 14
// parameters the sum is 706 and the limit of 700 applies; the scroll box then reaches the rest.
void TfASK_USER_IMPORT_PARAMETERS::fitHeight(int base)
{
    // The kind's own height, grown by the parameter panels up to the screen's.
    resize(width(), qMin(base + static_cast<int>(Panels.size()) * kPanelHeight + 40, 700));
}

// Turns the filter text into Qt's form: CSV files|*.csv|All files|*.* becomes the two filters CSV
// files (*.csv) and All files (*.*). Semicolons between patterns become spaces, which is how Qt
// separates them, and a last caption without a pattern is dropped.
QString TfASK_USER_IMPORT_PARAMETERS::chooseFile(const QString& filter)
{
    // The filter text pairs captions with patterns: "Caption|*.a; *.b|Caption|*.*".
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    OpenDialog->setNameFilters(filters);
    if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty())
        return {};
    return OpenDialog->selectedFiles().value(0);
}

void TfASK_USER_IMPORT_PARAMETERS::ImportFromCSV(UfrGrid::TfrGrid* owner)
{
    CreatePanels(1);
    fitHeight(4 * kPanelHeight);
    const QString file = chooseFile(QStringLiteral("CSV files|*.csv|All files|*.*"));
    if (file.isEmpty())
        return;
    // The file was chosen before this dialog, so it may have gone by the time the dialog is
    // confirmed. Returning here leaves temp_tr active, and ExecuteUserImport rolls it back.
    if (exec() != QDialog::Accepted || !QFile::exists(file))
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(f.errorString().toStdString());
    QString text = decodeText(f.readAll(), CodePage());
    // The pair is replaced before the single carriage return. The other way round each Windows
    // line end would become two, and the empty lines between would shift the row numbers.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end after the last row leaves an empty last part: two rows, each with its line end,
    // split into three. It is removed so that it does not run as a row; empty lines elsewhere stay
    // and count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    RunExecQR(1, nullptr, &lines, nullptr, owner);
}

void TfASK_USER_IMPORT_PARAMETERS::ImportFromDBF(UfrGrid::TfrGrid* owner)
{
    pnlSEPARATOR->hide();
    pnlQUOTECHAR->hide();
    CreatePanels(2);
    fitHeight(129);
    const QString file = chooseFile(QStringLiteral("DBF files|*.dbf|All files|*.*"));
    if (file.isEmpty())
        return;
    if (exec() != QDialog::Accepted || !QFile::exists(file))
        return;
    const dbf::Reader table(file);
    RunExecQR(2, nullptr, nullptr, &table, owner);
}

void TfASK_USER_IMPORT_PARAMETERS::ImportFromXLS2003(UfrGrid::TfrGrid* owner)
{
    importSpreadsheet(0, owner);
}

void TfASK_USER_IMPORT_PARAMETERS::ImportFromOpenOffice(UfrGrid::TfrGrid* owner)
{
    importSpreadsheet(3, owner);
}

// Serves both spreadsheet kinds, 0 and 3. They differ in the file filter, in the warning shown and
// in how ReadFromSheet converts a cell.
void TfASK_USER_IMPORT_PARAMETERS::importSpreadsheet(int impType, UfrGrid::TfrGrid* owner)
{
    // Workbooks of the spreadsheet program are read through the office suite as well: it
    // is the spreadsheet program this system has.
    if (!IsProgIDRegistered(QStringLiteral("com.sun.star.ServiceManager"))) {
        warn(impType == 0 ? "notinstalledmsoffice" : "notinstalledooffice");
        return;
    }
    pnlSEPARATOR->hide();
    CreatePanels(0);
    fitHeight(136);
    const QString file = chooseFile(impType == 0 ? QStringLiteral("Microsoft Excel files|*.xls; *.xlsx|All files|*.*")
                                                 : QStringLiteral("Open Calc files|*.ods; *.sxc; *.sdc; *.xls|All files|*.*"));
    if (file.isEmpty())
        return;
    if (exec() != QDialog::Accepted || !QFile::exists(file))
        return;
    TOOCalc calc;
    calc.SetConnect(true);
    // A registered office suite may still fail to start or answer, so the connection is tested
    // separately.
    if (!calc.Connect()) {
        warn(impType == 0 ? "notinstalledmsoffice" : "notinstalledooffice");
        return;
    }
    // A file from outside opens hidden, read-only and with its macros never run.
    calc.OpenDocument(file, oomHidden | oomReadOnly, ommNever);
    // Closes the document on every way out of this function from here on. It is declared after
    // calc and so destroyed before it, while the connection still exists. Exceptions are swallowed
    // because one leaving a destructor would end the program.
    struct Closer {
        TOOCalc& c;
        ~Closer()
        {
            try {
                if (c.FDocument.isSet())
                    c.CloseDocument();
            } catch (...) {
            }
        }
    } closer{calc};
    RunExecQR(impType, calc.Sheets()->SheetByIndex(0), nullptr, nullptr, owner);
}

// The default stands in for a column that is not set or lies beyond the end of a short row. A
// field that is present but empty is passed as empty text, not as the default.
QString TfASK_USER_IMPORT_PARAMETERS::ReadFromCSV(const QStringList& record, int fieldNumber,
                                                  const QString& defaultSource) const
{
    if (fieldNumber <= 0 || fieldNumber > record.size())
        return defaultSource;
    return record[fieldNumber - 1].trimmed();
}

// The record counts from 0 and fieldNumber from 1, so column 1 is read as field 0.
QString TfASK_USER_IMPORT_PARAMETERS::ReadFromDBF(const dbf::Reader& table, int record, int fieldNumber,
                                                  const QString& defaultSource) const
{
    if (fieldNumber <= 0)
        return defaultSource;
    return dbfText(table.value(record, fieldNumber - 1), CodePage());
}

QVariant TfASK_USER_IMPORT_PARAMETERS::ReadFromSheet(int impType, int rowNumber, TOOCalcSheet& sheet,
                                                     const QVariant& fieldNumber, const QString& defaultSource) const
{
    if (!hasColumn(fieldNumber))
        return defaultSource;
    // Rows and columns count from 1 here and from 0 in the sheet: column C of row 10 is position
    // (2, 9).
    TOOCalcCell* cell = sheet.CellByPosition(fieldNumber.toInt() - 1, rowNumber - 1);
    // Kind 0 changes the first comma whatever the cell's data type and leaves slashes alone; kind
    // 3 converts number cells and just trims the others.
    if (impType == 0) {
        QString s = cell->AsText().trimmed();
        const qsizetype comma = s.indexOf(QLatin1Char(','));
        if (comma >= 0)
            s[comma] = QLatin1Char('.');
        return s;
    }
    return SpreadsheetImportText(cell->AsText(), cell->DataType() == odtNumber);
}

// Executes the statement for the rows from start to finish, both included, and commits them
// together. The caller passes the one source that belongs to impType, since that pointer is used
// without a test. When start is greater than finish no row runs, and the commit still takes place.
void TfASK_USER_IMPORT_PARAMETERS::RunExecQR(int impType, TOOCalcSheet* sheet, const QStringList* csv,
                                             const dbf::Reader* table, UfrGrid::TfrGrid* owner)
{
    fbsql::Connection* db = mainConnection();
    const int start = edSTART_ROW->value();
    const int finish = edFINISH_ROW->value();
    int i = impType == 1 ? 1 : start;
    try {
        QChar delimiter, quote;
        if (impType == 1) {
            const QString sep = edSEPARATOR->text().trimmed();
            if (sep.isEmpty())
                throw std::runtime_error("the separator is empty");
            delimiter = sep[0];
            const QString q = edQUOTECHAR->text().trimmed();
            if (!q.isEmpty())
                quote = q[0];
        }
        i = start;
        int record = 0;
        // The record runs one behind i: with start 5 the first record read is 4, and both grow
        // together. The limit holds it at the record count when start lies beyond the end; the
        // test in the loop then stops before reading.
        if (impType == 2)
            record = qMin(start - 1, table->recordCount());
        const QString sql = qrSQL->value(QStringLiteral("SQL")).toString();
        // One statement prepared for every row: each row binds its own values into it.
        // What each parameter takes is the same on every row, so it is looked up once.
        std::unique_ptr<fbsql::Statement> st;
        struct Source {
            const ParamRow* row = nullptr;
            QVariant column;
            QVariant fixed;  // the grid's value (or null) of a parameter with no row
        };
        std::vector<Source> sources;
        for (; i <= finish; ++i) {
            // Preparing inside the loop means that nothing is prepared when there is no row to
            // run, and that an error in the statement is reported with the number of the first
            // row.
            if (!st) {
                st = std::make_unique<fbsql::Statement>(*db, *temp_tr, sql);
                for (const QString& name : st->paramNames()) {
                    Source src;
                    src.row = paramRow(name, Qt::CaseInsensitive);
                    if (src.row) {
                        src.column = columnOf(panelOf(name));
                    } else if (owner) {
                        FrameFieldValue(owner, name, src.fixed);
                        // When the grid gives no value for GRP_ID, the id of its master row is
                        // taken. Other names stay null.
                        if ((!src.fixed.isValid() || src.fixed.isNull()) && name == QLatin1String("GRP_ID"))
                            src.fixed = MasterRowId(owner);
                    }
                    // One entry is added per parameter in the statement's order, because the
                    // position in sources is used as the bind index below.
                    sources.push_back(src);
                }
            }
            QStringList fields;
            if (impType == 1) {
                // The end of the file ends the import without an error, so finish may be larger
                // than the file: with start 2 and three lines, rows 2 and 3 run and the loop stops
                // at 4. A sheet has no such test and is read up to finish.
                if (csv->size() < i)
                    break;
                fields = SplitCsvLine(csv->at(i - 1), delimiter, quote);
            } else if (impType == 2 && table->recordCount() < i) {
                break;
            }
            for (std::size_t p = 0; p < sources.size(); ++p) {
                const Source& src = sources[p];
                if (!src.row) {
                    st->bind(static_cast<int>(p), src.fixed);
                    continue;
                }
                switch (impType) {
                case 1:
                    st->bind(static_cast<int>(p), ReadFromCSV(fields, src.column.toInt(), src.row->DEFAULT_SOURCE));
                    break;
                case 2:
                    st->bind(static_cast<int>(p), ReadFromDBF(*table, record, src.column.toInt(), src.row->DEFAULT_SOURCE));
                    break;
                default:
                    st->bind(static_cast<int>(p), ReadFromSheet(impType, i, *sheet, src.column, src.row->DEFAULT_SOURCE));
                    break;
                }
            }
            st->execute();
            if (impType == 2)
                ++record;
        }
        // The commit stands inside the try, so its failure is reported like that of a row.
        if (temp_tr->isActive())
            temp_tr->commit();
    } catch (const std::exception& e) {
        // The error is shown and goes no further. temp_tr has not been committed and is still
        // active, and this is how ExecuteUserImport learns of the failure and undoes the rows
        // already executed.
        QString detail = QString::fromUtf8(e.what());
        if (const auto* fb = dynamic_cast<const UFBException*>(&e))
            detail = fb->NativMessage;
        else if (const auto* dbe = dynamic_cast<const fbsql::Error*>(&e))
            detail = TranslateDbError(*dbe).error.NativMessage;
        if (TUDBDialogs* d = MainDialogs())
            d->Error(d->GetMessage(QStringLiteral("importerrorlinenumber")) + QLatin1Char(' ') + QString::number(i) +
                         QLatin1Char('!'),
                     detail);
    }
}

bool ExecuteUserImport(QWidget* gridFrame, std::int64_t importId)
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        return false;
    auto* grid = qobject_cast<UfrGrid::TfrGrid*>(gridFrame);
    TfASK_USER_IMPORT_PARAMETERS dlg(gridFrame);
    // Started before the dialog, so that each way out ahead of the commit, be it a cancelled file
    // choice, a missing program or an error, leaves it active for endStep to roll back.
    dlg.temp_tr = CreateMainWriteTransaction();
    dlg.temp_tr->start();
    bool ok = false;
    // Decides the outcome. An active transaction means the commit was not reached, even if the
    // dialog was accepted, so it is tested first. The message and true need both an ended
    // transaction and an accepted dialog.
    auto endStep = [&] {
        if (dlg.temp_tr->isActive()) {
            dlg.temp_tr->rollback();
            return false;
        }
        if (dlg.result() == QDialog::Accepted) {
            if (TUDBDialogs* d = MainDialogs())
                d->Information(d->GetMessage(QStringLiteral("importfinished")));
            return true;
        }
        return false;
    };
    try {
        dlg.qrExec = std::make_unique<dataset::Query>(*db);
        // qrExec supplies the parameter names for CreatePanels and has its own transaction; the
        // rows are executed by a separate statement in temp_tr.
        dlg.qrExec->setOwnedTransaction(CreateMainWriteTransaction());
        const QVariant id = QVariant::fromValue<qlonglong>(importId);
        dlg.qrSQL = SqlOpenQuery(QStringLiteral("select * from USER_IMPORT where ID = :ID"), {id});
        dlg.qrParam = SqlOpenQuery(QStringLiteral("select * from USER_IMPORT_PARAMS where IMPORT_ID = :IMPORT_ID"), {id});
        if (dlg.qrSQL->isEmpty()) {
            dlg.temp_tr->rollback();
            return false;
        }
        // The statement and the editors are filled before the import starts, because CreatePanels
        // takes its names from qrExec and RunExecQR reads rows, separator and quote from the
        // editors, where the operator may have changed them.
        dlg.qrExec->setSql(dlg.qrSQL->value(QStringLiteral("SQL")).toString());
        dlg.SetCaption(dlg.qrSQL->value(QStringLiteral("NAME")).toString());
        dlg.edSEPARATOR->setText(dlg.qrSQL->value(QStringLiteral("SEPARATOR")).toString());
        dlg.edQUOTECHAR->setText(dlg.qrSQL->value(QStringLiteral("QUOTECHAR")).toString());
        dlg.edSTART_ROW->setValue(dlg.qrSQL->value(QStringLiteral("START_ROW")).toInt());
        dlg.edFINISH_ROW->setValue(dlg.qrSQL->value(QStringLiteral("FINISH_ROW")).toInt());
        switch (dlg.qrSQL->value(QStringLiteral("IMPORT_TYPE")).toInt()) {
        case 0:
            dlg.ImportFromXLS2003(grid);
            break;
        case 1:
            dlg.ImportFromCSV(grid);
            break;
        case 2:
            dlg.ImportFromDBF(grid);
            break;
        case 3:
            dlg.ImportFromOpenOffice(grid);
            break;
        // An unknown type shows no dialog and runs nothing; temp_tr is still active, so the result
        // is false.
        default:
            break;
        }
    } catch (...) {
        // Called for the rollback alone, so its result is dropped; the exception then goes on to
        // the caller.
        endStep();
        throw;
    }
    ok = endStep();
    return ok;
}

}  // namespace tarvik::reports
