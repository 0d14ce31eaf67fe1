/*
 * Defines the ad ids and page addresses as strings from build-time macros. They are constructed
 * during static initialisation, so initialisers of globals in other source files must not read
 * them.
 */
#include "ads/GameVersion.h"

const std::string GameVersion::keyAdmobVerdel = REELHOUSE_ADS_APP_KEY;
const std::string GameVersion::admobBannerId = REELHOUSE_AD_BANNER_ID;
const std::string GameVersion::admobInterstitialId = REELHOUSE_AD_INTERSTITIAL_ID;
const std::string GameVersion::admobVideoRewardedId = REELHOUSE_AD_VIDEO_REWARDED_ID;
const std::string GameVersion::admobIntersRewardedId = REELHOUSE_AD_INTERS_REWARDED_ID;
const std::string GameVersion::admobAppOpenAdId = REELHOUSE_AD_APP_OPEN_ID;
const std::string GameVersion::storePageAddress = REELHOUSE_STORE_PAGE;
const std::string GameVersion::socialPageAddress = REELHOUSE_SOCIAL_PAGE;
