/*
 * Holds the pair of ad services in use and swaps them as a pair. A new engine starts with the
 * house services in Ready mode.
 */
#include "platform/ads/AdServices.h"

#include "platform/Engine.h"
#include "platform/ads/HouseFirstService.h"
#include "platform/ads/HouseSecondService.h"

namespace platform {

AdServices::AdServices(Engine& engine) : engine(engine) {
    UseHouseAds(HouseAdMode::Ready);
}

AdServices::~AdServices() = default;

AdServices& AdServices::Get() {
    return Engine::Current().ads();
}

void AdServices::UseHouseAds(HouseAdMode mode) {
    // The house services hold a reference to houseAds, so they go before it is replaced.
    firstService.reset();
    secondService.reset();
    houseAds = std::make_unique<HouseAds>(engine.mainThread, engine.clock, mode);
    firstService = std::make_unique<HouseFirstService>(*houseAds);
    secondService = std::make_unique<HouseSecondService>(*houseAds);
}

void AdServices::Use(std::unique_ptr<FirstAdService> first,
                     std::unique_ptr<SecondAdService> second) {
    firstService = std::move(first);
    secondService = std::move(second);
    // Released last, since the services just replaced may have referred to it. From here on Tick
    // does nothing.
    houseAds.reset();
}

void AdServices::Tick() {
    if (houseAds) houseAds->Tick();
}

} // namespace platform
