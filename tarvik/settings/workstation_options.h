#pragma once
// The workstation options window: every named option of one workstation on its pages,
// the workstation's back-office and shop fonts and its service passwords. It edits
// through the program's option set, pointed at the edited workstation meanwhile.
#include <QDialog>
#include <QFont>

#include <QList>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QPushButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Connection;
class Transaction;
}

namespace tarvik {

class TOptionManager;
class TUComboBoxEx;
namespace uGeoGrid {
class TfrGrid;
}

class TfWORKSTATION_OPTIONS : public QDialog {
    Q_OBJECT
public:
    // options: the program's option set (of the workstation ownWs).
    TfWORKSTATION_OPTIONS(TOptionManager& options, fbsql::Connection& db, std::int64_t ownWs,
                          QWidget* parent = nullptr);
    ~TfWORKSTATION_OPTIONS() override;

    std::int64_t ws_id() const { return m_wsId; }
    void set_ws_id(std::int64_t id);
    bool other_ws() const { return m_otherWs; }

    // The font keys of SEC_WS_FONTS (column FONT_ + key).
    static constexpr int kFontCount = 7;
    static const std::array<const char*, kFontCount>& FontKeys();
    const QFont& font(int key) const { return m_fonts[key]; }
    // Stores the font of the key (inside the window's transaction: kept only on OK).
    void SaveWorkstationFont(int key, const QFont& font);
    void ClearWorkstationFont(int key);

    QTabWidget* pages() const { return m_tabs; }
    QLineEdit* edKK_PASS = nullptr;
    QLineEdit* edKKProxyPass = nullptr;
    QLineEdit* edSMTPPass = nullptr;
    // The workstation's print settings, written in the window's transaction.
    uGeoGrid::TfrGrid* frPrintSetting = nullptr;
    // The mobile POS station's departments and the self-service schedule.
    uGeoGrid::TfrGrid* frPOSDeparts = nullptr;
    uGeoGrid::TfrGrid* frSelfService = nullptr;
    // The custom printer reports, the scales, the merchants of the responsibility centres
    // and, for the model with several fiscal devices, the workstation's devices (these in
    // their own transactions).
    uGeoGrid::TfrGrid* frCustomRep = nullptr;
    uGeoGrid::TfrGrid* frScales = nullptr;
    uGeoGrid::TfrGrid* frCenterRespMerchant = nullptr;
    uGeoGrid::TfrGrid* frFiscals = nullptr;
    // The front's scale (FRONT_SCALES_ID): "None" and the scales of the grid.
    TUComboBoxEx* cbFrontScales = nullptr;
    // The reports the front offers at this workstation (none: every report of the window).
    uGeoGrid::TfrGrid* frRepFront = nullptr;
    // The code scanners and card readers; the billiard relay boards and their tables.
    uGeoGrid::TfrGrid* frScanHard = nullptr;
    uGeoGrid::TfrGrid* frCFG_BILLARD_DEVICES = nullptr;
    uGeoGrid::TfrGrid* frCFG_BILLARD_ASSIGN = nullptr;
    void FillFrontScales();

    // The hotel page's long texts (not options): read with the workstation, stored on OK.
    QPlainTextEdit* mHT_OUTCOMING_MESSAGE = nullptr;
    QPlainTextEdit* mHT_SEND_SMS_RESERV_TEXT = nullptr;
    void LoadExtendedTexts();
    void SaveExtendedTexts();

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildFontButtons();
    uGeoGrid::TfrGrid* addGrid(const char* page, const char* name, const char* generator,
                               std::function<QDialog*(QWidget*)> editor, bool ownTransactions = false);
    void buildGrids();
    void buildDeviceGrids();
    void commitFiscals();
    void buildFrontScales();
    void buildRepFront();
    void buildBillardGrids();
    void buildExtendedTexts();
    // The printers this computer reported, for the chessboard's printer.
    void fillPrinters();
    void buildMerchantsButton();
    void buildLockSystemTestButton();
    void openGrids();
    void closeGrids();
    void attachPasswordEdit(QLineEdit* edit, const char* option);
    void restoreOwnOptions();
    static QString tr_(const char* text);

    TOptionManager& m_options;
    fbsql::Connection& m_db;
    std::unique_ptr<fbsql::Transaction> m_tr;  // the window's transaction: fonts, kept on OK
    std::unique_ptr<dataset::Query> m_wsQuery;   // the workstation's row, parent of the front reports
    std::int64_t m_ownWs;
    std::int64_t m_wsId = 0;
    bool m_otherWs = false;
    bool m_shown = false;
    bool m_fillingScales = false;
    std::array<QFont, kFontCount> m_fonts;
    QTabWidget* m_tabs = nullptr;
    QList<uGeoGrid::TfrGrid*> m_grids;
};

}  // namespace tarvik
