/*
 * Picks the folder that pictures and sounds are read from, and words the message for the player
 * when some are missing. Find records each place it considers in looked and the result in chosen,
 * with namedBy telling whether the player named it. Notice later combines those three fields with
 * the counts of what was loaded, so it needs a filled-in AssetSearch.
 */
#include "shell/AssetSearch.h"

#include <array>
#include <system_error>

#include "shell/StoreNoticeCtrl.h"

namespace fs = std::filesystem;

AssetSearch AssetSearch::Find(const fs::path& option, const char* env, const fs::path& exe,
                              const fs::path& built) {
    AssetSearch search;
    // A place named by the player is taken without a look at the disk and ends the search, so a
    // mistyped folder shows up in Notice instead of being covered by a fallback.
    if (!option.empty()) {
        search.chosen = option;
        search.namedBy = "--assets";
    } else if (env && *env) {
        search.chosen = env;
        search.namedBy = "$REELHOUSE_ASSETS";
    }
    if (!search.chosen.empty()) {
        search.looked.push_back(search.chosen);
        return search;
    }
    // The filesystem calls get an error code so that an unreadable place does not throw;
    // is_directory then answers false and the search moves on.
    std::error_code ec;
    if (!exe.empty()) {
        // With the program at /opt/game/bin/reelhouse the candidates are /opt/game/bin/assets,
        // /opt/game/share/reelhouse and /opt/assets.
        const fs::path bin = exe.parent_path();
        for (const fs::path& candidate :
             {bin / "assets", bin / ".." / "share" / "reelhouse", bin / ".." / ".." / "assets"}) {
            // Resolves the ".." parts for display and, unlike canonical, accepts a path that does
            // not exist. If it fails, the raw candidate is listed.
            const fs::path place = fs::weakly_canonical(candidate, ec);
            search.looked.push_back(ec ? candidate : place);
            if (fs::is_directory(candidate / "sprites", ec) || fs::is_directory(candidate / "sounds", ec)) {
                search.chosen = search.looked.back();
                return search;
            }
        }
    }
    // The last resort is taken unchecked, so looked ends with the chosen place here as well.
    search.chosen = built;
    search.looked.push_back(built);
    return search;
}

std::string AssetSearch::Notice(std::size_t sprites, std::size_t sounds) const {
    using Texts = std::array<std::string, 3>;
    // The one way to an empty result: both counts must be above zero.
    if (sprites > 0 && sounds > 0) return {};
    const Texts what = sprites == 0 && sounds == 0 ? Texts{"The game's pictures and sounds are missing",
                                                           "Faltam as imagens e os sons do jogo",
                                                           "Faltan las imágenes y los sonidos del juego"}
                       : sprites == 0 ? Texts{"The game's pictures are missing", "Faltam as imagens do jogo",
                                              "Faltan las imágenes del juego"}
                                      : Texts{"The game's sounds are missing", "Faltam os sons do jogo",
                                              "Faltan los sonidos del juego"};
    std::error_code ec;
    // Separates a wrong path from a folder that is there but lacks the files, since the player has
    // to mend them differently.
    const bool exists = fs::is_directory(chosen, ec);
    const std::string dir = StoreNoticeCtrl::ShownPath(chosen);
    // Empty for a folder that was searched for; otherwise it reads like " (--assets)", so the
    // player sees which setting led there.
    const std::string by = namedBy.empty() ? "" : " (" + namedBy + ")";
    const Texts where = exists ? Texts{": " + dir + by + " has none of them.",
                                       ": " + dir + by + " não os tem.", ": " + dir + by + " no los tiene."}
                               : Texts{": " + dir + by + " does not exist.", ": " + dir + by + " não existe.",
                                       ": " + dir + by + " no existe."};
    std::string places;
    for (const fs::path& place : looked)
        places += (places.empty() ? "" : ", ") + StoreNoticeCtrl::ShownPath(place);
    const Texts lookedIn = {"\nLooked in: " + places + ".", "\nProcurado em: " + places + ".",
                            "\nBuscado en: " + places + "."};
    const Texts hint = {"\nStart the game with --assets FOLDER.", "\nInicie o jogo com --assets PASTA.",
                        "\nInicia el juego con --assets CARPETA."};
    std::string message;
    // Index 0 is English, 1 Portuguese and 2 Spanish in all four arrays, so their entries must
    // keep that order. The bar goes before the second and third texts, not after the last.
    for (std::size_t i = 0; i < 3; ++i)
        message += (i ? "|" : "") + what[i] + where[i] + lookedIn[i] + hint[i];
    return message;
}
