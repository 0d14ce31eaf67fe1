// libFuzzer target: any bytes as the settings file the game finds at start. Opening must end and never
// crash; the values must then be saved or the reason known.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/SqliteSettingsStore.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("reelhouse-fuzz-" + std::to_string(::getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder());
    const std::filesystem::path file = Folder() / "settings.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        SqliteSettingsStore store(file);
        const int32_t credit = store.GetInt("PCREDIT", 8000);
        SettingsTransaction save(store);
        store.SetInt("PCREDIT", credit == INT32_MAX ? 0 : credit + 1);
        if (!store.IsPersistent() && store.Trouble().Saves()) std::abort();  // lost without a reason
    }
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
