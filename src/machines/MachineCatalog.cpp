/*
 * Holds the fixed table of machines and turns an entry into a configuration or a playing machine.
 * Find and FindClass search the table, and the entry they return picks the concrete class by its
 * game id. Create loads the built-in numbers, while CreateWith plays numbers handed in and can
 * fail.
 */
#include "machines/MachineCatalog.h"

#include <string>

#include "machines/SlotAmaz.h"
#include "machines/SlotGame01.h"
#include "machines/SlotHalloEX2.h"
#include "machines/SlotTurfe.h"

namespace {

// Sets bit n for bonus n, the layout HandlesBonus tests: {1, 2, 3} gives 0b1110, which is 14. Bit
// 0 stays unused.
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

template <class Machine>
std::unique_ptr<SlotMachine> MakeWith(SlotCredit& wallet, Random& random, SlotConfig conf) {
    auto machine = std::make_unique<Machine>(random);
    // A non-zero result means the class refused the numbers; the half-made machine is destroyed
    // and the caller gets nullptr.
    if (machine->Load(wallet, std::move(conf)) != 0) return nullptr;
    return machine;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so pointers from Find and
// FindClass stay valid.
const std::array<MachineSpec, 4>& MachineCatalog::All() {
    static const std::array<MachineSpec, 4> machineSpecs = {{
        {"classic", "G01", 2000000, 10, Picks({1, 2, 3}), SimReport::Kind::CLASSIC, "SlotGame01"},
        {"amazon", "G02", 2000000, 10, Picks({1, 2, 3, 4, 5, 6, 7}), SimReport::Kind::AMAZON, "SlotAmaz"},
        {"halloween", "G03", 2000000, 2, Picks({1, 2, 3, 4, 5, 6}), SimReport::Kind::HALLOWEEN,
         "SlotHalloEX2"},
        {"turf", "G04", 4000000, 10, Picks({1, 2, 3, 4, 5, 6, 8}), SimReport::Kind::TURF, "SlotTurfe"},
    }};
    return machineSpecs;
}

const MachineSpec* MachineCatalog::Find(std::string_view key) {
    for (const MachineSpec& machineSpec : All()) {
        if (machineSpec.key == key || machineSpec.gameID == key) return &machineSpec;
    }
    return nullptr;
}

const MachineSpec* MachineCatalog::FindClass(std::string_view machineClass) {
    for (const MachineSpec& machineSpec : All()) {
        if (machineSpec.machineClass == machineClass) return &machineSpec;
    }
    return nullptr;
}

// Any id not named here ends at SlotTurfe, as in CreateWith and Create. A new table entry
// therefore needs its own branch in all three.
SlotConfig MachineSpec::Config() const {
    const std::string id(gameID);
    if (gameID == "G01") return SlotGame01::Config(id);
    if (gameID == "G02") return SlotAmaz::Config(id);
    if (gameID == "G03") return SlotHalloEX2::Config(id);
    return SlotTurfe::Config(id);
}

// Works on its own copy, so the caller's configuration does not gain the table.
SlotConfig MachineSpec::WithRules(SlotConfig conf) const {
    // The horse race's prizes are the Turf machine's rule, whatever the numbers.
    if (gameID == "G04") conf.bonus8CreateTable = &SlotTurfe::bonus8CreateTable;
    return conf;
}

std::unique_ptr<SlotMachine> MachineSpec::CreateWith(SlotCredit& wallet, Random& random,
                                                     SlotConfig conf) const {
    if (gameID == "G01") return MakeWith<SlotGame01>(wallet, random, std::move(conf));
    if (gameID == "G02") return MakeWith<SlotAmaz>(wallet, random, std::move(conf));
    if (gameID == "G03") return MakeWith<SlotHalloEX2>(wallet, random, std::move(conf));
    // Only this class needs WithRules, because a configuration read from a file carries no race
    // table.
    return MakeWith<SlotTurfe>(wallet, random, WithRules(std::move(conf)));
}

std::unique_ptr<SlotMachine> MachineSpec::Create(SlotCredit& wallet, Random& random) const {
    if (gameID == "G01") return Make<SlotGame01>(wallet, random, gameID);
    if (gameID == "G02") return Make<SlotAmaz>(wallet, random, gameID);
    if (gameID == "G03") return Make<SlotHalloEX2>(wallet, random, gameID);
    return Make<SlotTurfe>(wallet, random, gameID);
}
