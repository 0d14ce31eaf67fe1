#pragma once

#include <cstdint>
#include <string_view>

// A clip handed out by the sound bank. An empty clip (id < 0) plays nothing. The name points into the
// bank and stays valid while the bank lives.
struct Sound {
    int32_t id = -1;
    std::string_view name;

    bool Empty() const { return id < 0; }
    friend bool operator==(const Sound& a, const Sound& b) { return a.id == b.id; }
};
