#pragma once

#include <QColor>

#include <array>

namespace quillo {

// The 16 standard colours by number, as windows name them for text and backgrounds.
enum StandardColorNumber : int {
    kBlack = 0,
    kDarkBlue = 1,
    kDarkGreen = 2,
    kDarkCyan = 3,
    kDarkRed = 4,
    kDarkMagenta = 5,
    kBrown = 6,
    kLightGray = 7,
    kDarkGray = 8,
    kBlue = 9,
    kGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kBrightWhite = 15,
};

constexpr int kStandardColorCount = 16;

// The colour of standard number 0 to 15; any other number gives black.
inline QColor standardColor(int number) {
    static constexpr std::array<QRgb, kStandardColorCount> table{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    if (number < 0 || number >= kStandardColorCount)
        return QColor(table[kBlack]);
    return QColor(table[std::size_t(number)]);
}

} // namespace quillo
