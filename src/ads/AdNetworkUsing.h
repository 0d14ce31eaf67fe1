#pragma once

#include <cstdint>

// Which ad network holds a loaded ad of a kind. Only None and Admob are ever set; Secondary is kept for
// a second network.
enum class AdNetworkUsing : int32_t { None = 0, Admob = 1, Secondary = 2 };
