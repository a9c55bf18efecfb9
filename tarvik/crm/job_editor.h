#pragma once
// The editor of one job of the scheduler: caption, dates, completion, weight, organisation,
// the "checked" mark, the message, the executors and the job's work facts; and the editor of
// one fact's message.
#include "tarvik/forms/UfTemplateEx.h"

#include <QVariantMap>

#include <cstdint>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace fbsql {
class Transaction;
}
namespace dataset {
class Query;
}

namespace tarvik {

class TUComboBoxEx;
class TUComboCheckListBox;

class TfJOR_JOB_SCHEDULER_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    TfJOR_JOB_SCHEDULER_EDITOR(QWidget* owner, fbsql::Transaction* trUpd, std::int64_t eventId);
    // The row editor of a jobs list: the frame's current row in the frame's write
    // transaction; OK writes the fields into the row, posts it and rewrites the executors,
    // and the frame commits.
    explicit TfJOR_JOB_SCHEDULER_EDITOR(QWidget* owner);

    // Edits the job in the scheduler's write transaction: OK writes the job and its
    // executors and commits; anything else rolls the transaction back (a job the scheduler
    // inserted for the editor goes with it). True when the job was saved.
    static bool EditEvent(QWidget* owner, fbsql::Transaction* trUpd, std::int64_t eventId);

    void FormCreate() override;
    void FormShow() override;
    // Writes the edited fields and the executors in the write transaction.
    void SaveJob();
    void RefreshChronics();
    void accept() override;

    std::int64_t Event_ID = 0;
    bool IsGrid = false;
    QLineEdit* edCAPTION = nullptr;
    QDateTimeEdit* edSTART_ = nullptr;
    QDateTimeEdit* edFINISH = nullptr;
    QSpinBox* edTASK_COMPLETE = nullptr;
    QSpinBox* edJOB_WEIGHT = nullptr;
    TUComboBoxEx* edORG_ID = nullptr;
    QCheckBox* edIS_CHECKED = nullptr;
    // The bar's colour: the button shows it and chooses another.
    QPushButton* edLABEL_COLOR = nullptr;
    QVariant LabelColor;
    QPlainTextEdit* edMESSAGE_ = nullptr;
    TUComboCheckListBox* edEMPLOYEES_NTR = nullptr;
    QTabWidget* pcPages = nullptr;
    QTableWidget* frChronics = nullptr;

private:
    void buildLayout();
    void showColor();
    fbsql::Transaction* m_tr;
    QString m_update;
    QString m_refresh;
    QVariantMap m_row;
    dataset::Query* m_gridRow = nullptr;
};

// One fact's message in a memo; OK hands the text to the caller.
class TfJOR_JOB_CHRONICS_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfJOR_JOB_CHRONICS_EDITOR(QWidget* owner = nullptr);
    static bool AskMessage(QWidget* owner, const QString& caption, QString& text);
    QPlainTextEdit* edMESSAGE_ = nullptr;
};

}  // namespace tarvik
