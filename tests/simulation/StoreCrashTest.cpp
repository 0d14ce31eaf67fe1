// Killing the game while it saves never leaves a store that mixes two hands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace {

using Snapshot = std::map<std::string, int32_t, std::less<>>;
constexpr uint64_t kSeed = 31337;

// Plays the Amazon machine at bet 10 on every line, storing after every hand and bonus pick, forever
// or for `passes` passes. Returns the store's contents after each pass when `snapshots` is given.
void PlayStored(SettingsStore& store, int64_t passes, std::vector<Snapshot>* snapshots, int notifyFd) {
    SlotCredit wallet(store);
    wallet.Init();
    Random random(kSeed);
    const MachineSpec& machineSpec = *MachineCatalog::Find("amazon");
    auto machine = machineSpec.Create(wallet, random);
    machine->BetMax();
    SimulatorPlayer player(*machine,
                           machineSpec);  // its picks, but not its simulator mode: every save happens
    for (int64_t pass = 0; pass < passes; ++pass) {
        player.Pass();
        if (snapshots) snapshots->push_back(static_cast<MemorySettingsStore&>(store).Values());
        if (pass == 200 && notifyFd >= 0) {
            const char ready = 1;
            [[maybe_unused]] const ssize_t written = ::write(notifyFd, &ready, 1);
        }
    }
}

}  // namespace

TEST(StoreCrash, KilledWhileSavingReopensWithOneConsistentHand) {
    // The same seed always plays the same hands, so the stored state after every pass is known.
    MemorySettingsStore replayStore;
    std::vector<Snapshot> replay{Snapshot{}};
    PlayStored(replayStore, 400000, &replay, -1);

    for (int round = 0; round < 3; ++round) {
        TempDir dir;
        const auto file = dir.Path() / "settings.sqlite3";
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SqliteSettingsStore store(file);
            PlayStored(store, INT64_MAX, nullptr, pipeFds[1]);
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
        ::close(pipeFds[0]);
        ::usleep(static_cast<useconds_t>(20000 + 40000 * round));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqliteSettingsStore reopened(file);
        ASSERT_TRUE(reopened.IsPersistent());
        EXPECT_TRUE(reopened.SetAside().empty());
        const Snapshot& stored = reopened.Values();
        ASSERT_GE(stored.size(), 12u);  // wallet, two jackpots, the lottery
        std::size_t match = 0;
        for (std::size_t i = replay.size(); i-- > 0;) {
            if (replay[i] == stored) {
                match = i;
                break;
            }
        }
        EXPECT_GT(match, 200u) << "round " << round << ": stored state matches no pass of the replay";
    }
}
