#include "machines/MachineCatalog.h"

#include <string>

#include "machines/SlotAmaz.h"
#include "machines/SlotGame01.h"
#include "machines/SlotHalloEX2.h"
#include "machines/SlotTurfe.h"

namespace {

constexpr uint32_t Picks(std::initializer_list<uint32_t> bonusIds) {
    uint32_t mask = 0;
    for (uint32_t id : bonusIds)
        mask |= 1u << id;
    return mask;
}

template <class Machine>
std::unique_ptr<SlotMachine> Make(SlotCredit& wallet, Random& random, std::string_view gameID) {
    auto machine = std::make_unique<Machine>(random);
    machine->Init(wallet, std::string(gameID));
    return machine;
}

}  // namespace

const std::array<MachineSpec, 4>& MachineCatalog::All() {
    static const std::array<MachineSpec, 4> machineSpecs = {{
        {"classic", "G01", 2000000, 10, Picks({1, 2, 3}), SimReport::Kind::CLASSIC},
        {"amazon", "G02", 2000000, 10, Picks({1, 2, 3, 4, 5, 6, 7}), SimReport::Kind::AMAZON},
        {"halloween", "G03", 2000000, 2, Picks({1, 2, 3, 4, 5, 6}), SimReport::Kind::HALLOWEEN},
        {"turf", "G04", 4000000, 10, Picks({1, 2, 3, 4, 5, 6, 8}), SimReport::Kind::TURF},
    }};
    return machineSpecs;
}

const MachineSpec* MachineCatalog::Find(std::string_view key) {
    for (const MachineSpec& machineSpec : All()) {
        if (machineSpec.key == key || machineSpec.gameID == key) return &machineSpec;
    }
    return nullptr;
}

std::unique_ptr<SlotMachine> MachineSpec::Create(SlotCredit& wallet, Random& random) const {
    if (gameID == "G01") return Make<SlotGame01>(wallet, random, gameID);
    if (gameID == "G02") return Make<SlotAmaz>(wallet, random, gameID);
    if (gameID == "G03") return Make<SlotHalloEX2>(wallet, random, gameID);
    return Make<SlotTurfe>(wallet, random, gameID);
}
