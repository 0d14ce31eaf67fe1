# Settings of the build that the game carries as constants: the ad network's application key, the five
# ad unit ids and the addresses of the maker's store page and of the game's social page. The defaults
# below serve the game's own house ads; a build for another ad account sets them with -D on the cmake
# command line.
set(REELHOUSE_ADS_APP_KEY "reelhouse-house-app" CACHE STRING "Ad network application key")
set(REELHOUSE_AD_BANNER_ID "reelhouse-house/banner" CACHE STRING "Ad unit id of the menu banner")
set(REELHOUSE_AD_INTERSTITIAL_ID "reelhouse-house/interstitial" CACHE STRING "Ad unit id of the interstitial")
set(REELHOUSE_AD_VIDEO_REWARDED_ID "reelhouse-house/rewarded" CACHE STRING "Ad unit id of the rewarded video")
set(REELHOUSE_AD_INTERS_REWARDED_ID "reelhouse-house/rewarded-interstitial"
  CACHE STRING "Ad unit id of the rewarded interstitial")
set(REELHOUSE_AD_APP_OPEN_ID "reelhouse-house/app-open" CACHE STRING "Ad unit id of the app-open ad")
set(REELHOUSE_STORE_PAGE "https://www.example.com/reelhouse/more-games"
  CACHE STRING "The maker's store page, opened by the menu's more-games button")
set(REELHOUSE_SOCIAL_PAGE "https://www.example.com/reelhouse/social"
  CACHE STRING "The game's social page, opened by the menu's FACEBOOK button")
