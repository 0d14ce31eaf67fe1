/*
 * Looks up a machine's simulated figures by a linear scan over a table compiled in from an
 * included list, and turns a figure's text into a localised percentage.
 */
#include "table/LongRunFigures.h"

#include <iterator>

namespace {
constexpr LongRunFigures::Entry kFigures[] =
#include "LongRunFigures.inc"
    ;
}  // namespace

const LongRunFigures::Entry* LongRunFigures::Find(std::string_view gameId) {
    for (const Entry& entry : kFigures)
        if (gameId == entry.gameId) return &entry;
    return nullptr;
}

std::string LongRunFigures::Percent(const char* figure, char comma) {
    if (!figure) return "-";
    std::string text = figure;
    for (char& c : text)
        if (c == '.') c = comma;
    return text + "%";
}
