#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/StoreTrouble.h"
#include "scene/Behaviour.h"
#include "scene/Vec2.h"

class Node;
class SpriteStore;
class Text;

// The one notice a run gives when the settings file cannot keep what is played (the folder and the
// reason), or when a damaged one was set aside and a fresh one begun (where the copy is). It sits over
// every scene at the top of the screen until the player closes it (OK, Space or Enter). The missing-assets
// notice (AssetSearch) has the same look.
class StoreNoticeCtrl : public Behaviour {
  public:
    // The notice for `trouble` as "English|Português|Español", lines broken with "\n"; empty when there
    // is nothing to tell.
    static std::string Message(const StoreTrouble& trouble);
    // Builds the notice under `parent` (a node that survives loads) in the current language; nullptr,
    // and nothing built, when there is nothing to tell.
    static StoreNoticeCtrl* Show(Node& parent, SpriteStore& sprites, const StoreTrouble& trouble);

    // Any notice of the same look: node `name` at `at` with the "EN|PT|ES" `message` (nothing when it is
    // empty), logged in English after `logLine`.
    struct Notice {
        std::string name;
        std::string message;
        Vec2 at;
        std::string logLine;
    };
    static StoreNoticeCtrl* ShowNotice(Node& parent, SpriteStore& sprites, const Notice& notice);
    // A path as a notice shows it (a "|" would cut the three-language text).
    static std::string ShownPath(const std::filesystem::path& path);

    // Closes the notice for the rest of the run.
    void OnOkClick();

    Text* txtMessage = nullptr;
};
