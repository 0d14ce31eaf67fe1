// libFuzzer target: any text as a machine file. Reading must end, and never crash or leak; a file it
// accepts must also load into a machine of its class and be written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "machines/MachineConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MachineConfigFile::Loaded loaded = MachineConfigFile::Read(text);
    if (loaded.Ok() && MachineConfigFile::Write(*loaded.machineSpec, loaded.config).empty()) std::abort();
    return 0;
}
