// The rate popup: a star rating lights the stars up to the chosen one and, once they are seen,
// asks the grown-ups' gate for the game's store page. Passed, the page opens, the popup closes and
// the rating is remembered for good; cancelled, the stars go out and nothing is remembered.
// "No thanks" is remembered too.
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
    void SetStar(int number, bool lit) const;
    void Answered(bool passed, int number);
};
