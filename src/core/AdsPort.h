// What the menus ask of the ads facade, which lies above them: the facade implements it and the
// ads library fills in the finder when its types are registered.
#pragma once

#include <string>

class AdsPort {
public:
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideoReward() = 0;
    virtual const std::string& policyLink() const = 0;

    // The facade, or null when there is none.
    static AdsPort* Instance() { return find ? find() : nullptr; }
    static inline AdsPort* (*find)() = nullptr;

protected:
    ~AdsPort() = default;
};
