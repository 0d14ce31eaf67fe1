#pragma once

#include <memory>
#include <string_view>

#include "engine/SlotCredit.h"
#include "engine/SlotMachine.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"

// A machine's configuration as the game builds it, for the parts of a table scene drawn from it (pay
// lines, help pages): a throw-away machine on a throw-away store, so nothing is read or written.
class DesignMachine {
  public:
    // `gameID` "G01".."G04".
    explicit DesignMachine(std::string_view gameID);
    const SlotConfig& Config() const { return machine_->GetConfig(); }

  private:
    MemorySettingsStore store_;
    SlotCredit credit_{store_};
    Random random_{1};
    std::unique_ptr<SlotMachine> machine_;
};
