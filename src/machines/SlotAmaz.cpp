/*
 * Sets up the Amazon machine and adds one rule to the standard evaluation. Init builds the
 * configuration and loads it with the credit, while Config alone gives the same settings without
 * loading anything. During play, CheckPrizes takes the standard result and may turn a plain win
 * into a bonus start.
 */
#include "machines/SlotAmaz.h"

const std::vector<SlotConfig::Line>& SlotAmaz::PayLines() {
    // Built once and handed out by reference. The Halloween configuration copies the same list, so
    // a change here reaches both machines.
    static const std::vector<SlotConfig::Line> lines = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 2, 1},
        {1, 2, 1, 0, 1}, {2, 1, 0, 0, 0}, {0, 1, 2, 2, 2}, {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0},
        {0, 0, 0, 0, 1}, {2, 2, 2, 2, 1}, {1, 0, 0, 0, 0}, {1, 2, 2, 2, 2}, {2, 1, 1, 1, 0},
    };
    return lines;
}

SlotResult& SlotAmaz::CheckPrizes() {
    SlotResult& res = CheckPrizesDefault();
    // A hand that already has a bonus or jackpot is left alone, since setting the bonus id would
    // overwrite its own.
    if (res.bonusId == 0 && res.jackpotPrizeId == 0 && res.slotPrize >= DICE_MIN_UNITS) {
        const int32_t threshold =
            GetCredit() < GetConfig().creditForEasy ? DICE_CHANCE_LOW_CREDIT : DICE_CHANCE;
        // The draw is made only for hands that qualify. Out of 300 values 15 win, or 5 percent,
        // and 18 win at low credit, or 6 percent.
        if (Rand(DICE_DRAW) < threshold) {
            res.bonusId = 5;
            res.bonusMultiplier = 1;
        }
    }
    return res;
}

SlotConfig SlotAmaz::Config(const std::string& gameID) {
    SlotConfig conf;
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.gameID = gameID;

    conf.iconFrequence = {12, 40, 57, 59, 56, 99, 115, 115, 129, 131};
    conf.jackpotCount = 2;
    conf.jackpotMax = {100000000, 70000000, 30000000, 0};
    conf.jackpotMin = {10000000, 7000000, 3000000, 0};
    conf.jackpotSpeedUp = {0.7f, 0.7f, 0.7f, 0.0f};
    conf.jackpotBet = 2;
    conf.senaBet = 1;
    conf.senaMin = 2000000;
    conf.senaMax = 2000000;
    conf.senaDifficult = 100;
    conf.senaDifficultBet = -2;

    conf.lines = PayLines();
    conf.jackpotLines = static_cast<uint8_t>(conf.lines.size());

    // The table must exist before the rows below fill it; its size matches the ten entries of
    // iconFrequence.
    conf.CreateEmptyPrizeTable(10);
    conf.AddCommonPrize(0, 0, 0, 200, SlotConfig::PrizeItem(2000, 102, 0),
                        SlotConfig::PrizeItem(10000, 101, 0));
    conf.AddVerticalPrize(0, 0, 0, 300);
    // An item with 0 units and id 4 starts a bonus game and pays nothing by itself; ids 101 and
    // 102 above name jackpots.
    conf.AddCommonPrize(1, 0, 0, SlotConfig::PrizeItem(0, 4, 1), 1000, 2000);
    conf.AddVerticalPrize(1, 0, 0, SlotConfig::PrizeItem(0, 4, 1));
    conf.AddCommonPrize(2, 0, 0, SlotConfig::PrizeItem(0, 1, 1), 500, 2000);
    conf.AddVerticalPrize(2, 0, 0, SlotConfig::PrizeItem(0, 1, 1));
    conf.AddCommonPrize(3, 0, 0, SlotConfig::PrizeItem(0, 2, 1), SlotConfig::PrizeItem(0, 2, 2), 2000);
    conf.AddVerticalPrize(3, 0, 0, SlotConfig::PrizeItem(0, 2, 1));
    conf.AddCommonPrize(4, 0, 0, SlotConfig::PrizeItem(0, 7, 1), SlotConfig::PrizeItem(0, 7, 2),
                        SlotConfig::PrizeItem(0, 7, 3));
    conf.AddVerticalPrize(4, 0, 0, SlotConfig::PrizeItem(0, 7, 1));
    conf.AddCommonPrize(5, 0, 0, 0, 0, 200);
    // The extra row fills the places that are 0 in the common row: 10 and 50 here, 200 there.
    conf.AddExtraPrize(5, 0, 0, 10, 50, 0);
    conf.AddVerticalPrize(5, 0, 0, 50);
    conf.AddCommonPrize(6, 0, 0, 7, 40, 150);
    conf.AddVerticalPrize(6, 0, 0, 40);
    conf.AddCommonPrize(7, 0, 0, 7, 30, 100);
    conf.AddVerticalPrize(7, 0, 0, 30);
    conf.AddCommonPrize(8, 0, 0, 5, 10, 50);
    conf.AddVerticalPrize(8, 0, 0, 20);
    conf.AddCommonPrize(9, 0, 0, 0, 2, 25);
    conf.AddVerticalPrize(9, 0, 0, 10);

    // The first index after the twenty pay lines, 0 to 19; it must move if their number changes.
    conf.verticalLinesStart = 20;
    conf.creditForHeavy = 100000;
    conf.creditForEasy = 2500;

    conf.prizeRemove = {{SlotConfig::PrizeItem(0, 7, 0), 1}};
    // A copy, so an edit to the normal table also reaches the easy one; only the heavy table
    // differs.
    conf.prizeRemoveEasy = conf.prizeRemove;
    conf.prizeRemoveHeavy = {{SlotConfig::PrizeItem(0, 7, 0), 15}, {500, 15}, {100, 10}};

    conf.bonusDificulty = {0, 0, 0, 0, 0, 0, 0, 0};
    return conf;
}

void SlotAmaz::Init(SlotCredit& sc, const std::string& gameID) {
    Load(sc, Config(gameID));
}
