#pragma once

#include <string>

// The build's advertising account settings and the store and social pages, fixed when the game is built (see
// cmake/GameSettings.cmake for the defaults and how to change them).
class GameVersion {
  public:
    // The ad network account's application key (kept with the ids; the SDK reads it, the game does not).
    static const std::string keyAdmobVerdel;
    static const std::string admobBannerId;
    static const std::string admobInterstitialId;
    static const std::string admobVideoRewardedId;
    static const std::string admobIntersRewardedId;
    static const std::string admobAppOpenAdId;
    // The maker's page of games, opened by the menu's more-games button.
    static const std::string storePageAddress;
    // The game's social page, opened by the menu's FACEBOOK button.
    static const std::string socialPageAddress;
};
