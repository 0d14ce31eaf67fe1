// Where the texts of the help pages and of the banner really land, measured by drawing each one with the
// game's font into a software surface: inside their page and their own box in every language.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TableRig.h"
#include "ads/HouseAds.h"
#include "ads/MyAds.h"
#include "engine/SlotConfig.h"
#include "engine/SlotMachine.h"
#include "platform/DeviceClock.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"
#include "table/GameClassicScene.h"
#include "table/GameEXScene.h"
#include "table/GameSinucaScene.h"
#include "table/GameTableCtrl.h"
#include "table/GameTurfeScene.h"

namespace {

// A work-area rectangle.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    Box Inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
    bool Holds(const Box& b) const {
        return b.left >= left && b.right <= right && b.bottom >= bottom && b.top <= top;
    }
};

std::string Describe(const Box& b) {
    return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " + std::to_string(b.right) +
           ", " + std::to_string(b.top) + "]";
}

// True when `ink` lies inside `inner` with its corners rounded to `radius`.
bool InsideRounded(const Box& inner, float radius, const Box& ink) {
    if (!inner.Holds(ink)) return false;
    const Box core = inner.Inset(radius);
    for (const float x : {ink.left, ink.right}) {
        for (const float y : {ink.bottom, ink.top}) {
            const float dx = std::max({core.left - x, 0.0f, x - core.right});
            const float dy = std::max({core.bottom - y, 0.0f, y - core.top});
            if (dx * dx + dy * dy > radius * radius) return false;
        }
    }
    return true;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A node's rectangle in the work area (the builders place these nodes unrotated).
Box WorldBox(const Node& node) {
    const Transform2D t = node.WorldTransform();
    const float w = node.size.x * std::abs(t.scale.x) / 2.0f;
    const float h = node.size.y * std::abs(t.scale.y) / 2.0f;
    return {t.position.x - w, t.position.y - h, t.position.x + w, t.position.y + h};
}

bool Under(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

// Draws one text at a time, as the game does, and finds the lit pixels.
class InkMeter {
  public:
    InkMeter() {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        textures_ = std::make_unique<SdlTextures>(renderer_);
        const auto fonts = FontLocator::Find();
        texts_ = std::make_unique<TextCache>(renderer_, fonts.regular, fonts.bold);
        painter_ = std::make_unique<SdlRenderer>(renderer_, *textures_, *texts_);
    }
    ~InkMeter() {
        painter_.reset();
        texts_.reset();
        textures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    InkMeter(const InkMeter&) = delete;
    InkMeter& operator=(const InkMeter&) = delete;

    bool HasFont() const { return texts_->HasFont(); }
    // The rectangle around the text's ink; false when nothing was drawn.
    bool Measure(DrawItem item, Box& ink) {
        item.color = {1, 1, 1, 1};
        painter_->Draw({item});
        bool any = false;
        for (int py = 0; py < surface_->h; ++py) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                              py * surface_->pitch);
            for (int px = 0; px < surface_->w; ++px) {
                if ((row[px] & 0xffffffu) == 0) continue;
                const Box dot{static_cast<float>(px) - 960.0f, 539.0f - static_cast<float>(py),
                              static_cast<float>(px) - 959.0f, 540.0f - static_cast<float>(py)};
                if (!any) ink = dot;
                any = true;
                ink = {std::min(ink.left, dot.left), std::min(ink.bottom, dot.bottom),
                       std::max(ink.right, dot.right), std::max(ink.top, dot.top)};
            }
        }
        return any;
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SdlRenderer> painter_;
};

// The text items drawn under `holder` on the current frame.
std::vector<DrawItem> TextsUnder(SceneManager& manager, const Node& holder) {
    std::vector<DrawItem> items;
    manager.CollectDrawItems(items);
    std::erase_if(items, [&](const DrawItem& item) {
        return item.kind != DrawItem::Kind::Text || !item.text || item.text->text.empty() ||
               !Under(item.text->GetNode(), holder);
    });
    return items;
}

constexpr const char* kLanguages[] = {"en", "pt", "es"};

// Table `scene` on `rig`, in language `lang`.
void LoadTable(TableRig& rig, const char* scene, int32_t lang) {
    Language::SetOverride(lang);
    GameClassicScene::Register(rig.driver.Manager());
    GameEXScene::Register(rig.driver.Manager());
    GameSinucaScene::Register(rig.driver.Manager());
    GameTurfeScene::Register(rig.driver.Manager());
    rig.driver.Load(scene);
    rig.driver.Step();
}
// The help page art (1600 x 820): a gold rim 16 wide inside a 4-unit edge, corners of radius 164; the
// texts keep a further 8 units off it.
constexpr float kPageBorder = 24.0f;
constexpr float kPageCorner = 164.0f - kPageBorder;
// Anti-aliased edges may light a pixel just outside a box that the text fills exactly.
constexpr float kSlack = 2.0f;
// The least room between two texts of a page.
constexpr float kTextGap = 6.0f;

TEST(TextLayout, EveryHelpPageTextStaysInsideItsBoxAndThePageBorderInEveryLanguage) {
    InkMeter meter;
    if (!meter.HasFont()) GTEST_SKIP() << "no font installed";
    // Every table built on the help pages, each in the three languages.
    for (const char* scene : {GameClassicScene::NAME, GameEXScene::NAME, GameEXScene::NAME_HALLOWEEN,
                              GameSinucaScene::NAME, GameTurfeScene::NAME}) {
        for (int32_t lang = 0; lang < 3; ++lang) {
            TableRig rig;
            LoadTable(rig, scene, lang);
            auto* table = rig.driver.Root().GetComponentInChildren<GameTableCtrl>();
            ASSERT_NE(table, nullptr) << scene;
            ASSERT_GE(table->helpPages.size(), 2u) << scene;
            for (std::size_t k = 0; k < table->helpPages.size(); ++k) {
                ASSERT_TRUE(rig.driver.Press("table/buttons/button0")) << scene;
                rig.driver.Step();
                const Node& page = *table->helpPages[k];
                ASSERT_TRUE(page.ActiveSelf()) << scene << " page " << k + 1;
                const Box inner = WorldBox(page).Inset(kPageBorder);
                const auto items = TextsUnder(rig.driver.Manager(), page);
                EXPECT_GE(items.size(), 3u);
                // The pay-line diagrams: inside the page too, and clear of the page's texts.
                std::vector<const Node*> diagrams;
                for (int32_t c = 0; c < page.ChildCount(); ++c)
                    if (page.Child(c).Name().starts_with("line")) diagrams.push_back(&page.Child(c));
                for (const Node* diagram : diagrams)
                    EXPECT_TRUE(InsideRounded(inner, kPageCorner, WorldBox(*diagram)))
                        << scene << " " << diagram->Name() << " " << Describe(WorldBox(*diagram));
                std::vector<std::pair<const DrawItem*, Box>> inks;
                for (const DrawItem& item : items) {
                    SCOPED_TRACE(std::string(scene) + " " + kLanguages[lang] + " page " +
                                 std::to_string(k + 1) + ": " + item.text->text);
                    Box ink;
                    ASSERT_TRUE(meter.Measure(item, ink));
                    // No two texts of a page touch (the last prize row and the disclosure under it).
                    for (const auto& [other, otherInk] : inks)
                        EXPECT_FALSE(Overlap(ink.Inset(-kTextGap), otherInk))
                            << "touches \"" << other->text->text << "\": " << Describe(ink) << " "
                            << Describe(otherInk);
                    inks.emplace_back(&item, ink);
                    EXPECT_TRUE(InsideRounded(inner, kPageCorner, ink))
                        << "ink " << Describe(ink) << " page " << Describe(inner);
                    EXPECT_TRUE(WorldBox(item.text->GetNode()).Inset(-kSlack).Holds(ink))
                        << "ink " << Describe(ink) << " box " << Describe(WorldBox(item.text->GetNode()));
                    for (const Node* diagram : diagrams) {
                        if (Under(item.text->GetNode(), *diagram)) continue;  // its own number
                        EXPECT_FALSE(Overlap(WorldBox(*diagram), ink))
                            << diagram->Name() << " " << Describe(WorldBox(*diagram)) << " ink "
                            << Describe(ink);
                    }
                }
            }
        }
    }
}

// A display panel's caption keeps off the panel's rim (the 420 x 110 panel art has 4 pixels of edge and
// an 11-pixel bevel, 15/110 of its height), the accent of CRÉDITO included, on every table in every
// language.
TEST(TextLayout, DisplayCaptionsKeepOffThePanelRimInEveryLanguage) {
    InkMeter meter;
    if (!meter.HasFont()) GTEST_SKIP() << "no font installed";
    for (const char* scene :
         {GameClassicScene::NAME, GameEXScene::NAME, GameSinucaScene::NAME, GameTurfeScene::NAME}) {
        for (int32_t lang = 0; lang < 3; ++lang) {
            TableRig rig;
            LoadTable(rig, scene, lang);
            const Node& table = *rig.driver.Root().Find("table");
            const Node& panels = *table.Find("panels");
            int32_t captions = 0;
            for (const DrawItem& item : TextsUnder(rig.driver.Manager(), table)) {
                const std::string& name = item.text->GetNode().Name();
                if (!name.ends_with("Caption")) continue;
                const Node* panel = panels.Find(name.substr(0, name.size() - 7) + "Panel");
                if (!panel) continue;
                SCOPED_TRACE(std::string(scene) + " " + kLanguages[lang] + ": " + item.text->text);
                ++captions;
                const Box box = WorldBox(*panel);
                const float rim = (box.top - box.bottom) * 15.0f / 110.0f;
                Box ink;
                ASSERT_TRUE(meter.Measure(item, ink));
                EXPECT_LE(ink.top, box.top - rim) << "ink " << Describe(ink) << " panel " << Describe(box);
            }
            EXPECT_GE(captions, 4) << scene;
        }
    }
}

// The help pages tell every prize the machine pays: each paying entry of its prize table (runs from
// either end, anywhere on a line, the centre three, whole columns) is one line of some icon's prizes, and
// the kinds once missing (anywhere on a line, columns, centre three, the dice rule) are there with
// their amounts; in every language.
TEST(HelpPages, EveryPrizeOfTheTableIsOnAPageWithItsAmount) {
    struct Case {
        const char* scene;
        std::vector<std::string> cells;  // prize texts that must appear (English)
        std::string rule;                // a machine rule that must appear, or empty
    };
    const std::vector<Case> cases = {
        {GameClassicScene::NAME, {"5x  1500 + JACKPOT\n4x  400\n3x  25"}, ""},
        {GameEXScene::NAME,
         {"4x  50\n3x  10", "300", "50", "ROULETTE BONUS", "5x  2000\n4x  500\n3x  CHEST BONUS",
          "5x  2000\n4x  FROG BONUS x2\n3x  FROG BONUS"},
         "DICE BONUS ONE TIME IN 20"},
        {GameSinucaScene::NAME,
         {"4x  1000\n3x  200", "4x  50\n3x  10", "3x  500", "3x  7", "3x  2", "3x  CHEST BONUS",
          "ROULETTE BONUS", "DICE BONUS"},
         ""},
        {GameTurfeScene::NAME, {"5x  HORSE BOX BONUS\n4x  25\n3x  5"}, ""},
    };
    for (const Case& c : cases) {
        for (int32_t lang = 0; lang < 3; ++lang) {
            SCOPED_TRACE(std::string(c.scene) + " " + kLanguages[lang]);
            TableRig rig;
            LoadTable(rig, c.scene, lang);
            auto* table = rig.driver.Root().GetComponentInChildren<GameTableCtrl>();
            ASSERT_NE(table, nullptr);
            const SlotConfig& config = table->slot->GetConfig();
            std::size_t paying = 0;
            for (const auto& row : config.GetPrizeTable()) {
                for (std::size_t column = 0; column < row.size(); ++column) {
                    const bool shown = column <= SlotConfig::CENTER_THREE ||
                                       (column == row.size() - 1 && config.verticalLinesStart >= 0);
                    if (shown && row[column] != 0) ++paying;
                }
            }
            std::vector<std::string> cells;
            std::string rules;
            std::size_t lines = 0;
            std::function<void(const Node&)> collect = [&](const Node& node) {
                if (const auto* text = node.GetComponent<Text>()) {
                    if (node.Name() == "prizes") {
                        cells.push_back(text->text);
                        lines +=
                            static_cast<std::size_t>(std::count(text->text.begin(), text->text.end(), '\n')) +
                            1;
                    }
                    if (node.Name().starts_with("rule")) rules += text->text + "\n";
                }
                for (int32_t k = 0; k < node.ChildCount(); ++k)
                    collect(node.Child(k));
            };
            for (const Node* page : table->helpPages)
                collect(*page);
            EXPECT_EQ(lines, paying) << "one line per paying entry";
            // The amounts and names, read in English.
            if (lang == 0) {
                for (const std::string& want : c.cells) {
                    EXPECT_NE(std::find(cells.begin(), cells.end(), want), cells.end()) << want;
                }
                EXPECT_NE(rules.find(c.rule), std::string::npos) << rules;
            }
            if (!c.rule.empty()) {
                EXPECT_FALSE(rules.empty());
            }
        }
    }
}

TEST(TextLayout, TheBannerTextKeepsClearOfTheMachineTilesAndTheBadgeInEveryLanguage) {
    InkMeter meter;
    if (!meter.HasFont()) GTEST_SKIP() << "no font installed";
    DeviceClock::Pin(1'800'000'000);
    for (int32_t lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(kLanguages[lang]);
        MyAds::ResetForTests();
        Language::SetOverride(lang);
        SceneDriver driver;
        HouseAds house(driver.Manager(), HouseAds::Mode::House);
        MyAds::sdk = &house;
        MyAds::Init();
        driver.StepSeconds(HouseAds::LOAD_SECONDS + 0.5f);
        Node& banner = house.Overlay().Child(0);
        ASSERT_TRUE(banner.ActiveSelf());
        float tilesRight = -960.0f;
        for (int32_t m = 0; m < 4; ++m)
            tilesRight = std::max(tilesRight, WorldBox(*banner.Find("tile" + std::to_string(m))).right);
        const float badgeLeft = WorldBox(*banner.Find("badge")).left;
        const auto items = TextsUnder(driver.Manager(), *banner.Find("text"));
        ASSERT_EQ(items.size(), 1u);
        Box ink;
        ASSERT_TRUE(meter.Measure(items[0], ink));
        EXPECT_GE(ink.left, tilesRight + 20.0f) << Describe(ink);
        EXPECT_LE(ink.right, badgeLeft - 20.0f) << Describe(ink);
        EXPECT_TRUE(WorldBox(banner).Holds(ink)) << Describe(ink);
        MyAds::sdk = nullptr;
        MyAds::ResetForTests();
    }
    Language::SetOverride(-1);
    DeviceClock::Release();
}

}  // namespace
