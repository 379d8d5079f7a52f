// The two ad services the game may use. Until others are given, they are our house stand-ins.
#pragma once

#include "platform/EngineSystem.h"
#include "platform/ads/FirstAdService.h"
#include "platform/ads/HouseAdMode.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/SecondAdService.h"

#include <memory>

namespace platform {

class AdServices : public EngineSystem {
public:
    AdServices();
    ~AdServices() override;

    static AdServices& Get();

    void UseHouseAds(HouseAdMode mode);
    void Use(std::unique_ptr<FirstAdService> firstService,
             std::unique_ptr<SecondAdService> secondService);

    FirstAdService& first() const { return *firstService; }
    SecondAdService& second() const { return *secondService; }
    // The stand-ins' machinery; null with other services.
    HouseAds* house() const { return houseAds.get(); }

    void BeginFrame() override;

private:
    // Declared first so that the services it serves go before it.
    std::unique_ptr<HouseAds> houseAds;
    std::unique_ptr<FirstAdService> firstService;
    std::unique_ptr<SecondAdService> secondService;
};

} // namespace platform
