#pragma once
// The scheduled-task service's tasks ("fJOR_SERVICE_SCHEDULER"): the schedule rows the
// service runs, their run-now mark and the service's start and stop; the editor with the
// schedule, the task kind and the backup settings of a backup task.
#include "tarvik/forms/UfDicEx.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace tarvik {

namespace uGeo {
class TUDBEdit;
}
namespace uGeoGrid {
class TfrGrid;
}
class TUDBCheckBox;

// The days of week as their digits in list order (Monday "1" ... Sunday "7").
QString DaysOfWeekText(const QList<bool>& checked);
QList<bool> DaysOfWeekChecks(const QString& text);
// The months in list order: January to September "1" to "9", October to December "00",
// "01", "02"; read from the left, "0" and a digit d being month 10 + d.
QString MonthsOfYearText(const QList<bool>& checked);
QList<bool> MonthsOfYearChecks(const QString& text);

class TfJOR_SERVICE_SCHEDULER : public TfDicEx {
    Q_OBJECT
public:
    explicit TfJOR_SERVICE_SCHEDULER(QWidget* owner = nullptr);
    QAction* acRunNow = nullptr;
    QAction* acStartService = nullptr;
    QAction* acStopService = nullptr;
    void FormCreate() override;
    void acRunNowExecute();
    void acStartServiceExecute();
    void acStopServiceExecute();
    // Start in states 0 and 1, stop in state 2.
    void setServiceActions(int state);
};

class TfJOR_SERVICE_SCHEDULER_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_SERVICE_SCHEDULER_EDITOR(QWidget* owner = nullptr);
    ~TfJOR_SERVICE_SCHEDULER_EDITOR() override;
    uGeo::TUDBEdit* edNAME = nullptr;
    TUDBCheckBox* chbIS_ACTIVE = nullptr;
    QComboBox* cbSDLType = nullptr;
    QTimeEdit* edSDLTime = nullptr;
    QCheckBox* chbUseDateStart = nullptr;
    QDateEdit* edStartDate = nullptr;
    QListWidget* clbDays = nullptr;
    QListWidget* clbMounth = nullptr;
    QSpinBox* ceSDLINTERVAL = nullptr;
    QComboBox* cbTaskType = nullptr;
    QComboBox* cbTask = nullptr;
    // Picks the SQL text from its catalogue.
    QPushButton* btTask = nullptr;
    QGroupBox* ppBackup = nullptr;
    QLineEdit* edFileName = nullptr;
    QCheckBox* chbIsArchive = nullptr;
    QCheckBox* chbISFTP = nullptr;
    QLineEdit* edFtpUrl = nullptr;
    QLineEdit* edFtpLogin = nullptr;
    QLineEdit* edFtpPassword = nullptr;
    // The birthday greeting's settings (task kind 3); the password edit starts empty and
    // an empty one keeps the stored password.
    QGroupBox* fwppSendingBirthdayGreeting = nullptr;
    QPlainTextEdit* mGreetingTemplate = nullptr;
    QPlainTextEdit* mBirthdayDescr = nullptr;
    QLineEdit* edBirthdayAttachment = nullptr;
    QPushButton* btSelectClientBirthdayAttachment = nullptr;
    QSpinBox* ceDaysBefore = nullptr;
    QLineEdit* edBirthdayTheme = nullptr;
    QLineEdit* edBirthdayFrom = nullptr;
    QLineEdit* edBirthdaySmtpHost = nullptr;
    QSpinBox* ceBirthdaySmtpPort = nullptr;
    QLineEdit* edBirthdaySmtpLogin = nullptr;
    QLineEdit* edBirthdaySmtpPassword = nullptr;
    QComboBox* cbBirthdayTls = nullptr;
    void btSelectClientBirthdayAttachmentClick();
    // The report mailing's settings (task kind 2), the password as above.
    QGroupBox* ppMailOptions = nullptr;
    QLineEdit* edMailTheme = nullptr;
    QComboBox* cbMailReport = nullptr;
    QLineEdit* edMailFrom = nullptr;
    QLineEdit* edMailTo = nullptr;
    QLineEdit* edMailSmtpHost = nullptr;
    QSpinBox* ceMailSmtpPort = nullptr;
    QLineEdit* edMailSmtpLogin = nullptr;
    QLineEdit* edMailSmtpPassword = nullptr;
    QComboBox* cbMailSsl = nullptr;
    QCheckBox* chbIsDelete = nullptr;
    // The chosen report's parameters (their descriptions, edited in place) and the box of
    // their answers, one row panel "pppp<n>_NTR" each.
    uGeoGrid::TfrGrid* frReportsParams = nullptr;
    QGroupBox* gbReportParams = nullptr;
    // The answer rows in order.
    QList<QWidget*> ReportParamPanels() const { return m_paramPanels; }
    // Reopens the parameter list for the chosen report.
    void edReportIDValueChanged();
    // Builds the answer rows again from the parameter list and fits the editor to them.
    void RebuildReportParams();

    void FormShow() override;
    void cbSDLTypeChange();
    void cbTaskTypeChange();
    void btTaskClick();
    void chbISFTPClick();

protected:
    void done(int r) override;

private:
    QList<QPair<QWidget*, QLabel*>> m_rows;
    void storeIntoRow();
    // The birthday panel: built once, filled from its row, stored with the task.
    void createBirthdayPanel();
    void loadBirthday(const QVariant& id);
    void saveBirthday(const QVariant& id);
    void createMailPanel();
    void loadMail(const QVariant& id);
    void saveMail(const QVariant& id);
    void createReportParams();
    void openReportParams();
    void saveReportParams(const QVariant& id);
    QList<QWidget*> m_paramPanels;
    std::unique_ptr<fbsql::Transaction> m_trParamsRead;
    std::unique_ptr<fbsql::Transaction> m_trParamsWrite;
};

} // namespace tarvik
