/*
 * Passes bar presses to the installed callback and shows which buttons are usable. Init must run
 * first: it fills the pointers that the state and scale methods work on, and until then those
 * calls change nothing. Both SetButtonState forms and SetExitState end in Dim, so the look and the
 * interactable flag change together.
 */
#include "bar/ButtonsCtrl.h"

#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/Text.h"

namespace {
// A button that does nothing looks it: its label faded and its picture (the home button's house, a
// blank bar button's face) darkened.
void Dim(Button* button, Text* label, bool on) {
    // Button and label are handled separately, so a layout with just one of them still works.
    // Turning on sets the default tint and plain white, dropping any other colour they had.
    if (button) {
        button->interactable = on;
        if (auto* face = button->GetNode().GetComponent<Image>())
            face->color = on ? Color{} : ButtonsCtrl::DIMMED_FACE;
    }
    if (label) label->color = {1.0f, 1.0f, 1.0f, on ? 1.0f : ButtonsCtrl::DIMMED_ALPHA};
}

Text* LabelOf(const Node& node) {
    return node.ChildCount() > 0 ? node.Child(0).GetComponent<Text>() : nullptr;
}
}  // namespace

void ButtonsCtrl::Init() {
    btList.fill(nullptr);
    btLabels.fill(nullptr);
    const Node& bar = GetNode();
    // k is the button id and k + 1 its child index. A bar of four children fills ids 0..2 and
    // leaves 3 and 4 null.
    for (int32_t k = 0; k + 1 < bar.ChildCount() && k < 5; ++k) {
        const Node& child = bar.Child(k + 1);
        btList[static_cast<std::size_t>(k)] = child.GetComponent<Button>();
        btLabels[static_cast<std::size_t>(k)] = LabelOf(child);
    }
    if (bar.ChildCount() > 0) {
        btExit = bar.Child(0).GetComponent<Button>();
        lbExit = LabelOf(bar.Child(0));
    }
}

void ButtonsCtrl::OnButtonClick(int32_t id) {
    if (onButtonClick) onButtonClick(id);
}

void ButtonsCtrl::OnMainMenuClick() {
    // The check and the callback run while the table's scene is still the one in place, before the
    // main menu is requested.
    if (exitCheck) exitCheck();
    if (onButtonClick) onButtonClick(EXIT_ID);
    // An unknown scene is logged by the manager and the table stays.
    if (SceneManager* manager = GetNode().Manager()) manager->LoadScene("MainMenu");
}

void ButtonsCtrl::SetButtonState(int32_t id, const std::string& label, bool on) {
    if (id < 0 || id >= 5) return;
    if (Text* text = btLabels[static_cast<std::size_t>(id)]) text->text = label;
    SetButtonState(id, on);
}

void ButtonsCtrl::SetButtonState(int32_t id, bool on) {
    if (id < 0 || id >= 5) return;
    Dim(btList[static_cast<std::size_t>(id)], btLabels[static_cast<std::size_t>(id)], on);
}

void ButtonsCtrl::SetExitState(bool on) {
    Dim(btExit, lbExit, on);
}

void ButtonsCtrl::SetTextScale(int32_t id, float scaleX, float scaleY) {
    if (id < 0 || id >= 5) return;
    // Scales the label's node, not the button. The scale stays until it is set again.
    if (Text* text = btLabels[static_cast<std::size_t>(id)]) text->GetNode().localScale = {scaleX, scaleY};
}
