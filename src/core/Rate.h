// The rate popup: a star rating lights the stars up to the chosen one, opens the game's store
// page (behind the grown-ups' gate), closes the popup and is remembered for good; so is "no".
#pragma once

#include "platform/objects/Behaviour.h"

#include <string>

class Rate : public platform::Behaviour {
public:
    static constexpr const char* storePage = "https://play.google.com/store/apps/details?id=";

    std::string rateURL;
    bool rateClicked = false;

    void RateClicked(int number);
    platform::Routine ActivateStars(int number);
    void ShowRateMenu();
    void HideRateMenu(platform::GameObject* menu);
    void NoThanks();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    platform::GameObject* Star(int number) const;
};
