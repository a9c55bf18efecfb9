/*
 * Builds a check-box dialog for the parts of a language pack and wires export and import into a
 * languages list. Both commands work on the current row of the master grid and do nothing when it
 * is empty. Export asks for the parts first and the file second; import needs the file first,
 * because its entries decide which boxes can be ticked. An exception thrown while a pack is
 * written or read ends in showError.
 */
#include "tarvik/settings/uLNG_LANGUAGES.h"

#include "common/lng/lng_pack.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QVBoxLayout>

namespace tarvik {

namespace {

const QString kPackFilter = QStringLiteral("Language pack (*.lng)");

// Makes one ticked box owned by the parent. Callers step y by 26, so the 22-pixel boxes sit at 10,
// 36, 62, 88 and 114 with a 4-pixel gap.
QCheckBox* box(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setChecked(true);
    b->setGeometry(12, y, 220, 22);
    return b;
}

// The file dialog of a pack: a dialog of the program's own, so that it behaves alike on
// every desktop.
QString choosePack(QWidget* owner, bool save)
{
    // An empty result means that the user cancelled, and both callers stop on it.
    QFileDialog d(owner);
    d.setObjectName(save ? QStringLiteral("sdLanguage") : QStringLiteral("odLanguage"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(kPackFilter);
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening insists on an existing file.
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension gets this one: "german" comes back as "german.lng".
    d.setDefaultSuffix(QStringLiteral("lng"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}

// Takes the exception text as UTF-8. The dialogs object is fetched at the moment of the error and
// may be null, hence the test.
void showError(const std::exception& e)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(QString::fromUtf8(e.what()));
}

} // namespace

TfCUSTOM_LOCALIZE::TfCUSTOM_LOCALIZE(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fCUSTOM_LOCALIZE"));
    setWindowTitle(QStringLiteral("Custom localize export/import"));
    resize(260, 186);
    chbInterface = box(this, "chbInterface", QStringLiteral("Interface"), 10);
    chbColumns = box(this, "chbColumns", QStringLiteral("Columns"), 36);
    chbDialogs = box(this, "chbDialogs", QStringLiteral("Dialogs"), 62);
    chbReports = box(this, "chbReports", QStringLiteral("Reports"), 88);
    chbMessages = box(this, "chbMessages", QStringLiteral("Messages"), 114);
    CreateDlgPanel();
    ensureCreated();
}

// Reads the boxes as they stand. A box that offerEntries disabled is also unticked, so its part
// comes out false.
LanguageParts TfCUSTOM_LOCALIZE::parts() const
{
    LanguageParts p;
    p.interface = chbInterface->isChecked();
    p.columns = chbColumns->isChecked();
    p.dialogs = chbDialogs->isChecked();
    p.reports = chbReports->isChecked();
    p.messages = chbMessages->isChecked();
    return p;
}

// Lets the export treat an accepted dialog with nothing ticked like a cancelled one.
bool TfCUSTOM_LOCALIZE::anyChecked() const
{
    for (const QCheckBox* b : {chbInterface, chbColumns, chbDialogs, chbReports, chbMessages})
        if (b->isChecked())
            return true;
    return false;
}

// Names are compared whole and with case, so they must match what LanguagePackEntries returns.
// With "interface.xml" and "messages.xml" in the pack, Interface and Messages are enabled and
// ticked, and the other three boxes are greyed and cleared.
void TfCUSTOM_LOCALIZE::offerEntries(const QStringList& entries)
{
    const std::pair<QCheckBox*, const char*> map[] = {{chbInterface, "interface.xml"},
                                                      {chbColumns, "columns.xml"},
                                                      {chbDialogs, "dailogs.xml"},
                                                      {chbReports, "rep_msg.xml"},
                                                      {chbMessages, "messages.xml"}};
    for (const auto& [b, entry] : map) {
        const bool there = entries.contains(QLatin1String(entry));
        b->setEnabled(there);
        b->setChecked(there);
    }
}

TfLNG_LANGUAGES::TfLNG_LANGUAGES(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fLNG_LANGUAGES"));
    setWindowTitle(QStringLiteral("Languages"));
    // Closing destroys the form, so it must live on the heap and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 380);
    // FormCreate inserts these two actions into the grid's menu, so they have to exist before it
    // runs.
    acExportLanguageIntoXML = addFormAction(QStringLiteral("acExportLanguageIntoXML"));
    acExportLanguageIntoXML->setText(QStringLiteral("Export the language pack"));
    acImportLanguageFromXML = addFormAction(QStringLiteral("acImportLanguageFromXML"));
    acImportLanguageFromXML->setText(QStringLiteral("Import a language pack"));
    connect(acExportLanguageIntoXML, &QAction::triggered, this, &TfLNG_LANGUAGES::acExportLanguageIntoXMLExecute);
    connect(acImportLanguageFromXML, &QAction::triggered, this, &TfLNG_LANGUAGES::acImportLanguageFromXMLExecute);
    ensureCreated();
}

void TfLNG_LANGUAGES::FormCreate()
{
    TfDicEx::FormCreate();
    frTree->hide();
    frMaster->setGenerator(QStringLiteral("GEN_LNG_LANGUAGES_ID"));
    // Two places before the end of the grid's menu.
    QList<QAction*> items = frMaster->pm->actions();
    // The position is taken before anything is inserted. A menu A, B, C, D gives C, and the result
    // is A, B, separator, import, export, C, D. With fewer than two items the pointer is null and
    // insertAction appends instead.
    QAction* before = items.size() >= 2 ? items.at(items.size() - 2) : nullptr;
    QAction* sep = new QAction(frMaster->pm);
    sep->setSeparator(true);
    frMaster->pm->insertAction(before, sep);
    frMaster->pm->insertAction(before, acImportLanguageFromXML);
    frMaster->pm->insertAction(before, acExportLanguageIntoXML);
}

void TfLNG_LANGUAGES::acExportLanguageIntoXMLExecute()
{
    if (!frMaster->hasRows())
        return;
    TfCUSTOM_LOCALIZE options(this);
    if (options.exec() != QDialog::Accepted || !options.anyChecked())
        return;
    const QString file = choosePack(this, true);
    if (file.isEmpty())
        return;
    try {
        // The export finds the language by the CODE of the current row, whereas the import is
        // given the row's ID.
        ExportLanguage(*frMaster->DataBase(), frMaster->qr()->value(QStringLiteral("CODE")).toString(), options.parts(),
                       file);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfLNG_LANGUAGES::acImportLanguageFromXMLExecute()
{
    if (!frMaster->hasRows())
        return;
    const QString file = choosePack(this, false);
    if (file.isEmpty())
        return;
    try {
        // Reading the entries is inside the try, so a file that cannot be read as a pack is
        // reported before the options dialog opens.
        const QStringList entries = LanguagePackEntries(file);
        TfCUSTOM_LOCALIZE options(this);
        options.offerEntries(entries);
        if (options.exec() != QDialog::Accepted)
            return;
        ImportLanguage(*frMaster->DataBase(), frMaster->ID(), file, options.parts());
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace tarvik
