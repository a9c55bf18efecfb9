#pragma once
#include <QDialog>

class QComboBox;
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

    // Takes the edited text into the report; false (after a message) when it is no body.
    bool applyText();
    // Saves the edited body; true when the data module stored it.
    bool save();

private:
    TdmPRINT_NEW& m_module;
};

} // namespace tarvik
