#pragma once
#include "common/dataset/query.h"
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace dataset {
class FieldDataLink;
class Query;
}  // namespace dataset
namespace fbsql {
class Connection;
class Transaction;
}  // namespace fbsql

namespace tarvik {

// The memo of the control library: Ctrl+R converts mistyped text into the next keyboard
// layout (again into the one after it on the next Ctrl+R), Ctrl+A selects the whole text.
class TUMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TUMemo(QWidget* parent = nullptr);
    bool ShowPrevHint = false;
    // Converts the selection (or the whole text) from the active layout, or in a run of
    // conversions from the previous target, into the layout after it.
    void ConvertLayout();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool fcontinue_ = false;
    int fmi = 0;
};

// One recognised level of an address.
struct TAddrRec {
    std::int64_t id = 0;
    QString addr;
};

// An address typed as one comma-separated line over the tree DIC_ADDRESS_GRP: the part
// being typed is offered the matching entries below the levels already recognised, Enter
// accepts one, Ctrl+Enter saves the new parts as new levels. Its value is the id of the
// last level.
class TUAddressMemo : public TUMemo {
    Q_OBJECT
public:
    explicit TUAddressMemo(QWidget* parent = nullptr);
    ~TUAddressMemo() override;

    fbsql::Connection* DataBase() const { return FDataBase; }
    void setDataBase(fbsql::Connection* db);
    fbsql::Transaction* Transaction() const;
    // Null gives back the memo's own transaction.
    void setTransaction(fbsql::Transaction* tr);
    bool AutoCommit = false;
    QVariant ValueIfEmpty = QString();

    QVariant Value() const;
    QVariant LastAddressID() const;
    void setLastAddressID(const QVariant& v);
    QVariantList AddressIDs() const;
    const std::vector<TAddrRec>& chain() const { return FFindAddrIdn; }

    QPushButton* BtnSelect() const { return FBtnSelect; }
    QPushButton* BtnClear() const { return FBtnClear; }
    QPushButton* BtnSaveAddr() const { return FBtnSaveAddr; }
    QListWidget* LookList() const { return FLookList; }

    virtual void ClearAddress();
    // The address picker: the chosen element becomes the last level.
    virtual void SelectAddressClick();
    // The picker the catalogues install (start value, owner; gives the id chosen, the
    // start value on Cancel); none leaves the address as it is.
    static std::function<QVariant(const QVariant& startValue, QWidget* owner)> SelectAddressHook;
    virtual void SaveAddress();
    // The suggestions for the part at the caret; shown under the caret when there are any.
    void Suggest();
    void AcceptSuggestion();
    void LoadAddress(const QVariant& id);

signals:
    void changed();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // Runs after each button handler; the data-aware memo writes its field there.
    virtual void Change() {}

private:
    void placeButtons();
    void attachToParent();
    QString textAfterLastLevel() const;
    QString currentPart() const;
    int commaCount() const;
    bool readyForSuggestions() const;
    void cutChainAfter(int index);
    void updateSaveButton();
    void hideList();

    QPushButton* FBtnSelect = nullptr;
    QPushButton* FBtnClear = nullptr;
    QPushButton* FBtnSaveAddr = nullptr;
    QListWidget* FLookList = nullptr;
    fbsql::Connection* FDataBase = nullptr;
    std::vector<TAddrRec> FFindAddrIdn{TAddrRec{}};
    int FCurPosAAddr = 0;
    fbsql::Transaction* FTransaction = nullptr;
    std::unique_ptr<fbsql::Transaction> trSelf;
};

// The data-aware address memo: the bound field holds the last level's id.
class TUDBAddressMemo : public TUAddressMemo {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
public:
    explicit TUDBAddressMemo(QWidget* parent = nullptr);
    ~TUDBAddressMemo() override;
    dataset::Query* DataSource() const;
    void setDataSource(dataset::Query* q);
    QString DataField() const;
    void setDataField(const QString& f);

protected:
    void Change() override;

private:
    std::unique_ptr<dataset::FieldDataLink> FDataLink;
    bool m_writing = false;
};

} // namespace tarvik
