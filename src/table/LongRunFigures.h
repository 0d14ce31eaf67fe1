#pragma once

#include <string>
#include <string_view>

// What the return simulator measured for each machine over 10^9 hands (the README's table, turned
// into data at build time): the return to player and the hit rate, in percent as the README writes them.
class LongRunFigures {
  public:
    struct Entry {
        const char* gameId;
        const char* rtp;      // "97.525"
        const char* hitRate;  // "33.46"
    };
    // The figures of machine `gameId` ("G01".."G04"), or nullptr when the table has none.
    static const Entry* Find(std::string_view gameId);
    // "97.525%" with `comma` as the decimal separator; "-" when unknown.
    static std::string Percent(const char* figure, char comma);
};
