#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdError.h"
#include "platform/AdKind.h"
#include "platform/AdPosition.h"
#include "platform/AdRequest.h"
#include "platform/AdSize.h"
#include "platform/AppState.h"
#include "platform/BannerAd.h"
#include "platform/FullScreenAd.h"

// The advertising SDK as the game's ad manager uses it: initialisation, app state changes, one banner
// and loads of the full-screen kinds. Every callback runs on the main thread (from the frame loop),
// never inside the call that caused it.
class AdsSdk {
  public:
    using InitComplete = std::function<void()>;
    using AppStateChanged = std::function<void(AppState state)>;
    // Exactly one of `ad` and `error` is set.
    using LoadComplete = std::function<void(std::unique_ptr<FullScreenAd> ad, const AdError* error)>;

    virtual ~AdsSdk() = default;

    // Starts the SDK; `done` comes when it is ready. May throw when the SDK cannot start.
    virtual void Initialize(InitComplete done) = 0;
    // `listener` gets every change of the app between foreground and background from now on.
    virtual void SubscribeAppStateChanges(AppStateChanged listener) = 0;

    // The anchored adaptive banner size for the current orientation at the full screen width.
    virtual AdSize FullWidthAdaptiveBannerSize() = 0;
    // A banner for `unitId` of `size`, anchored at `position`; not loaded yet.
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;

    // A fresh request, or nothing when the SDK cannot build one now.
    virtual std::optional<AdRequest> NewRequest() = 0;
    // Loads an ad of `kind` for `unitId`; `done` comes later with the ad or the error. May throw when
    // the load cannot even be started.
    virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                      LoadComplete done) = 0;
};
