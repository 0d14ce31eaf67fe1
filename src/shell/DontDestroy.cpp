/*
 * Creates and keeps the object that holds the wallet, the four machines and the sprite sets across
 * scene changes. Get clones it from Template into the active scene and runs Init before returning
 * it; the static fields for store, generator and notices must therefore be set before that first
 * call. Init builds things in order of need: store, wallet, machines, then sprites and notices.
 * Update afterwards watches the store for new trouble.
 */
#include "shell/DontDestroy.h"

#include "machines/SimulatorPlayer.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "shell/StoreNoticeCtrl.h"
#include "shell/TestMachine.h"

DontDestroy* DontDestroy::Get(const Node* templ) {
    if (instanceOfThis == nullptr && templ != nullptr) {
        SceneManager* manager = SceneManager::Active();
        if (manager == nullptr) {
            Log::Write("DontDestroy: no scene to create the persistent object in");
            return nullptr;
        }
        Node& clone = manager->Instantiate(*templ);
        clone.SetName("DontDestroyObjectY");
        instanceOfThis = clone.GetComponent<DontDestroy>();
        ++instanceCount;
        // Init runs now instead of waiting for Start, so the caller gets an object whose wallet
        // and machines exist. Start calls it again later and the initied flag turns that into
        // nothing.
        if (instanceOfThis != nullptr) instanceOfThis->Init();
    }
    return instanceOfThis;
}

const Node& DontDestroy::Template() {
    // Built on the first call and kept until the program ends, so it does not depend on a scene.
    // Its component is never initialised here; the copy constructor gives each clone empty
    // pointers and a cleared flag, so Init does its work there.
    static const std::unique_ptr<Node> templ = [] {
        auto node = Node::Create("DontDestroyObject");
        node->AddComponent<DontDestroy>();
        return node;
    }();
    return *templ;
}

void DontDestroy::ResetForTests() {
    // Forgets the pointer without destroying the node, which its scene still owns.
    instanceOfThis = nullptr;
    instanceCount = 0;
}

DontDestroy::~DontDestroy() {
    // The template and other copies are DontDestroy objects too; their end must not clear the
    // pointer to the live one. Once that one is gone, Get can clone anew.
    if (instanceOfThis == this) instanceOfThis = nullptr;
}

void DontDestroy::Init() {
    if (initied) return;
    initied = true;
    GetNode().SetSurviveLoads();

    SettingsStore* store = settingsStore;
    if (store == nullptr) {
        Log::Write("DontDestroy: no settings store, credit and jackpots are kept for this run only");
        ownStore_ = std::make_unique<MemorySettingsStore>();
        store = ownStore_.get();
    }
    // The wallet comes before the machines because each machine's Init is handed it.
    slotCredit = std::make_unique<SlotCredit>(*store);
    slotCredit->Init();

    Random& rng = random != nullptr ? *random : Random::Shared();
    slotGame01 = std::make_unique<SlotGame01>(rng);
    slotGame01->Init(*slotCredit, "G01");
    slotAmazon = std::make_unique<SlotAmaz>(rng);
    slotAmazon->Init(*slotCredit, "G02");
    slotHalloEX = std::make_unique<SlotHalloEX2>(rng);
    slotHalloEX->Init(*slotCredit, "G03");
    slotTurfe = std::make_unique<SlotTurfe>(rng);
    slotTurfe->Init(*slotCredit, "G04");
    // Must follow the machines' Init, since it loads into them, and precede the bonus check below,
    // so that the check sees what was loaded.
    if (TestMachine::active) TestMachine::active->LoadInto(*this);
    // A damaged bonus game stored by an earlier run is paid out now, the way the simulator plays it.
    for (SlotMachine* machine : Machines())
        if (machine->GetBonusResume() == SlotMachine::BonusResume::DAMAGED)
            SimulatorPlayer::FinishBonus(*machine);

    resources = std::make_unique<ResourcesCtrl>();
    if (SceneManager* manager = GetNode().Manager()) {
        // Every set is loaded now; a picture is decoded only when it is first drawn.
        resources->Load(manager->Sprites());
        StoreNoticeCtrl::Show(GetNode(), manager->Sprites(), storeTrouble);
        if (TestMachine::active) TestMachine::active->ShowBanner(GetNode());
        // Remembers which state of the store the player has been told about, so Update stays quiet
        // until the count differs.
        storeChanges_ = storeTrouble.changes;
        // In the middle of the screen, which is bare without the pictures.
        StoreNoticeCtrl::ShowNotice(GetNode(), manager->Sprites(),
                                    {"assetNotice", assetNotice, {0, 0}, "Asset notice shown: "});
    } else {
        Log::Write("DontDestroy: no sprite store, the sprite sets stay empty");
    }
}

void DontDestroy::Update(float) {
    // Runs each frame, so the usual case ends after comparing two counters. The in-memory fallback
    // is not watched, as settingsStore stays null then.
    if (settingsStore == nullptr || settingsStore->Trouble().changes == storeChanges_) return;
    SceneManager* manager = GetNode().Manager();
    // Leaves before the count is stored, so a change seen without a manager is still pending on
    // the next frame.
    if (manager == nullptr) return;
    storeChanges_ = settingsStore->Trouble().changes;
    // Removes the earlier notice first, so the old and new texts do not lie on top of each other.
    if (Node* shown = GetNode().Find("storeNotice")) shown->Destroy();
    StoreNoticeCtrl::Show(GetNode(), manager->Sprites(), settingsStore->Trouble());
}
