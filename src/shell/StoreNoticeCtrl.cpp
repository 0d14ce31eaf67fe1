#include "shell/StoreNoticeCtrl.h"

#include <algorithm>

#include "platform/Log.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"

namespace {

using Texts = std::array<std::string, 3>;

// A path as the notice shows it: "|" would cut the three-language text, so it is shown as "¦".
std::string Shown(const std::filesystem::path& path) {
    std::string out;
    for (const char c : path.string())
        out += c == '|' ? std::string("\u00a6") : std::string(1, c);
    return out;
}

// Why nothing is saved, in each language.
Texts Reason(const StoreTrouble& t) {
    const std::string p = Shown(t.path);
    const std::string d = t.detail.empty() ? "" : " (" + t.detail + ")";
    switch (t.kind) {
        case StoreTrouble::Kind::FolderNotWritable:
            return {"the folder " + p + " cannot be written" + d,
                    "a pasta " + p + " não pode ser gravada" + d,
                    "la carpeta " + p + " no se puede escribir" + d};
        case StoreTrouble::Kind::NotAFolder:
            return {p + " is a file, not a folder", p + " é um arquivo, não uma pasta",
                    p + " es un archivo, no una carpeta"};
        case StoreTrouble::Kind::FileReadOnly:
            return {"the file " + p + " is read-only", "o arquivo " + p + " é somente leitura",
                    "el archivo " + p + " es de solo lectura"};
        case StoreTrouble::Kind::Unusable:
        case StoreTrouble::Kind::None:
            break;
    }
    return {p + " cannot be used" + d, p + " não pode ser usado" + d, p + " no se puede usar" + d};
}

}  // namespace

std::string StoreNoticeCtrl::Message(const StoreTrouble& trouble) {
    Texts lines;
    if (!trouble.setAside.empty()) {
        const std::string at = Shown(trouble.setAside);
        const Texts aside = {
            "Your saved credits could not be read; a copy is kept at\n" + at + ".",
            "Seus créditos salvos não puderam ser lidos; uma cópia está guardada em\n" + at + ".",
            "Tus créditos guardados no se pudieron leer; se guarda una copia en\n" + at + "."};
        const Texts fresh = {"\nThe game starts afresh.", "\nO jogo recomeça do início.",
                             "\nEl juego empieza de nuevo."};
        for (std::size_t i = 0; i < 3; ++i)
            lines[i] = aside[i] + (trouble.Saves() ? fresh[i] : "\n");
    }
    if (!trouble.Saves()) {
        const Texts reason = Reason(trouble);
        const Texts head = {"Your progress cannot be saved:\n", "Seu progresso não pode ser salvo:\n",
                            "Tu progreso no se puede guardar:\n"};
        const Texts tail = {".\nWhat you play now is lost when the game closes.",
                            ".\nO que você jogar agora se perde ao fechar o jogo.",
                            ".\nLo que juegues ahora se pierde al cerrar el juego."};
        for (std::size_t i = 0; i < 3; ++i)
            lines[i] += head[i] + reason[i] + tail[i];
    }
    if (lines[0].empty()) return {};
    return lines[0] + "|" + lines[1] + "|" + lines[2];
}

StoreNoticeCtrl* StoreNoticeCtrl::Show(Node& parent, SpriteStore& sprites, const StoreTrouble& trouble) {
    const std::string message = Message(trouble);
    if (message.empty()) return nullptr;
    Node& notice = parent.AddChild("storeNotice");
    // Top left, clear of the credit read-out of the menu.
    notice.localPosition = {-250, 425};
    notice.size = {1280, 210};
    auto& border = notice.AddComponent<Image>();
    border.solid = true;
    border.color = {0.95f, 0.76f, 0.30f, 1.0f};
    auto& ctrl = notice.AddComponent<StoreNoticeCtrl>();

    Node& panel = notice.AddChild("panel");
    panel.size = {1268, 198};
    auto& back = panel.AddComponent<Image>();
    back.solid = true;
    back.color = {0.10f, 0.06f, 0.16f, 0.97f};

    Node& text = panel.AddChild("message");
    text.localPosition = {-90, 0};
    text.size = {1060, 190};
    ctrl.txtMessage = &text.AddComponent<Text>(TextLang::TranslateText(message), 25.0f);
    ctrl.txtMessage->bold = false;

    Node& ok = panel.AddChild("ok");
    ok.localPosition = {530, 0};
    ok.size = {170, 96};
    ok.AddComponent<Image>(sprites.One("menuButton"));
    if (ok.GetComponent<Image>()->sprite.Empty()) {
        ok.GetComponent<Image>()->solid = true;
        ok.GetComponent<Image>()->color = {0.2f, 0.55f, 0.25f, 1.0f};
    }
    Node& label = ok.AddChild("label");
    label.size = ok.size;
    label.AddComponent<Text>("OK", 40.0f);
    auto& button = ok.AddComponent<Button>();
    button.Bind(ctrl, &StoreNoticeCtrl::OnOkClick);
    button.keys = {Key::Space, Key::Enter};

    std::string english = TextLang::TranslateText(message, 0);
    std::replace(english.begin(), english.end(), '\n', ' ');
    Log::Write("Store notice shown: " + english);
    return &ctrl;
}

void StoreNoticeCtrl::OnOkClick() {
    GetNode().SetActive(false);
}
