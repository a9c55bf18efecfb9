#pragma once
// The counterparty catalogues: additional features and their picker, the phone editor the
// client, organisation and employee cards share, the link check run before a
// counterparty is deleted, and the organisations, clients, employees and subdivisions
// with their cards.
#include "common/dataset/update_sql.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uGeoGrid_link.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QListWidgetItem;
class QTabWidget;
class QComboBox;
class QAction;
class QTimer;

namespace tarvik {

class TUDBEdit;
class TUDBCheckBox;
class TUDBCalcEdit;
class TUDBLookupCombo;
class TUDBPhoto;
class TUDBImage;
class TUDBDateTimeEditor;

// The additional features ("fDIC_ADDITIONAL_FEATURES"): values grouped by the catalogue
// that uses them and by the feature field. Folders are made in the database only.
class TfDIC_ADDITIONAL_FEATURES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_ADDITIONAL_FEATURES(QWidget* owner = nullptr);
    void FormCreate() override;
};

class TfDIC_ADDITIONAL_FEATURES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_ADDITIONAL_FEATURES_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edVAL = nullptr;
};

// The modal choice of a feature of the folder DicMark / first three characters of
// FieldName; the edit's typed text narrows it. Result stays unassigned (invalid) when the
// folder pair does not exist and nothing narrows the list.
void SelectAdditionalFeature(const QVariant& startValue, QWidget* owner, QWidget* edit, QVariant& result,
                             const QString& filterText, const QString& fieldName, const QString& dicMark);

// One phone of a client, organisation or employee; on OK a number another owner has is
// questioned ("phoneexists").
class TfDIC_PHONE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PHONE_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edCOD_TEL = nullptr;
    TUDBEdit* edNUM_TEL = nullptr;
    TUDBEdit* edDESCR = nullptr;

protected:
    void done(int r) override;
};

// True when the counterparty (0 organisation, 1 employee, 2 client) may be deleted: no
// other counterparty is tied to it, or the user agrees to break the links.
bool CheckKontrRelation(int kind, qint64 id);

// The base of the counterparty cards: pages, a phone list in the card's transaction,
// and the rule that a new record is stored (and edited on) before its lists get rows.
class TfCounterpartyCard : public TfEditor {
    Q_OBJECT
public:
    explicit TfCounterpartyCard(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    QWidget* tsGeneral = nullptr;
    uGeoGrid::TfrGrid* frPhones = nullptr;

    QVariant RecordId() const;
    // Stores a record being inserted and edits it on; false (error shown) when refused.
    bool PostNewRecord();
    void FormCreate() override;
    // The photo of a stored record lives on a query of its own, in the card's transaction.
    TUDBPhoto* imPHOTO = nullptr;
    std::unique_ptr<dataset::Query> qrPhoto;
    void BindDataSource(QObject* component) override;

protected:
    QWidget* addPage(const char* name, const QString& caption);
    void setUpList(uGeoGrid::TfrGrid* frame, const QString& table, const QString& generator);
    TUDBEdit* edit(QWidget* page, const char* name, const char* field, const QString& caption, int x, int y, int w);
    // The phones' owner kind (0 client, 1 organisation, 2 employee).
    int PhoneOwnerKind = 0;
    // The table whose PHOTO the photo control edits; none without a photo.
    QString PhotoTable;
    virtual void pageChanged(int from, int to);
    void done(int r) override;
    void openPhotoQuery();
    QList<uGeoGrid::TfrGrid*> m_lists;
    std::unique_ptr<dataset::UpdateSql> m_photoUpdate;

private:
    int m_lastPage = 0;
};

// The short name that follows the name fields until it is written by hand.
class ShortNameFollower {
public:
    void attach(QLineEdit* surname, QLineEdit* name, QLineEdit* secName, QLineEdit* shortName,
                std::function<bool()> editing);

private:
    void follow();
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_secName = nullptr;
    QLineEdit* m_short = nullptr;
    std::function<bool()> m_editing;
    QString m_remembered;
};

class TfDIC_ORG : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_ORG(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

class TfDIC_ORG_EDITOR : public TfCounterpartyCard {
    Q_OBJECT
public:
    explicit TfDIC_ORG_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edName = nullptr;
    TUDBEdit* edFull_Name = nullptr;
    uGeoGrid::TfrGrid* frEmployees = nullptr;
    uGeoGrid::TfrGrid* frOrgs = nullptr;
    uGeoGrid::TfrGrid* frAccounts = nullptr;
    // The clients page is there only for the "kelvo" start.
    QWidget* tsClients = nullptr;
    uGeoGrid::TfrGrid* frClients = nullptr;
    uGeoGrid::TfrGrid* frDocuments = nullptr;
    QAction* acDocPrint = nullptr;
    void FormCreate() override;
    void NameChange();
    // Prints the picture of the current document; a document without one prints nothing.
    void PrintDocument();
    // Links the chosen (or marked) rows of the picker with the procedure given.
    void LinkChoice(uGeoGrid::TfrGrid* list, const TDicClass& picker, const QString& procedure);

private:
    QString m_rememberedName;
};

// A registration document of an organisation: its kind, expiry, description and picture.
class TfDIC_ORG_DOCUMENTS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_ORG_DOCUMENTS_EDITOR(QWidget* owner = nullptr);
    TUDBImage* imgIMAGE_ID = nullptr;
};

class TfDIC_ORG_ACCOUNT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_ORG_ACCOUNT_EDITOR(QWidget* owner = nullptr);
};

class TfDIC_CLIENT : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_CLIENT(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;

    // Mass mailing by e-mail and SMS, and (administrators only) the bonus balance.
    QAction* acSPAMEmail = nullptr;
    QAction* acSpamSMS = nullptr;
    QAction* acSetBonuses = nullptr;
    void acSetBonusesExecute();
    void SendMailing(bool sms);
    // One sending with its log row; a client without address (phone) is passed over.
    static void SendEmailToClient(const QString& subject, const QStringList& lines, std::int64_t messageId,
                                  std::int64_t clientId);
    static void SendSmsToClient(const QString& subject, const QString& text, std::int64_t messageId,
                                std::int64_t clientId);

private:
    void addMailingActions();
};

// The mailing dialog: a subject and the message.
class TfDIC_CLIENT_SPAM : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CLIENT_SPAM(QWidget* owner = nullptr);
    QLineEdit* edSubject = nullptr;
    QPlainTextEdit* edmessage = nullptr;
};

class TfDIC_CLIENT_EDITOR : public TfCounterpartyCard {
    Q_OBJECT
public:
    explicit TfDIC_CLIENT_EDITOR(QWidget* owner = nullptr);
    ~TfDIC_CLIENT_EDITOR() override;
    TUDBEdit* edSurname = nullptr;
    TUDBEdit* edName = nullptr;
    TUDBEdit* edSecName = nullptr;
    TUDBEdit* edCODE_NAME = nullptr;
    TUDBEdit* edUID = nullptr;
    TUDBEdit* edEMAIL = nullptr;
    QListWidget* clbSales = nullptr;
    QListWidget* clbAdv = nullptr;
    QListWidget* clbLng = nullptr;
    QWidget* tsSales = nullptr;
    QWidget* tsAdditionally = nullptr;
    QWidget* tsIdentification = nullptr;
    QWidget* tsAddFeatures = nullptr;
    QWidget* tsAvalibService = nullptr;
    // The sub-pages of the identification data: phones, photos, car numbers.
    QTabWidget* pcIdentification = nullptr;
    uGeoGrid::TfrGrid* frPhotos = nullptr;
    uGeoGrid::TfrGrid* frCarNumbers = nullptr;
    uGeoGrid::TLinkDBGrid* frAvalibServ = nullptr;
    // The linked organisation or employee.
    QComboBox* cbCONTRAGENT_TYPE_ID = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;
    TUDBLookupCombo* edSTATUS_ID = nullptr;
    TUDBLookupCombo* edCLIENT_ID = nullptr;
    TUDBLookupCombo* edTYPE_PRICE_ID = nullptr;
    TScannerList BComList;

    void FormCreate() override;
    void FormShow() override;
    // A check-list item's change goes to the database in the card's transaction.
    void CheckListItemChanged(QListWidget* box, QListWidgetItem* item, const QString& procedure);
    // The kind of the linked counterparty; a kind the user changes clears the counterparty.
    void ContragentKindChanged(bool firstTime);
    // What a scanner sent becomes the card code, without its line ends.
    void ScannerReceived(const QByteArray& bytes);

protected:
    void pageChanged(int from, int to) override;

private:
    ShortNameFollower m_short;
    bool m_loading = false;
    QByteArray m_scanned;
    QTimer* m_scanTimer = nullptr;
};

// One photo of a client: the picture, its date and a description.
class TfDIC_PHOTOMAT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_PHOTOMAT_EDITOR(QWidget* owner = nullptr);
    TUDBPhoto* imgPhotoMat = nullptr;
};

// One car number of a client.
class TfDIC_CAR_NUMBER : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CAR_NUMBER(QWidget* owner = nullptr);
    TUDBEdit* edNUMBER = nullptr;
};

class TfDIC_EMPLOYEE : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_EMPLOYEE(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
};

class TfDIC_EMPLOYEE_EDITOR : public TfCounterpartyCard {
    Q_OBJECT
public:
    explicit TfDIC_EMPLOYEE_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edSurname = nullptr;
    TUDBEdit* edName = nullptr;
    TUDBEdit* edSecName = nullptr;
    TUDBEdit* edCODE_NAME = nullptr;
    uGeoGrid::TfrGrid* frSlaves = nullptr;
    QWidget* tsDates = nullptr;
    // The employment dates: neither can be picked beyond the other.
    TUDBDateTimeEditor* edDATE_START = nullptr;
    TUDBDateTimeEditor* edDATE_STOP = nullptr;
    void FormCreate() override;
    void FormShow() override;
    void DateLimits();

private:
    ShortNameFollower m_short;
};

class TfDIC_SUBDIVISION : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_SUBDIVISION(QWidget* owner = nullptr);
    void FormCreate() override;
};

// A subdivision with its front service and the goods folders whose production is stopped
// in it.
class TfDIC_SUBDIVISION_EDITOR : public TfCounterpartyCard {
    Q_OBJECT
public:
    explicit TfDIC_SUBDIVISION_EDITOR(QWidget* owner = nullptr);
    QWidget* tsProdStop = nullptr;
    uGeoGrid::TLinkDBGrid* frProdStop = nullptr;
    void FormCreate() override;

protected:
    void pageChanged(int from, int to) override;
};

// New, not yet shown forms (the catalogue classes of the pickers).
TfDicEx* NewDicClient();
TfDicEx* NewDicOrg();
TfDicEx* NewDicEmployee();
TfDicEx* NewDicSubdivision();

// The kinds of counterparty a document names by CONTRAGENT_TYPE_ID: 0 an organisation, 1 an
// employee, 2 a client, each with its table, the field its lookup shows and its catalogue.
struct TCounterpartyKind {
    const char* text;
    const char* table;
    const char* shown;
    TfDicEx* (*picker)();
};
inline constexpr int kCounterpartyKindCount = 3;
// The kind of the code; a code out of range gives the nearest kind.
const TCounterpartyKind& CounterpartyKind(int code);

// Registers the counterparty windows and the feature picker of the lookup edits.
void RegisterCounterpartyForms();

} // namespace tarvik
