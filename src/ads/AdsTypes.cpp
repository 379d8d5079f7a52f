/*
 * Registers the ads behaviours by name and lets AdsPort find the manager at each call.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsLab.h"
#include "ads/AdsManager.h"

#include "platform/content/TypeRegistry.h"

void RegisterAdsTypes(platform::TypeRegistry& types) {
    types.Register<AdsManager>("AdsManager");
    AdsPort::find = []() -> AdsPort* { return AdsManager::Instance(); };
    types.Register<AdsLab>("AdsLab");
}
