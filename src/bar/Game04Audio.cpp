/*
 * Fills the single clips from a table of field addresses and names, and the two list fields by
 * counting numbered names. Every field is overwritten on each run, so nothing from an earlier bank
 * or prefix remains.
 */
#include "bar/Game04Audio.h"

#include <string>
#include <utility>

#include "scene/SoundBank.h"

void Game04Audio::AssignClips(SoundBank& bank, std::string_view prefix) {
    const std::string p(prefix);
    // Adds the prefix itself, so callers pass the bare field name; `list` adds it separately for
    // its own Has test. An absent clip gives an empty Sound, which SoundPlayer skips.
    auto get = [&](const std::string& field) {
        const std::string name = p + field;
        return bank.Has(name) ? bank.Get(name) : Sound{};
    };
    auto list = [&](const std::string& field) {
        std::vector<Sound> out;
        // The numbers must run from 0 without a gap, as the first missing one ends the list. If 0
        // is missing, the list is empty.
        for (int32_t i = 0; bank.Has(p + field + std::to_string(i)); ++i)
            out.push_back(get(field + std::to_string(i)));
        return out;
    };
    const std::pair<Sound*, const char*> fields[] = {
        {&sndMenuButton, "sndMenuButton"},
        {&sndPay, "sndPay"},
        {&sndSpin, "sndSpin"},
        {&sndLine, "sndLine"},
        {&sndBet, "sndBet"},
        {&sndBetMax, "sndBetMax"},
        {&sndHelp, "sndHelp"},
        {&sndBnJackpotWin, "sndBnJackpotWin"},
        {&sndNoCredit, "sndNoCredit"},
        {&sndCashIn, "sndCashIn"},
        {&sndBn1Race, "sndBn1Race"},
        {&sndBn1Shot, "sndBn1Shot"},
        {&sndBn1Win, "sndBn1Win"},
        {&sndBn1Lose, "sndBn1Lose"},
        {&sndBn1Picture, "sndBn1Picture"},
        {&sndBn2Music, "sndBn2Music"},
        {&sndBn2Open, "sndBn2Open"},
        {&sndBn2WinBig, "sndBn2WinBig"},
        {&sndGoBonus, "sndGoBonus"},
        {&sndGoBonus2, "sndGoBonus2"},
        {&sndBn1Restart, "sndBn1Restart"},
        {&sndBn2WinSmall, "sndBn2WinSmall"},
    };
    for (auto [sound, field] : fields)
        *sound = get(field);
    sndRolStop = list("sndRolStop");
    sndPrizes = list("sndPrizes");
}
