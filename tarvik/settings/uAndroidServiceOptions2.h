#pragma once
// The second mobile back end's options ("fAndroidServiceOptions2"): its application.yaml,
// offered for saving while the service is installed and stopped, and the service control.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/settings/service_control.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tarvik {

class TfAndroidServiceOptions2 : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfAndroidServiceOptions2(const QString& startFolder, const QString& database, QWidget* owner = nullptr);
    // Creates the window, shows it modally and frees it.
    static void EditParams(QWidget* owner, const QString& startFolder, const QString& database);

    QString OptionsFile() const;
    QString InstallScript() const;

    QLineEdit *edDB, *edUserRepl, *edPassRepl, *edRoleRepl, *edUserWork, *edPassWork, *edRoleWork, *edSysdba,
        *edSysdbaPass;
    QComboBox* cbCharset = nullptr;
    QSpinBox* edPort = nullptr;
    QPushButton *btSetDefValues, *btSave, *btInstallAndroidService, *btStartAndroidService, *btStopAndroidService,
        *btUninstallAndroidService;

    void btSetDefValuesClick();
    // Writes the options file; "noandr2" with the file name when it cannot be written.
    void btSaveClick();
    void refreshButtons();

private:
    void show(const MobileBackendOptions& o);
    MobileBackendOptions fields() const;
    QString m_start;
    QString m_database;
};

} // namespace tarvik
