/*
 * Builds the settings and log folders from the environment on each call, with nothing cached; an
 * override replaces the data folder alone and leaves the state folder where it was.
 */
#include "platform/DataPaths.h"

#include <cstdlib>

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    // An empty or relative value is ignored. With the variable unset and HOME=/home/me,
    // ".local/share" gives /home/me/.local/share.
    if (const char* value = std::getenv(variable); value && *value == '/')
        return std::filesystem::path(value);
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallbackUnderHome;
}

}  // namespace

std::filesystem::path DataPaths::DataDir() {
    if (!Override().empty()) return Override();
    return XdgDir("XDG_DATA_HOME", ".local/share") / "reelhouse";
}

std::filesystem::path DataPaths::StateDir() {
    return XdgDir("XDG_STATE_HOME", ".local/state") / "reelhouse";
}

void DataPaths::OverrideDataDir(std::filesystem::path dir) {
    Override() = std::move(dir);
}
