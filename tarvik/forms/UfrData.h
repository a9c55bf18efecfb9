#pragma once
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "tarvik/controls/UPanel.h"

#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QMenu;

namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

class TUDBDialogs;

// The edit actions of the data frames.
enum TEditAction {
    eacAdd = 0,
    eacCopy = 1,
    eacEdit = 2,
    eacDel = 3,
    eacRefresh = 4,
    eacAddSubNode = 5,
    eacAddDynNode = 6,
    eacAddDynSubNode = 7,
};

// The form a frame creates as its editor (or filter editor), owned by the frame. The
// editor finds the frame's query in its property "DataSource" (a dataset::Query*).
using TEditorClass = std::function<QDialog*(QWidget* owner)>;
using TBeforActionExecutedEvent = std::function<void(QObject* sender, TEditAction action, bool& allow)>;
using TAfterActionExecutedEvent = std::function<void(QObject* sender, TEditAction action)>;
using TDataSetNotify = std::function<void(dataset::Query&)>;
// The program's image list of action icons, by image index.
using TImageList = QList<QIcon>;

// The form a frame (or any control) stands on: the nearest ancestor marked as a form
// (property "TarvikForm" or a template form), else the outermost ancestor inside its
// window or MDI child window.
QWidget* FrameOwnerForm(const QWidget* frame);

// The base of the data frames: a query with its read transaction, an update object with
// its write transaction, the statements from the stored-SQL cache by form and frame
// name, four edit actions on a toolbar and a popup menu, and the rights flags.
class TfrData : public TUPanel {
    Q_OBJECT
public:
    explicit TfrData(QWidget* owner, const QString& translateName = QString());
    ~TfrData() override;

    // Data objects. The query exists once DataBase is set.
    dataset::Query* qr() const { return m_qr.get(); }
    fbsql::Transaction* tr() const { return m_tr; }
    void setTr(fbsql::Transaction* t);
    // Answers the update object's transaction.
    fbsql::Transaction* tru() const { return m_upd.transaction(); }
    void setTru(fbsql::Transaction* t);
    // The data source of the editors and grids: the query itself.
    dataset::Query* ds() const { return m_qr.get(); }
    dataset::UpdateSql& upd() { return m_upd; }

    fbsql::Connection* DataBase() const { return m_db; }
    // Builds the query and the frame's own transactions on the connection (statements
    // already loaded are kept).
    void setDataBase(fbsql::Connection* db);

    TEditorClass Editor;
    TEditorClass FilterEditor;

    const QString& DicName() const { return m_dicName; }
    void setDicName(const QString& v) { m_dicName = v; }
    QString DataTableName() const { return m_dataTableName.isEmpty() ? m_dicName : m_dataTableName; }
    void setDataTableName(const QString& v) { m_dataTableName = v; }
    QString GroupTableName;
    const QString& NewName() const { return m_newName; }
    void setNewName(const QString& v) { SetNewName(v); }
    QString TranslateName;
    QString Generator() const;
    void setGenerator(const QString& name);

    bool CanInsert() const { return m_canInsert; }
    void setCanInsert(bool v) { SetCanInsert(v); }
    bool CanUpdate() const { return m_canUpdate; }
    void setCanUpdate(bool v);
    bool CanDelete() const { return m_canDelete; }
    void setCanDelete(bool v);
    bool AutoCommit() const { return m_autoCommit; }
    void setAutoCommit(bool v);

    std::int64_t UserID = 0;
    std::int64_t WSID = 0;
    std::int64_t LanguageID = 0;
    TUDBDialogs* Dialog = nullptr;

    const TImageList* ActionImageList() const { return m_images; }
    void setActionImageList(const TImageList* images);

    bool isDebug() const { return m_isDebug; }
    void setisDebug(bool v) { SetisDebug(v); }
    bool ToolBarVisible() const { return m_toolBarVisible; }
    void setToolBarVisible(bool v) { SetToolBarVisible(v); }
    bool FirstOpen = true;
    int BtnCount() const { return m_btnCount; }
    int BtnWidth() const { return m_btnWidth; }
    void setBtnWidth(int w);
    int BtnHeight() const;
    void setBtnHeight(int h);
    bool BtnShowCaption() const { return m_btnShowCaption; }
    void setBtnShowCaption(bool v);
    bool BtnShowIcon() const { return m_btnShowIcon; }
    void setBtnShowIcon(bool v);

    // Id of the current row; 0 without a field ID or when it is Null.
    std::int64_t ID() const;
    int RecordCount() const;
    bool Eof() const;
    bool Bof() const;
    bool hasRows() const { return RecordCount() > 0; }

    // The frame's notifications of its query (forwarded by the descendants).
    TDataSetNotify BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert, BeforeEdit, AfterEdit,
        BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll, AfterScroll,
        BeforeRefresh, AfterRefresh;
    TDataSetNotify BeforeFullRefresh, AfterFullRefresh;

    QAction* acAdd = nullptr;
    QAction* acEdit = nullptr;
    QAction* acDel = nullptr;
    QAction* acRefresh = nullptr;
    TUSpeedButton* tbAdd = nullptr;
    TUSpeedButton* tbDel = nullptr;
    TUSpeedButton* tbEdit = nullptr;
    TUSpeedButton* tbRefresh = nullptr;
    QList<QAction*> aclist;
    TUPanel* tb = nullptr;
    QMenu* pm = nullptr;

    // Opens the query; a failure is shown ("can not open") and not passed on.
    void Open();
    void Close();
    // Full re-read back to the same row.
    void Refresh();
    // Re-reads the current row; with commit, commits the write transaction when active.
    void RefreshRecord(bool commit);
    dataset::Field FieldByName(const QString& fieldName);

    TUSpeedButton* AddToolButton(const QString& fName, int fPosition, QAction* fAction);
    TUSpeedButton* AddToolDivider(const QString& fName, int fPosition);
    void ChangeButtonImage(const QString& buttonName, int image);
    void SortToolButton();
    QList<TUSpeedButton*> toolButtons() const;

    void LoadActionTranslate();
    void SaveActionTranslate();
    virtual void LoadSQL();

    // The form key of the stored SQL: "f" + DicName, or the owner's name without copy index.
    QString formKey() const;
    // The form the frame stands on, also when it sits inside a splitter or a panel of it.
    QWidget* OwnerForm() const;
    // The owner form's name without copy index (layouts, texts).
    QString storedFormName() const;

    // Shows a failed step: a processed database error with its own message and detail,
    // any other error as the text of the key with the error's text as detail.
    void showError(const QString& messageKey, std::exception_ptr error);

protected:
    virtual void SetCanInsert(bool value);
    virtual void SetisDebug(bool value);
    virtual void SetNewName(const QString& value);
    virtual void SetToolBarVisible(bool value);
    // The query was (re)built: descendants bind its events here.
    virtual void queryCreated() {}
    void changeEvent(QEvent* event) override;
    QAction* newAction(const QString& name, int imageIndex, const QKeySequence& shortcut);
    QIcon imageOf(int index) const;

    QWidget* m_body = nullptr;  // the frame's content below the toolbar

private:
    TUSpeedButton* addButton(const QString& fName, int fPosition, int shift, int width);
    // With captions shown a button is as wide as its caption needs, at least the frame's
    // button width; without, the button width.
    void fitButtonWidth(TUSpeedButton* b) const;
    // The visible buttons side by side in their order, each at its own width.
    void placeButtons();

    fbsql::Connection* m_db = nullptr;
    std::unique_ptr<dataset::Query> m_qr;
    std::unique_ptr<fbsql::Transaction> m_ownTr;
    std::unique_ptr<fbsql::Transaction> m_ownTru;
    fbsql::Transaction* m_tr = nullptr;
    dataset::UpdateSql m_upd;
    QString m_pendingSql;
    QString m_pendingGenerator;

    QString m_dicName;
    QString m_dataTableName;
    QString m_newName;
    bool m_canInsert = false;
    bool m_canUpdate = false;
    bool m_canDelete = false;
    bool m_autoCommit = true;
    const TImageList* m_images = nullptr;
    bool m_isDebug = false;
    bool m_toolBarVisible = true;
    int m_btnCount = 0;
    int m_btnWidth = 30;
    bool m_btnShowCaption = false;
    bool m_btnShowIcon = true;
};

}  // namespace tarvik

