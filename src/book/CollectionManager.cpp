/*
 * Builds the collection's cards and links the carousel's focus to the play button. Awake hooks up
 * the buttons and the focus event according to the scene the player came from; Start then adds the
 * creature cells, notes where the monsters begin, adds those, and finally opens the carousel.
 * Creating a card goes through the members scrollObject, card and creature, which always refer to
 * the newest one. The cell index links it all: creaturesMap turns it into a recipe name, and
 * monstersStartIndex tells creatures from monsters.
 */
#include "book/CollectionManager.h"

#include "book/CardFlipHelper.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr const char* namePath = "AnimationHolder/CardFrontHolder/Name";
constexpr const char* descriptionPath = "AnimationHolder/CardFrontHolder/Description";
constexpr const char* portraitPath = "AnimationHolder/CardFrontHolder/PortraitBG";
constexpr const char* figurePath = "AnimationHolder/CardFrontHolder/FigureHolder";
constexpr const char* framePath = "AnimationHolder/CardFrontHolder/CardFrame";
constexpr Vec3 creatureScale{0.7f, 0.7f, 0.7f};
constexpr Vec3 monsterScale{0.5f, 0.5f, 0.5f};

MenuManager& Menus() {
    return SceneLookup::At<MenuManager>("Canvas");
}

Text& TextOf(const GameObject& card, const char* path) {
    return SceneLookup::Below<Text>(card, path);
}

} // namespace

void CollectionManager::Awake() {
    SceneLookup::Required(backButton.Get(), "backButton").onClick.AddListener(*this, [] {
        Menus().LoadAdequateScene(GlobalVariables::previousScene);
    });
    // Any other previous scene leaves the button as the scene has it, with playButtonAllowed still
    // false.
    const std::string& from = GlobalVariables::previousScene;
    GameObject& play = SceneLookup::Required(playButton.Get(), "playButton");
    if (from == "02_HomeScreen") {
        play.SetActive(false);
        playButtonAllowed = false;
    } else if (from == "05_SpellSelection") {
        play.SetActive(true);
        playButtonAllowed = true;
    } else if (from == "06_PotionMaking") {
        // Hidden only at first: since the button is allowed, the next focus change to a creature
        // shows it.
        play.SetActive(false);
        playButtonAllowed = true;
    }
    SceneLookup::Required(gameObject()->GetComponentInChildren<ScrollRectSnapController>(true),
                          "the collection's carousel")
        .characterInFocus.AddListener(*this, [this](int index) { OnCreatureFocusChanged(index); });
}

Routine CollectionManager::Start() {
    for (PotionRecipe* recipe : Resources::LoadAll<PotionRecipe>("PotionRecipes/Creatures"))
        creatureSOs.emplace_back(recipe);
    for (auto& recipe : creatureSOs)
        InstantiateCard(*recipe, creatureScale);
    co_await EndOfFrame();
    // Also empties creatureSOs, so the second loop below meets monsters only and does not add the
    // creatures again.
    Release();
    co_await EndOfFrame();
    for (PotionRecipe* recipe : Resources::LoadAll<PotionRecipe>("PotionRecipes/Monsters"))
        creatureSOs.emplace_back(recipe);
    // Must be read before the first monster cell is added. In a holder that starts empty, 10
    // creatures of which 3 are golden fill cells 0 to 12, so this becomes 13.
    monstersStartIndex = cellCount();
    // A monster that is not unlocked gets no cell at all, while a locked creature still gets a
    // card with its name.
    for (auto& recipe : creatureSOs)
        if (recipe->Unlocked()) InstantiateCard(*recipe, monsterScale);
    co_await EndOfFrame();
    Release();
    co_await EndOfFrame();
    auto& carousel =
        SceneLookup::Required(contentHolder->GetComponentInParent<ScrollRectSnapController>(),
                              "the collection's carousel");
    // The map is ordered by cell index, so the last match is the highest cell: a name at cells 4
    // and 5 leaves currentCharacter at 5. Without a match it keeps its value.
    const std::string& last = GlobalVariables::lastCreatureUnlocked;
    if (!last.empty()) {
        // The last card of that name: a creature that just turned golden opens on its golden
        // card.
        for (auto& [index, recipeName] : creaturesMap)
            if (recipeName == last) carousel.currentCharacter = index;
    }
    co_await EndOfFrame();
    // Comes after the cells exist and currentCharacter is chosen, and before newLerpPosition is
    // read.
    carousel.Initialize();
    // The list opens on that card at once, rather than racing there past the others.
    contentHolder->localPosition = carousel.newLerpPosition;
    // The cards turn only from where the carousel has laid them out: until then they all lie at
    // the middle, and would all turn with a sound.
    co_await NextFrame();
    for (const auto& cell : contentHolder->children())
        if (auto* flip = cell->GetComponent<CardFlipHelper>()) flip->SetEnabled(true);
}

// Adds one cell, or two for a golden creature. A locked recipe stops after the name, so its card
// keeps the template's look.
void CollectionManager::InstantiateCard(PotionRecipe& creatureSO, Vec3 scale) {
    AddCell();
    TextOf(*card, namePath).text = creatureSO.creatureName;
    // The new cell is the last child, so its index is the count less one. This has to run before
    // the golden cell is added.
    creaturesMap[cellCount() - 1] = creatureSO.name();
    if (!creatureSO.Unlocked()) return;
    ShowFound(creatureSO, scale, false);
    if (!creatureSO.UnlockedGolden()) return;
    AddCell();
    SceneLookup::Below<Image>(*card, framePath).picture = goldenCardFrame;
    TextOf(*card, namePath).text = creatureSO.creatureName;
    TextOf(*card, namePath).color = goldenTextColor;
    TextOf(*card, descriptionPath).color = goldenTextColor;
    ShowFound(creatureSO, scale, true);
    // The golden card leads to the same recipe name, so either card can be used to brew it.
    creaturesMap[cellCount() - 1] = creatureSO.name();
}

// Replaces scrollObject and card, so whatever concerns the previous card must be done before this
// is called again.
void CollectionManager::AddCell() {
    GameObject& holder = SceneLookup::Required(contentHolder.Get(), "contentHolder");
    scrollObject = Instantiate(
        SceneLookup::Required(scrollObjectTemplate.Get(), "scrollObjectTemplate"), &holder);
    scrollObject->AddComponent<CardFlipHelper>()->SetEnabled(false);
    card =
        Instantiate(SceneLookup::Required(cardTemplate.Get(), "cardTemplate"), scrollObject.Get());
}

void CollectionManager::ShowFound(const PotionRecipe& creatureSO, Vec3 scale, bool golden) {
    TextOf(*card, descriptionPath).text = creatureSO.creatureDescription;
    GameObject& portrait = SceneLookup::Child(*card, portraitPath);
    Image& background = SceneLookup::On<Image>(portrait, portraitPath);
    background.picture = creatureBG;
    background.color = {1, 1, 1, 1};
    // Picked by position, not by name: another order of children in the card template would hide a
    // different object.
    SceneLookup::Required(portrait.GetChild(0), portraitPath).SetActive(false);
    // A recipe without its creature still gets its card, with an empty portrait.
    if (!creatureSO.creatureTemplate) {
        Log::Warning("No creature template in '" + creatureSO.resourcePath() + "'");
        return;
    }
    creature = Instantiate(*creatureSO.creatureTemplate, &SceneLookup::Child(*card, figurePath));
    creature->localScale = scale;
    // Only the golden card's creature is animated; a creature without an animator is left as it
    // is.
    if (Animator* animator = creature->GetComponentInChildren<Animator>(true))
        animator->SetEnabled(golden);
    if (!golden || goldenCreaturePictures.empty()) return;
    Image* figure = creature->GetComponentInChildren<Image>(true);
    if (!figure || !figure->picture) return;
    // Monsters have no golden look of their own: asked quietly, they keep theirs.
    std::string none;
    // The path is the folder plus the figure's current picture name: folder "Gold" and picture
    // "Frog" ask for "Gold/Frog".
    Asset* look =
        CurrentResources().LoadAsset(goldenCreaturePictures + "/" + figure->picture->name(), &none);
    // The cast gives null for a missing asset or one that is no picture, and the figure then keeps
    // its own.
    if (auto* picture = dynamic_cast<Picture*>(look)) figure->picture = picture;
}

// Lets go of the recipes and the newest objects before asking for unused assets to be unloaded.
// The names in creaturesMap are plain text and stay usable afterwards.
void CollectionManager::Release() {
    creatureSOs.clear();
    scrollObject = nullptr;
    card = nullptr;
    creature = nullptr;
    Resources::UnloadUnusedAssets();
}

int CollectionManager::cellCount() const {
    return SceneLookup::Required(contentHolder.Get(), "contentHolder").childCount();
}

void CollectionManager::OnCreatureFocusChanged(int index) {
    // With monstersStartIndex at 13, cell 12 may show the button and cell 13 hides it. Until Start
    // has set the index it is 0, so any focus change hides the button.
    if (index < monstersStartIndex) {
        if (playButtonAllowed) playButton->SetActive(true);
    } else {
        playButton->SetActive(false);
    }
}

void CollectionManager::SelectCurrentCreature() {
    auto& carousel =
        SceneLookup::Required(contentHolder->GetComponentInParent<ScrollRectSnapController>(),
                              "the collection's carousel");
    // Uses find because indexing the map would insert an empty name for a cell it does not know.
    auto found = creaturesMap.find(carousel.currentCharacter);
    if (found == creaturesMap.end()) {
        Log::Warning("No creature card in focus to brew");
        return;
    }
    Menus().SelectPotionRecipe(found->second);
}

void CollectionManager::HidePlayButton() {
    SceneLookup::Required(playButton.Get(), "playButton").SetActive(false);
}

void CollectionManager::Describe(TypeInfo& type) {
    type.Field("contentHolder", &CollectionManager::contentHolder);
    type.Field("scrollObjectTemplate", &CollectionManager::scrollObjectTemplate);
    type.Field("cardTemplate", &CollectionManager::cardTemplate);
    type.Field("backButton", &CollectionManager::backButton);
    type.Field("playButton", &CollectionManager::playButton);
    type.Field("creatureBG", &CollectionManager::creatureBG);
    type.Field("goldenCardFrame", &CollectionManager::goldenCardFrame);
    type.Field("goldenTextColor", &CollectionManager::goldenTextColor);
    type.Field("goldenCreaturePictures", &CollectionManager::goldenCreaturePictures);
    type.Operation("OnCreatureFocusChanged", &CollectionManager::OnCreatureFocusChanged);
    type.Operation("SelectCurrentCreature", &CollectionManager::SelectCurrentCreature);
    type.Operation("HidePlayButton", &CollectionManager::HidePlayButton);
    // The name that Menus() looks up as text.
    type.Lookup("Canvas");
}
