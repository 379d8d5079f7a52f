/*
 * Announces a category when its tab is tapped and redraws the tabs in answer. A tap sends the
 * tapped object's name through the shared categorySelected event, and each listening tab compares
 * that name with its own. Awake attaches the listener and Start makes the opening announcement, so
 * a tab must have woken by then to hear it.
 */
#include "dressup/SelectCategoryButton.h"

#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* firstCategory = "Wands";
constexpr float offAlpha = 180.0f / 255.0f;
constexpr float onY = -20;
constexpr float offY = -50;

} // namespace

void SelectCategoryButton::Awake() {
    // The id is kept because OnDestroy needs it to leave an event that outlives the tab.
    categoryListener = categorySelected.AddListener(
        *this, [this](const std::string& categoryName) { OnCategorySelected(categoryName); });
    SceneLookup::On<platform::Button>(*gameObject(), gameObject()->path())
        .onClick.AddListener(*this, [this] { SelectCategory(); });
}

platform::Routine SelectCategoryButton::Start() {
    if (gameObject()->name() == firstCategory) categorySelected.Invoke(firstCategory);
    return {};
}

void SelectCategoryButton::OnDestroy() {
    categorySelected.RemoveListener(categoryListener);
}

void SelectCategoryButton::SelectCategory() {
    platform::EventSystem* events = platform::EventSystem::current();
    // With no event system or nothing selected, nothing is announced.
    if (platform::GameObject* tapped = events ? events->currentSelectedGameObject() : nullptr)
        categorySelected.Invoke(tapped->name());
}

void SelectCategoryButton::OnCategorySelected(const std::string& categoryName) {
    platform::GameObject& self = *gameObject();
    const bool on = categoryName == self.name();
    SceneLookup::On<platform::Image>(self, self.path()).color = {1, 1, 1, on ? 1 : offAlpha};
    platform::RectTransform& rect = SceneLookup::Required(self.rect(), self.path());
    // The chosen tab rests 30 units from the others, at -20 against -50.
    rect.anchoredPosition.y = on ? onY : offY;
}

void SelectCategoryButton::Describe(platform::TypeInfo& type) {
    type.Operation("SelectCategory", &SelectCategoryButton::SelectCategory);
    type.Operation("OnCategorySelected", &SelectCategoryButton::OnCategorySelected);
}
