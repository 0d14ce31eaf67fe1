/*
 * Turns a store trouble into a three-language message and puts it on screen as a bordered panel
 * with an OK button. Show passes the text from Message to ShowNotice, which builds the nodes,
 * picks the language and logs the English text. An empty message ends that path before a node is
 * made. OK, by click or key, leads to OnOkClick, which switches the notice's node off.
 */
#include "shell/StoreNoticeCtrl.h"

#include <algorithm>

#include "platform/Log.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {

using Texts = std::array<std::string, 3>;

// Why nothing is saved, in each language.
Texts Reason(const StoreTrouble& t) {
    // These are sentence parts without a final full stop, since Message puts its own heading
    // before and its own ending after them. The order is English, Portuguese, Spanish.
    const std::string p = StoreNoticeCtrl::ShownPath(t.path);
    // The brackets and the space before them belong to the detail, so an empty detail leaves no
    // stray "()" in the sentence.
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
        case StoreTrouble::Kind::NotARegularFile:
            return {p + " is not a regular file", p + " não é um arquivo comum",
                    p + " no es un archivo normal"};
        case StoreTrouble::Kind::NotOurs:
            return {"the file " + p + " belongs to another program and is left untouched",
                    "o arquivo " + p + " pertence a outro programa e não foi alterado",
                    "el archivo " + p + " pertenece a otro programa y no se ha tocado"};
        case StoreTrouble::Kind::FormatReadOnly:
            return {"the file " + p + " is in a format this game can only read",
                    "o arquivo " + p + " está em um formato que este jogo só consegue ler",
                    "el archivo " + p + " tiene un formato que este juego solo puede leer"};
        case StoreTrouble::Kind::SaveFailed:
            return {"saving to " + p + " failed" + d, "a gravação em " + p + " falhou" + d,
                    "no se pudo guardar en " + p + d};
        // These kinds share the general sentence below. Message answers AlreadyOpen before it gets
        // as far as calling Reason.
        case StoreTrouble::Kind::Unusable:
        case StoreTrouble::Kind::AlreadyOpen:
        case StoreTrouble::Kind::None:
            break;
    }
    return {p + " cannot be used" + d, p + " não pode ser usado" + d, p + " no se puede usar" + d};
}

// Where a damaged file (or a journal without its file) was kept.
Texts SetAside(const StoreTrouble& t) {
    // The path gets a line of its own after "\n". The sentence ends with a full stop but no line
    // break, because Message decides what follows it.
    const std::string at = StoreNoticeCtrl::ShownPath(t.setAside);
    if (t.loneJournal) {
        return {"A journal of your saved credits was found without its file; it is kept at\n" + at + ".",
                "Um diário dos seus créditos salvos foi encontrado sem o arquivo; ele está guardado em\n" +
                    at + ".",
                "Se encontró un diario de tus créditos guardados sin su archivo; se guarda en\n" + at + "."};
    }
    return {"Your saved credits could not be read; a copy is kept at\n" + at + ".",
            "Seus créditos salvos não puderam ser lidos; uma cópia está guardada em\n" + at + ".",
            "Tus créditos guardados no se pudieron leer; se guarda una copia en\n" + at + "."};
}

// The order must stay English, Portuguese, Spanish, as the translation picks a part by its
// position; index 0 is used for the English log line.
std::string Joined(const Texts& lines) {
    return lines[0] + "|" + lines[1] + "|" + lines[2];
}

}  // namespace

// "|" would cut the three-language text, so it is shown as "¦".
std::string StoreNoticeCtrl::ShownPath(const std::filesystem::path& path) {
    // The path is copied byte by byte: "a|b" becomes "a¦b". In UTF-8 the byte of "|" never occurs
    // inside a longer character, so accented names come through whole.
    std::string out;
    for (const char c : path.string())
        out += c == '|' ? std::string("\u00a6") : std::string(1, c);
    return out;
}

std::string StoreNoticeCtrl::Message(const StoreTrouble& trouble) {
    // Tested first, so this text stands alone and a set-aside file or an earlier recovery is not
    // mentioned with it.
    if (trouble.kind == StoreTrouble::Kind::AlreadyOpen) {
        const std::string p = ShownPath(trouble.path);
        return Joined({"The game is already open with this wallet (" + p +
                           ").\nWhat you play in this window is not saved.",
                       "O jogo já está aberto com esta carteira (" + p +
                           ").\nO que você jogar nesta janela não é salvo.",
                       "El juego ya está abierto con esta cartera (" + p +
                           ").\nLo que juegues en esta ventana no se guarda."});
    }
    // Both conditions are needed: a trouble marked `savesAgain` that does not save at present goes
    // on to the failure text. This return also leaves out the set-aside part.
    if (trouble.savesAgain && trouble.Saves()) {
        return Joined({"Saving works again: your progress is kept.",
                       "O jogo voltou a salvar: seu progresso está guardado.",
                       "El juego vuelve a guardar: tu progreso se conserva."});
    }
    // Up to two parts are gathered per language: where the old file was kept, then why saving
    // fails. Either may be missing.
    Texts lines;
    if (!trouble.setAside.empty()) {
        const Texts aside = SetAside(trouble);
        const Texts fresh = {"\nThe game starts afresh.", "\nO jogo recomeça do início.",
                             "\nEl juego empieza de nuevo."};
        // When saving works, the set-aside part ends with the fresh start. Otherwise a bare "\n"
        // closes it, so that the heading added below begins on a new line: "...kept
        // at\n<path>.\nYour progress cannot be saved:\n...".
        for (std::size_t i = 0; i < 3; ++i)
            lines[i] = aside[i] + (trouble.Saves() ? fresh[i] : "\n");
    }
    if (!trouble.Saves()) {
        const Texts reason = Reason(trouble);
        const Texts head = {"Your progress cannot be saved:\n", "Seu progresso não pode ser salvo:\n",
                            "Tu progreso no se puede guardar:\n"};
        // A failed save is tried again, so its ending promises news; the other kinds warn that
        // play is lost on closing.
        const Texts tail = trouble.kind == StoreTrouble::Kind::SaveFailed
                               ? Texts{".\nThe game keeps trying and tells you when saving works again.",
                                       ".\nO jogo continua tentando e avisa quando voltar a salvar.",
                                       ".\nEl juego sigue intentándolo y te avisa cuando vuelva a guardar."}
                               : Texts{".\nWhat you play now is lost when the game closes.",
                                       ".\nO que você jogar agora se perde ao fechar o jogo.",
                                       ".\nLo que juegues ahora se pierde al cerrar el juego."};
        for (std::size_t i = 0; i < 3; ++i)
            lines[i] += head[i] + reason[i] + tail[i];
    }
    // The three languages are filled together, so checking one is enough. Joining empty lines
    // would give "||", which is not empty and would make ShowNotice build a blank panel.
    if (lines[0].empty()) return {};
    return Joined(lines);
}

StoreNoticeCtrl* StoreNoticeCtrl::Show(Node& parent, SpriteStore& sprites, const StoreTrouble& trouble) {
    // Top left, clear of the credit read-out of the menu.
    return ShowNotice(parent, sprites,
                      {"storeNotice", Message(trouble), {-250, 425}, "Store notice shown: "});
}

// The outer node is the coloured edge and carries the controller; the panel inside it holds the
// text and the button. The returned pointer belongs to the node tree, not to the caller.
StoreNoticeCtrl* StoreNoticeCtrl::ShowNotice(Node& parent, SpriteStore& sprites, const Notice& what) {
    const std::string& message = what.message;
    if (message.empty()) return nullptr;
    Node& notice = parent.AddChild(what.name);
    notice.localPosition = what.at;
    notice.size = {1280, 210};
    auto& border = notice.AddComponent<Image>();
    border.solid = true;
    border.color = palette::notices::storeEdge;
    auto& ctrl = notice.AddComponent<StoreNoticeCtrl>();

    Node& panel = notice.AddChild("panel");
    // Twelve units smaller than the notice each way, which leaves the border colour showing as a
    // thin frame.
    panel.size = {1268, 198};
    auto& back = panel.AddComponent<Image>();
    back.solid = true;
    back.color = palette::notices::storeFace;

    Node& text = panel.AddChild("message");
    // Measured from their centres, the text spans x -620 to 440 and the button 445 to 615.
    // Widening one means moving the other.
    text.localPosition = {-90, 0};
    text.size = {1060, 190};
    ctrl.txtMessage = &text.AddComponent<Text>(TextLang::TranslateText(message), 25.0f);
    ctrl.txtMessage->bold = false;
    ctrl.txtMessage->fit = TextFit::Wrap;  // a long folder path breaks rather than leaving the panel

    Node& ok = panel.AddChild("ok");
    ok.localPosition = {530, 0};
    ok.size = {170, 96};
    ok.AddComponent<Image>(sprites.One("menuButton"));
    // Without the button picture the node gets a plain coloured fill, so there is still something
    // visible to press.
    if (ok.GetComponent<Image>()->sprite.Empty()) {
        ok.GetComponent<Image>()->solid = true;
        ok.GetComponent<Image>()->color = palette::notices::storeOk;
    }
    Node& label = ok.AddChild("label");
    label.size = ok.size;
    label.AddComponent<Text>("OK", 40.0f);
    auto& button = ok.AddComponent<Button>();
    button.Bind(ctrl, &StoreNoticeCtrl::OnOkClick);
    // The keys lead to the same handler as a click, so the notice can be closed without a pointer.
    button.keys = {Key::Space, Key::Enter};

    // Language 0 is English whatever the player has chosen. Line breaks become spaces to keep the
    // log entry on one line.
    std::string english = TextLang::TranslateText(message, 0);
    std::replace(english.begin(), english.end(), '\n', ' ');
    Log::Write(what.logLine + english);
    return &ctrl;
}

// The node is switched off, not removed, so the pointer ShowNotice returned is not invalidated by
// closing.
void StoreNoticeCtrl::OnOkClick() {
    GetNode().SetActive(false);
}
