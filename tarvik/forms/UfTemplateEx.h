#pragma once
#include "tarvik/forms/base_form.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUPanel;
class TDesignOverlay;
class TDesignHook;

// Who made a form: the back office or the shop front (which reads its own touch option).
enum TFormCreator { uCreatorBack, uCreatorShop };

// A control's state before design mode, to be restored after it.
struct TSaveCtrlOption {
    QPointer<QWidget> Ctrl;
    qint64 Tag = 0;
    bool Enabled = true;
    QPointer<QMenu> PopUpMenu;
};

// The base form of almost every window: translated from the interface-text cache, its
// layout (bounds, tag, window state, visibility) kept per user or per workstation, the
// workstation's fonts, touch behaviour of its grid frames, an optional OK/Cancel panel
// and a work query and transaction handed in by its caller.
class TfTemplateEx : public TBaseForm {
    Q_OBJECT
    Q_PROPERTY(bool IsFrontWnd READ IsFrontWnd WRITE setIsFrontWnd)
public:
    explicit TfTemplateEx(QWidget* owner = nullptr);
    TfTemplateEx(QWidget* owner, fbsql::Transaction* tr, dataset::Query* qr);
    TfTemplateEx(QWidget* owner, const QString& name);
    ~TfTemplateEx() override;

    std::int64_t CurrLng() const { return FCurrLng; }
    void setCurrLng(std::int64_t lng) { FCurrLng = lng; }
    bool IsFrontWnd() const { return FIsFrontWnd; }
    void setIsFrontWnd(bool v) { FIsFrontWnd = v; }
    dataset::Query* WorkQuery() const { return FWorkQuery; }
    void setWorkQuery(dataset::Query* q) { FWorkQuery = q; }
    fbsql::Transaction* WorkTransaction() const { return FWorkTransaction; }
    void setWorkTransaction(fbsql::Transaction* t) { FWorkTransaction = t; }
    std::function<void()> OnAfterTranslate;
    bool LoadFormComponentTag() const { return FLoadFormComponentTag; }
    void setLoadFormComponentTag(bool v) { FLoadFormComponentTag = v; }
    // The control focused at the first show.
    QWidget* ActiveControl() const { return m_activeControl; }
    void setActiveControl(QWidget* w) { m_activeControl = w; }

    TFormCreator FormCreator = uCreatorBack;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    TUPanel* pDlg = nullptr;
    // The owner values written into layout rows (one of them Null), the owner column and
    // the owner value the layout is read by.
    QVariant SaveID_User;
    QVariant SaveID_WS;
    QString SaveType;
    std::int64_t SaveID = 0;
    bool FirstShow = true;
    const QFont* Fint() const { return m_fint.get(); }

    void CreateDlgPanel();
    void AddIngoreComponentSettings(QObject* comp);
    // The stored texts of the form and its components; with onlyNew, only of the
    // components made since the last call (the form's own title stays as it is).
    void LoadTranslateEX(bool onlyNew = false);
    void HideUnvisibleComponent();

    void FormCreate() override;

    void FormCreated() override;
    void FormShow() override;
    virtual void FormCloseQuery(bool& canClose);
    // Leaves design mode.
    virtual void FormDeactivate();

    virtual void InitDataFrame(QObject* component);
    virtual void TemplateExLoadFonts();
    virtual void ApplyScreenType();
    virtual void LoadFormComponents();
    virtual void SaveFormComponents();

    void acHelpExecute();

    // Design mode (administrators, Ctrl+Shift+F7): controls marked hidden or visible for the
    // layout owner, moved and sized on the design surface.
    void acDesignFormExecute();
    bool DesignMode() const { return isDesignForm; }
    void DesignComponent1Click();
    void EditComponentClick();
    void pmDesignFormPopup();
    // Marks the control (the page under the point of a page control unless ctrl, the button
    // under the point of a frame's tool panel) hidden or visible and stores the mark.
    void ToggleDesignVisibility(QWidget* target, const QPoint& globalPos, bool ctrl);
    // The translation editor (Ctrl+Shift+F12): registers the form's texts, removes the
    // entries of controls it no longer has and opens the interface translator.
    void acTranslateExecute();
    // -1 not registered, 0 under the form's name, 1 under the catalogue forms' shared name.
    static int GetTranslationOwner(const QObject* component);
    static QObject* FindComponentDeep(QObject* root, const QString& name);

    QAction* acTranslate = nullptr;
    QAction* acHelp = nullptr;
    QAction* acDesignForm = nullptr;
    QMenu* pmDesignForm = nullptr;
    QAction* DesignComponent1 = nullptr;
    QAction* EditComponent = nullptr;

protected:
    bool event(QEvent* e) override;
    void done(int r) override;
    // Design mode has its own window, built with the translation editor.
    bool isDesignForm = false;
    bool FormEdited = false;

    void EditTranslation();

private:
    // The components the stored texts were looked up for.
    QSet<const QObject*> m_textsLookedUp;
    friend class TDesignHook;
    void init();
    void connectDesignActions();
    void enterDesignMode();
    void leaveDesignMode();
    void storeVisibility(const QString& key, int visible);
    TDesignOverlay* m_overlay = nullptr;
    TDesignHook* m_designHook = nullptr;
    QPointer<QWidget> m_popupComponent;
    QPoint m_popupPos;
    bool m_popupCtrl = false;
    QString FOldCaption;
    bool m_keepBorder = false;
    QSize m_oldMinimum;
    QSize m_oldMaximum;
    std::int64_t FCurrLng = 0;
    bool FIsFrontWnd = false;
    dataset::Query* FWorkQuery = nullptr;
    fbsql::Transaction* FWorkTransaction = nullptr;
    bool FLoadFormComponentTag = true;
    std::unique_ptr<QFont> m_fint;
    QList<QPointer<QObject>> FIgnoreComponentsSettings;
    QList<TSaveCtrlOption> CtrlOptions;
    QPointer<QWidget> m_activeControl;
};

} // namespace tarvik
