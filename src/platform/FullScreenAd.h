#pragma once

#include <functional>
#include <string>

#include "platform/AdError.h"
#include "platform/AdKind.h"
#include "platform/AdReward.h"

// A loaded full-screen ad (interstitial, rewarded video, rewarded interstitial or app-open), handed to
// the game by AdsSdk::Load. Each ad can be shown once. The event callbacks are read when Show is called:
// set them before. Events come on the main thread, after Show has returned, and keep coming when the
// game drops the handle while the ad is on screen.
class FullScreenAd {
  public:
    // Called with the reward when the player has earned it (rewarded kinds), before the ad closes.
    using EarnedReward = std::function<void(const AdReward* reward)>;

    virtual ~FullScreenAd() = default;

    virtual AdKind Kind() const = 0;
    // True while the ad may still be shown (not shown yet, not destroyed, not expired).
    virtual bool CanShow() const = 0;
    // Puts the ad on screen. A show that cannot happen reports onFailedToShow instead of onOpened.
    virtual void Show(EarnedReward onEarned = {}) = 0;
    // Releases the ad; it can no longer be shown.
    virtual void Destroy() = 0;
    // Where the ad came from, for the log.
    virtual std::string ResponseInfo() const = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError& error)> onFailedToShow;
};
