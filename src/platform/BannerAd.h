#pragma once

#include "platform/AdRequest.h"

// A banner view created by the ads SDK. It appears once loaded unless it has been hidden; Hide and
// Show only change whether it is on screen.
class BannerAd {
  public:
    virtual ~BannerAd() = default;
    // Starts loading the banner's content (it shows when the content arrives).
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good.
    virtual void Destroy() = 0;
};
