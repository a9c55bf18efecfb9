#pragma once
// Inventory acts: the journal of stock counts of one stock each, tied to a shift, with the
// actions that fill the act's lines, fill them again, zero the counted quantities, count
// and import counted quantities from a file of barcodes; the act's editor and filter; and
// the counting window, where counted quantities are typed, entered on the touch pad or
// scanned (F9 finds a goods, F10 adds one per scan or sets a weight label's weight).
#include "common/fbsql/transaction.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QPointer>
#include <QVariant>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tarvik {

class TUDBLookupCombo;

class TfJOR_INVENTORY_ACT : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJOR_INVENTORY_ACT(QWidget* owner = nullptr);

    QAction* acInventory = nullptr;
    QAction* acFillAct = nullptr;
    QAction* acRefillAct = nullptr;
    QAction* acZeroFact = nullptr;
    QAction* acImportFactCntByBarcode = nullptr;

    void FormCreate() override;
    void UpdateStateActions() override;
    // The acts are filtered by their stop date, the to-date counting whole days.
    QString GetJorDate() override;

    void acInventoryExecute();
    void acFillActExecute();
    void acRefillActExecute();
    void acZeroFactExecute();
    void acImportFactCntByBarcodeExecute();

private:
    bool actOpenWithRows() const;
    void fill(const char* procedure, const char* question);
};

class TfJOR_INVENTORY_ACT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_INVENTORY_ACT_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edSHIFTS_ID = nullptr;

    void FormShow() override;

protected:
    void done(int r) override;

private:
    QVariant m_shownShift;
};

class TfJOR_INVERTORY_ACT_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_INVERTORY_ACT_FILTER_EDITOR(QWidget* owner = nullptr);
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

class TfINVENTORY_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    // The owner's current act is the one counted.
    explicit TfINVENTORY_EDITOR(TfJOR_INVENTORY_ACT* owner);
    ~TfINVENTORY_EDITOR() override;

    TfrTree* frTree = nullptr;
    uGeoGrid::TfrGrid* frMaster = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QCheckBox* cbShowDetail = nullptr;
    QLabel* lDescr = nullptr;
    QLineEdit* edCNT_FACT = nullptr;
    QWidget* pScaner = nullptr;
    QLabel* imgScanModePosition = nullptr;
    QLabel* imgScanModeIncrement = nullptr;
    QAction* acSetScanModeF9 = nullptr;
    QAction* acSetScanModeIns = nullptr;
    QAction* acEnter = nullptr;

    // 0 off, 1 position, 2 increment.
    int ScanMode() const { return FScanMode; }
    void SetScanMode(int mode);
    QString BarcodeBuffer() const { return FBarcodeBuffer; }
    bool IsFixed() const { return is_fixed; }
    bool Immediate() const { return m_immediate; }
    bool WasChanged() const { return was_changed; }

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void acEnterExecute();
    // Bytes a serial scanner sent.
    void ScannerReceived(const QByteArray& bytes);
    // Whether the count text, typed into the count editor, may stand.
    bool CountTextAccepted(const QString& text) const;

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F9 and F10 that no shortcut took (the window not the active one) still switch.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void positionStep();
    void incrementStep();
    // Moves the tree to the group and the lines to the goods; false when the act has no
    // line of it there.
    bool locateGoods(const QVariant& goods, const QVariant& group);
    void openLines();
    void showCount();
    void postCount();
    void touchEntry(int column);
    QVariant actValue(const char* field) const;

    QPointer<TfJOR_INVENTORY_ACT> m_journal;
    std::unique_ptr<fbsql::Transaction> m_tr;
    TScannerList BComList;
    QString FBarcodeBuffer;
    int FScanMode = 0;
    bool is_fixed = false;
    bool was_changed = false;
    bool m_immediate = false;
    bool RestoreLastNode = false;
    QString OPTION_WEIGTH_BARCODE;
    QString OPTION_WEIGTH_BARCODE_MASK;
    int m_result = 0;
    bool m_showingCount = false;
    const QEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
};

void RegisterInventoryForms();

} // namespace tarvik
