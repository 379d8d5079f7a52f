/*
 * Creates the chosen character and passes each item on to the change method of its category. Awake
 * creates her before it listens to the dress-up channel, so that an arriving item finds someone to
 * wear it. Start then puts on the first wand through ChangeItem, the same way an item from a
 * picker takes.
 */
#include "dressup/DressUpLevelManager.h"

#include "audio/SoundManager.h"
#include "core/DressUpEventListener.h"
#include "core/GlobalVariables.h"
#include "core/PlayProgress.h"
#include "core/SceneLookup.h"
#include "dressup/CapeDataStructure.h"
#include "dressup/Character.h"
#include "dressup/DataHolder.h"
#include "dressup/PopUpSelectItem.h"

#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/Picture.h"

#include <stdexcept>

namespace {

constexpr const char* wandPicker = "Canvas/Gameplay/Categories/PopUpSelectItem_Wands";
constexpr const char* pickerContent =
    "AnimationHolder/Body/ContentHolder/ContentBg/ContentScrollHolder/Content";

// An item of another kind than the category's is content's fault: it is reported, not worn.
template <class T>
T* As(platform::Asset* item, const std::string& categoryName) {
    // A null item casts to null and is passed on as it is; only an item that exists but has
    // another type throws. A cape sent under "Hats", for example, ends in the exception.
    T* typed = dynamic_cast<T*>(item);
    if (item && !typed)
        throw std::invalid_argument("'" + item->name() + "' cannot be worn as " + categoryName);
    return typed;
}

} // namespace

void DressUpLevelManager::Awake() {
    CreateCharacter();
    SceneLookup::On<DressUpEventListener>(*gameObject(), gameObject()->path())
        .AddListener("ChangeItem", [this](const std::string& categoryName, platform::Asset* item) {
            ChangeItem(categoryName, item);
        });
}

void DressUpLevelManager::CreateCharacter() {
    const std::string path = "Characters/" + GlobalVariables::selectedCharacter;
    auto* found = platform::Resources::Load<platform::Template>(path);
    if (!found) {
        platform::Log::Error("No character template at '" + path + "'");
        // The character stays empty after this, which is why ChangeItem tests it before asking for
        // its component.
        return;
    }
    character = platform::Instantiate(*found, characterHolder.Get());
    character->localPosition = {0, 0, 0};
    character->localScale = {1, 1, 1};
    SceneLookup::Required(character->GetComponentInChildren<platform::Animator>(),
                          "the character's animator")
        .Play("CharacterIdle");
}

platform::Routine DressUpLevelManager::Start() {
    platform::GameObject& wands = SceneLookup::InScenes(wandPicker);
    // The picker creates its buttons in its own Awake, and the first of them is needed below to
    // carry the mark.
    co_await platform::EndOfFrame();
    DataHolder& list = SceneLookup::Required(
        SceneLookup::On<PopUpSelectItem>(wands, wandPicker).dataHolder.Get(), "the wands' list");
    if (list.items.empty()) co_return;
    ChangeItem("Wands", list.items.front().item.Get());
    platform::GameObject& first = SceneLookup::Required(
        SceneLookup::Child(wands, pickerContent).GetChild(0), "the first wand");
    // No tap has happened, so ItemState has not set the mark; it is set here to match the wand in
    // her hand.
    SceneLookup::Child(first, "SelectedImage").SetActive(true);
}

void DressUpLevelManager::OnDestroy() {
    // The flag is static and outlives the scene, so a pause still on at the end would otherwise
    // carry over into the next one.
    GlobalVariables::paused = false;
}

// The sound and the progress step come before the category is looked at, so they also happen for
// the starting wand and for a category that is merely logged.
void DressUpLevelManager::ChangeItem(const std::string& categoryName, platform::Asset* item) {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::AccessorieApply);
    PlayProgress::Step();
    // The character is looked up only once a category has matched; an unknown category needs none.
    auto dressed = [&]() -> Character& {
        return SceneLookup::Required(character ? character->GetComponent<Character>() : nullptr,
                                     "the character");
    };
    // The category is the name of the picker's DataHolder asset and must match one of these
    // strings exactly, case included.
    if (categoryName == "Hats")
        dressed().ChangeHat(As<platform::Picture>(item, categoryName));
    else if (categoryName == "Wands")
        dressed().ChangeWand(As<platform::Picture>(item, categoryName));
    else if (categoryName == "Shoes")
        dressed().ChangeShoes(As<platform::Picture>(item, categoryName));
    else if (categoryName == "Capes")
        dressed().ChangeCape(As<CapeDataStructure>(item, categoryName));
    else
        platform::Log::Info("Category not handeled: " + categoryName);
}

void DressUpLevelManager::Describe(platform::TypeInfo& type) {
    type.Field("characterHolder", &DressUpLevelManager::characterHolder);
    type.Lookup(wandPicker);
}
