#pragma once
#include "quoril/device_lists.h"
#include "quoril/settings.h"

#include "common/fbsql/connection.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace quoril {

class TKSKD3;
class TDrakonMitecServer;
class TMitecBrastel;

enum TTypeOfEntrance { toeCardSystemTourniquet = 0, toeDoor = 1, toeMitecTourniquet = 2 };

// The access-control core: reads "kelvo.ini" and the options, opens the database, starts the
// controller of the configured kind and answers its questions through the TOURNIQUET_*
// procedures. Device events and database calls run one at a time on the thread that owns it.
class TKELVOSKD : public QObject {
    Q_OBJECT
public:
    // Throws std::exception when the core cannot be made (options unreadable, port missing).
    explicit TKELVOSKD(const QString& programDir, QObject* parent = nullptr);
    ~TKELVOSKD() override;

    const KelvoSettings& Settings() const { return m_settings; }
    TTypeOfEntrance TypeOfEntrance() const { return m_type; }
    // code_appendix + the two hexadecimal digits of the id's first character.
    QString TourniquetIndex(const QString& turnstileId) const;

    // Serial controller decisions.
    bool TryEnter(const QString& id, const QString& card);
    bool TryExit(const QString& id, const QString& card);

    // Network controller decisions and bookings.
    bool CanEnter(const QString& card, double& saldo, int& resultCode, bool& woman, double& price);
    bool CanExit(const QString& card, int& resultCode);
    void Enter(const QString& card);
    void Exit(const QString& card);
    bool GetSaldo(const QString& card, int& saldo);
    void MitecBillAcceptorCreatePayment(const QString& ip, const QString& card, const QString& printer,
                                        std::int64_t subdivId, int cashSum);
    void LogBill(const QString& ip, int value, std::int64_t subdivId);
    // Credits the bills that a run which ended without its stop left waiting on the
    // acceptors (each once: the database marks what it credits).
    void CreditWaitingBills();
    void IncassatorEnter(const QString& ip, const QString& printer, std::int64_t subdivId);
    void MakeIncassation(const QString& ip, const QString& printer, std::int64_t subdivId);

    TAddressTourniquetLocations& AddressesLocations() { return m_locations; }
    TAddressBillAcceptors& AddressBillAcceptors() { return m_acceptors; }
    TMitecBrastel* PrintQueue() const { return m_brastel.get(); }
    TDrakonMitecServer* Link() const { return m_link.get(); }
    TKSKD3* SerialController() const { return m_kskd.get(); }

private:
    void checkConnection();
    // The serial controller's check and booking of one direction.
    bool tryMove(const QString& id, const QString& card, bool enter);
    bool CanMove(const QString& card, const QString& id, const char* procedure, int& resultCode);
    void Move(const QString& card, const QString& id, const char* procedure);
    // Executes a booking; false (logged) when it failed.
    bool execProcedure(const QString& sql, const QVariantList& values);
    std::int64_t GetGenId(const QString& generator);

    KelvoSettings m_settings;
    fbsql::Connection m_db;
    TTypeOfEntrance m_type = toeCardSystemTourniquet;
    QString m_incasatorCard, m_cardPrefix, m_cardPostfix;
    TAddressTourniquetLocations m_locations;
    TAddressBillAcceptors m_acceptors;
    std::unique_ptr<TMitecBrastel> m_brastel;
    std::unique_ptr<TDrakonMitecServer> m_link;
    std::unique_ptr<TKSKD3> m_kskd;
};

} // namespace quoril
