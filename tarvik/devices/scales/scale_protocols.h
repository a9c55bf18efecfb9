#pragma once
// One weight reading or one price per call, each on its own opening of the scale's port.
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

void Vta60SetPrice(int comPort, double price);
void IcsNtSetPrice(int comPort, double price);

// Waits, letting pending window messages run.
void PauseMs(int ms);

} // namespace tarvik::devices::scales
