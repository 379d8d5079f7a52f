/*
 * Fills the end-of-brew popup from the selected recipe and carries out its ways on. Initialize
 * pairs ingredients and tasks by index with rows and pictures that the scene already holds. The
 * buttons differ in what they clear before asking MenuManager for the next scene: TryAgain drops
 * the recipe and resets the last mini-game, MyCollection resets only the latter, and Home leaves
 * it to ResetGlobalVariables.
 */
#include "core/PopUpGameFinished.h"

#include "brewing/PotionRecipe.h"
#include "core/AdsPort.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

MenuManager& Menus() {
    return SceneLookup::At<MenuManager>("Canvas");
}

} // namespace

void PopUpGameFinished::Initialize(const std::string& title) {
    // An empty title keeps the header text the scene came with.
    if (!title.empty())
        SceneLookup::Below<Text>(*gameObject(), "AnimationHolder/Body/HeaderHolder/TextHeader")
            .SetText(title);
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    if (!recipe) {
        Log::Info("Game Finished Initialize, SelectedPotionRecipe je null!");
        return;
    }
    GameObject& rows = SceneLookup::Required(contentHolder.Get(), "contentHolder");
    for (int i = 0; i < static_cast<int>(recipe->ingredients.size()); ++i) {
        const auto& tasks = recipe->ingredients[i]->miniGameTasks;
        for (int j = 0; j < static_cast<int>(tasks.size()); ++j) {
            // Task 2 of ingredient 1 goes to child 2 of row child 1, both counted from 0.
            GameObject* row = rows.GetChild(i);
            GameObject* cell = row ? row->GetChild(j) : nullptr;
            // A missing row, cell or Image throws with its place, such as "row 1 picture 2";
            // pictures filled before it stay filled.
            Image& image = SceneLookup::Required(cell ? cell->GetComponent<Image>() : nullptr,
                                                 rows.path() + " row " + std::to_string(i) +
                                                     " picture " + std::to_string(j));
            image.picture = tasks[j].taskItem.Get();
            image.color = tasks[j].completed ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 0.5f};
        }
    }
}

void PopUpGameFinished::TryAgain() {
    GlobalVariables::selectedPotionRecipe = nullptr;
    GlobalVariables::lastMiniGamePlayed = -1;
    Menus().LoadAdequateScene("05_SpellSelection");
    // Lost when the scene is gone first: the task ends with this popup.
    Timer::Schedule(*this, 0.3f, [] {
        // Looked up when the delay ends; without an AdsPort nothing is shown.
        if (AdsPort* ads = AdsPort::Instance()) ads->ShowInterstitial();
    });
}

void PopUpGameFinished::Home() {
    GlobalVariables::ResetGlobalVariables();
    Menus().LoadAdequateScene("02_HomeScreen");
}

void PopUpGameFinished::MyCollection() {
    // The recipe stays, for the cauldron to show the result again on the way back.
    GlobalVariables::lastMiniGamePlayed = -1;
    Menus().LoadAdequateScene("11_Collection");
}

void PopUpGameFinished::Describe(platform::TypeInfo& type) {
    type.Field("contentHolder", &PopUpGameFinished::contentHolder);
    type.Operation("TryAgain", &PopUpGameFinished::TryAgain);
    type.Operation("Home", &PopUpGameFinished::Home);
    type.Operation("MyCollection", &PopUpGameFinished::MyCollection);
    type.Lookup("Canvas");
}
