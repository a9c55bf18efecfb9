#pragma once
// The back office's tables catalogue (the halls as its tree) and the map editor in which
// the tables are placed over the hall's picture.
#include "common/fbsql/transaction.h"
#include "tarvik/controls/design_surface.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <functional>

namespace tarvik {

// What deleting a table needs: a refusal with its warning, a question with its text, or
// the catalogue's usual delete.
struct TableDeleteCheck {
    enum Kind { Plain, Refuse, Ask } kind = Plain;
    QString text;
};
TableDeleteCheck CheckTableDelete(std::int64_t tableId);

// Reads a picture file with the readers in the order its extension suggests (bitmap,
// JPEG, PNG); a null image when none can read it.
QImage ReadPlanPicture(const QString& fileName);

class TfDIC_TABLES_MAP : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TABLES_MAP(QWidget* owner = nullptr);

    QWidget* p = nullptr;
    QLabel* iMAP = nullptr;
    // The tables and the picture are moved and sized on it while the editor is shown.
    TUDesignSurface* DesignSurface = nullptr;
    QPushButton* btLoad = nullptr;
    QPushButton* btClr = nullptr;
    QPushButton* btResize = nullptr;
    std::int64_t hall_id = 0;
    // The transaction the caller gives (tr would hide Qt's translation function).
    fbsql::Transaction* workTr = nullptr;
    // The picture file to load (the picture dialog unless replaced); empty when cancelled.
    std::function<QString()> choosePictureFile;
    // The confirmation of fitting the plan into the window ("scmaproom").
    std::function<bool()> confirmResize;
    // How messages by key are shown.
    std::function<void(const QString& key)> showMessage;

    void FormShow() override;
    void LoadHall();
    void SaveTables();
    void btLoadClick();
    void btClrClick();
    void btResizeClick();
    // Scales the picture's size and every table's bounds (the wheel with Ctrl: 105 or 95 per cent).
    void ScalePlan(double factor);
    QList<TTableButton*> tableButtons() const;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage m_picture;
};

// The record editor of a table: its name and service charge.
class TfDIC_TABLES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TABLES_EDITOR(QWidget* owner = nullptr);
};

class TfDIC_TABLES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_TABLES(QWidget* owner = nullptr);

    QAction* acMap = nullptr;
    // The map editor, shown modally (replaceable for tests); its modal result.
    std::function<int(TfDIC_TABLES_MAP& editor)> runMapEditor;

    void acMapExecute();
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

} // namespace tarvik
