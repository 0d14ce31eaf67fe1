#pragma once

#include <cstdint>

// The full-screen ad kinds the game loads by ad unit id.
enum class AdKind : int32_t { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
