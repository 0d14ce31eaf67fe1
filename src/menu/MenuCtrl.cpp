#include "menu/MenuCtrl.h"

#include <string_view>
#include <utility>

#include "ads/GameVersion.h"
#include "ads/MyAds.h"
#include "comfort/Disclosure.h"
#include "engine/SlotCredit.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"  // DontDestroy.h needs it complete
#include "scene/AudioSource.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "text/Language.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
using layout::Label;
using layout::Picture;
constexpr float kEnabledAlpha = 1.0f;
constexpr float kDisabledAlpha = 0.3f;

// A label whose three-language text is cut to the player's language when the screen starts.
Text& Translated(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                 float fontSize, Color color = {}) {
    Text& label = Label(parent, name, at, size, text, fontSize, color);
    label.GetNode().AddComponent<TextLang>();
    return label;
}

// A menuButton with a caption (child 0 "label").
Button& MenuButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite,
                   const std::string& caption, float fontSize) {
    Node& n = Picture(parent, name, at, size, sprite);
    Translated(n, "label", {0, 4}, size, caption, fontSize);
    return n.AddComponent<Button>();
}

// The credit read-out: a panel with a small caption over the number.
Text& CreditPanel(Node& parent, Vec2 at, Sprite panel) {
    Node& box = Picture(parent, "credit", at, {440, 130}, panel);
    Translated(box, "caption", {0, 32}, {400, 40}, "CREDIT|CRÉDITO|CRÉDITO", 28.0f, palette::overlay::soft);
    return Label(box, "value", {0, -16}, {400, 70}, "0", 58.0f, palette::overlay::gold);
}

void SetEnabled(Text& caption, Button& button, bool enabled) {
    caption.color = {1.0f, 1.0f, 1.0f, enabled ? kEnabledAlpha : kDisabledAlpha};
    button.interactable = enabled;
    // The button's own picture greys out too, so a closed box reads as closed at a glance.
    if (auto* image = button.GetComponent<Image>())
        image->color = enabled ? Color{} : palette::overlay::closed;
}
// Over the lower part of the tiles, above the button row: the address of a page no browser could open.
void BuildAddressMessage(Node& mm, MenuCtrl& ctrl, Sprite panel) {
    Node& box = Picture(mm, "addressMessage", {0, -190}, {1240, 170}, panel);
    ctrl.addressMessage = &box;
    ctrl.txtAddressMessage = &Label(box, "text", {0, 0}, {1160, 130}, "", 34.0f);
    ctrl.txtAddressMessage->fit = TextFit::Wrap;
    box.AddComponent<Button>().Bind(ctrl, &MenuCtrl::OnAddressMessageClick);
    box.SetActive(false);
}

// The quit question, over everything on the menu: a shade that takes the clicks, the question, yes and
// no. Its buttons come after the main menu's, so Esc here means no.
void BuildQuitDialog(Node& menu, MenuCtrl& ctrl, Sprite panel, Sprite button) {
    Node& dialog = layout::Solid(menu, "quitDialog", {}, {1920, 1080}, {0, 0, 0, 0.6f});
    ctrl.quitDialog = &dialog;
    dialog.modal = true;  // over the banner and the sound buttons too
    Node& box = Picture(dialog, "box", {0, 40}, {820, 420}, panel);
    // Translated now rather than when first shown: the question must read right on its first frame.
    Label(box, "question", {0, 110}, {740, 100}, TextLang::TranslateText("Quit?|Sair?|¿Salir?"), 72.0f,
          palette::overlay::gold)
        .fit = TextFit::Shrink;
    Label(box, "keys", {0, 30}, {740, 40},
          TextLang::TranslateText("ENTER: YES  ·  ESC: NO|ENTER: SIM  ·  ESC: NÃO|ENTER: SÍ  ·  ESC: NO"),
          26.0f, palette::overlay::soft)
        .fit = TextFit::Shrink;
    Button& yes = MenuButton(box, "yes", {-190, -100}, {300, 120}, button, "YES|SIM|SÍ", 44.0f);
    yes.Bind(ctrl, &MenuCtrl::OnQuitAnswer, 1);
    yes.keys = {Key::Enter};
    Button& no = MenuButton(box, "no", {190, -100}, {300, 120}, button, "NO|NÃO|NO", 44.0f);
    no.Bind(ctrl, &MenuCtrl::OnQuitAnswer, 0);
    no.keys = {Key::Escape};
    dialog.SetActive(false);
}
}  // namespace

void MenuCtrl::Register(SceneManager& manager) {
    manager.RegisterBuilder(SCENE, [&manager](Node& root) { Build(root, manager); });
}

void MenuCtrl::Build(Node& root, SceneManager& manager) {
    SpriteStore& sprites = manager.Sprites();
    SoundBank& sounds = manager.Sounds();
    const Sprite panel = sprites.One("menuPanel");
    const Sprite button = sprites.One("menuButton");

    Picture(root, "background", {}, {1920, 1080}, sprites.One("menuBack"));
    Node& menu = root.AddChild("menu");
    auto& ctrl = menu.AddComponent<MenuCtrl>();
    ctrl.dontDestroyTemplate = &DontDestroy::Template();
    ctrl.audioCtrl = &menu.AddComponent<AudioSource>();
    ctrl.sndMenuButton = sounds.Get("menu_sndMenuButton");
    ctrl.sndPay = sounds.Get("menu_sndPay");

    // The main menu: logo, credit, the four machines as big tiles, and the row of buttons above the
    // banner strip (which takes the bottom 96 units).
    Node& mm = menu.AddChild("mainMenu");
    ctrl.scrMainMenu = &mm;
    Picture(mm, "logo", {0, 418}, {800, 175}, sprites.One("logo"));
    ctrl.txtCreditMM = &CreditPanel(mm, {690, 420}, panel);
    Node& games = mm.AddChild("games");
    for (int32_t id = 0; id < 4; ++id) {
        const Vec2 at{-690.0f + 460.0f * static_cast<float>(id), 28.0f};
        Node& tile = Picture(games, "game" + std::to_string(id), at, {420, 560},
                             sprites.One("menuTile" + std::to_string(id + 1)));
        tile.AddComponent<Button>().Bind(ctrl, &MenuCtrl::OnGameClick, id);
        // A ribbon above the tile's name while the machine waits in a bonus game (a run that ended
        // in one, or a player who left the table mid-game).
        Node& ribbon = Picture(tile, "inProgress", {0, -128}, {404, 64}, panel);
        Translated(ribbon, "label", {0, 0}, {380, 56}, "GAME IN PROGRESS|JOGO EM ANDAMENTO|JUEGO EN CURSO",
                   30.0f, palette::overlay::gold);
        ribbon.SetActive(false);
        ctrl.tileInProgress[static_cast<std::size_t>(id)] = &ribbon;
    }
    Node& bar = mm.AddChild("buttons");
    MenuButton(bar, "moreGames", {-580, -352}, {360, 120}, button, "MORE GAMES|MAIS JOGOS|MÁS JUEGOS", 38.0f)
        .Bind(ctrl, &MenuCtrl::OnMoreGamesClick);
    MenuButton(bar, "moreCredit", {0, -352}, {480, 130}, button, "MORE CREDITS|MAIS CRÉDITOS|MÁS CRÉDITOS",
               44.0f)
        .Bind(ctrl, &MenuCtrl::OnMoreCreditClick);
    MenuButton(bar, "facebook", {580, -352}, {360, 120}, button, "FACEBOOK", 38.0f)
        .Bind(ctrl, &MenuCtrl::OnFacebookClick);
    // Esc on the main menu asks whether to quit (a key-only button: it has no size to click).
    Node& quitKey = mm.AddChild("quitKey");
    auto& ask = quitKey.AddComponent<Button>();
    ask.Bind(ctrl, &MenuCtrl::OnQuitAsk);
    ask.keys = {Key::Escape};
    BuildAddressMessage(mm, ctrl, panel);

    // The more-credit screen: the free gift box and the video box side by side.
    Node& mc = menu.AddChild("moreCredit");
    ctrl.scrMoreCredit = &mc;
    Translated(mc, "title", {0, 440}, {1200, 100}, "MORE CREDITS|MAIS CRÉDITOS|MÁS CRÉDITOS", 84.0f,
               palette::overlay::gold);
    Button& back = MenuButton(mc, "back", {-740, 440}, {320, 110}, button, "BACK|VOLTAR|VOLVER", 40.0f);
    back.onClick = [&ctrl](int32_t) { ctrl.OnMainMenuClick(true); };
    back.keys = {Key::Escape};
    ctrl.txtCreditMC = &CreditPanel(mc, {0, 310}, panel);
    ctrl.lblFreeMessage = &Label(mc, "freeMessage", {0, 196}, {1860, 96}, "", 30.0f, palette::overlay::soft);

    Node& freeBox = Picture(mc, "freeBox", {-470, -110}, {900, 500}, panel);
    Translated(freeBox, "heading", {0, 170}, {840, 70}, "FREE CREDITS|CRÉDITOS GRÁTIS|CRÉDITOS GRATIS", 52.0f,
               palette::overlay::gold);
    Label(freeBox, "amount", {0, 92}, {600, 80}, "+" + std::to_string(SlotCredit::freeCreditToAdd), 70.0f,
          palette::overlay::gold);
    ctrl.txtFreeCredit = &Label(freeBox, "message", {0, 10}, {860, 90}, "", 32.0f);
    ctrl.btFreeCredit = &MenuButton(freeBox, "button", {0, -150}, {480, 124}, button, "", 42.0f);
    ctrl.btFreeCredit->Bind(ctrl, &MenuCtrl::OnFreeCreditClick);
    ctrl.lblFreeCredit = ctrl.btFreeCredit->GetNode().Child(0).GetComponent<Text>();

    Node& video = Picture(mc, "videoBox", {470, -110}, {900, 500}, panel);
    ctrl.videoBox = &video;
    Translated(video, "heading", {0, 170}, {840, 70}, "VIDEO CREDITS|CRÉDITOS POR VÍDEO|CRÉDITOS POR VIDEO",
               52.0f, palette::overlay::gold);
    Label(video, "amount", {0, 92}, {600, 80}, "+" + std::to_string(SlotCredit::videoRewardCreditToAdd),
          70.0f, palette::overlay::gold);
    ctrl.txtVideoCredit = &Label(video, "message", {0, 10}, {860, 90}, "", 32.0f);
    ctrl.btVideoCredit = &MenuButton(video, "button", {0, -150}, {480, 124}, button, "", 42.0f);
    ctrl.btVideoCredit->Bind(ctrl, &MenuCtrl::OnWatchVideoClick);
    ctrl.lblVideoCredit = ctrl.btVideoCredit->GetNode().Child(0).GetComponent<Text>();
    Translated(mc, "disclosure", {0, -400}, {1860, 44}, Disclosure::PLAY_CREDITS, 28.0f,
               palette::overlay::soft);
    mc.SetActive(false);

    // Diagnostic labels (the ad manager's trace); kept off screen in the shipped game.
    Node& debug = menu.AddChild("debug");
    ctrl.lblDebug = &Label(debug, "lblDebug", {-600, 0}, {600, 800}, "", 20.0f);
    ctrl.txtDebugAd = &Label(debug, "txtDebugAd", {600, 0}, {600, 800}, "", 20.0f);
    debug.SetActive(false);

    BuildQuitDialog(menu, ctrl, panel, button);
}

std::string MenuCtrl::SentencesOnLines(std::string text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && text[i + 1] >= 'A' && text[i + 1] <= 'Z') text.insert(++i, 1, '\n');
    return text;
}

std::string MenuCtrl::secsToTimeStr(int64_t time) {
    if (time < 0) time = 0;
    auto twoDigits = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string result = twoDigits((time % 3600) / 60) + "m" + twoDigits(time % 60) + "s";
    if (time >= 3600) result = std::to_string(time / 3600) + "h" + result;
    return result;
}

MenuCtrl::MenuCtrl() : alive_(std::make_shared<bool>(true)) {}

MenuCtrl::~MenuCtrl() {
    // The ad manager outlives the menu: it must not write into our label once it is gone.
    if (MyAds::debugAds2 != nullptr && MyAds::debugAds2 == txtDebugAd) MyAds::debugAds2 = nullptr;
}

void MenuCtrl::Start() {
    MyAds::debugAds2 = txtDebugAd;
    StartRoutine(InitAd());
    dontDestroy = DontDestroy::Get(dontDestroyTemplate);
    OnMainMenuClick(false);
}

Routine MenuCtrl::InitAd() {
    co_await WaitSeconds(AD_START_DELAY);
    MyAds::Init();
    if (MyAds::interstitialOnExitGameToChangeShow) {
        Log::Write("Show I 2");
        MyAds::interstitialOnExitGameToChangeShow = false;
        StartRoutine(ShowInterBack());
    }
    MyAds::ShowBanner();
}

Routine MenuCtrl::ShowInterBack() {
    co_await WaitSeconds(AD_START_DELAY);
    Log::Write("Show I 3");
    MyAds::ShowInterstitial(false);
}

void MenuCtrl::Update(float dt) {
    UpdateAddressMessage(dt);
    if (!scrMoreCredit || !scrMoreCredit->ActiveSelf()) return;
    updateTimer += dt;
    if (updateTimer > FREE_BOX_REFRESH) {
        updateTimer = 0.0f;
        UpdateFreeBox();
        UpdateVideoBox();
    }
}

uint32_t MenuCtrl::Credit() const {
    return dontDestroy && dontDestroy->slotCredit ? dontDestroy->slotCredit->credit : 0;
}

void MenuCtrl::PlayButton(float volume) {
    if (audioCtrl) audioCtrl->PlayOneShot(sndMenuButton, volume);
}

void MenuCtrl::PlayPay() {
    if (audioCtrl) audioCtrl->PlayOneShot(sndPay, 1.0f);
}

void MenuCtrl::OnMainMenuClick(bool sound) {
    if (sound) PlayButton(0.5f);
    scrMainMenu->SetActive(true);
    scrMoreCredit->SetActive(false);
    txtCreditMM->text = std::to_string(Credit());
    ShowGamesInProgress();
}

void MenuCtrl::ShowGamesInProgress() {
    if (!dontDestroy) return;
    const std::array<SlotMachine*, 4> machines = dontDestroy->Machines();
    for (std::size_t id = 0; id < machines.size(); ++id) {
        const bool inBonus = machines[id] && machines[id]->GameInProgress() != SlotState::BET;
        if (tileInProgress[id]) tileInProgress[id]->SetActive(inBonus);
    }
}

void MenuCtrl::OnMoreCreditClick() {
    lblDebug->text.clear();
    PlayButton(0.5f);
    scrMainMenu->SetActive(false);
    scrMoreCredit->SetActive(true);
    UpdateMoreCreditScreen();
}

void MenuCtrl::UpdateMoreCreditScreen() {
    txtCreditMC->text = std::to_string(Credit());
    UpdateFreeBox();
    UpdateVideoBox();
}

// Both boxes are closed while the credit is at or above the gift limit.
std::string MenuCtrl::OnlyBelowMessage() {
    const std::string min = std::to_string(SlotCredit::minCreditToFreeAdd);
    return "Only when less than " + min + "." + "|Somente quando menor que " + min + "." +
           "|Solo cuando menos que " + min + ".";
}

void MenuCtrl::UpdateFreeBox() {
    if (!dontDestroy || !dontDestroy->slotCredit) return;
    const int64_t wait = dontDestroy->slotCredit->FreeCreditWait();
    const std::string free = std::to_string(SlotCredit::freeCreditToAdd);
    std::string message;
    std::string caption = "Wait|Aguarde|Espere";
    bool open = false;
    if (Credit() >= SlotCredit::minCreditToFreeAdd) {
        message = OnlyBelowMessage();
    } else if (wait <= 0) {
        message = "Take " + free + " free credits." + "|Pegue " + free + " créditos grátis." + "|Tomar " +
                  free + " creditos gratis.";
        caption = "Take|Resgatar|Tomar";
        open = true;
    } else {
        const std::string t = secsToTimeStr(wait);
        message = "Please, wait " + t + "|Por favor, aguarde " + t + "|Por favor, espere " + t;
    }
    const int32_t id = Language::GetLanguageId();
    // The two sentences run together and the second asks for the wait: each gets its own line, and
    // the wait follows the colon.
    lblFreeMessage->text =
        SentencesOnLines(TextLang::TranslateText(
            "You can get free credits each 12 hours.See how long to wait for more:"
            "|Você pode solicitar crédito grátis a cada 12 horas.Veja quanto tempo você precisa esperar:"
            "|Puedes solicitar crédito gratis cada 12 horas.Vea cuánto tiempo debe esperar:",
            id)) +
        " " + secsToTimeStr(wait);
    txtFreeCredit->text = TextLang::TranslateText(message, id);
    lblFreeCredit->text = TextLang::TranslateText(caption, id);
    SetEnabled(*lblFreeCredit, *btFreeCredit, open);
}

void MenuCtrl::UpdateVideoBox() {
    const std::string video = std::to_string(SlotCredit::videoRewardCreditToAdd);
    std::string message;
    std::string caption = "Wait|Aguarde|Espere";
    bool open = false;
    if (Credit() >= SlotCredit::minCreditToFreeAdd) {
        message = OnlyBelowMessage();
    } else if (MyAds::HasVideoRewarded()) {
        message = "Watch a video for " + video + " free credits." + "|Assista um vídeo para " + video +
                  " créditos grátis." + "|Ver un video para " + video + " creditos gratis.";
        caption = "Watch|Assista|Ver";
        open = true;
    } else {
        message = std::string("No video available.") + "|Sem vídeo disponível." + "|No hay vídeo disponible.";
        caption = "Try Later|Tente mais tarde|Tente mais tarde";
    }
    const int32_t id = Language::GetLanguageId();
    txtVideoCredit->text = TextLang::TranslateText(message, id);
    lblVideoCredit->text = TextLang::TranslateText(caption, id);
    SetEnabled(*lblVideoCredit, *btVideoCredit, open);
}

void MenuCtrl::OnFreeCreditClick() {
    if (!dontDestroy || !dontDestroy->slotCredit) return;
    SlotCredit& wallet = *dontDestroy->slotCredit;
    if (wallet.FreeCreditWait() != 0 || wallet.credit >= SlotCredit::minCreditToFreeAdd) return;
    PlayPay();
    wallet.AddFreeCredit();
    UpdateMoreCreditScreen();
}

void MenuCtrl::OnWatchVideoClick() {
    if (!MyAds::HasVideoRewarded() || Credit() >= SlotCredit::minCreditToFreeAdd) return;
    PlayButton(0.5f);
    MyAds::ShowVideoReward([this, alive = std::weak_ptr<bool>(alive_)](bool rewared) {
        if (alive.lock()) OnVideoRewardEnd(rewared);
    });
    UpdateFreeBox();
}

void MenuCtrl::OnVideoRewardEnd(bool rewared) {
    Log::Write(std::string("Rewarded ") + (rewared ? "True" : "False"));
    if (!rewared || !dontDestroy || !dontDestroy->slotCredit) return;
    PlayPay();
    dontDestroy->slotCredit->AddRewardCredit();
    UpdateMoreCreditScreen();
}

void MenuCtrl::OnGameClick(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(GAME_SCENES.size())) return;
    PlayButton(0.5f);
    const std::string_view scene = GAME_SCENES[static_cast<std::size_t>(id)];
    SceneManager* manager = GetNode().Manager();
    // A machine whose scene this build does not have yet: say so and stay, banner and all.
    if (manager == nullptr || !manager->HasScene(scene)) {
        Log::Write("MainMenu: no scene " + std::string(scene) + " for machine " + std::to_string(id));
        return;
    }
    MyAds::HideBanner();
    manager->LoadScene(scene);
}

void MenuCtrl::OnMoreGamesClick() {
    PlayButton(1.0f);
    OpenPage(GameVersion::storePageAddress);
}

void MenuCtrl::OnFacebookClick() {
    PlayButton(1.0f);
    OpenPage(GameVersion::socialPageAddress);
}

void MenuCtrl::OpenPage(const std::string& address) {
    lastAddress_ = address;
    if (!Browser::Open(address)) ShowAddress(address);
}

void MenuCtrl::ShowAddress(const std::string& address) {
    if (!addressMessage || !txtAddressMessage) return;
    Log::Write("MainMenu: no browser for " + address + "; the address is shown");
    // The address is added after the translation: it is the same in every language.
    txtAddressMessage->text = TextLang::TranslateText(
                                  "No browser could be opened. Open this page by hand:"
                                  "|Não foi possível abrir o navegador. Abra esta página à mão:"
                                  "|No se pudo abrir el navegador. Abra esta página a mano:") +
                              "\n" + address;
    addressMessage->SetActive(true);
    addressMessageTime = ADDRESS_MESSAGE_SECONDS;
}

void MenuCtrl::OnAddressMessageClick() {
    addressMessageTime = 0.0f;
    if (addressMessage) addressMessage->SetActive(false);
}

void MenuCtrl::UpdateAddressMessage(float dt) {
    // A browser helper that started but could not show the page (it reports after a moment).
    if (!lastAddress_.empty() && Browser::TakeLateFailure()) ShowAddress(lastAddress_);
    if (addressMessageTime <= 0.0f) return;
    addressMessageTime -= dt;
    if (addressMessageTime <= 0.0f) OnAddressMessageClick();
}

void MenuCtrl::OnQuitAsk() {
    if (!quitDialog || quitDialog->ActiveSelf()) return;
    PlayButton(0.5f);
    quitDialog->SetActive(true);
}

void MenuCtrl::OnQuitAnswer(int32_t yes) {
    if (!quitDialog || !quitDialog->ActiveSelf()) return;
    PlayButton(0.5f);
    quitDialog->SetActive(false);
    if (yes == 0) return;
    // Nothing to store on the way out: the wallet and the machines were saved as they changed.
    Log::Write("MainMenu: quit");
    if (SceneManager* manager = GetNode().Manager()) manager->RequestQuit();
}
