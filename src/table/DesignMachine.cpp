/*
 * Turns a game ID into the machine its catalogue entry creates.
 */
#include "table/DesignMachine.h"

#include "machines/MachineCatalog.h"

DesignMachine::DesignMachine(std::string_view gameID)
    : machine_(MachineCatalog::Find(gameID)->Create(credit_, random_)) {}
