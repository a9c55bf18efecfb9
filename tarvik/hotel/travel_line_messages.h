#pragma once
// The messages the hotel exchanges with its online channel manager (OpenTravel 2003/05),
// as plain objects. Every value is the text the XML carries (dates, numbers and weekday
// flags included); an empty text means absent. Only the getters below convert. Every
// object owns its lists by value, in the order of the XML.
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvik::hotel {

// Money in ten-thousandths of the currency unit.
using Money = std::int64_t;

// A decimal text as money: every "." and then every "," becomes the workstation's decimal
// separator before the text is read, so "150.5" and "150,5" both give 150.5 while a text
// with a thousands separator ("1,500.50") gives 0; an empty text or any failure gives 0.
Money TextToCurrency(const QString& text);

enum class TTravelLineErrorType {
    erNoError = 0,
    erNoResponce = 1,
    erWrongResponceXMLStructure = 2,
    erResponceError = 3,
    erUnknown = 4,
};

struct TOccupancy {
    QString MinOccupancy, MaxOccupancy, MinAge, MaxAge, AgeBucket;
};

struct TAmenitie {
    QString RoomAmenity, Quantity, Name;
};

struct TRoomType {
    QString RoomTypeCode, RoomType, Name, Text;
    std::vector<TOccupancy> ListOccupancy;
    std::vector<TAmenitie> ListAmenitie;

    // Occupancies that give both an age from and an age to.
    int GetChildCnt() const;
    // 1 raised to the largest integer MaxOccupancy.
    int GetMaxOccupancy() const;
    // 1 lowered to any smaller integer MinOccupancy.
    int GetMinOccupancy() const;
    // The largest integer Quantity of the amenities coded "91" (rooms of the type); 0 without.
    int GetQuantity() const;
};

struct TRatePlan {
    QString RatePlanCode, InvBlockCode, Name, Text;
};

struct TRoomStay {
    std::vector<TRoomType> RoomTypes;
    std::vector<TRatePlan> RatePlan;
};

struct TGuarantee {
    QString Name, Text;
};

struct TServiceDT {
    QString Name, Text;
};

struct TService {
    QString ServicePricingType, ServiceInventoryCode, Type_, ID;
    std::vector<TServiceDT> ServiceDTs;
};

struct THotelAvailRS {
    QString ProfileType, CompanyShortName, Code, CodeContext, Name;
    std::vector<TRoomStay> RoomStays;
    std::vector<TGuarantee> Guarantees;
    std::vector<TService> Services;
};

struct TStatusMessage {
    TStatusMessage() = default;
    // The caller sets the other fields.
    TStatusMessage(QString InBookingLimit, QString InStart, QString InEnd_, QString InInvTypeCode)
        : BookingLimit(std::move(InBookingLimit)), Start(std::move(InStart)), End_(std::move(InEnd_)),
          InvTypeCode(std::move(InInvTypeCode))
    {
    }
    QString BookingLimit, Start, End_, RatePlanCode, InvBlockCode, InvTypeCode;
    QString Mon, Tue, Weds, Thur, Fri, Sat, Sun;
    QString ArrivalDateBased, MinMaxMessageType, Time, Status, Restriction;
    QString MinAdvancedBookingOffset, MaxAdvancedBookingOffset;
};

struct THotelAvailNotifRQ {
    std::vector<TStatusMessage> StatusMessages;
};

struct TAdditionalRateAmount {
    QString AmountAfterTax, MinAge, MaxAge, AgeBucket, AgeQualifyingCode, BedRequired;
};

struct TBaseRateAmount {
    QString AmountAfterTax, NumberOfGuests, MinAge, MaxAge, AgeBucket, AgeQualifyingCode;
};

struct TBaseRateAmountList : std::vector<TBaseRateAmount> {
    // Some entry's NumberOfGuests is Cnt written in decimal ("2", never "02").
    bool AlreadySetAdultCnt(int Cnt) const;
    // Some entry has exactly these age texts.
    bool AlreadySetChildPriceZero(const QString& MinAge, const QString& MaxAge) const;
};

struct TRateMessage {
    QString RatePlanCode, InvTypeCode, IsRoom, CurrencyCode, Start, End_;
    QString Sun, Mon, Tue, Weds, Thur, Fri, Sat;
    TBaseRateAmountList BaseRateAmountList;
    std::vector<TAdditionalRateAmount> AdditionalRateAmountList;
};

struct THotelRateAmountNotifRQ {
    std::vector<TRateMessage> RateMessageList;
};

struct TServiceRS {
    // The index of the room stay the service belongs to (empty when it names none).
    QString IndexNumber, ServiceRPH, DateFrom, Quantity, Duration, Name, Text, Sum;
    // Sum with "." or "," as the decimal separator, rounded to the money unit; 0 on failure.
    Money GetSum() const;
};

struct TRoomRate {
    QString EffectiveDate, ExpireDate, RatePlanCode, AmountAfterTax;
};

struct TGuestCount {
    QString AgeQualifyingCode, Age, Count;
};

struct TReservRoomStay {
    QString IndexNumber, RoomTypeCode, InvBlockCode, Start, End_, AmountAfterTax, Duration;
    std::vector<TRoomRate> RoomRateList;
    std::vector<TGuestCount> GuestCountList;

    // Numbers of guest-count entries (not their Count values) by age code.
    int GetAdultMainCnt() const;
    int GetAdultAddCnt() const;
    int GetChildMainCnt() const;
    int GetChildAddCnt() const;
    int GetChildFreeCnt() const;
    // The rates' AmountAfterTax summed, each read by TextToCurrency.
    Money GetAmountSum() const;
};

struct TReservRoomStayList : std::vector<TReservRoomStay> {
    Money GetSumAmount() const;
};

struct THotelReservation {
    QString CreateDateTime, LastModifyDateTime, ResStatus, GuaranteePaymentType, Amount;
    QString Surname, GivenName, MiddleName, Gender, Telephone, Email, Comment;
    QString GuaranteeCode, BookingChannel, UniqueID, UniqueIDEx, ID_Context;
    TReservRoomStayList ReservRoomStayList;
    std::vector<TServiceRS> ServiceRSList;

    // The deposit Amount read by TextToCurrency.
    Money GetSumAmount() const;
};

struct TResRetrieveRS {
    std::vector<THotelReservation> HotelReservationList;
};

struct TRoomStayNotify {
    QString IndexNumber;
};

struct TNotifReportRQ {
    QString CreateDateTime;
    bool Success = false;
    QString ResStatus, LastModifyDateTime, ID, ResID_Value, Comment;
    std::vector<TRoomStayNotify> RoomStayNotifyList;
};

struct TCancelRQ {
    QString ID, Reason, CreateDateTime, LastModifyDateTime;
};

} // namespace tarvik::hotel
