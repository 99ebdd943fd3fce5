#pragma once

#include <QString>
#include <QStringList>

namespace quillo {

// The Crystal Ball's tables and the way one saying is drawn from them. Entry n of a table is the
// saying for the number n drawn; a two-line saying holds a line break between its halves.
class CrystalBallSayings {
public:
    static constexpr int kAnswerCount = 37;
    static constexpr int kIdeaCount = 22;

    static const QStringList& answers(); // shown by gazing
    static const QStringList& ideas();   // shown by the idea icon
    static QString answer(int number);   // 1 to kAnswerCount
    static QString idea(int number);     // 1 to kIdeaCount
    static QString instructions();

    // The number 1 to count for a value of the generator in [0, 1), each with the same chance; a
    // value outside that range still gives a number of the table.
    static int drawNumber(double unit, int count);
};

} // namespace quillo
