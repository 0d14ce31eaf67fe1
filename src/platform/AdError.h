#pragma once

#include <string>

// Why an ad could not be loaded or shown; `message` is the text the game logs.
struct AdError {
    std::string message;
};
