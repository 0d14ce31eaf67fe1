#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "engine/SlotState.h"

namespace {

// State, bonus id and index of every bonus game agree, and the betting states have none.
TEST(SlotState, OneNumberingForABonus) {
    for (uint32_t id = 1; id <= 9; ++id) {
        const SlotState state = BonusState(id);
        EXPECT_TRUE(IsBonus(state)) << id;
        EXPECT_EQ(BonusIdOf(state), id);
        EXPECT_EQ(BonusIndex(BonusIdOf(state)), static_cast<std::size_t>(id) - 1);
    }
    EXPECT_EQ(BonusState(1), SlotState::BONUS1);
    EXPECT_EQ(BonusState(9), SlotState::BONUS9);
    for (SlotState state : {SlotState::BET, SlotState::DOUBLE}) {
        EXPECT_FALSE(IsBonus(state));
        EXPECT_EQ(BonusIdOf(state), 0u);
    }
}

}  // namespace
