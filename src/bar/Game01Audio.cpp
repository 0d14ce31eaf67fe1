/*
 * Fills the clip fields from a sound bank through a table that pairs each field's address with its
 * name. Running it again replaces the earlier assignment: a clip the bank lacks becomes empty, and
 * the prize list is rebuilt from nothing.
 */
#include "bar/Game01Audio.h"

#include <string>
#include <utility>

#include "scene/SoundBank.h"

void Game01Audio::AssignClips(SoundBank& bank, std::string_view prefix) {
    const std::string p(prefix);
    // Only names the folder has are asked for, so an absent clip costs no log line here.
    auto get = [&](const char* field) {
        const std::string name = p + field;
        return bank.Has(name) ? bank.Get(name) : Sound{};
    };
    // A new clip needs a row here as well as a field in the class; without the row it stays empty.
    // sndMenuButton is inherited from SoundPlayer, which uses it as the fallback button sound.
    const std::pair<Sound*, const char*> fields[] = {
        {&sndMenuButton, "sndMenuButton"},
        {&sndPay, "sndPay"},
        {&sndSpin, "sndSpin"},
        {&sndRolStop, "sndRolStop"},
        {&sndLine, "sndLine"},
        {&sndBet, "sndBet"},
        {&sndBetMax, "sndBetMax"},
        {&sndHelp, "sndHelp"},
        {&sndBn1Move, "sndBn1Move"},
        {&sndBn1Music, "sndBn1Music"},
        {&sndBn1Win, "sndBn1Win"},
        {&sndBn1Lose, "sndBn1Lose"},
        {&sndBn2Music, "sndBn2Music"},
        {&sndBn2Win, "sndBn2Win"},
        {&sndBn2Bonus, "sndBn2Bonus"},
        {&sndBn3Music, "sndBn3Music"},
        {&sndBn3Win, "sndBn3Win"},
        {&sndBn4Music, "sndBn4Music"},
        {&sndBn5Music, "sndBn5Music"},
        {&sndBn6Music, "sndBn6Music"},
        {&sndBn6Hit1, "sndBn6Hit1"},
        {&sndBn6Hit2, "sndBn6Hit2"},
        {&sndBnJackpotWin, "sndBnJackpotWin"},
        {&sndNoCredit, "sndNoCredit"},
        {&sndSenaChange, "sndSenaChange"},
        {&sndSenaWin, "sndSenaWin"},
        {&sndCashIn, "sndCashIn"},
    };
    for (auto [sound, field] : fields)
        *sound = get(field);
    sndPrizes.clear();
    // Counts up from 0 and stops at the first missing number: with prizes 0, 1 and 3 in the bank,
    // the list gets two clips and 3 is not reached.
    for (int32_t i = 0; bank.Has(p + "sndPrizes" + std::to_string(i)); ++i)
        sndPrizes.push_back(bank.Get(p + "sndPrizes" + std::to_string(i)));
}
