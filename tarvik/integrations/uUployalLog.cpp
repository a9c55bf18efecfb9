#include "tarvik/integrations/uUployalLog.h"

#include "tarvik/controls/db_controls.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tarvik::integrations {

TfUployal_log_editor::TfUployal_log_editor(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fUployal_log_editor"));
    setWindowTitle(QStringLiteral("Client pass"));
    resize(360, 130);
    auto* l = new QLabel(QStringLiteral("Pass"), this);
    l->setObjectName(QStringLiteral("lLAST_PASS"));
    l->setGeometry(8, 12, 200, 16);
    edLAST_PASS = new TUDBEdit(this);
    edLAST_PASS->setObjectName(QStringLiteral("edLAST_PASS"));
    edLAST_PASS->SetDataField(QStringLiteral("LAST_PASS_ID"));
    edLAST_PASS->setGeometry(8, 32, 340, 24);
    ensureCreated();
}

TfUployalLog::TfUployalLog(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fUployalLog"));
    setWindowTitle(QStringLiteral("Loyalty exchange log"));
    resize(760, 420);
    frUployalLog = new uGeoGrid::TfrGrid(this);
    frUployalLog->setObjectName(QStringLiteral("frUployalLog"));
    frUployalLog->setNewName(frUployalLog->objectName());
    frUployalLog->setGeometry(0, 0, 760, 380);
    acEdit = new QAction(QStringLiteral("Edit"), this);
    acEdit->setObjectName(QStringLiteral("acEdit"));
    connect(acEdit, &QAction::triggered, frUployalLog->acEdit, &QAction::trigger);
    acClose = new QAction(QStringLiteral("Close"), this);
    acClose->setObjectName(QStringLiteral("acClose"));
    acClose->setShortcut(Qt::Key_Escape);
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    addAction(acEdit);
    addAction(acClose);
    ensureCreated();
}

void TfUployalLog::FormCreate()
{
    TfEditor::FormCreate();
    // Rows come only from the payments; the user corrects a pass, nothing else.
    frUployalLog->acAdd->setVisible(false);
    frUployalLog->acAdd->setEnabled(false);
    frUployalLog->tbAdd->hide();
    frUployalLog->acCopy->setVisible(false);
    frUployalLog->acCopy->setEnabled(false);
    frUployalLog->tbCopy->hide();
    frUployalLog->setBtnWidth(80);
    frUployalLog->SortToolButton();
    frUployalLog->Editor = [](QWidget* owner) -> QDialog* { return new TfUployal_log_editor(owner); };
    // A corrected pass is kept at once: the window has nothing to cancel.
    frUployalLog->setAutoCommit(true);
}

void TfUployalLog::FormShow()
{
    TfEditor::FormShow();
    frUployalLog->Open();
    if (btOk && btCancel) {
        btOk->move(btCancel->x(), btOk->y());
        btCancel->hide();
    }
}

void ShowUployalLog(QWidget* owner)
{
    auto w = std::make_unique<TfUployalLog>(owner);
    w->exec();
}

} // namespace tarvik::integrations
