// The real "08_Gardening" with the bunny recipe (a daisy and a rose to grow), its spots driven
// through their operations as the scene's targets, buttons and seed picker call them.
#pragma once

#include "brewing/PotionRecipe.h"
#include "core/DressUpEvent.h"
#include "core/DressUpEventListener.h"
#include "core/GlobalVariables.h"
#include "minigames/gardening/GardeningLevelManager.h"
#include "minigames/gardening/Plant.h"
#include "support/GameTest.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

#include <string>

class GardenScene : public GameTest {
protected:
    explicit GardenScene(bool withRecipe = true) : GameTest(MOONBREW_CONTENT_DIR) {
        if (withRecipe)
            GlobalVariables::ChoosePotionRecipe(
                *platform::Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
        EXPECT_TRUE(engine->scenes.LoadNow("08_Gardening"));
        engine.Step(2);
        manager = Find("GardeningLevelManager")->GetComponent<GardeningLevelManager>();
    }

    static platform::GameObject* Find(const std::string& path) {
        return platform::GameObject::FindInScenes(path, true);
    }
    static Plant& Spot(int n) {
        return *Find("Canvas/Garden/Spot" + std::to_string(n))->GetComponent<Plant>();
    }
    static bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    static platform::Picture* Flower(const std::string& name) {
        return platform::Resources::Load<platform::Picture>("Pictures/Ingredients/Flowers/" + name);
    }
    // The seed picker's tap: its channel raised with the list's name and the seed.
    static void PickSeed(platform::Asset* seed) {
        platform::Resources::Load<DressUpEvent>("MiniGameGarden/SeedEvent")->Rise("Seeds", seed);
    }
    static std::string SpotPath(int n) { return "Canvas/Garden/Spot" + std::to_string(n) + "/"; }
    static bool HoleTakesTaps(int n) {
        return Find(SpotPath(n) + "HoleHolder")->GetComponent<platform::Button>()->enabled();
    }
    static int SeedListeners(int n) {
        return Spot(n).gameObject()->GetComponent<DressUpEventListener>()->response.ListenerCount();
    }
    static std::string FlowerState(int n) {
        return Find(SpotPath(n) + "FlowerHolder/AnimationHolder")
            ->GetComponent<platform::Animator>()
            ->GetCurrentAnimatorStateInfo()
            .name;
    }
    // What the spot's flower image shows.
    static platform::Object* Grown(int n) {
        return Find(SpotPath(n) + "FlowerHolder/AnimationHolder/Flower")
            ->GetComponent<platform::Image>()
            ->picture.Get();
    }
    void Wait(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Rakes, digs and taps the spot's hole, opening the seed picker for it.
    void ReadyForSeed(int n) {
        for (int i = 0; i < 3; ++i)
            Spot(n).ActionDoneInPhase();
        engine.Step();
    }
    // The whole spot, with that seed, up to its grown flower.
    void Grow(int n, const std::string& flower) {
        ReadyForSeed(n);
        PickSeed(Flower(flower));
        Wait(Plant::seedBagSeconds + 0.1);
        Spot(n).ActionDoneInPhase();
        engine.Step();
    }

    GardeningLevelManager* manager = nullptr;
};
