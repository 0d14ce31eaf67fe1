/*
 * Builds the settings of one slot machine and hands them to the shared loader. Config fills a
 * fresh SlotConfig from constants and the given ID, and Init passes the result to Load with the
 * player's credit. The race prize function is stored in that configuration as a pointer, so its
 * amounts are worked out per call from bet, multiplier and race.
 */
#include "machines/SlotTurfe.h"

SlotConfig::Bonus8Prizes SlotTurfe::bonus8CreateTable(int32_t bet, int32_t multiply, int32_t pass) {
    constexpr int32_t kBase[5] = {100, 50, 25, 10, 5};
    SlotConfig::Bonus8Prizes prizes{};
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        int32_t v = bet * multiply * kBase[i];
        // Each later race raises the three winning places by a fifth per race, kept to multiples of 5.
        if (i < 3 && pass >= 1) {
            // The step comes from the first-race prize, so raises add up and do not compound: a
            // base of 100 gives 120 in race 1 and 140 in race 2, not 144.
            const auto inc = static_cast<int32_t>(static_cast<float>(v) * 0.2f);
            v = (v + pass * inc) / 5 * 5;
        }
        prizes[i] = v;
    }
    return prizes;
}

SlotConfig SlotTurfe::Config(const std::string& gameID) {
    SlotConfig conf;
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.gameID = gameID;

    conf.iconFrequence = {13, 45, 22, 24, 33, 25, 12};
    // With one jackpot, the second slot of the paired jackpot arrays below stays zero.
    conf.jackpotCount = 1;
    conf.jackpotMax = {100000000, 0};
    conf.jackpotMin = {10000000, 0};
    conf.jackpotSpeedUp = {0.7f, 0.0f};
    conf.jackpotBet = 1;
    conf.shuffleMode = SlotShuffle::NOT_REPEAT;

    conf.lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
        {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
        {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {2, 0, 0, 0, 2},
    };
    // Taken from the table, now 20, so it follows when pay lines are added or removed.
    conf.jackpotLines = static_cast<uint8_t>(conf.lines.size());

    // Seven rows for icons 0 to 6, matching the seven entries of iconFrequence.
    conf.CreateEmptyPrizeTable(7);
    conf.AddCommonPrize(0, 0, 0, 25, 400, SlotConfig::PrizeItem(1500, 101, 0));
    conf.AddCommonPrize(1, 0, 0, 5, 25, SlotConfig::PrizeItem(0, 3, 1));
    conf.AddCommonPrize(2, 0, 0, 15, 125, 800);
    conf.AddCommonPrize(3, 0, 0, 10, 75, 400);
    conf.AddCommonPrize(4, 0, 0, 2, 15, 50);
    conf.AddCommonPrize(5, 0, 0, 8, 50, 250);
    conf.AddCommonPrize(6, 0, 0, SlotConfig::PrizeItem(0, 8, 1), SlotConfig::PrizeItem(0, 8, 2),
                        SlotConfig::PrizeItem(0, 8, 3));

    conf.creditForHeavy = 100000;
    conf.creditForEasy = 2500;

    const uint32_t jackpot1 = SlotConfig::PrizeItem(0, 101, 0);
    conf.prizeRemove = {{jackpot1, 99}, {500, 10}};
    conf.prizeRemoveEasy = {{jackpot1, 99}, {500, 1}};
    conf.prizeRemoveHeavy = {{jackpot1, 99}, {200, 10}, {500, 15}};

    conf.bonusDificulty = {7, 0, 7, 30, 10, 25, 0, 0};
    conf.bonus3Prize = {500, 200, 100, 50, 10};
    conf.bonus8CreateTable = &SlotTurfe::bonus8CreateTable;
    return conf;
}

void SlotTurfe::Init(SlotCredit& sc, const std::string& gameID) {
    Load(sc, Config(gameID));
}
