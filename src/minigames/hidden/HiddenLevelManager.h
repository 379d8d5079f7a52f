// The hidden-object game: find the listed objects in the picture before the time runs out. The
// recipe's group-0 objects are always listed, marked; the rest are drawn at random.
#pragma once

#include "core/Hourglass.h"
#include "core/TimeLimit.h"
#include "minigames/hidden/AdvancedLevelData.h"

#include "platform/content/SceneEvent.h"
#include "platform/content/Template.h"
#include "platform/math/Vec2.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <string>
#include <vector>

class AdsManager;

namespace platform {
class Animator;
class Button;
class Image;
class Text;
} // namespace platform

class HiddenLevelManager : public platform::Behaviour {
public:
    // The recipe's ingredient group of this game, and its mini-game kind.
    static constexpr int hiddenGroup = 0;

    platform::Ref<platform::Animator> arrows;
    int hints = 3;
    platform::Ref<platform::Image> hintsLeft;
    std::vector<platform::Ref<platform::Picture>> hintsLeftSprites;
    platform::Ref<platform::Image> bg;
    platform::Ref<platform::Text> timeDisplay;
    // Seconds on the first plays; `timeLimit` shortens them as creatures are found.
    int timeAttackTimeLimit = 120;
    TimeLimit timeLimit;
    platform::Ref<Hourglass> hourglass;
    int itemsToFind = 6;
    platform::Ref<platform::GameObject> itemsToFindHolder;
    platform::Ref<platform::Template> itemsToFindTemplate;
    platform::Ref<platform::Template> recipeItemParticle;
    platform::Ref<platform::GameObject> hiddenObjectsHolder;
    std::vector<platform::Ref<AdvancedLevelData>> levels;
    platform::Ref<platform::GameObject> missX;
    platform::Ref<platform::GameObject> popUpContinue;
    platform::Ref<platform::Button> hintButton;
    // A video watched when no hint is left gives this many, as its offer shows in its picture.
    int hintsForVideo = 3;
    platform::Ref<platform::Picture> hintsForVideoPicture;

    std::vector<int> indexPool;
    std::vector<int> chosenItems;
    std::vector<float> taps;
    float currentTime = 0;
    bool hintShown = false;
    int levelIndex = 0;
    int temp = 0;
    platform::Ref<platform::GameObject> clone;
    platform::Ref<platform::GameObject> hit;

    void Resume();
    void Hint();
    bool CheckClickedItem(int objectIndex);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartGame(const std::string& gameMode);
    void LoadLevelData(int index);
    void ChooseItems();
    void InstantiateItemToFind(int objectIndex, const platform::Template* mark);
    void MissAnimation(platform::Vec2 position);
    void ShowWinScreen();
    platform::Routine gameTimer(float timeStep, std::string gameMode);
    platform::Routine RevealList();
    void OnTap();
    void ShowHintsLeft();
    // Shows the count, and the sign for none left, and saves it.
    void HintsChanged();
    void OfferVideoForHints(AdsManager& ads);
    void VideoRewarded();
    void StopAwaitingReward();
    // The hidden object's parts by its sibling index.
    platform::GameObject& Root(int objectIndex) const;
    platform::GameObject& Holder(int objectIndex) const;
    platform::GameObject& Picture(int objectIndex) const;
    platform::Picture* PictureOf(int objectIndex) const;
    void WidenList(float units);
    // Marks the group played, shows the ending and goes back to the cauldron.
    void EndGame(bool won);

    platform::ListenerId rewardListener = 0;
};
