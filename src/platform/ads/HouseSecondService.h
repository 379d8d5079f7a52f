// The stand-in second ad service: one house video prepared after set-up and after each showing.
#pragma once

#include "platform/ads/HouseAds.h"
#include "platform/ads/SecondAdService.h"

#include <atomic>

namespace platform {

class HouseSecondService : public SecondAdService {
public:
    explicit HouseSecondService(HouseAds& house);
    ~HouseSecondService() override;

    void Initialize(const std::string& gameId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const Object& owner,
              std::function<void(ShowResult)> result) override;

private:
    void Prepare();
    void Report(const Object& owner, std::function<void(ShowResult)> result, ShowResult value);

    HouseAds& house;
    bool initialized = false;
    std::atomic<bool> ready = false;
};

} // namespace platform
