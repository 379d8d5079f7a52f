/*
 * Takes a star rating from the press to its outcome. RateClicked starts ActivateStars, which
 * lights the stars, waits, and hands the store link to ParentGate; the gate's answer comes back to
 * Answered, which undoes the stars or saves the rating and closes the popup. The rateClicked flag
 * locks out further presses throughout, and only a refusal clears it.
 */
#include "core/Rate.h"

#include "core/GamePrefs.h"
#include "core/MenuManager.h"
#include "core/ParentGate.h"
#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* starsHolder = "AnimationHolder/Body/StarsHolder";

} // namespace

// Stars count from 1: number 3 gives "StarBG3/Star3" below the holder. The result may be null,
// which Awake skips and SetStar turns into an exception.
platform::GameObject* Rate::Star(int number) const {
    std::string n = std::to_string(number);
    return gameObject()->Find(std::string(starsHolder) + "/StarBG" + n + "/Star" + n);
}

void Rate::Awake() {
    // Content cannot switch a component off, so the stars are put out here.
    platform::GameObject& holder = SceneLookup::Child(*gameObject(), starsHolder);
    for (int number = 1; number <= holder.childCount(); ++number)
        if (platform::GameObject* star = Star(number))
            if (auto* image = star->GetComponent<platform::Image>()) image->SetEnabled(false);
}

platform::Routine Rate::Start() {
    // Must be set before ActivateStars passes it to the gate. The empty routine returned means
    // there is nothing to wait for.
    rateURL = std::string(storePage) + platform::Application::identifier;
    return {};
}

void Rate::RateClicked(int number) {
    if (rateClicked) return;
    rateClicked = true;
    StartRoutine("ActivateStars", ActivateStars(number));
}

platform::Routine Rate::ActivateStars(int number) {
    for (int i = 1; i <= number; ++i)
        SetStar(i, true);
    // The lit stars are seen before the grown-ups' gate covers them.
    co_await platform::Seconds(0.5f);
    // The answer can come after this popup is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    platform::Ref<Rate> self = this;
    ParentGate::OpenLink(rateURL, [self, number](bool passed) {
        if (self) self->Answered(passed, number);
    });
}

void Rate::Answered(bool passed, int number) {
    // Only a grown-up's rating counts: a child's star press, cancelled at the gate, is undone.
    if (!passed) {
        for (int i = 1; i <= number; ++i)
            SetStar(i, false);
        // Unlocked again, so that another rating can be given.
        rateClicked = false;
        return;
    }
    GamePrefs::SaveAlreadyRated();
    if (platform::GameObject* button = platform::GameObject::FindInScenes(
            "Canvas/MainMenu/AnimationHolder/ButtonsHolder/RateButton"))
        button->SetActive(false);
    HideRateMenu(gameObject());
}

void Rate::SetStar(int number, bool lit) const {
    SceneLookup::Required(Star(number), "star " + std::to_string(number))
        .GetComponent<platform::Image>()
        ->SetEnabled(lit);
}

void Rate::ShowRateMenu() {
    // The path argument serves only to name the object if its Animator is missing.
    SceneLookup::On<platform::Animator>(*gameObject(), gameObject()->name()).Play("Open");
}

void Rate::HideRateMenu(platform::GameObject* menu) {
    SceneLookup::At<MenuManager>("Canvas").ClosePopUpMenu(menu);
}

void Rate::NoThanks() {
    // Saves the same mark as a passed rating, but without the gate or the store page.
    GamePrefs::SaveAlreadyRated();
    HideRateMenu(gameObject());
}

void Rate::Describe(platform::TypeInfo& type) {
    type.Operation("RateClicked", &Rate::RateClicked);
    type.Operation("ShowRateMenu", &Rate::ShowRateMenu);
    type.Operation("HideRateMenu", &Rate::HideRateMenu);
    type.Operation("NoThanks", &Rate::NoThanks);
}
