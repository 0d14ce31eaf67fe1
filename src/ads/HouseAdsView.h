#pragma once

#include <cstdint>

#include "scene/Behaviour.h"

class HouseAds;

// The house-ads overlay's component (on a node that survives scene loads): drives the SDK's timers
// from the frame loop and takes the presses of the ad on screen.
class HouseAdsView : public Behaviour {
  public:
    explicit HouseAdsView(HouseAds& owner) : owner_(&owner) {}
    HouseAdsView(const HouseAdsView&) = delete;

    void Update(float dt) override;
    // Bound to the close button and to the full-screen shield (keys): closes the ad once it may close.
    void OnClose();

  private:
    HouseAds* owner_;
};
