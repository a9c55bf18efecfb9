#pragma once
// One training of the schedule with the clients signed up for it, edited in the
// schedule's write transaction (the schedule commits or rolls back after it closes), and
// the picker of a sign-up's client.
#include "common/dataset/query.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QVariant>
#include <QVariantMap>

#include <cstdint>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfFT_CHESS_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    TfFT_CHESS_EDITOR(QWidget* owner, fbsql::Transaction* workTr, std::int64_t id);

    std::int64_t WorkID() const { return FWorkID; }
    // Writes the edited fields into the training (in the work transaction).
    void Post();
    // The sign-ups read again from the work transaction.
    void RefreshDetail();
    // A hall chosen: its places fill the place combo; the training keeps its place until
    // another one is chosen.
    void RoomChanged();
    void AddSignUp();
    void EditSignUp();
    void DeleteSignUp();
    // Sells the selected client the pack that covers this training, in a transaction of
    // its own committed on OK.
    void acSalePackExecute();

    QDateTimeEdit *edDATE_TIME = nullptr, *edTIME_STOP = nullptr;
    QComboBox *cbTRAINER_ID = nullptr, *cbROOM_ID = nullptr, *cbPLACE = nullptr, *cbPRICE_LIST_ID = nullptr;
    QSpinBox* edMAX_CLIENTS = nullptr;
    QPlainTextEdit* mDESCR = nullptr;
    QTableWidget* frDetail = nullptr;
    QPushButton *btAddClient = nullptr, *btEditClient = nullptr, *btDelClient = nullptr, *btSalePack = nullptr;
    QPushButton *btOk = nullptr, *btCancel = nullptr;
    QAction* acSalePack = nullptr;
    QVariant PlaceID;

private:
    void load();
    std::int64_t currentSignUp() const;
    std::int64_t currentSignUpClient() const;
    static void fillCombo(QComboBox* combo, const QString& sql, const QVariantList& params, fbsql::Transaction* tr,
                          bool emptyItem);
    static void selectValue(QComboBox* combo, const QVariant& value);

    fbsql::Transaction* m_tr;
    std::int64_t FWorkID;
    // The stored statements of one training and the training as read.
    QString m_modifySql;
    QString m_refreshSql;
    QString m_detailSql;
    QVariantMap m_row;
    bool m_loading = false;
};

// Chooses the client of one sign-up by surname, name, second name, code name, card,
// temporary card or phone, and shows who he is.
class TfFT_CLIENT_DT_EDITOR : public TfTemplateEx {
    Q_OBJECT
    // As the row editor of a grid: the row whose CLIENT_ID it shows and, on OK, writes.
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE setDataSource)
public:
    explicit TfFT_CLIENT_DT_EDITOR(QWidget* owner = nullptr, const QVariant& clientId = {});

    QVariant ClientID() const { return m_client; }
    // Shows the client (-1 or Null: nobody).
    void ShowClient(const QVariant& clientId);
    // The search of acFindClient: the matching clients through the catalogue's picker.
    void FindClient();
    void Clear();
    // The clients the typed texts match (ids), as the picker's filter is built from.
    QList<std::int64_t> MatchingClients(int limit = 500) const;

    QLineEdit *edSURNAME = nullptr, *edNAME = nullptr, *edSECNAME = nullptr, *edCodeName = nullptr, *edUID = nullptr,
              *edTMP_UID = nullptr, *edPhone = nullptr;
    QLabel* imgPhoto = nullptr;
    QPushButton *btSearch = nullptr, *btClear = nullptr, *btOk = nullptr, *btCancel = nullptr;
    QAction* acFindClient = nullptr;

    dataset::Query* DataSource() const { return m_row; }
    void setDataSource(dataset::Query* row);

protected:
    void done(int r) override;

private:
    QVariant m_client;
    dataset::Query* m_row = nullptr;
};

} // namespace tarvik
