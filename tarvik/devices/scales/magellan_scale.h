#pragma once
// The scanner-scale that reports barcodes and weights by itself while its window is open.
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace tarvik {
class TBComPort;
}

namespace tarvik::devices::scales {

class MagellanStream;
using TMagellanOnReadBarcode = std::function<void(const QString& barcode)>;
using TMagellanOnReadWeight = std::function<void(double weight)>;

class TMagellan9300iEx : public QObject {
    Q_OBJECT
public:
    TMagellan9300iEx(int ComPort, int BR, TMagellanOnReadBarcode OnReadBarcode, TMagellanOnReadWeight OnReadWeight);
    ~TMagellan9300iEx() override;
    bool isOpen() const;

private:
    void poll();
    std::unique_ptr<TBComPort> FComPort;
    std::unique_ptr<MagellanStream> FStream;
    TMagellanOnReadBarcode FOnReadBarcode;
    TMagellanOnReadWeight FOnReadWeight;
    QTimer FTimerWeight;
};

// The workstation's scanner-scales (MODEL 17) when IS_AUTO_WEIGHT is set; freed together.
void CreateAutoWeightScales(TMagellanOnReadBarcode OnReadBarcode, TMagellanOnReadWeight OnReadWeight);
void FreeAutoWeightScales();
const std::vector<std::unique_ptr<TMagellan9300iEx>>* AutoWeightScales();

} // namespace tarvik::devices::scales
