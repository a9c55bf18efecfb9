#pragma once
#include "tarvik/forms/uTemplate.h"

#include <QPointer>

class QAction;
class QFrame;
class QPushButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUPanel;

// The data source of the record that the main window's add and edit services hand to the
// editor they open; an editor takes it over once, at its creation.
dataset::Query*& EditDataSource();

// The simple record editor of the older base form: every data-aware control on it is bound
// to the record being edited; OK and Cancel end it and the caller posts or cancels.
// Shift+Alt+Backspace lets the controls on its panel be moved and sized (nothing is stored).
class TfDicEditor : public TfTemplate {
    Q_OBJECT
public:
    explicit TfDicEditor(QWidget* owner = nullptr);

    TUPanel* pDlg = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    TUPanel* p = nullptr;
    QFrame* bev = nullptr;
    QAction* acDesign = nullptr;
    dataset::Query* ds = nullptr;
    // The transaction of the record's data set (tr would hide Qt's translation function).
    fbsql::Transaction* EditTransaction = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void acDesignExecute();
    bool designing() const { return m_surface != nullptr; }

private:
    QPointer<QWidget> m_surface;
};

} // namespace tarvik
