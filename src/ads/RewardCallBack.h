#pragma once

#include <functional>

// Told whether the player earned the reward of a rewarded ad (`rewared` true) or not.
using RewardCallBack = std::function<void(bool rewared)>;
