#include "tarvik/settings/uSDL_SQL_REQUEST.h"

#include "tarvik/controls/align.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>

namespace tarvik {

TfSDL_SQL_REQUEST::TfSDL_SQL_REQUEST(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fSDL_SQL_REQUEST"));
    setWindowTitle(QStringLiteral("SQL requests"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 440);
    ensureCreated();
}

void TfSDL_SQL_REQUEST::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfSDL_SQL_REQUEST_EDITOR(owner); };
    // The texts have no folders.
    frTree->hide();
    frMaster->setBtnWidth(72);
}

TfSDL_SQL_REQUEST_EDITOR::TfSDL_SQL_REQUEST_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSDL_SQL_REQUEST_EDITOR"));
    setWindowTitle(QStringLiteral("SQL request"));
    resize(560, 380);
    auto* lName = new QLabel(QStringLiteral("Name"), this);
    lName->setObjectName(QStringLiteral("lNAME"));
    lName->setGeometry(8, 10, 200, 18);
    edNAME = new uGeo::TUDBEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->SetDataField(QStringLiteral("NAME"));
    edNAME->setMaxLength(250);
    edNAME->setGeometry(8, 28, 544, 24);
    auto* lText = new QLabel(QStringLiteral("SQL text"), this);
    lText->setObjectName(QStringLiteral("lSQL_TEXT"));
    lText->setGeometry(8, 60, 200, 18);
    mSQL_TEXT = new TUDBMemo(this);
    mSQL_TEXT->setObjectName(QStringLiteral("mSQL_TEXT"));
    mSQL_TEXT->SetDataField(QStringLiteral("SQL_TEXT"));
    mSQL_TEXT->setGeometry(8, 78, 544, 250);
    SetAnchors(edNAME, akLeft | akTop | akRight);
    SetAnchors(mSQL_TEXT, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
    setActiveControl(edNAME);
    ensureCreated();
}

void TfSDL_SQL_REQUEST_EDITOR::BindDataSource(QObject* component)
{
    TfEditor::BindDataSource(component);
    if (component == mSQL_TEXT)
        mSQL_TEXT->SetDataSource(DataSource());
}

} // namespace tarvik
