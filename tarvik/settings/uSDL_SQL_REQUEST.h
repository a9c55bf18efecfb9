#pragma once
// The catalogue of stored SQL texts ("fSDL_SQL_REQUEST") that scheduled tasks of kind 0
// run, and its row editor: a name and one statement.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBMemo;

namespace uGeo {
class TUDBEdit;
}

class TfSDL_SQL_REQUEST : public TfDicEx {
    Q_OBJECT
public:
    explicit TfSDL_SQL_REQUEST(QWidget* owner = nullptr);
    void FormCreate() override;
};

class TfSDL_SQL_REQUEST_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSDL_SQL_REQUEST_EDITOR(QWidget* owner = nullptr);
    uGeo::TUDBEdit* edNAME = nullptr;
    TUDBMemo* mSQL_TEXT = nullptr;
    // The memo takes the data source as the bound controls do.
    void BindDataSource(QObject* component) override;
};

} // namespace tarvik
