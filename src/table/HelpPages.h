#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/Sprite.h"

class Node;
class SlotConfig;

// The help pages of a machine table, drawn from the machine's own configuration so they can never
// disagree with what it pays: the prize table with the icon pictures (runs from either end; then every
// other kind the machine pays: anywhere on a line, the centre three, whole columns, its own rules), the
// pay lines, the jackpot rule.
// Built at design time as the children of the table's help holder, in paging order. Every text on the
// pages is fitted to its box (wrapped, then scaled down), so a long translation never leaves the page.
class HelpPages {
  public:
    struct Style {
        Sprite pageBack;            // 1600 x 820 page background
        std::vector<Sprite> icons;  // by icon id
        Sprite lineBar;             // white bar for the line diagrams
        // "EN|PT|ES" texts of the jackpot page: how the jackpot is opened on this machine.
        std::string jackpotRule;
        // Pages after the jackpot page (a side game's rules): title and text, "EN|PT|ES".
        struct Page {
            std::string title;
            std::string text;
        };
        std::vector<Page> morePages;
        // The bonus games' names by bonus id ("EN|PT|ES"), for the prizes that start one ("BONUS"
        // when a machine leaves one out).
        std::map<uint32_t, std::string> bonusNames;
        // What the machine's own rules pay beside its prize table, a line each ("EN|PT|ES").
        std::vector<std::string> rules;
    };

    static void Build(Node& holder, const SlotConfig& config, const Style& style);
    // The names of the bonus games of machine `gameId` ("G01".."G04") by bonus id, as its screens
    // call them ("EN|PT|ES").
    static std::map<uint32_t, std::string> BonusNames(const std::string& gameId);
    // The "EN|PT|ES" rule of the pay-lines page: what a hand costs and what LINES and BET change, by the
    // machine's bet mode (one bet for the played lines, or a bet on every line charged whatever LINES).
    static std::string LinesRule(const SlotConfig& config);
    // The prize in prize table column `column` of `icon` (runs, anywhere counts, centre three, columns):
    // its value in bet units, the jackpot it opens, the bonus game it starts (by `bonusNames`, with its
    // multiplier when above 1), in the current language; empty when that entry pays nothing.
    static std::string PrizeText(const SlotConfig& config, std::size_t icon, std::size_t column,
                                 const std::map<uint32_t, std::string>& bonusNames = {});
};
