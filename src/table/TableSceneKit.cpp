/*
 * Assembles a machine's table scene as a tree of nodes, with art picked by one name prefix and
 * texts cut to the player's language while building. TableFrame needs the node made by TableNode,
 * because it takes the background image from it, and the other table builders hang their parts on
 * the table node they are given. Later children lie over earlier ones, so the order of calls
 * decides what covers what, and Overlays belongs last. Some parts are found by child index, so the
 * order inside a builder matters as well. TableFrame and Overlays also store pointers to what they
 * build on the controller.
 */
#include "table/TableSceneKit.h"

#include "scene/Layout.h"

#include "ads/AskIntersRewarded.h"
#include "bar/ButtonBarScene.h"
#include "bar/Game01Audio.h"
#include "bar/Game04Audio.h"
#include "engine/SlotConfig.h"
#include "reels/ReelWindow.h"
#include "scene/AudioSource.h"
#include "shell/DontDestroy.h"
#include "table/GameTableCtrl.h"
#include "table/HelpPages.h"
#include "text/Language.h"

#include "bar/ButtonsCtrl.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

TableSceneKit::TableSceneKit(SceneManager& manager, std::string artPrefix)
    : manager_(manager), prefix_(std::move(artPrefix)) {}

// Joins prefix and suffix into one store name: with prefix "g1", Art("Panel") looks up "g1Panel".
// SpriteNamed leaves the prefix out, for names such as "lineBar" that are the same at every
// machine.
Sprite TableSceneKit::Art(const std::string& suffix) const {
    return manager_.Sprites().One(prefix_ + suffix);
}

Sprite TableSceneKit::SpriteNamed(const std::string& name) const {
    return manager_.Sprites().One(name);
}

Node& TableSceneKit::Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite,
                             Color color, bool solid) {
    Node& n = layout::Picture(parent, name, at, size, sprite, color);
    Image& image = *n.GetComponent<Image>();
    image.solid = solid;
    // Switched off even for solid boxes, so a picture made here doesn't catch presses meant for
    // what lies behind it. Whatever has to block input must add its Image itself.
    image.raycastTarget = false;
    return n;
}

Text& TableSceneKit::Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                           float fontSize, Color color) {
    // The language is chosen once, here; the label keeps the resulting string, so a later change
    // of language doesn't reach labels already built.
    return layout::Label(parent, name, at, size, TextLang::TranslateText(text), fontSize, color);
}

Text& TableSceneKit::DisplayPanel(Node& panels, Node& texts, Node& captions, const std::string& name, Vec2 at,
                                  Vec2 size, const std::string& caption) const {
    Picture(panels, name + "Panel", at, size, Art("Panel"));
    // Without a caption the value takes the middle of the panel, 20 units in from either side: a
    // 300 by 100 panel gives a 260 by 60 text in font size 40. With a caption, DisplayPanelLines
    // divides the panel between the two lines.
    if (caption.empty()) return Label(texts, name, at, {size.x - 40.0f, size.y * 0.6f}, "", size.y * 0.4f);
    const layout::PanelLines lines = layout::DisplayPanelLines(at, size);
    Label(captions, name + "Caption", lines.captionAt, lines.captionSize, caption, lines.captionFont,
          palette::tables::caption);
    return Label(texts, name, lines.valueAt, lines.valueSize, "", lines.valueFont);
}

Node& TableSceneKit::InterstitialPanel(Node& parent) {
    Node& panel = parent.AddChild("interstitial");
    panel.size = {1920.0f, 1080.0f};
    // Added directly and not through Picture, which would turn raycastTarget off and let presses
    // through to the table.
    auto& shade = panel.AddComponent<Image>(Sprite{}, palette::tables::adBreakShade);
    shade.solid = true;  // shields the table while the countdown runs
    // Box, title, note and count become children 0 to 3 in this order. The countdown text is
    // looked up as child 3, so a new child must go after it.
    Picture(panel, "box", {0, 0}, {620, 360}, Sprite{}, palette::tables::adBreakBox, true);
    Label(panel, "title", {0, 110}, {600, 60}, "ADVERTISING IN|PUBLICIDADE EM|PUBLICIDAD EN", 44.0f);
    Label(panel, "note", {0, -130}, {600, 40}, "THANK YOU FOR PLAYING|OBRIGADO POR JOGAR|GRACIAS POR JUGAR",
          26.0f, palette::tables::adBreakNote);
    Label(panel, "count", {0, -10}, {300, 160}, "3", 140.0f, palette::tables::adBreakCount);
    panel.SetActive(false);
    return panel;
}

Node& TableSceneKit::SimulatorScreen(Node& parent) {
    Node& sim = parent.AddChild("simulator");
    sim.size = {1920.0f, 1080.0f};
    // 820 units high around y 60, the panel reaches from -350 to 470 and leaves the lowest 190
    // units of the 1080 high screen uncovered. It must stay the first child, with the text as its
    // own first child, since the output text is found by that path.
    Node& panel =
        Picture(sim, "panel", {0, 60}, {1600, 820}, Sprite{}, palette::tables::simulatorPanel, true);
    Text& text = Label(panel, "text", {0, 0}, {1560, 780}, "", 26.0f);
    text.alignment = TextAlign::Left;
    text.alignTop = true;  // the report grows downwards from the top
    sim.SetActive(false);
    return sim;
}

// ---- The skeleton every machine scene shares ------------------------------------------------------

Node& TableSceneKit::TableNode(Node& root) const {
    Node& table = root.AddChild("table");
    table.size = {1920.0f, 1080.0f};
    table.AddComponent<Image>(Art("Back")).raycastTarget = false;
    return table;
}

TableSceneKit::Frame TableSceneKit::TableFrame(Node& table, GameTableCtrl& ctrl, const DisplayLayout& layout,
                                               bool languageOverlay) const {
    ctrl.backImage = table.GetComponent<Image>();
    ctrl.noLabels = Art("Back");
    ctrl.dontDestroyTemplate = &DontDestroy::Template();
    // These layers are added bottom up: panel art, painted captions, the optional overlay, then
    // the values, so a number is never hidden behind its own panel.
    Node& panels = table.AddChild("panels");
    Node& painted = table.AddChild("paintedLabels");
    Node* captions = &painted;
    if (languageOverlay) {
        Node& labels = table.AddChild("labels");
        ctrl.labels = &labels;
        // Language id 0 puts the captions on the overlay; any other id, or a table without an
        // overlay, leaves them on the painted layer beneath. The choice is made once, while
        // building.
        if (Language::GetLanguageId() == 0) captions = &labels;
    }
    Node& display = table.AddChild("display");
    ctrl.display = &display;
    const Frame frame{panels, *captions, display};
    // The order of these five calls fixes the children of `display`: credit 0, prize 1, total bet
    // 2, bet 3, paid 4. Art and captions go to other nodes, so they don't shift these indexes.
    DisplayPanel(panels, display, *captions, "credit", layout.credit, layout.topSize,
                 "CREDIT|CRÉDITO|CRÉDITO");
    DisplayPanel(panels, display, *captions, "prize", layout.prize, layout.topSize, "PRIZE|PRÊMIO|PREMIO");
    DisplayPanel(panels, display, *captions, "betTotal", layout.betTotal, layout.sideSize,
                 "TOTAL BET|APOSTA TOTAL|APUESTA TOTAL");
    DisplayPanel(panels, display, *captions, "bet", layout.bet, layout.sideSize, "BET|APOSTA|APUESTA");
    DisplayPanel(panels, display, *captions, "paid", layout.paid, layout.sideSize, layout.paidCaption);
    return frame;
}

SlotCtrl& TableSceneKit::Reels(Node& table, const SlotConfig& config, Vec2 at,
                               std::function<IconCtrl&(Node&)> makeCell, bool iconChild) const {
    ReelWindow::Style style;
    for (const auto& line : config.lines)
        style.payLines.push_back(line);
    // A negative verticalLinesStart means the machine has no vertical lines; 0 is already a valid
    // start.
    style.verticalLines = config.verticalLinesStart >= 0;
    style.frame = Art("ReelFrame");
    style.marker = Art("LineMarker");
    style.lineBar = SpriteNamed("lineBar");
    style.makeCell = std::move(makeCell);
    style.iconChild = iconChild;
    return ReelWindow::Build(table, at, style);
}

Node& TableSceneKit::JackpotWinPanel(Node& table, Vec2 at, const std::string& title) const {
    Node& panel = Picture(table, "jackpotWin", at, {900, 320}, Art("JackpotPanel"));
    // The amount comes before the title, although it is shown below it, because it is read as
    // child 0.
    Label(panel, "amount", {0, -30}, {800, 140}, "", 110.0f, palette::tables::caption);
    Label(panel, "title", {0, 95}, {800, 60}, title, 52.0f);
    panel.SetActive(false);
    return panel;
}

Node& TableSceneKit::HelpPagesFor(Node& table, const SlotConfig& config, const std::vector<Sprite>& icons,
                                  const std::string& jackpotRule, const std::vector<RulePage>& more,
                                  const std::map<uint32_t, std::string>& bonusNames,
                                  const std::vector<std::string>& rules) const {
    Node& help = table.AddChild("helpPages");
    HelpPages::Style style;
    style.pageBack = Art("HelpBack");
    style.icons = icons;
    style.lineBar = SpriteNamed("lineBar");
    style.jackpotRule = jackpotRule;
    for (const RulePage& page : more)
        style.morePages.push_back({page.title, page.text});
    style.bonusNames = bonusNames;
    style.rules = rules;
    HelpPages::Build(help, config, style);
    return help;
}

Node& TableSceneKit::BonusHolder(Node& table, const BonusHandOver::Holder& holder) const {
    Node& node = table.AddChild("bonusHolder");
    node.size = {1920.0f, 1080.0f};
    for (std::size_t i = 0; i < holder.size(); ++i) {
        // The node is added even when the entry is empty, so that child i always matches holder
        // row i. With rows 0 and 2 filled, child 1 exists but stays bare.
        Node& screen = node.AddChild("screen" + std::to_string(i));
        screen.size = {1920.0f, 1080.0f};
        if (holder[i]) BonusScenes::Build(holder[i]->id, screen, manager_);
    }
    return node;
}

void TableSceneKit::Overlays(Node& table, GameTableCtrl& ctrl, bool offerDialog) const {
    // Built in drawing order: the simulator screen lies over the bar, the countdown over both, and
    // the offer on top. Without `offerDialog` the controller's askIntersRewarded is left as it
    // was.
    ctrl.buttonsCtrl = &ButtonBarScene::Build(manager_, table, prefix_, -420.0f);
    ctrl.simulator = &SimulatorScreen(table);
    ctrl.interstitialObj = &InterstitialPanel(table);
    if (offerDialog) ctrl.askIntersRewarded = &AskIntersRewarded::Build(table);
}

namespace {
// A sound player of class P on its own node, with its one-shot and loop channels and its clips.
template <class P>
P& AddPlayer(Node& table, SceneManager& manager, const std::string& clipPrefix) {
    // P must offer both channel fields and AssignClips, which is all this template relies on to
    // serve both audio classes. Each channel gets a child node of its own, and both are in place
    // before the clips are assigned.
    Node& audio = table.AddChild("audio");
    auto& player = audio.AddComponent<P>();
    player.oneShotChannel = &audio.AddChild("oneShot").AddComponent<AudioSource>();
    player.loopChannel = &audio.AddChild("loop").AddComponent<AudioSource>();
    player.AssignClips(manager.Sounds(), clipPrefix);
    return player;
}
}  // namespace

Game01Audio& TableSceneKit::Audio01(Node& table, const std::string& clipPrefix) const {
    return AddPlayer<Game01Audio>(table, manager_, clipPrefix);
}

Game04Audio& TableSceneKit::Audio04(Node& table, const std::string& clipPrefix) const {
    return AddPlayer<Game04Audio>(table, manager_, clipPrefix);
}
