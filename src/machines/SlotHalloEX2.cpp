/*
 * Sets up the Halloween machine on the Amazon machine's pay lines, with its own icons, prizes and
 * payout control. Init builds the configuration and loads it with the credit; Config can also be
 * called alone to read the settings.
 */
#include "machines/SlotHalloEX2.h"

#include "machines/SlotAmaz.h"

SlotConfig SlotHalloEX2::Config(const std::string& gameID) {
    SlotConfig conf;
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.gameID = gameID;

    conf.iconFrequence = {12, 21, 42, 62, 74, 105, 111, 120, 130, 136};
    // Matches the three jackpot ids in the prize table, 101, 102 and 103; the limits below hold a
    // value for each and end in 0.
    conf.jackpotCount = 3;
    conf.jackpotMax = {100000000, 70000000, 30000000, 0};
    conf.jackpotMin = {10000000, 7000000, 3000000, 0};
    conf.jackpotSpeedUp = {0.7f, 0.7f, 0.7f, 0.0f};
    conf.jackpotBet = 2;
    conf.bonus5Prize = 50;

    conf.lines = SlotAmaz::PayLines();
    conf.jackpotLines = static_cast<uint8_t>(conf.lines.size());

    conf.CreateEmptyPrizeTable(10);
    conf.AddCommonPrize(0, 0, 0, 200, SlotConfig::PrizeItem(2000, 103, 0),
                        SlotConfig::PrizeItem(10000, 101, 0));
    conf.AddVerticalPrize(0, 0, 0, 300);
    conf.AddCommonPrize(1, 0, 0, 500, 0, SlotConfig::PrizeItem(2000, 102, 0));
    // Icon 1 has prizes in both rows: 500 beside 200, then 0 beside 1000, then jackpot 102 beside
    // 500.
    conf.AddExtraPrize(1, 0, 0, 200, 1000, 500);
    conf.AddVerticalPrize(1, 0, 0, 250);
    conf.AddCommonPrize(2, 0, 0, 250, 500, 2000);
    conf.AddVerticalPrize(2, 0, 0, 200);
    conf.AddCommonPrize(3, 0, 0, SlotConfig::PrizeItem(0, 1, 1), SlotConfig::PrizeItem(0, 1, 2), 2000);
    conf.AddExtraPrize(3, 0, 0, 0, 0, SlotConfig::PrizeItem(0, 1, 1));
    conf.AddVerticalPrize(3, 0, 0, SlotConfig::PrizeItem(0, 1, 1));
    conf.AddCommonPrize(4, 0, 0, SlotConfig::PrizeItem(0, 2, 1), SlotConfig::PrizeItem(0, 2, 2),
                        SlotConfig::PrizeItem(0, 2, 3));
    conf.AddVerticalPrize(4, 0, 0, SlotConfig::PrizeItem(0, 2, 1));
    conf.AddCommonPrize(5, 0, 0, 0, 0, 200);
    conf.AddExtraPrize(5, 0, 0, 10, 50, 0);
    conf.AddVerticalPrize(5, 0, 0, 100);
    conf.AddCommonPrize(6, 0, 0, 7, 100, 150);
    conf.AddExtraPrize(6, 0, 0, 0, 0, 7);
    // This vertical prize is the table's only start of bonus 4, as icon 7's vertical prize is for
    // bonus 5.
    conf.AddVerticalPrize(6, 0, 0, SlotConfig::PrizeItem(0, 4, 1));
    conf.AddCommonPrize(7, 0, 0, 5, 30, 75);
    conf.AddExtraPrize(7, 0, 0, 0, 0, 2);
    conf.AddVerticalPrize(7, 0, 0, SlotConfig::PrizeItem(0, 5, 1));
    conf.AddCommonPrize(8, 0, 0, 5, 7, 30);
    conf.AddExtraPrize(8, 0, 0, 0, 0, 2);
    conf.AddVerticalPrize(8, 0, 0, 20);
    conf.AddCommonPrize(9, 0, 0, 0, 2, 30);
    conf.AddVerticalPrize(9, 0, 0, 20);

    // Follows the twenty shared lines, so a change to the Amazon list's length must be carried
    // over here too.
    conf.verticalLinesStart = 20;
    conf.creditForHeavy = 100000;
    conf.creditForEasy = 2500;

    // Named once so that all three tables below use the same key for bonus 4.
    const uint32_t bonus4 = SlotConfig::PrizeItem(0, 4, 0);
    // For each prize the number rises from easy to heavy: bonus 4 has 41, 45 and 50, and the 500
    // prize 36, 39 and 40.
    conf.prizeRemove = {{bonus4, 45}, {500, 39}, {100, 30}};
    conf.prizeRemoveEasy = {{bonus4, 41}, {500, 36}, {100, 27}};
    conf.prizeRemoveHeavy = {{bonus4, 50}, {500, 40}, {100, 31}};

    conf.bonusDificulty = {15, 0, 15, 35, 10, 0, 0, 0};
    return conf;
}

void SlotHalloEX2::Init(SlotCredit& sc, const std::string& gameID) {
    Load(sc, Config(gameID));
}
