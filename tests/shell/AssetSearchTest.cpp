/*
 * Checks how the asset folder is chosen and what the player is told when pictures or sounds are
 * missing. The first test gives AssetSearch::Find a named folder, an environment value, the
 * program's path and the build's folder, then takes sources away one by one so that the next in
 * the order shows. The second fills an AssetSearch by hand, asks it for its Notice and reads that
 * through TextLang::TranslateText, because one notice text serves all three languages. Tree
 * supplies real folders where existence decides the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/AssetSearch.h"
#include "text/TextLang.h"

namespace fs = std::filesystem;

namespace {

// A temporary tree: <root>/bin/reelhouse, with asset folders made where a case asks.
struct Tree {
    // Must be made inside a running test: current_test_info() is null outside one.
    Tree() {
        root = fs::temp_directory_path() /
               ("reelhouse-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test name give the same path again, so what an aborted run left behind
        // must go first, or a leftover folder could be found by the search.
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
    }
    ~Tree() { fs::remove_all(root); }
    // A copy's destructor would delete the folders while the original still uses them.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    // Only the path is needed; no program is put there.
    fs::path Exe() const { return root / "prefix" / "bin" / "reelhouse"; }
    void Make(const fs::path& dir) { fs::create_directories(dir); }
    fs::path root;
};

}  // namespace

TEST(AssetSearch, TakesTheFirstPlaceInItsOrderAndListsWhereItLooked) {
    Tree tree;
    const fs::path bin = tree.root / "prefix" / "bin";
    const fs::path share = tree.root / "prefix" / "share" / "reelhouse";
    const fs::path built = "/build/assets";
    // Named folders are taken as they are, found or not.
    AssetSearch s = AssetSearch::Find("/given", "/from-env", tree.Exe(), built);
    EXPECT_EQ(s.chosen, "/given");
    EXPECT_EQ(s.namedBy, "--assets");
    EXPECT_EQ(s.looked, std::vector<fs::path>{"/given"});
    // An empty first argument counts as not given, so the environment's folder is next in line.
    s = AssetSearch::Find("", "/from-env", tree.Exe(), built);
    EXPECT_EQ(s.chosen, "/from-env");
    EXPECT_EQ(s.namedBy, "$REELHOUSE_ASSETS");
    // Searched: nothing next to the program, so every candidate and then the build's folder.
    s = AssetSearch::Find("", "", tree.Exe(), built);
    EXPECT_EQ(s.chosen, built);
    EXPECT_EQ(s.namedBy, "");
    // The third candidate lies two levels above the program's folder: from root/prefix/bin up to
    // root, then assets. The build's folder comes last and is taken although nothing was found
    // before it.
    EXPECT_EQ(s.looked, (std::vector<fs::path>{bin / "assets", share, tree.root / "assets", built}));
    // The installed folder counts once it holds sprites or sounds.
    tree.Make(share / "sounds");
    // A null environment value works like an empty one. The search stops at the share folder, so
    // the later candidates are absent from the list.
    s = AssetSearch::Find("", nullptr, tree.Exe(), built);
    EXPECT_EQ(s.chosen, share);
    EXPECT_EQ(s.looked, (std::vector<fs::path>{bin / "assets", share}));
}

TEST(AssetSearch, TheNoticeSaysWhatIsMissingAndWhereTheGameLooked) {
    Tree tree;
    const fs::path empty = tree.root / "empty";
    tree.Make(empty);
    struct Case {
        fs::path chosen;
        std::string namedBy;
        std::size_t sprites, sounds;
        std::string english;  // empty: nothing to tell
    };
    const std::vector<Case> cases = {
        {"/nope", "--assets", 0, 0,
         "The game's pictures and sounds are missing: /nope (--assets) does not exist.\nLooked in: /nope.\n"
         "Start the game with --assets FOLDER."},
        {empty, "", 0, 0,
         "The game's pictures and sounds are missing: " + empty.string() +
             " has none of them.\nLooked in: /a, " + empty.string() +
             ".\nStart the game with --assets FOLDER."},
        {empty, "", 0, 12,
         "The game's pictures are missing: " + empty.string() + " has none of them.\nLooked in: /a, " +
             empty.string() + ".\nStart the game with --assets FOLDER."},
        {empty, "", 300, 0,
         "The game's sounds are missing: " + empty.string() + " has none of them.\nLooked in: /a, " +
             empty.string() + ".\nStart the game with --assets FOLDER."},
        {empty, "", 300, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        AssetSearch s;
        s.chosen = c.chosen;
        s.namedBy = c.namedBy;
        // A named folder is the only place looked at; a searched one follows the places that
        // failed, here /a.
        s.looked =
            c.namedBy.empty() ? std::vector<fs::path>{"/a", c.chosen} : std::vector<fs::path>{c.chosen};
        const std::string notice = s.Notice(c.sprites, c.sounds);
        EXPECT_EQ(notice.empty() ? "" : TextLang::TranslateText(notice, 0), c.english);
    }
    AssetSearch s;
    s.chosen = "/nope";
    // A bar inside a path must come out as the broken bar U+00A6 in the translated text. With
    // namedBy left empty, no source in brackets follows the path.
    s.looked = {"/x|y", "/nope"};
    const std::string notice = s.Notice(0, 0);
    EXPECT_EQ(TextLang::TranslateText(notice, 1),
              "Faltam as imagens e os sons do jogo: /nope não existe.\nProcurado em: /x\u00a6y, /nope.\n"
              "Inicie o jogo com --assets PASTA.");
    EXPECT_EQ(TextLang::TranslateText(notice, 2),
              "Faltan las imágenes y los sonidos del juego: /nope no existe.\nBuscado en: /x\u00a6y, /nope.\n"
              "Inicia el juego con --assets CARPETA.");
}
