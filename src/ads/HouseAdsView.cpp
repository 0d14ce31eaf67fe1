/*
 * Forwards each frame's time step and close presses to the owner.
 */
#include "ads/HouseAdsView.h"

#include "ads/HouseAds.h"

void HouseAdsView::Update(float dt) {
    owner_->Tick(dt);
}

void HouseAdsView::OnClose() {
    owner_->CloseByPlayer();
}
