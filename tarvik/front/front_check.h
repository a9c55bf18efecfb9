#pragma once
// The current cheque of the restaurant front and the codes of who opened a front window.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace tarvik {

// Which subsystem opened a front window for its cheque.
enum class TCallType : std::uint8_t {
    ctCallCenter = 0,
    ctHotel = 1,
    ctFront = 2,
    ctReservation = 3,
    ctFitness = 4,
    ctCallCenterEx = 5,
};

// The cheque a front window works on, with a cached copy of its header. The cache is
// read when another cheque is made current and when a caller asks for it after changing
// the header itself. GUI thread only.
class TFrontCheck {
public:
    using ChangeEvent = std::function<void(TFrontCheck&)>;

    TFrontCheck();

    std::int64_t ID() const { return FID; }
    // Makes the cheque current; the same id again changes nothing and tells nobody.
    void SetCurrID(std::int64_t newId);
    // Reads the header of the current cheque again (a database error leaves the cache as
    // it was and reaches the caller), then tells the listener.
    void RefreshCheckData();

    std::int64_t ClientID() const { return FClientID; }
    const QString& ClientCodeName() const { return FClientCodeName; }
    std::int64_t EmployeeID() const { return FEmployeeID; }
    const QString& EmployeeCodeName() const { return FEmployeeCodeName; }
    QString Num() const { return GetNum(); }
    std::int64_t TableID() const { return GetTableID(); }
    const QString& TableName() const { return FTableName; }
    const QDateTime& DateTime() const { return FDateTime; }
    int PrePrintCnt() const { return FPrePrintCnt; }
    int PrintCnt() const { return FPrintCnt; }

    QString GetNum() const;
    std::int64_t GetTableID() const;

    // The one listener, told after every reload that did not fail.
    const ChangeEvent& OnAfterRefreshChek() const { return FOnChangeEvent; }
    void setOnAfterRefreshChek(ChangeEvent e) { FOnChangeEvent = std::move(e); }

private:
    void ClearCheckData();

    std::int64_t FID = 0;
    std::int64_t FClientID = 0;
    QString FClientCodeName;
    std::int64_t FEmployeeID = 0;
    QString FEmployeeCodeName;
    QVariant FNum;
    QVariant FTableID;
    QString FTableName;
    QDateTime FDateTime;
    int FPrePrintCnt = 0;
    int FPrintCnt = 0;
    ChangeEvent FOnChangeEvent;
};

// The program's current cheque; null until the first front window is created.
TFrontCheck* FrontCheck();
// Creates it (with no current cheque) when it does not exist yet.
TFrontCheck& EnsureFrontCheck();

}  // namespace tarvik
