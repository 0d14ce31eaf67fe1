#include "shell/DontDestroy.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "scene/SceneDriver.h"

namespace {

// A scene whose controller takes the persistent object on start, as every table and the menu do.
class TakesPersistent : public Behaviour {
  public:
    void Start() override { found = DontDestroy::Get(&DontDestroy::Template()); }
    DontDestroy* found = nullptr;
};

class DontDestroyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &store;
        for (const char* name : {"GameClassic", "MainMenu"}) {
            driver.Manager().RegisterBuilder(
                name, [](Node& root) { root.AddChild("ctrl").AddComponent<TakesPersistent>(); });
        }
    }
    void TearDown() override {
        DontDestroy::settingsStore = nullptr;
        DontDestroy::ResetForTests();
    }
    TakesPersistent& Controller() { return *driver.Root().Child(0).GetComponent<TakesPersistent>(); }

    MemorySettingsStore store;
    SceneDriver driver;
};

}  // namespace

TEST_F(DontDestroyTest, FirstSceneCreatesItWithWalletAndFourMachinesInOrder) {
    store.SetInt("PCREDIT", 1234);
    store.SetInt("G02JACKPOT2", 7654321);
    driver.Load("GameClassic");  // started straight in a table, without the menu
    driver.Step();
    DontDestroy* persistent = Controller().found;
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(DontDestroy::instanceCount, 1);
    EXPECT_EQ(persistent->GetNode().Name(), "DontDestroyObjectY");
    EXPECT_TRUE(persistent->GetNode().SurvivesLoads());
    EXPECT_EQ(persistent->slotCredit->credit, 1234u);
    EXPECT_EQ(persistent->slotGame01->GetConfig().gameID, "G01");
    EXPECT_EQ(persistent->slotAmazon->GetConfig().gameID, "G02");
    EXPECT_EQ(persistent->slotHalloEX->GetConfig().gameID, "G03");
    EXPECT_EQ(persistent->slotTurfe->GetConfig().gameID, "G04");
    EXPECT_EQ(persistent->slotAmazon->GetData().jackpot[1], 7654321u);
    // One wallet for everything.
    persistent->slotTurfe->PayCredit(100);
    EXPECT_EQ(persistent->slotGame01->GetCredit(), 1334u);
    ASSERT_NE(persistent->resources, nullptr);
    EXPECT_NE(persistent->resources->game04, nullptr);
}

TEST_F(DontDestroyTest, LaterScenesFindTheSameObjectWithItsState) {
    driver.Load("MainMenu");
    driver.Step();
    DontDestroy* first = Controller().found;
    ASSERT_NE(first, nullptr);
    first->slotCredit->credit = 50;
    first->slotGame01->GetData().bet = 7;
    for (const char* scene : {"GameClassic", "MainMenu", "GameClassic"}) {
        driver.Manager().LoadScene(scene);
        driver.Step(2);
        EXPECT_EQ(Controller().found, first) << scene;
    }
    EXPECT_EQ(DontDestroy::instanceCount, 1);
    EXPECT_EQ(first->slotCredit->credit, 50u);
    EXPECT_EQ(first->slotGame01->GetData().bet, 7);
    first->Init();  // a second initialisation changes nothing
    EXPECT_EQ(first->slotGame01->GetData().bet, 7);
    // After the first creation the template argument is ignored.
    EXPECT_EQ(DontDestroy::Get(nullptr), first);
}

TEST_F(DontDestroyTest, NoTemplateAndNoInstanceGivesNothing) {
    EXPECT_EQ(DontDestroy::Get(nullptr), nullptr);
    EXPECT_EQ(DontDestroy::instanceCount, 0);
}

// Every sheet the sprite sets read is complete: start-up has nothing to complain about.
TEST_F(DontDestroyTest, CompleteSpriteSetsLoadWithoutSheetComplaints) {
    auto strip = [](int32_t count) {
        std::vector<PixelRect> slices;
        for (int32_t i = 0; i < count; ++i)
            slices.push_back({i * 10, 0, 10, 10});
        return slices;
    };
    driver.Sprites().Define("g4icons", 700, 10, strip(70));
    for (int n = 0; n < 10; ++n)
        driver.Sprites().Define("_BALL" + std::to_string(n), 60, 10, strip(6));
    LogCapture log;
    driver.Load("MainMenu");
    driver.Step();
    ASSERT_NE(Controller().found, nullptr);
    EXPECT_FALSE(Controller().found->resources->game04->icons[6][9].Empty());
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("too few slices"), std::string::npos) << line;
}
