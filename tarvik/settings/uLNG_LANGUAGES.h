#pragma once
// The languages catalogue ("fLNG_LANGUAGES") and its language-pack export and import,
// with the small dialog that chooses the parts of a pack ("fCUSTOM_LOCALIZE").
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/settings/language_packs.h"

class QCheckBox;

namespace tarvik {

class TfCUSTOM_LOCALIZE : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfCUSTOM_LOCALIZE(QWidget* owner = nullptr);
    QCheckBox* chbInterface = nullptr;
    QCheckBox* chbColumns = nullptr;
    QCheckBox* chbDialogs = nullptr;
    QCheckBox* chbReports = nullptr;
    QCheckBox* chbMessages = nullptr;
    LanguageParts parts() const;
    bool anyChecked() const;
    // For an import: each box only where its entry is in the pack.
    void offerEntries(const QStringList& entries);
};

class TfLNG_LANGUAGES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfLNG_LANGUAGES(QWidget* owner = nullptr);
    QAction* acExportLanguageIntoXML = nullptr;
    QAction* acImportLanguageFromXML = nullptr;
    void FormCreate() override;
    void acExportLanguageIntoXMLExecute();
    void acImportLanguageFromXMLExecute();
};

} // namespace tarvik
