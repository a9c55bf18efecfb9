#pragma once
// The replication service's options ("fReplicationServiceOptions"): its settings, stored
// on OK through the database's gate (the password only when a new one is typed), the
// last exchange result of this database or of each remote site, and the service control.
#include "tarvik/forms/UfTemplateEx.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tarvik {

class TfReplicationServiceOptions : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfReplicationServiceOptions(QWidget* owner = nullptr);

    QLineEdit* edSERVER_HOST = nullptr;
    QSpinBox* edServerPort = nullptr;
    QSpinBox* edREAD_TIMEOUT = nullptr;
    QSpinBox* edSENDING_RECORDS_CNT = nullptr;
    QSpinBox* edTRY_SENDING_CNT = nullptr;
    QLineEdit* edREPL_USER = nullptr;
    QLineEdit* edREPL_PASS = nullptr;
    QLineEdit* edREPL_ROLE = nullptr;
    QLineEdit* edLOG_PATH = nullptr;
    QPushButton* btChangeLogPath_NTR = nullptr;
    QComboBox* cbLOG_LEVEL = nullptr;
    QComboBox* cbFileLog_NTR = nullptr;
    QLabel* lLastDateTimeVal_NTR = nullptr;
    QPlainTextEdit* mLocalResult = nullptr;
    QPlainTextEdit* mRemoteResult = nullptr;
    QPushButton* btInstallReplicationService = nullptr;
    QPushButton* btStartReplicationService = nullptr;
    QPushButton* btStopReplicationService = nullptr;
    QPushButton* btUninstallReplicationService = nullptr;
    bool IsCentral = false;

    void FormShow() override;
    // Shows the last result of the chosen site (−1: of this database).
    void cbFileLog_NTRChange();
    void btChangeLogPath_NTRClick();
    // Stores the settings; false (the window stays) when the database refuses them.
    bool StoreOptions();

protected:
    void done(int r) override;

private:
    void load();
    void refreshButtons(int state);
};

} // namespace tarvik
