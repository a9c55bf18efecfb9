#pragma once
// The first mobile back end's options ("fAndroidServiceOptions"): the database it works
// on and its account, written into its files by its own scripts while the service is
// installed and stopped, and the service control.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/settings/mobile_backend_files.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TfAndroidServiceOptions : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfAndroidServiceOptions(const QString& startFolder, QWidget* owner = nullptr);

    // The back end's folder and its own settings file.
    QString BackendDir() const;
    QString ConfigFile() const;

    QLineEdit* edPath = nullptr;
    QPushButton* btPath = nullptr;
    QLineEdit* edUser = nullptr;
    QLineEdit* edPass = nullptr;
    QComboBox* cbCharset = nullptr;
    QPushButton *btIniFile, *btUseCurrent, *btSave, *btInstallAndroidService, *btStartAndroidService,
        *btStopAndroidService, *btUninstallAndroidService;

    // Reads [connection] of a chosen settings file into the fields.
    void btIniFileClick();
    // The same with this workstation's own settings file.
    void btUseCurrentClick();
    void edPathPropertiesButtonClick();
    // "empty" when a field is empty; otherwise the four files are made in a private
    // temporary folder and handed to the back end's copy script, then its character-set
    // script runs.
    void btSaveClick();
    void refreshButtons();

private:
    void show(const FirstBackendSettings& s);
    FirstBackendSettings fields() const;
    void readConnectionFile(const QString& file);
    QString m_start;
};

} // namespace tarvik
