#pragma once
// One weight reading or one price per call, each on its own opening of the scale's port.
#include <QString>

#include <cstdint>

namespace tarvik::devices::scales {

double ReadVta60Weight(int comPort);    // 5 attempts; 0 after five failures
double ReadIcsNtWeight(int comPort);
double ReadDs788Weight(int comPort);    // raises when fewer than 10 bytes answer
double ReadMkTb21Weight(int comPort);
double ReadBdu150cWeight(int comPort);
double ReadCasErWeight(int comPort);
double ReadGerculesWeight(int comPort);
double ReadBh60Weight(int comPort);
double ReadMagellanWeight(int comPort, int baud);

// JADEVER JPL-N-15 on the shared port of the program run ("COM"+n): the three numbers
// of its answer (the weight in grams first); all zero when the scale did not answer.
struct TJadeverReading {
    double grams = 0;
    double second = 0;
    double third = 0;
};
TJadeverReading ScalesReadPrice(const QString& port);
void JadeverSetPrice(const QString& port, std::int64_t hundredths);

void Vta60SetPrice(int comPort, double price);
void IcsNtSetPrice(int comPort, double price);

// Waits, letting pending window messages run.
void PauseMs(int ms);

} // namespace tarvik::devices::scales
