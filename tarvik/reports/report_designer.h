#pragma once
#include "common/report/dialog_page.h"

#include <QDialog>

class QComboBox;
class QToolBar;
class QPlainTextEdit;
class QPushButton;

namespace tarvik {

class TdmPRINT_NEW;

// The report designer: the body as its text, the templates of the owner's group, a
// preview of the edited body and saving through the data module.
class TReportDesigner : public QDialog {
    Q_OBJECT
public:
    TReportDesigner(TdmPRINT_NEW& module, QWidget* parent = nullptr);

    QPlainTextEdit* edBody = nullptr;
    QComboBox* cbTemplates = nullptr;
    QPushButton* btPreview = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btClose = nullptr;
    // The palette of the program's own dialog controls ("TARVIK"): each button puts its
    // control on the body's dialog page, which is made when the body has none.
    QToolBar* tbControls = nullptr;

    // Takes the edited text into the report; false (after a message) when it is no body.
    bool applyText();
    // Saves the edited body; true when the data module stored it.
    bool save();
    // Puts a control of the kind on the first dialog page of the edited body; false
    // (after a message) when the edited text is no body.
    bool addControl(report::ControlKind kind, int modalResult = 0);

private:
    TdmPRINT_NEW& m_module;
};

} // namespace tarvik
