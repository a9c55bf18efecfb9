#pragma once
// What the fuzz targets of the scale frame parsers share: the input as bytes, and the
// check of what a parser promises of every reading it accepts. A broken promise aborts,
// which the fuzzer reports with the input that did it.
#include "tarvik/devices/scales/scale_frames.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tarvik::devices::scales::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// A weight the frame can hold: a finite number from 0 to max.
inline bool reading(double w, double max)
{
    return std::isfinite(w) && w >= 0 && w <= max;
}

inline bool isDigit(std::uint8_t b)
{
    return b >= '0' && b <= '9';
}

} // namespace tarvik::devices::scales::fuzz
