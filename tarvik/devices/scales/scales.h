#pragma once
// The one door to weighing and label scales: the scale row of DIC_SCALES, the dispatch by
// its MODEL number, the workstation's scale list and the price sent to the front scale.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvik::devices::scales {

// MODEL numbers (the index of the scale editor's model list).
enum ScaleModel : int {
    ModelNotFound = -1,
    ModelCasLibrary = 0,
    ModelCasLp15Serial = 1,
    ModelVta60 = 2,
    ModelCasErSerial = 3,
    ModelDigiDs788 = 4,
    ModelGerculesP = 5,
    ModelShtrihM = 6,
    ModelTiger = 7,
    ModelCl5000j = 8,
    ModelBh60 = 9,
    ModelBdu150c = 10,
    ModelDigiDs700e = 11,
    ModelJadever = 12,
    ModelIcsNt = 13,
    ModelDigiSm300 = 14,
    ModelDigiDs782 = 15,
    ModelMkTb21 = 16,
    ModelMagellan = 17,
    ModelCasLp15Ethernet = 18,
};

// The model list's texts, index = MODEL.
const QStringList& ScaleModelNames();

double ReadScaleWeight(const QVariant& model, int comPort, const QString& ip, int port);

struct TScaleSettings {
    int model = ModelNotFound;
    int comPort = 0;
    QString ip;
    int port = 0;
    bool clearBefore = true;
    bool sendDayMax = false;
    QString password = QStringLiteral("3928");
};
// The settings last loaded.
const TScaleSettings& CurrentScaleSettings();
void LoadScaleSettings(std::int64_t scaleId);
void LoadFrontScaleSettings();
bool IsFrontScaleSet();
double ReadFrontScaleWeight();

struct TUniversalScale {
    int ScaleModel = 0;
    int ScaleComPort = 0;
    QString ScaleIP;
    int ScalePort = 0;
};
void LoadWorkstationScales(std::int64_t workstationId);
const std::vector<TUniversalScale>& WorkstationScales();
double ReadActiveScalesWeight();

void ScaleSetPrice(double price);
// Forgets that a price was sent (a new program run).
void ResetSentPrice();

// The trace hook of the price path: does nothing unless a test or a log sets it.
void ScaleTrace(const QString& step);
void setScaleTraceHook(std::function<void(const QString&)> hook);

} // namespace tarvik::devices::scales
