#pragma once

#include <string>

#include "engine/SlotCredit.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"

// A machine's configuration as the game builds it, for the parts of a scene drawn from it (pay lines,
// help pages): a throw-away machine of class M on a throw-away store, so nothing is read or written.
template <class M>
struct DesignMachine {
    MemorySettingsStore store;
    SlotCredit credit{store};
    Random random{1};
    M machine{random};
    explicit DesignMachine(const std::string& gameID) { machine.Init(credit, gameID); }
};
