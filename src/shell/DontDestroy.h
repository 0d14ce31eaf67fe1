#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/SlotCredit.h"
#include "machines/SlotAmaz.h"
#include "machines/SlotGame01.h"
#include "machines/SlotHalloEX2.h"
#include "machines/SlotTurfe.h"
#include "platform/SettingsStore.h"
#include "platform/StoreTrouble.h"
#include "scene/Behaviour.h"
#include "shell/ResourcesCtrl.h"

class Node;
class Random;

// The one object that lives for the whole run and survives every scene change: it owns the wallet,
// the four machines ("G01".."G04", all on that wallet) and the sprite sets. Whichever scene starts
// first creates it from its template; later scenes find it.
class DontDestroy : public Behaviour {
  public:
    // Where the wallet and machines keep their state; the game sets its SQLite store before the first
    // scene. Null: an in-memory store for this run (logged).
    static inline SettingsStore* settingsStore = nullptr;
    // What the player is told once, at the first scene, about the settings store (see StoreNoticeCtrl).
    static inline StoreTrouble storeTrouble;
    // What the player is told once, at the first scene, about a missing or empty asset folder
    // ("EN|PT|ES", see AssetSearch::Notice); empty when the assets are there.
    static inline std::string assetNotice;
    // The machines' generator; null: the process's shared one.
    static inline Random* random = nullptr;

    // The live instance. The first call with a template clones it into the current scene (as
    // "DontDestroyObjectY") and initialises it at once; later calls ignore the template. Null when
    // there is no instance and no template (or no scene to clone into).
    static DontDestroy* Get(const Node* templ);
    // The template node every scene controller's reference points to (one DontDestroy component).
    static const Node& Template();
    // Forgets the instance (tests build a fresh scene manager per test).
    static void ResetForTests();

    DontDestroy() = default;
    // A template's copy: the owned objects are created by Init, never copied.
    DontDestroy(const DontDestroy& other) : Behaviour(other) {}
    ~DontDestroy() override;

    // Creates wallet, machines and sprite sets, once.
    void Init();
    void Start() override { Init(); }
    // Tells the player again when the store's trouble changes during the run (a save failed, saving
    // works again, a value could not be read).
    void Update(float dt) override;

    std::unique_ptr<SlotCredit> slotCredit;
    std::unique_ptr<SlotGame01> slotGame01;
    std::unique_ptr<SlotAmaz> slotAmazon;
    std::unique_ptr<SlotHalloEX2> slotHalloEX;
    std::unique_ptr<SlotTurfe> slotTurfe;
    // The four machines in the menu's order (classic, Amazon, Halloween, Turf); null before Init.
    std::array<SlotMachine*, 4> Machines() const {
        return {slotGame01.get(), slotAmazon.get(), slotHalloEX.get(), slotTurfe.get()};
    }
    std::unique_ptr<ResourcesCtrl> resources;

    static inline DontDestroy* instanceOfThis = nullptr;
    static inline int32_t instanceCount = 0;

  private:
    bool initied = false;
    int storeChanges_ = 0;
    std::unique_ptr<SettingsStore> ownStore_;
};
