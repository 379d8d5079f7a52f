// The creature collection: a card per creature in the carousel, found or not, a golden second
// card for a creature brewed twice, then a card per monster brewed; the play button brews the
// creature in focus again.
#pragma once

#include "brewing/PotionRecipe.h"

#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

#include <map>
#include <string>
#include <vector>

class CollectionManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> contentHolder;
    platform::Ref<platform::Template> scrollObjectTemplate;
    platform::Ref<platform::Template> cardTemplate;
    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::GameObject> playButton;
    platform::Ref<platform::Picture> creatureBG;
    platform::Ref<platform::Picture> goldenCardFrame;
    platform::Color goldenTextColor{1, 0.79f, 0.24f, 1};
    // Where a golden card's creature finds its golden look, a picture of the same name.
    std::string goldenCreaturePictures;
    std::vector<platform::Ref<PotionRecipe>> creatureSOs;
    platform::Ref<platform::GameObject> scrollObject;
    platform::Ref<platform::GameObject> card;
    platform::Ref<platform::GameObject> creature;
    bool playButtonAllowed = false;
    // A cell's sibling index to its recipe's asset name.
    std::map<int, std::string> creaturesMap;
    int monstersStartIndex = 0;

    void InstantiateCard(PotionRecipe& creatureSO, platform::Vec3 scale);
    void OnCreatureFocusChanged(int index);
    void SelectCurrentCreature();
    void HidePlayButton();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    // A new cell at the end of the carousel with its card, back side up.
    void AddCell();
    // The found look on the card made last: description, portrait and the creature, still or
    // moving.
    void ShowFound(const PotionRecipe& creatureSO, platform::Vec3 scale, bool golden);
    void Release();
    int cellCount() const;
};
