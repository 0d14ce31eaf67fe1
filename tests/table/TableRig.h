#pragma once

#include <string>
#include <vector>

#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "scene/AssetFixture.h"
#include "scene/SceneDriver.h"
#include "shell/DontDestroy.h"
#include "shell/Language.h"

// A headless machine table: a scene driver on a small asset folder holding the tables' clips, a
// memory store for the wallet and machines, and a seeded generator that tests can script.
struct TableRig {
    // `shared`: a store that outlives the rig (a second run of the game on the same data).
    explicit TableRig(SettingsStore* shared = nullptr) : random(7) {
        Language::SetOverride(0);
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = shared ? shared : &store;
        DontDestroy::random = &random;
        // The classic and Halloween tables' Game01Audio clips, and the Turf table's Game04Audio ones.
        for (const char* prefix : {"g1_", "g3_"})
            for (const char* clip :
                 {"sndMenuButton", "sndPay", "sndSpin", "sndRolStop", "sndLine", "sndBet", "sndBetMax", "sndHelp",
                  "sndBnJackpotWin", "sndNoCredit", "sndPrizes0", "sndPrizes1", "sndPrizes2", "sndPrizes3"})
                assets.Clip(std::string(prefix) + clip);
        for (const char* clip : {"sndMenuButton", "sndPay", "sndSpin", "sndRolStop0", "sndLine", "sndBet",
                                 "sndBetMax", "sndHelp", "sndBnJackpotWin", "sndNoCredit"})
            assets.Clip(std::string("g4_") + clip);
        for (int32_t k = 0; k <= 20; ++k)
            assets.Clip("g4_sndPrizes" + std::to_string(k));
        driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    }
    ~TableRig() {
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
        DontDestroy::ResetForTests();
        Language::SetOverride(-1);
    }
    TableRig(const TableRig&) = delete;
    TableRig& operator=(const TableRig&) = delete;

    // The recorded one-shots, as "once NAME VOLUME".
    std::vector<std::string> OneShots() {
        std::vector<std::string> out;
        for (const std::string& e : driver.Audio().Events())
            if (e.rfind("once ", 0) == 0) out.push_back(e);
        return out;
    }

    MemorySettingsStore store;
    Random random;
    AssetFixture assets;
    SceneDriver driver;
};
