#pragma once
// The mobile POS exchange dialog: goods and discount cards out to a station, the station's
// protocols in as shifts, cheques, return bills and pay documents.
#include "tarvik/forms/uDicEditor.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvik::integrations {

class IConnection;
class IRecordset;

// One station the dialog offers, from its workstation options.
class TmPOS {
public:
    TmPOS(std::int64_t ID, QString SECTION_NAME, QString PASS, QString Ip, int Port, int TimeOut)
        : ID(ID), SECTION_NAME(std::move(SECTION_NAME)), PASS(std::move(PASS)), Ip(std::move(Ip)), Port(Port),
          TimeOut(TimeOut)
    {
    }
    std::int64_t ID;
    QString SECTION_NAME;
    QString PASS;
    QString Ip;
    int Port;
    int TimeOut;
};

class TfmPOSexim : public TfDicEditor {
    Q_OBJECT
public:
    explicit TfmPOSexim(QWidget* owner = nullptr);
    ~TfmPOSexim() override;
    void FormCreate() override;

    QComboBox* cbMPOS = nullptr;
    QLabel* lDBSection = nullptr;
    QLabel* lDBAddress = nullptr;
    QPushButton* btExportGoods = nullptr;
    QPushButton* btExportDiscountCards = nullptr;
    QPushButton* btImportProtocols = nullptr;
    QProgressBar* pb = nullptr;

    void cbMPOSChange();
    void btExportGoodsClick();
    void btExportDiscountCardsClick();
    void btImportProtocolsClick();

    void LoadStations();
    int ExportGoodsToStation(const TmPOS& station);
    int ExportCardsToStation(const TmPOS& station);
    void ImportStationProtocols(const TmPOS& station);

    const std::vector<std::unique_ptr<TmPOS>>& Stations() const { return m_stations; }
    void SetBusy(bool busy);

private:
    const TmPOS* chosen() const;
    std::vector<std::unique_ptr<TmPOS>> m_stations;
};

// The text when it holds only the digits 0 to 9 (an empty text stays empty), else "0".
QString DigitsOnlyBarcode(const QString& text);
void SetRecordField(IRecordset& rs, const QString& name, const QVariant& value);
QVariant GetRecordField(const IRecordset& rs, const QString& name);
// Grows a card set to take card numbers up to the highest one.
void PrepareCardRecordset(IRecordset& rs, qint64 highest);

// The connection every exchange opens (a file-folder TConnection).
std::unique_ptr<IConnection> NewPosConnection();

// The main window's menu entry: the dialog, modal, freed afterwards.
void ShowPOSexim(QWidget* owner);

} // namespace tarvik::integrations
