#include "bonus/BonusSceneKit.h"

#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "shell/TextLang.h"

Color BonusSceneKit::CaptionColor(const std::string& art) {
    if (art == "g3") return {1.0f, 0.62f, 0.18f, 1.0f};
    return {1.0f, 0.86f, 0.45f, 1.0f};
}

Color BonusSceneKit::ValueColor(const std::string& art) {
    if (art == "g3") return {0.96f, 0.90f, 1.0f, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void BonusSceneKit::Backdrop(Node& screen, SceneManager& manager, const std::string& art) {
    layout::Picture(screen, "backdrop", {}, {1920, 1080}, manager.Sprites().One(art + "Back"));
    layout::Solid(screen, "veil", {}, {1920, 1080}, {0.0f, 0.0f, 0.0f, 0.28f});
}

Text& BonusSceneKit::Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                           float fontSize, Color color) {
    return layout::Label(parent, name, at, size, TextLang::TranslateText(text), fontSize, color);
}

Text& BonusSceneKit::DisplayPanel(Node& panels, Node& texts, SceneManager& manager, const std::string& art,
                                  const std::string& name, Vec2 at, Vec2 size, const std::string& caption) {
    layout::Picture(panels, name + "Panel", at, size, manager.Sprites().One(art + "Panel"));
    Label(panels, name + "Caption", {at.x, at.y + size.y * 0.27f}, {size.x - 40.0f, size.y * 0.42f}, caption,
          size.y * 0.2f, CaptionColor(art));
    return layout::Label(texts, name, {at.x, at.y - size.y * 0.12f}, {size.x - 40.0f, size.y * 0.6f}, "",
                         size.y * 0.44f, ValueColor(art));
}
