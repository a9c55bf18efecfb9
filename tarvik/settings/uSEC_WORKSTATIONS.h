#pragma once
// The workstations window ("fSEC_WORKSTATIONS"): workstation groups in the tree, the
// workstations of the group in the grid, and the front layout of a workstation moved
// into and out of "*.front" files, between two rows and from named default schemas.
#include "tarvik/forms/UfDicEx.h"

#include <QPointer>

class QLabel;
class QMenu;

namespace tarvik {

class TUDBCheckBox;

class TfSEC_WORKSTATIONS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfSEC_WORKSTATIONS(QWidget* owner = nullptr);

    QAction* acSaveFront = nullptr;
    QAction* acLoadFront = nullptr;
    QAction* acWorkstationOptions = nullptr;
    QAction* acCopyInterfaceProperties = nullptr;
    QAction* acPastInterfaceProperties = nullptr;
    QAction* acRplBase = nullptr;
    // The default schemas' sub-menu; none without a schema.
    QPointer<QMenu> miSetDeaultProperties;
    // The notice beside the grid and its label.
    QFrame* pnlNotice = nullptr;
    QLabel* lNotice = nullptr;
    // The workstation whose layout a paste copies; -1 when none was copied.
    std::int64_t FSelectedWSIDForCopyInterfaceProperties = -1;

    void FormCreate() override;
    void ApplyMasterRights() override;
    void acWorkstationOptionsExecute();
    void acSaveFrontExecute();
    void acLoadFrontExecute();
    void acCopyInterfacePropertiesExecute();
    void acPastInterfacePropertiesExecute();
    void acRplBaseExecute();
    // Applies the default schema to the current workstation.
    void ApplyDefaultSchema(std::int64_t schemaId);
    // The pop-up notice: the text on one bold, word-wrapped label.
    void ShowNotice(const QString& text);

private:
    void createSchemaMenu();
    QString currentName() const;
    QString thisMachine() const;
};

class TfSEC_WORKSTATIONS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSEC_WORKSTATIONS_EDITOR(QWidget* owner = nullptr);
    QPushButton* btGetHardId = nullptr;
    void btGetHardIdClick();
};

class TfSEC_WORKSTATIONS_GRP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSEC_WORKSTATIONS_GRP_EDITOR(QWidget* owner = nullptr);
    TUDBCheckBox* edIS_REMOTE = nullptr;
    QLabel* lREMOTE_OFFSET = nullptr;
    QLineEdit* edREMOTE_OFFSET = nullptr;
    void FormShow() override;
    void edIS_REMOTEClick();
};

// The machine identifier of this computer, as the main window gives it (the first
// workstation's when no main window runs).
QString ThisMachineIdentifier();

}  // namespace tarvik
