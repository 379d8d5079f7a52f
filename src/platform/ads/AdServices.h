// The two ad services the game may use. Until others are given, they are our house stand-ins.
#pragma once

#include "platform/ads/FirstAdService.h"
#include "platform/ads/HouseAdMode.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/SecondAdService.h"

#include <memory>

namespace platform {

class Engine;

class AdServices {
public:
    explicit AdServices(Engine& engine);
    ~AdServices();

    static AdServices& Get();

    void UseHouseAds(HouseAdMode mode);
    void Use(std::unique_ptr<FirstAdService> firstService,
             std::unique_ptr<SecondAdService> secondService);

    FirstAdService& first() const { return *firstService; }
    SecondAdService& second() const { return *secondService; }
    // The stand-ins' machinery; null with other services.
    HouseAds* house() const { return houseAds.get(); }

    // Each frame, before the queued callbacks are handed over.
    void Tick();

private:
    Engine& engine;
    // Declared first so that the services it serves go before it.
    std::unique_ptr<HouseAds> houseAds;
    std::unique_ptr<FirstAdService> firstService;
    std::unique_ptr<SecondAdService> secondService;
};

} // namespace platform
