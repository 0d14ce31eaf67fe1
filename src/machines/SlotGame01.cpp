/*
 * Sets up the classic machine: Config fills in the reels, lines, prizes and payout control, and
 * Init loads the result with the credit.
 */
#include "machines/SlotGame01.h"

SlotConfig SlotGame01::Config(const std::string& gameID) {
    SlotConfig conf;
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.gameID = gameID;

    conf.iconFrequence = {7, 20, 25, 30, 35, 40};
    conf.jackpotCount = 1;
    conf.jackpotMax = {100000000, 0};
    conf.jackpotMin = {10000000, 0};
    conf.jackpotSpeedUp = {1.0f, 0.0f};
    conf.jackpotBet = 10;
    // With this set, the simulator's Prepare also writes its bet into the five line bets.
    conf.usePerLineBet = true;

    conf.lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    };
    conf.jackpotLines = static_cast<uint8_t>(conf.lines.size());

    // Sized from iconFrequence, which must therefore be filled first: six icons, rows 0 to 5.
    conf.CreateEmptyPrizeTable(static_cast<uint32_t>(conf.iconFrequence.size()));
    conf.AddCommonPrize(0, 0, 0, 25, 400, SlotConfig::PrizeItem(1500, 101, 0));
    conf.AddCommonPrize(1, 0, 0, 15, 125, 800);
    conf.AddCommonPrize(2, 0, 0, 10, 75, 400);
    conf.AddCommonPrize(3, 0, 0, 8, 50, 250);
    conf.AddCommonPrize(4, 0, 0, 5, 25, 100);
    conf.AddCommonPrize(5, 0, 0, 2, 15, 50);

    // No vertical prizes are added above, so there is no index where vertical lines start.
    conf.verticalLinesStart = -1;
    conf.creditForHeavy = 100000;
    conf.creditForEasy = 2500;

    // The normal numbers lie between the other two: 18 for easy, 23 here and 30 for heavy.
    conf.prizeRemove = {{250, 23}, {80, 23}};
    conf.prizeRemoveEasy = {{250, 18}, {80, 18}};
    conf.prizeRemoveHeavy = {{250, 30}, {80, 30}};

    return conf;
}

void SlotGame01::Init(SlotCredit& sc, const std::string& gameID) {
    Load(sc, Config(gameID));
}
