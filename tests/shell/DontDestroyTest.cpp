/*
 * Checks the persistent object that is created by the first scene and then shared by every later
 * one, together with the notices it carries. A small controller, TakesPersistent, asks for the
 * object when its scene starts, so loading a scene through the driver is enough to create it. The
 * settings store, the store trouble and the asset notice are handed over through static members of
 * DontDestroy, which have to be set before that first scene starts. Because such state outlives a
 * test, the fixture resets it on both sides of each case. The notice tests then look for child
 * nodes of the persistent object and read their message text.
 */
#include "shell/DontDestroy.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include <array>
#include <string>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/AssetSearch.h"
#include "shell/StoreNoticeCtrl.h"
#include "text/TextLang.h"

namespace {

// A scene whose controller takes the persistent object on start, as every table and the menu do.
class TakesPersistent : public Behaviour {
  public:
    // The template lets the first call create the object; later scenes get the existing one back.
    // Keeping the result in the controller lets a test compare what each scene received.
    void Start() override { found = DontDestroy::Get(&DontDestroy::Template()); }
    DontDestroy* found = nullptr;
};

// Owns the store and the scenes, and registers two scenes with the same builder, so that a test
// can change scenes without real tables or a real menu.
class DontDestroyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starts from no instance at all, whatever ran before in the same process; the store is
        // then in place before a scene can create the object.
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &store;
        for (const char* name : {"GameClassic", "MainMenu"}) {
            driver.Manager().RegisterBuilder(
                name, [](Node& root) { root.AddChild("ctrl").AddComponent<TakesPersistent>(); });
        }
    }
    void TearDown() override {
        // The static pointer must not outlive the fixture, whose store is destroyed soon after
        // this.
        DontDestroy::settingsStore = nullptr;
        DontDestroy::ResetForTests();
    }
    // Reads the current scene's root, so it has to be called again after a load; a reference from
    // before belongs to the earlier scene.
    TakesPersistent& Controller() { return *driver.Root().Child(0).GetComponent<TakesPersistent>(); }

    // Declared before the driver and therefore destroyed after it, so the store still exists while
    // the scenes are taken down.
    MemorySettingsStore store;
    SceneDriver driver;
};

}  // namespace

TEST_F(DontDestroyTest, FirstSceneCreatesItWithWalletAndFourMachinesInOrder) {
    // Stored before the load, because the wallet and the jackpots are read when the object is
    // created. Jackpot keys count from 1 and the array from 0: G02JACKPOT2 arrives in jackpot[1]
    // of the G02 machine.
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
    // Marks the object with values that a fresh one would not be expected to hold, so that a
    // silent re-creation would show even if the address were reused.
    first->slotCredit->credit = 50;
    first->slotGame01->GetData().bet = 7;
    // Goes from menu to table, back to the menu and to the table again, so returning to a scene
    // already seen is covered as well.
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

// With neither an instance nor a template to build from, the call returns null and leaves the
// count at 0; callers that may come first have to pass the template.
TEST_F(DontDestroyTest, NoTemplateAndNoInstanceGivesNothing) {
    EXPECT_EQ(DontDestroy::Get(nullptr), nullptr);
    EXPECT_EQ(DontDestroy::instanceCount, 0);
}

// Every sheet the sprite sets read is complete: start-up has nothing to complain about.
TEST_F(DontDestroyTest, CompleteSpriteSetsLoadWithoutSheetComplaints) {
    // Cuts a row of 10 x 10 slices from left to right. For 70 slices the last one starts at x =
    // 690 and ends exactly at the 700 pixels the sheet is defined with.
    auto strip = [](int32_t count) {
        std::vector<PixelRect> slices;
        for (int32_t i = 0; i < count; ++i)
            slices.push_back({i * 10, 0, 10, 10});
        return slices;
    };
    driver.Sprites().Define("g4icons", 700, 10, strip(70));
    for (int n = 0; n < 10; ++n)
        driver.Sprites().Define("_BALL" + std::to_string(n), 60, 10, strip(6));
    // Has to exist before the load, since the sprite sets are read while the first scene starts.
    LogCapture log;
    driver.Load("MainMenu");
    driver.Step();
    ASSERT_NE(Controller().found, nullptr);
    // The last of the 70 slices: 6 * 10 + 9 = 69. If it is filled, the sheet was read to its end.
    EXPECT_FALSE(Controller().found->resources->game04->icons[6][9].Empty());
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("too few slices"), std::string::npos) << line;
}

// Walks through the kinds of trouble and compares the full wording in each language, so a change
// to a sentence has to be made here in all three.
TEST(StoreNoticeCtrlTest, TheNoticeNamesTheFolderAndTheReasonInEveryLanguage) {
    using Kind = StoreTrouble::Kind;
    struct Case {
        StoreTrouble trouble;
        // Indexed by language id: 0 is English, 1 Portuguese and 2 Spanish.
        std::array<std::string, 3> expected;
    };
    // The braces hold the kind, the path, the system's reason and the path of a copy that was set
    // aside. A default trouble gives no message. The reason is repeated untranslated in brackets,
    // and an empty reason leaves the brackets out. A bar in a path is shown as a broken bar.
    const Case cases[] = {
        {{}, {"", "", ""}},
        {{Kind::FolderNotWritable, "/home/ana/.local/share/reelhouse", "Permission denied", {}},
         {"Your progress cannot be saved:\nthe folder /home/ana/.local/share/reelhouse cannot be written "
          "(Permission denied).\nWhat you play now is lost when the game closes.",
          "Seu progresso não pode ser salvo:\na pasta /home/ana/.local/share/reelhouse não pode ser gravada "
          "(Permission denied).\nO que você jogar agora se perde ao fechar o jogo.",
          "Tu progreso no se puede guardar:\nla carpeta /home/ana/.local/share/reelhouse no se puede "
          "escribir "
          "(Permission denied).\nLo que juegues ahora se pierde al cerrar el juego."}},
        {{Kind::NotAFolder, "/tmp/x", "", {}},
         {"Your progress cannot be saved:\n/tmp/x is a file, not a folder.\nWhat you play now is lost when "
          "the game closes.",
          "Seu progresso não pode ser salvo:\n/tmp/x é um arquivo, não uma pasta.\nO que você jogar agora se "
          "perde ao fechar o jogo.",
          "Tu progreso no se puede guardar:\n/tmp/x es un archivo, no una carpeta.\nLo que juegues ahora se "
          "pierde al cerrar el juego."}},
        {{Kind::FileReadOnly, "/d/settings.sqlite3", "", {}},
         {"Your progress cannot be saved:\nthe file /d/settings.sqlite3 is read-only.\nWhat you play now is "
          "lost when the game closes.",
          "Seu progresso não pode ser salvo:\no arquivo /d/settings.sqlite3 é somente leitura.\nO que você "
          "jogar agora se perde ao fechar o jogo.",
          "Tu progreso no se puede guardar:\nel archivo /d/settings.sqlite3 es de solo lectura.\nLo que "
          "juegues ahora se pierde al cerrar el juego."}},
        {{Kind::None, "", "", "/d/a|b/settings.sqlite3.damaged-17"},
         {"Your saved credits could not be read; a copy is kept at\n/d/a\u00a6b/settings.sqlite3.damaged-17."
          "\nThe game starts afresh.",
          "Seus créditos salvos não puderam ser lidos; uma cópia está guardada em\n"
          "/d/a\u00a6b/settings.sqlite3.damaged-17.\nO jogo recomeça do início.",
          "Tus créditos guardados no se pudieron leer; se guarda una copia en\n"
          "/d/a\u00a6b/settings.sqlite3.damaged-17.\nEl juego empieza de nuevo."}},
    };
    // What the store found at start or met during the run, in its own words.
    StoreTrouble twice{Kind::AlreadyOpen, "/d", "", {}};
    StoreTrouble failed{Kind::SaveFailed, "/d/s", "database or disk is full", {}};
    StoreTrouble again{};
    // No path or reason is needed for this message; the flag alone selects it.
    again.savesAgain = true;
    StoreTrouble journal{};
    journal.setAside = "/d/s.orphan-5-wal";
    // Changes the wording for a file set aside: with the flag it is called a journal found without
    // its file, without it a copy of credits that could not be read.
    journal.loneJournal = true;
    const Case found[] = {
        {twice,
         {"The game is already open with this wallet (/d).\nWhat you play in this window is not saved.",
          "O jogo já está aberto com esta carteira (/d).\nO que você jogar nesta janela não é salvo.",
          "El juego ya está abierto con esta cartera (/d).\nLo que juegues en esta ventana no se guarda."}},
        {failed,
         {"Your progress cannot be saved:\nsaving to /d/s failed (database or disk is full).\nThe game keeps "
          "trying and tells you when saving works again.",
          "Seu progresso não pode ser salvo:\na gravação em /d/s falhou (database or disk is full).\nO jogo "
          "continua tentando e avisa quando voltar a salvar.",
          "Tu progreso no se puede guardar:\nno se pudo guardar en /d/s (database or disk is full).\nEl "
          "juego "
          "sigue intentándolo y te avisa cuando vuelva a guardar."}},
        {again,
         {"Saving works again: your progress is kept.",
          "O jogo voltou a salvar: seu progresso está guardado.",
          "El juego vuelve a guardar: tu progreso se conserva."}},
        {journal,
         {"A journal of your saved credits was found without its file; it is kept "
          "at\n/d/s.orphan-5-wal.\nThe "
          "game starts afresh.",
          "Um diário dos seus créditos salvos foi encontrado sem o arquivo; ele está guardado em\n"
          "/d/s.orphan-5-wal.\nO jogo recomeça do início.",
          "Se encontró un diario de tus créditos guardados sin su archivo; se guarda "
          "en\n/d/s.orphan-5-wal.\nEl "
          "juego empieza de nuevo."}},
        {{Kind::NotOurs, "/d/s", "", {}},
         {"Your progress cannot be saved:\nthe file /d/s belongs to another program and is left untouched.\n"
          "What you play now is lost when the game closes.",
          "Seu progresso não pode ser salvo:\no arquivo /d/s pertence a outro programa e não foi "
          "alterado.\nO "
          "que você jogar agora se perde ao fechar o jogo.",
          "Tu progreso no se puede guardar:\nel archivo /d/s pertenece a otro programa y no se ha "
          "tocado.\nLo "
          "que juegues ahora se pierde al cerrar el juego."}},
        {{Kind::NotARegularFile, "/d/s", "", {}},
         {"Your progress cannot be saved:\n/d/s is not a regular file.\nWhat you play now is lost when the "
          "game "
          "closes.",
          "Seu progresso não pode ser salvo:\n/d/s não é um arquivo comum.\nO que você jogar agora se perde "
          "ao "
          "fechar o jogo.",
          "Tu progreso no se puede guardar:\n/d/s no es un archivo normal.\nLo que juegues ahora se pierde "
          "al "
          "cerrar el juego."}},
        {{Kind::FormatReadOnly, "/d/s", "", {}},
         {"Your progress cannot be saved:\nthe file /d/s is in a format this game can only read.\nWhat you "
          "play "
          "now is lost when the game closes.",
          "Seu progresso não pode ser salvo:\no arquivo /d/s está em um formato que este jogo só consegue "
          "ler.\n"
          "O que você jogar agora se perde ao fechar o jogo.",
          "Tu progreso no se puede guardar:\nel archivo /d/s tiene un formato que este juego solo puede "
          "leer.\n"
          "Lo que juegues ahora se pierde al cerrar el juego."}},
    };
    // Joins both tables so that one loop checks them all in the same way.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(found), std::end(found));
    for (const Case& c : all) {
        // One message carries the three languages and TranslateText picks one by id. An empty
        // message is compared directly, without being translated.
        const std::string message = StoreNoticeCtrl::Message(c.trouble);
        for (int32_t id = 0; id < 3; ++id)
            EXPECT_EQ(message.empty() ? "" : TextLang::TranslateText(message, id),
                      c.expected[static_cast<std::size_t>(id)])
                << c.trouble.path << " in language " << id;
    }
}

// The notice comes with the persistent object, so the first scene, whichever it is, shows it; once
// closed it stays closed for the run.
TEST_F(DontDestroyTest, TheFirstSceneTellsOnceWhyProgressIsNotSaved) {
    // Set before the first load because the notice is built along with the persistent object. A
    // later assignment would miss that moment.
    DontDestroy::storeTrouble = {
        StoreTrouble::Kind::FolderNotWritable, "/ro/reelhouse", "Read-only file system", {}};
    driver.Load("GameClassic");
    driver.Step();
    // Cleared before the first ASSERT, which would leave the test on failure and pass the trouble
    // on to the next one. The notice already built keeps its text.
    DontDestroy::storeTrouble = {};
    ASSERT_NE(Controller().found, nullptr);
    // The notice hangs below the persistent node, not the scene's root, which is why this pointer
    // can still be used after the scene loads further down.
    Node* notice = Controller().found->GetNode().Find("storeNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    const Text* message = notice->Find("panel/message")->GetComponent<Text>();
    EXPECT_NE(message->text.find("/ro/reelhouse"), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("Read-only file system"), std::string::npos) << message->text;
    bool drawn = false;
    // An active node is not proof that the player sees it; the message must also be among the
    // items drawn.
    for (const DrawItem& item : driver.Draw())
        drawn = drawn || item.text == message;
    EXPECT_TRUE(drawn);

    // The order matters here: a load while the notice is open must leave it open, Enter closes it,
    // and a load after that must not bring it back.
    driver.Manager().LoadScene("MainMenu");
    driver.Step(2);
    EXPECT_TRUE(notice->ActiveInHierarchy()) << "it waits for the player";
    driver.PressKey(Key::Enter);
    driver.Step();
    EXPECT_FALSE(notice->ActiveInHierarchy());
    driver.Manager().LoadScene("GameClassic");
    driver.Step(2);
    EXPECT_FALSE(notice->ActiveInHierarchy());
    EXPECT_EQ(DontDestroy::instanceCount, 1);
}

namespace {
// A store whose trouble a test changes, as a failing disk would change a real one's.
class TroubledStore : public MemorySettingsStore {
  public:
    // Hands out the member itself, so a test can change the trouble and the next reading sees it
    // without any further call.
    const StoreTrouble& Trouble() const override { return trouble; }
    StoreTrouble trouble;
};
}  // namespace

// What happens to the store during the run reaches the screen: a failed save, then saving again.
TEST_F(DontDestroyTest, TroubleMetDuringTheRunIsToldWhenItHappens) {
    TroubledStore troubled;
    // Replaces the fixture's store before the load, so that the persistent object is created with
    // this one.
    DontDestroy::settingsStore = &troubled;
    driver.Load("MainMenu");
    driver.Step();
    ASSERT_NE(Controller().found, nullptr);
    // Nothing is wrong at the start, so the notice found later must have been made during the run.
    EXPECT_EQ(Controller().found->GetNode().Find("storeNotice"), nullptr);
    troubled.trouble = {StoreTrouble::Kind::SaveFailed, "/d/settings.sqlite3", "disk I/O error", {}};
    // Raised along with the new trouble, from 1 here to 2 for the next report, so that each change
    // can be told from the one before.
    troubled.trouble.changes = 1;
    driver.Step(2);
    Node* notice = Controller().found->GetNode().Find("storeNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->Find("panel/message")->GetComponent<Text>()->text.find("disk I/O error"),
              std::string::npos);
    // This also puts the change count back to its default, so the count has to be set again below;
    // 2 differs from the 1 used for the failed save.
    troubled.trouble = {};
    troubled.trouble.savesAgain = true;
    troubled.trouble.changes = 2;
    driver.Step(2);
    // Looked up again instead of reusing the earlier pointer, so the test does not depend on the
    // first notice's node being kept.
    notice = Controller().found->GetNode().Find("storeNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Find("panel/message")->GetComponent<Text>()->text,
              "Saving works again: your progress is kept.");
}

// Without trouble the node is not created at all, so Find gives null; a hidden notice would fail
// here.
TEST_F(DontDestroyTest, NothingToTellShowsNoNotice) {
    driver.Load("MainMenu");
    driver.Step();
    ASSERT_NE(Controller().found, nullptr);
    EXPECT_EQ(Controller().found->GetNode().Find("storeNotice"), nullptr);
}

// Without its pictures the game says on its first screen what is missing and where it looked.
TEST_F(DontDestroyTest, TheFirstSceneTellsWhatAssetsAreMissing) {
    AssetSearch search;
    search.chosen = "/opt/nowhere/assets";
    search.looked = {"/opt/nowhere/assets"};
    // No sprites and no sounds, so the notice speaks of both. It is kept in a static member and
    // must be there before the first scene creates the persistent object.
    DontDestroy::assetNotice = search.Notice(0, 0);
    driver.Load("MainMenu");
    driver.Step();
    // Emptied before the ASSERT below, so that a failure cannot carry the notice into later tests.
    DontDestroy::assetNotice.clear();
    ASSERT_NE(Controller().found, nullptr);
    Node* notice = Controller().found->GetNode().Find("assetNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    const Text* message = notice->Find("panel/message")->GetComponent<Text>();
    EXPECT_NE(message->text.find("/opt/nowhere/assets does not exist"), std::string::npos) << message->text;
    // The two notices are independent: missing assets must not raise the one about saving.
    EXPECT_EQ(Controller().found->GetNode().Find("storeNotice"), nullptr);
}
