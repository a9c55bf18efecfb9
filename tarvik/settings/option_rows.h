#pragma once
// The windows of the option rows: the global options of the installation and the
// personal options of one user. Each reads its row, edits it in its controls and stores
// it through its checked procedure on OK; Cancel stores nothing. The grids of a window
// write in the window's own transaction, so they too are kept on OK only.
#include <QDialog>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace fbsql {
class Connection;
class Transaction;
} // namespace fbsql

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

class TRowOptionsForm : public QDialog {
    Q_OBJECT
public:
    QTabWidget* pages() const { return m_tabs; }
    const QVariantMap& row() const { return m_row; }
    // The window's transaction: the row and the grids' rows, committed on OK only.
    fbsql::Transaction& work() const { return *m_tr; }
    void accept() override;
    void reject() override;

protected:
    TRowOptionsForm(fbsql::Connection& db, const QString& name, const QString& caption, QWidget* parent);
    ~TRowOptionsForm() override;
    // Stores what the row procedure does not carry, in the window's transaction.
    virtual void storeMore() {}
    // Asked before anything is stored on OK; false keeps the window open, nothing stored.
    virtual bool checkBeforeStore() { return true; }
    // The value the control named like the field holds (the row's value without one).
    QVariant controlValue(const QString& field) const;
    // Closes the grids before their transaction ends.
    virtual void closeFrames() {}
    // Reads the row; the controls named like its fields show their values.
    void loadRow(const QString& select, const QVariantList& params);
    // The statement that stores the row, its fields as parameters in order.
    virtual QString storeSql() const = 0;
    virtual QStringList storeFields() const = 0;
    QWidget* addPage(const QString& caption);
    // A grid that writes in the window's transaction; its stored statements are found by
    // the window's and the grid's names.
    void bindGrid(uGeoGrid::TfrGrid* f);
    // A page holding only such a grid.
    uGeoGrid::TfrGrid* addGridPage(const char* pageName, const char* gridName, const QString& caption);
    // The window's texts in the user's interface language, from the text store.
    void translatePages();
    fbsql::Connection& m_db;
    QVariantMap m_row;

private:
    void endWork(bool commit);
    std::unique_ptr<fbsql::Transaction> m_tr;
    QTabWidget* m_tabs = nullptr;
};

class TfGLOBAL_OPTIONS : public TRowOptionsForm {
    Q_OBJECT
    // Set by the register editor when it had to store a new register before its payment
    // codes; cleared before each action of the register grid.
    Q_PROPERTY(bool PPDWasPosted MEMBER PPDWasPosted)
public:
    explicit TfGLOBAL_OPTIONS(fbsql::Connection& db, QWidget* parent = nullptr);
    ~TfGLOBAL_OPTIONS() override;

    // The PPD page: the server's address, the registers and the subdivisions' departments.
    QLineEdit* edURL_SERVER_PPD = nullptr;
    uGeoGrid::TfrGrid* frPPD = nullptr;
    uGeoGrid::TfrGrid* frSubdivPed = nullptr;
    // The subdivisions whose goods may be sold below zero stock.
    uGeoGrid::TfrGrid* frSubDivMinusAllow = nullptr;
    // The fiscal devices: own transactions, committed when the window is freed.
    uGeoGrid::TfrGrid* frFiscals = nullptr;
    // The bank terminals: own transactions like the fiscal devices; the page is hidden.
    uGeoGrid::TfrGrid* frPayTerminals = nullptr;
    // The document autonumerators: edited only, kept on OK.
    uGeoGrid::TfrGrid* frAutonumerators = nullptr;
    // USE_CURRENCY_RATE, on the fiscal devices page.
    QCheckBox* chUSE_CURRENCY_RATE = nullptr;
    // The general page's "Check description" and "Deff Logo": the description and the
    // picture are kept with the row and stored on OK.
    QPushButton* btCheckDescr = nullptr;
    QPushButton* btDeffLogo = nullptr;
    // The connection page's password of the working account: never shown, stored only
    // when typed.
    QLineEdit* edDB_PASSWORD = nullptr;
    // The channel manager's password, stored scrambled only when typed.
    QLineEdit* edTRAVEL_LINE_PASS = nullptr;
    // The online-order page's exchange log.
    QPlainTextEdit* mmZididuSended = nullptr;
    QPlainTextEdit* mmZididuReceived = nullptr;
    QLabel* lZididuNotSendedCnt_NTR = nullptr;
    bool PPDWasPosted = false;
    // The address preset when none is stored.
    static QString DefaultPPDServerUrl();

protected:
    QString storeSql() const override;
    QStringList storeFields() const override;
    void storeMore() override;
    bool checkBeforeStore() override;
    void closeFrames() override;
    void showEvent(QShowEvent* e) override;

private:
    void buildGeneralButtons(QWidget* general);
    void buildGeneralFields(QWidget* general);
    void buildGeneralFolders(QWidget* general);
    void buildOnlineOrderFields(QWidget* online);
    void buildOnlineOrderLog(QWidget* online);
    void readOnlineOrderLog();
    void applyLoyaltyRule();
    bool checkGeneral();
    void storeGeneral();
    void buildGoodsAccountingPage();
    void buildHotelPage(QWidget* hotel);
    void buildAdminPage();
    void buildConnectionPage();
    void buildAutoCleaningPage();
    void loadConnection();
    void storeConnection();
    void storePages();
    void editCheckDescription();
    void editDefaultLogo();
    void buildPPDPage();
    void buildMinusAllowPage();
    void buildFiscalsPage();
    void buildPayTerminalsPage();
    void buildBonusesPage();
    void applyBonusRules();
    void storeBonuses();
    void buildAutonumeratorsPage();
    void commitFiscals();
    void frSubDivMinusAllowAdd();
    void frPPDGridOnAction(int action);
    QVariant m_addedPPD;
    bool m_shown = false;
    // The working account as stored, to tell whether the page changed it.
    QString m_dbUser;
    QString m_dbRole;
};

class TfUSER_OPTIONS : public TRowOptionsForm {
    Q_OBJECT
public:
    TfUSER_OPTIONS(fbsql::Connection& db, std::int64_t userId, QWidget* parent = nullptr);
    std::int64_t user_id() const { return m_userId; }
    // The default tree nodes of the user's catalogues: deleted only, kept on OK.
    uGeoGrid::TfrGrid* frDefNodes = nullptr;

protected:
    QString storeSql() const override;
    QStringList storeFields() const override;
    void closeFrames() override;
    void showEvent(QShowEvent* e) override;

private:
    void buildDefaultNodesPage();
    std::int64_t m_userId;
};

} // namespace tarvik
