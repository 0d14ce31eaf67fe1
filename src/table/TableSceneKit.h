#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "table/BonusHandOver.h"

#include "scene/Color.h"
#include "scene/Sprite.h"
#include "scene/Vec2.h"

class ButtonsCtrl;
class Game01Audio;
class Game04Audio;
class GameTableCtrl;
class IconCtrl;
class Node;
class SceneManager;
class SlotConfig;
class SlotCtrl;
class Text;

// The pieces every machine scene is built from (design time): pictures, labels, the five-button bar
// (ButtonBarScene) and the panels the table controller and the ad breaks expect. Texts given as "EN|PT|ES"
// are cut to the player's language when the scene is built.
class TableSceneKit {
  public:
    // Sprite names of a machine's screen art: prefix "g1".."g4" + Back, Button, ButtonMain, Exit, ...
    explicit TableSceneKit(SceneManager& manager, std::string artPrefix);

    Sprite Art(const std::string& suffix) const;
    Sprite SpriteNamed(const std::string& name) const;

    // A node with an image stretched over `size`; an empty sprite with `solid` paints a plain box.
    static Node& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite,
                         Color color = {}, bool solid = false);
    // A node with a text label; `text` is translated.
    static Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                       float fontSize, Color color = {});
    // A display panel: the art panel under `panels`, its caption (top line) under `captions` and its
    // value text (returned) under `texts`, so that `texts` holds nothing but the display texts.
    Text& DisplayPanel(Node& panels, Node& texts, Node& captions, const std::string& name, Vec2 at, Vec2 size,
                       const std::string& caption) const;
    // The interstitial countdown panel (inactive; child 3 is the countdown text).
    static Node& InterstitialPanel(Node& parent);
    // The hidden simulator screen (inactive; child 0's child 0 is the output text).
    static Node& SimulatorScreen(Node& parent);

    // ---- The skeleton every machine scene shares -------------------------------------------------
    // The table node over the whole work area, with the machine's background picture.
    Node& TableNode(Node& root) const;

    // Where the five displays every table has go (credit, prize, total bet, bet, paid).
    struct DisplayLayout {
        Vec2 credit, prize, betTotal, bet, paid;
        Vec2 topSize{420.0f, 110.0f};   // credit and prize
        Vec2 sideSize{300.0f, 100.0f};  // total bet, bet and paid
        std::string paidCaption;        // "EN|PT|ES"; empty for none
    };
    // The layers of a table node, bottom up: the display panels' art, the captions (with
    // `languageOverlay`, English captions on the table's `labels` overlay and the others painted under
    // it, as the table's language rule expects), and the display texts, children 0..4 as the layout
    // gives; the table adds its own displays after them. Binds the controller's background, labels,
    // display and persistent-object template.
    struct Frame {
        Node& panels;
        Node& captions;
        Node& display;
    };
    Frame TableFrame(Node& table, GameTableCtrl& ctrl, const DisplayLayout& layout,
                     bool languageOverlay) const;
    // The reel window for `config`'s pay lines (and reel columns), centred at `at`, with cells made by
    // `makeCell` (`iconChild`: the cell's icon is a child picture over a background).
    SlotCtrl& Reels(Node& table, const SlotConfig& config, Vec2 at, std::function<IconCtrl&(Node&)> makeCell,
                    bool iconChild = true) const;
    // The jackpot-win panel (inactive): child 0 the amount, child 1 the title (`title`: "EN|PT|ES").
    Node& JackpotWinPanel(Node& table, Vec2 at, const std::string& title) const;
    // The help pages drawn from `config`: the prize table with the machine's icon pictures (by icon
    // id), the pay lines, the jackpot page with `jackpotRule` and one page per further rule ({title,
    // text}, "EN|PT|ES").
    struct RulePage {
        std::string title;
        std::string text;
    };
    // `bonusNames` and `rules`: see HelpPages::Style.
    Node& HelpPagesFor(Node& table, const SlotConfig& config, const std::vector<Sprite>& icons,
                       const std::string& jackpotRule, const std::vector<RulePage>& more = {},
                       const std::map<uint32_t, std::string>& bonusNames = {},
                       const std::vector<std::string>& rules = {}) const;
    // The bonus holder: one child per entry of the table's holder rows (in order), each built as its
    // screen, or left empty.
    Node& BonusHolder(Node& table, const BonusHandOver::Holder& holder) const;
    // What lies over every table, in drawing order: the bar, the simulator screen, the countdown
    // panel and (with `offerDialog`) the rewarded-interstitial offer; set on `ctrl`.
    void Overlays(Node& table, GameTableCtrl& ctrl, bool offerDialog) const;
    // The Game01Audio sound player with its two channels, clips named `clipPrefix` + field name.
    Game01Audio& Audio01(Node& table, const std::string& clipPrefix) const;
    // The same for the Turf table's Game04Audio.
    Game04Audio& Audio04(Node& table, const std::string& clipPrefix) const;

  private:
    SceneManager& manager_;
    std::string prefix_;
};
