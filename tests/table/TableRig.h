#pragma once

#include <string>
#include <vector>

#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "scene/AssetFixture.h"
#include "scene/SceneDriver.h"
#include "shell/DontDestroy.h"
#include "text/Language.h"

// A headless machine table: a scene driver on a small asset folder holding the tables' clips, a
// memory store for the wallet and machines, and a seeded generator that tests can script.
struct TableRig {
    // `shared`: a store that outlives the rig (a second run of the game on the same data).
    explicit TableRig(SettingsStore* shared = nullptr) : random(7) {
        Language::SetOverride(0);
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = shared ? shared : &store;
        DontDestroy::random = &random;
        // The Game01Audio clips of the classic, Amazon and Halloween tables, and the Turf table's
        // Game04Audio ones.
        for (const char* prefix : {"g1_", "g2_", "g3_"}) {
            for (const char* clip :
                 {"sndMenuButton", "sndPay",      "sndSpin",     "sndRolStop",      "sndLine",
                  "sndBet",        "sndBetMax",   "sndHelp",     "sndBnJackpotWin", "sndNoCredit",
                  "sndPrizes0",    "sndPrizes1",  "sndPrizes2",  "sndPrizes3",      "sndSenaWin",
                  "sndSenaChange", "sndBn1Music", "sndBn2Music", "sndBn2Win",       "sndBn2Bonus",
                  "sndBn3Win",     "sndBn4Music", "sndBn5Music"})
                assets.Clip(std::string(prefix) + clip);
        }
        for (const char* clip : {"sndMenuButton", "sndPay", "sndSpin", "sndRolStop0", "sndLine", "sndBet",
                                 "sndBetMax", "sndHelp", "sndBnJackpotWin", "sndNoCredit", "sndBn2Music"})
            assets.Clip(std::string("g4_") + clip);
        for (int32_t k = 0; k <= 20; ++k)
            assets.Clip("g4_sndPrizes" + std::to_string(k));
        // The Amazon lottery balls: 0 none, 1..90, 91 closed.
        std::vector<PixelRect> balls;
        for (int32_t i = 0; i < 92; ++i)
            balls.push_back({i * 4, 0, 4, 4});
        assets.Sheet("bolas", 92 * 4, 4, balls);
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

    // Steps frames of `frame` seconds until `done` holds (at most `limit` seconds); returns the seconds.
    template <class Done>
    float StepUntil(Done done, float limit = 30.0f, float frame = 0.01f) {
        float t = 0.0f;
        while (!done() && t < limit) {
            driver.Step(1, frame);
            t += frame;
        }
        return t;
    }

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
