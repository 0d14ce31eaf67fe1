#pragma once

#include <string>
#include <vector>

#include "scene/Sprite.h"

class Node;
class SlotConfig;

// The help pages of a machine table, drawn from the machine's own configuration so they can never
// disagree with what it pays: the prize table with the icon pictures, the pay lines, the jackpot rule.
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
    };

    static void Build(Node& holder, const SlotConfig& config, const Style& style);
    // The "EN|PT|ES" rule of the pay-lines page: what a hand costs and what LINES and BET change, by the
    // machine's bet mode (one bet for the played lines, or a bet on every line charged whatever LINES).
    static std::string LinesRule(const SlotConfig& config);
    // The prize of a run of `count` icons (1..5) of `icon` in bet units, and the jackpot marker.
    static std::string PrizeText(const SlotConfig& config, std::size_t icon, std::size_t count);
};
