/*
 * Builds a small potion-making level out of asset files written into the test engine, then plays
 * it by stepping frames and handing over items. The Cauldron constructor writes the content and
 * chooses a recipe, Played puts into that recipe and into GlobalVariables what the mini games
 * would leave behind, and Enter loads the scene. Played has to run before Enter, because the level
 * has already read that state when Enter returns. After that Seconds and Deliver move the level
 * on, while State, At, Items and Title read the outcome from the object tree by path.
 */
#include "support/GameTest.h"
#include "support/SceneBuilder.h"
#include "support/TestPictures.h"

#include "brewing/ItemType.h"
#include "brewing/PotionMakingManager.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace platform;

namespace {

using build::Component;
using build::Map;
using build::Value;

std::vector<Value> Named(const std::vector<std::string>& names) {
    std::vector<Value> list;
    // A controller lists its states as maps with a name key, so each plain name is wrapped in one.
    for (auto& name : names)
        list.push_back(Map{{"name", name}});
    return list;
}

// Every state the level plays; a state's clip is empty, so it stays in it.
std::string Controller(std::vector<std::string> states) {
    // "Still" is added in front and is also the default state, so an animator that reports "Still"
    // has not been told to play anything. The tests lean on this to show that something did not
    // happen.
    states.insert(states.begin(), "Still");
    return build::AssetFile(
        Component("AnimatorController", {{"defaultState", "Still"}, {"states", Named(states)}}));
}

// Each picture becomes a task under the resource path "Pics/" plus its name, the same path from
// which Played loads the picture to complete that task.
std::string Group(const std::vector<std::string>& pictures) {
    std::vector<Value> tasks;
    for (auto& picture : pictures)
        tasks.push_back(Map{{"taskItem", "Pics/" + picture}});
    return build::AssetFile(Component("MiniGameTasks", {{"miniGameTasks", tasks}}));
}

std::string Recipe(const std::string& creature, const std::vector<std::string>& groups) {
    Component recipe("PotionRecipe");
    // An empty creature leaves the field out of the asset altogether instead of writing an empty
    // string; the bad-content test gets its recipe without a creature template this way.
    if (!creature.empty()) recipe.Set("creatureTemplate", creature);
    std::vector<Value> ingredients(groups.begin(), groups.end());
    return build::AssetFile(recipe.Set("ingredients", ingredients));
}

build::Object Animated(const std::string& name, const std::string& controller) {
    return build::Object(name).Add(Component("Animator", {{"controller", controller}}));
}

build::Object Imaged(const std::string& name) {
    return build::Object(name).Add(Component("Image"));
}

// A pour: its animator, and the picture it pours below "AnimationHolder" when it has one.
build::Object Pour(const std::string& name, const std::string& picture = "") {
    build::Object pour = Animated(name, "Anim/Pour");
    // The picture ends up at AnimationHolder/<picture> below the pour, the path under which the
    // pouring test looks up what is being poured.
    if (!picture.empty()) pour.Add(build::Object("AnimationHolder").Add(Imaged(picture)));
    return pour;
}

// The popup's rows of pictures: R0 and R2 of two cells, R1 and R3 of one.
build::Object GameFinishedPopUp() {
    build::Object rows("Rows");
    // The cells per row equal the pictures per group of the Owl recipe: two potions, one flower,
    // two ingredients, one ingredient.
    const int cells[] = {2, 1, 2, 1};
    for (int row = 0; row < 4; ++row) {
        build::Object cellsOfRow("R" + std::to_string(row));
        cellsOfRow.Add(Imaged("A"));
        if (cells[row] == 2) cellsOfRow.Add(Imaged("B"));
        rows.Add(cellsOfRow);
    }
    // The popup starts inactive, so its activeSelf flag tells the tests whether the level has
    // opened it.
    return build::Object("PopUpGameFinished", {{"active", false}})
        .Add(Component("Animator", {{"controller", "Anim/PopUp"}}))
        .Add(Component("Menu"))
        .Add(Component("PopUpGameFinished",
                       {{"contentHolder", "PopUps/PopUpGameFinished/AnimationHolder/Body/Rows"}}))
        .Add(build::Object("AnimationHolder")
                 .Add(build::Object("Body")
                          .Add(build::Object("HeaderHolder")
                                   .Add(build::Object("TextHeader").Add(Component("Text"))))
                          .Add(rows)));
}

// A cauldron with four game buttons, the cauldron target with its pour slots, the popup and
// the recipe "Owl": potions P1 and P2, flower F, ingredients I and J, ingredient K.
class Cauldron : public GameTest {
protected:
    // Writes all content before the recipe is loaded in the last statement, since that load is
    // dereferenced at once and needs the recipe file in place.
    Cauldron() {
        for (const char* name : {"P1", "P2", "F", "I", "J", "K", "Herbs", "Plain"})
            engine.WriteFile(std::string("resources/Pics/") + name + ".svg", pictures::blank);
        // The file exists and has a picture's extension, but its text is not a picture. The
        // bad-content test uses it as a task picture.
        engine.WriteFile("resources/Pics/Broken.svg", "not a picture");
        engine.WriteFile("resources/G0.yaml", Group({"P1", "P2"}));
        engine.WriteFile("resources/G1.yaml", Group({"F"}));
        engine.WriteFile("resources/G2.yaml", Group({"I", "J"}));
        engine.WriteFile("resources/G3.yaml", Group({"K"}));
        engine.WriteFile("resources/PotionRecipes/Creatures/Owl.yaml",
                         Recipe("Creatures/CreatureOwl", {"G0", "G1", "G2", "G3"}));
        // Each monster gets a recipe without ingredient groups and a template whose root carries
        // the same name, so a brewed monster can be recognised by the "Monster_" prefix.
        for (int i = 0; i < 4; ++i) {
            std::string name = "Monster_" + std::to_string(i);
            engine.WriteFile("resources/PotionRecipes/Monsters/" + name + ".yaml",
                             Recipe("Monsters/" + name, {}));
            engine.WriteFile("resources/Monsters/" + name + ".yaml",
                             build::TemplateFile(build::Object(name)));
        }
        // The picture sits on the child "Look", not on the root. The golden test reads it there:
        // "Pics/Plain" after the first brew, the golden picture of the same creature name after
        // the second.
        engine.WriteFile("resources/Creatures/CreatureOwl.yaml",
                         build::TemplateFile(build::Object("CreatureOwl")
                                                 .Add(build::Object("Look").Add(Component(
                                                     "Image", {{"picture", "Pics/Plain"}})))));
        engine.WriteFile("resources/Pictures/Creatures/Golden/CreatureOwl.svg", pictures::blank);
        engine.WriteFile(
            "resources/Anim/Button.yaml",
            Controller({"MiniGameButton_Played", "MiniGameButton_LastPlayed",
                        "MiniGameButton_PlayedLost", "MiniGameButton_LastPlayedLost"}));
        engine.WriteFile("resources/Anim/Menus.yaml",
                         Controller({"SwitchToCollectedItems", "HideBothMenus"}));
        engine.WriteFile("resources/Anim/Character.yaml",
                         Controller({"CharacterIdle", "CharacterShakeWand"}));
        engine.WriteFile("resources/Anim/Gameplay.yaml",
                         Controller({"Transformation_Creature", "Transformation_Monster"}));
        engine.WriteFile("resources/Anim/Pour.yaml",
                         Controller({"PotionBottlePour", "HerbSackPour", "DropItem"}));
        // Written without Controller because the popup needs a Bool parameter, IsOpen, next to its
        // one state.
        engine.WriteFile(
            "resources/Anim/PopUp.yaml",
            build::AssetFile(Component("AnimatorController",
                                       {{"parameters", {Map{{"name", "IsOpen"}, {"type", "Bool"}}}},
                                        {"states", Named({"Closed"})}})));
        engine.WriteFile("resources/Anim/Transition.yaml", Controller({"TransitionHide"}));
        engine.WriteFile("resources/Characters/Character_0.yaml",
                         build::TemplateFile(Animated("Character_0", "Anim/Character")));
        engine.WriteFile(
            "resources/Item.yaml",
            build::TemplateFile(
                build::Object("Item", {{"rect", Map{{"size", {100, 100}}}}})
                    .Add(Component("Image"))
                    .Add(Component("Rigidbody2D", {{"bodyType", "Kinematic"}}))
                    .Add(Component("BoxCollider2D", {{"isTrigger", true}, {"size", {100, 100}}}))
                    .Add(Component("ItemDrag",
                                   {{"targetsToBeDone", 1}, {"goToTargetsPosition", true}}))
                    .Add(Component("ItemType"))));
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/Owl"));
    }

    // Marks the groups played, completes the tasks of those pictures and comes back from the
    // game of the last group given.
    // The games of `groups` played and won, but those of `lost`, whose time ran out.
    void Played(const std::vector<int>& groups,
                const std::vector<std::pair<int, std::string>>& won = {},
                const std::vector<int>& lost = {}) {
        // A reference to the recipe chosen last, so a recipe must have been chosen before this
        // call. The constructor has done so for tests that don't choose their own.
        PotionRecipe& recipe = *GlobalVariables::selectedPotionRecipe;
        for (int group : groups) {
            recipe.ingredients[group]->miniGamePlayed = true;
            // Winning a game and completing its tasks are separate here: a group counts as won
            // unless it is in `lost`, even when `won` names none of its pictures. Played({0, 1, 2,
            // 3}) therefore gives four won games with no task completed.
            recipe.ingredients[group]->miniGameWon = std::ranges::find(lost, group) == lost.end();
        }
        for (auto& [group, picture] : won)
            GlobalVariables::CompleteTask(group, Resources::Load<Picture>("Pics/" + picture));
        // The order of `groups` matters only for its last entry: {0, 2} makes group 2 the game
        // just left, and an empty list gives -1, the value for no game.
        GlobalVariables::lastMiniGamePlayed = groups.empty() ? -1 : groups.back();
    }

    // Builds the scene afresh and looks up the level again, so a test may call it several times.
    // References into the scene taken before the call, and the old value of `level`, must not be
    // used afterwards.
    void Enter() {
        build::Object camera("Main Camera", {{"transform", Map{{"position", {0, 0, -10}}}}});
        camera.Add(Component("Camera"));
        const std::string gameplay = "/Canvas/Gameplay";
        build::Object manager("PotionMakingManager");
        // Values that begin with a slash are paths in the scene built below, while "Item" and the
        // "Pics/" names are resources written by the constructor. The place in potionSprites
        // counts: index 1 is P1 and index 2 is P2, so that a potion's final digit finds its bottle
        // picture.
        manager.Add(Component("PotionMakingManager",
                              {{"gameplayAnimator", gameplay},
                               {"characterHolder", gameplay + "/CharacterHolder"},
                               {"creaturesHolder", gameplay + "/Creatures"},
                               {"monstersHolder", gameplay + "/Monsters"},
                               {"miniGamesButtonsHolder", "/Canvas/Menus/Buttons"},
                               {"collectedItemsHolder", "/Canvas/Menus/Items"},
                               {"collectedItemTemplate", "Item"},
                               {"itemsTarget", gameplay + "/ItemDragTarget"},
                               {"topLimit", "/Canvas/TopLimit"},
                               {"potionSprites", {"Pics/Plain", "Pics/P1", "Pics/P2"}},
                               {"herbsSprite", "Pics/Herbs"}}));
        build::Object buttons("Buttons");
        // The number of a button is the index of its ingredient group, which is how the tests
        // match Button2 with group 2.
        for (int i = 0; i < 4; ++i)
            buttons.Add(build::Object("Button" + std::to_string(i))
                            .Add(Component("Button"))
                            .Add(Component("Animator", {{"controller", "Anim/Button"}})));
        // Creatures and Monsters start inactive, so finding one of them active shows that the
        // level has revealed it.
        build::Object canvas("Canvas");
        canvas.Add(Component("Canvas"))
            .Add(Component("CanvasScaler"))
            .Add(Component("GraphicRaycaster"))
            .Add(Component("MenuManager"))
            .Add(build::Object("TransitionScreenHolder")
                     .Add(Animated("AnimationHolder", "Anim/Transition")))
            .Add(build::Object("MenuButtonsHolder"))
            .Add(build::Object("TopLimit", {{"rect", Map{{"pos", {0, 400}}}}}))
            .Add(Animated("Gameplay", "Anim/Gameplay")
                     .Add(build::Object("CharacterHolder"))
                     .Add(build::Object("Creatures", {{"active", false}}))
                     .Add(build::Object("Monsters", {{"active", false}}))
                     .Add(build::Object("Cauldron"))
                     .Add(build::Object("ItemDragTarget", {{"rect", Map{{"size", {200, 200}}}}})
                              .Add(Component("BoxCollider2D",
                                             {{"isTrigger", true}, {"size", {200, 200}}}))
                              .Add(Component("TargetCondition_FinishAfterPeriodOfTime"))
                              .Add(build::Object("Indicator", {{"active", false}}))
                              .Add(Pour("DropItem", "ItemSprite"))
                              .Add(Pour("HerbSack"))
                              .Add(Pour("PotionBottle", "PotionBottle"))))
            .Add(Animated("Menus", "Anim/Menus").Add(buttons).Add(build::Object("Items")))
            .Add(build::Object("PopUps").Add(GameFinishedPopUp()));
        engine.LoadScene("06_PotionMaking", build::SceneFile({camera, manager, canvas}));
        level =
            GameObject::FindInScenes("PotionMakingManager")->GetComponent<PotionMakingManager>();
    }

    // Counts 60 frames to the second. Adding 0.5 before the cut to int rounds to the nearest
    // frame, so 0.45 seconds gives 27 frames and a product that lands a hair below a whole number
    // does not lose one.
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }
    // The path must exist, since the result is dereferenced. Inactive objects are found too, which
    // the checks on the closed popup and on the hidden menus need.
    GameObject& At(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    std::string State(const std::string& path) {
        return At(path).GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    // Holds the items still to be delivered. The first child is the one on offer, and the others
    // wait behind it inactive.
    GameObject& Items() { return At("Canvas/Menus/Items"); }
    // The player picks up the item on offer and it goes into the pot.
    void Deliver() {
        // Stands in for the drag without any touch input: pick up, move below the target, report
        // the action. The item is fetched first because moving it out of Items makes the next item
        // child 0, so repeated calls work through the queue and the child count falls by one each
        // time.
        GameObject& item = *Items().GetChild(0);
        item.GetComponent<ItemType>()->ItemPickedUp();
        item.SetParent(&At("Canvas/Gameplay/ItemDragTarget"));
        level->ActionDoneInPhase();
    }
    std::string Title() {
        return At("Canvas/PopUps/PopUpGameFinished/AnimationHolder/Body/HeaderHolder/TextHeader")
            .GetComponent<Text>()
            ->text;
    }

    // Null until Enter has loaded a scene, then the manager of the latest one.
    PotionMakingManager* level = nullptr;
};

TEST_F(Cauldron, EnteringBeforeAnyGameMarksNothingAndOffersNothing) {
    Enter();
    // Three seconds is longer than the delays seen in the other tests, under 0.8 seconds for the
    // last button's mark and about 1.5 for the menu switch, so "Still" here means not at all and
    // not merely not yet.
    Seconds(3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(State("Canvas/Menus/Buttons/Button" + std::to_string(i)), "Still");
        EXPECT_TRUE(At("Canvas/Menus/Buttons/Button" + std::to_string(i))
                        .GetComponent<Button>()
                        ->interactable);
    }
    EXPECT_EQ(Items().childCount(), 0);
    EXPECT_EQ(State("Canvas/Menus"), "Still");
    EXPECT_EQ(State("Canvas/Gameplay/CharacterHolder/Character_0"), "CharacterIdle");
}

TEST_F(Cauldron, BackFromTheSecondGameMarksTheFirstAtOnceAndTheLastPlayedLater) {
    // Group 2 comes last, so it is the game just left, and group 0 counts as played earlier.
    Played({0, 2});
    Enter();
    // No frame has been stepped since Enter, so both played buttons are locked and the older mark
    // is set during loading. Only the mark of the last game waits.
    EXPECT_FALSE(At("Canvas/Menus/Buttons/Button0").GetComponent<Button>()->interactable);
    EXPECT_FALSE(At("Canvas/Menus/Buttons/Button2").GetComponent<Button>()->interactable);
    EXPECT_TRUE(At("Canvas/Menus/Buttons/Button1").GetComponent<Button>()->interactable);
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button0"), "MiniGameButton_Played");
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button2"), "Still");
    // Brackets the delay of the last mark: still absent after 0.6 seconds, present after 0.8.
    Seconds(0.6);
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button2"), "Still");
    Seconds(0.2);
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button2"), "MiniGameButton_LastPlayed");
    // With 2.8 seconds gone, the menu would have switched by now if all four games had been
    // played.
    Seconds(2);
    EXPECT_EQ(State("Canvas/Menus"), "Still") << "not every game is played";
}

TEST_F(Cauldron, ALostGameGetsTheMarkOfALossNotTheTick) {
    // Groups 0 and 2 are lost and group 1 is won. As group 2 is also the last one played, both the
    // immediate and the delayed mark are checked for a loss.
    Played({0, 1, 2}, {}, {0, 2});
    Enter();
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button0"), "MiniGameButton_PlayedLost");
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button1"), "MiniGameButton_Played");
    Seconds(0.8);
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button2"), "MiniGameButton_LastPlayedLost");
}

TEST_F(Cauldron, BackFromTheFourthOffersTheWonItemsInGroupOrderThenTheHerbs) {
    // The wins are given in the order 3, 0, 2, 1, so the expected list can only come from sorting
    // by group. Flower F gets no item under its own picture; the herbs at the end take the place
    // of group 1.
    Played({0, 1, 2, 3}, {{3, "K"}, {0, "P2"}, {2, "I"}, {1, "F"}});
    Enter();
    Seconds(0.1);
    std::vector<std::string> pictures;
    for (auto& item : Items().children())
        pictures.push_back(item->GetComponent<Image>()->picture->name());
    EXPECT_EQ(pictures, (std::vector<std::string>{"P2", "I", "K", "Herbs"}));
    EXPECT_TRUE(Items().GetChild(0)->activeSelf());
    for (int i = 1; i < Items().childCount(); ++i)
        EXPECT_FALSE(Items().GetChild(i)->activeSelf()) << i;
    EXPECT_EQ(Items().GetChild(3)->GetComponent<ItemType>()->type, MiniGamesEnum::Gardening);
    // At 0.85 seconds the last button is marked but the menu has not moved. After another 0.7, at
    // 1.55 seconds, it has switched to the collected items, so the mark is seen first.
    Seconds(0.75);
    EXPECT_EQ(State("Canvas/Menus/Buttons/Button3"), "MiniGameButton_LastPlayed");
    EXPECT_EQ(State("Canvas/Menus"), "Still");
    Seconds(0.7);
    EXPECT_EQ(State("Canvas/Menus"), "SwitchToCollectedItems");
    // All the items belong to a single phase, the three pictures won and the herbs making four.
    ASSERT_EQ(level->levelConfig.size(), 1u);
    EXPECT_EQ(level->levelConfig[0].itemsInPhase.size(), 4u);
}

TEST_F(Cauldron, EachKindPoursItsOwnWayAndTheNextItemFollowsAfterThePour) {
    Played({0, 1, 2, 3}, {{0, "P2"}, {2, "I"}});
    Enter();
    // Waits until the menu has switched to the items, which takes about 1.5 seconds.
    Seconds(2);
    Deliver();
    EXPECT_EQ(State("Canvas/Gameplay/ItemDragTarget/PotionBottle"), "PotionBottlePour");
    EXPECT_EQ(At("Canvas/Gameplay/ItemDragTarget/PotionBottle/AnimationHolder/PotionBottle")
                  .GetComponent<Image>()
                  ->picture->name(),
              "P2")
        << "the digit at the end of P2 picks potionSprites[2]";
    Seconds(3.9);
    EXPECT_FALSE(Items().GetChild(0)->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(Items().GetChild(0)->activeSelf());
    Deliver();
    EXPECT_EQ(State("Canvas/Gameplay/ItemDragTarget/DropItem"), "DropItem");
    EXPECT_EQ(At("Canvas/Gameplay/ItemDragTarget/DropItem/AnimationHolder/ItemSprite")
                  .GetComponent<Image>()
                  ->picture->name(),
              "I");
    Seconds(2.7);
    Deliver();
    EXPECT_EQ(State("Canvas/Gameplay/ItemDragTarget/HerbSack"), "HerbSackPour");
}

TEST_F(Cauldron, NoTaskWonOffersOnlyTheHerbsAndBrewsAMonster) {
    // All four games count as won here, yet the brew gives a monster: the completed tasks decide
    // the result, not the won games.
    Played({0, 1, 2, 3});
    Enter();
    Seconds(2);
    ASSERT_EQ(Items().childCount(), 1);
    // The herbs are the first item and also the last, so this one delivery hides the menus at once
    // and starts the brew.
    Deliver();
    EXPECT_EQ(State("Canvas/Menus"), "HideBothMenus");
    EXPECT_FALSE(At("Canvas/MenuButtonsHolder").activeSelf());
    // The brew waits for the pour to end: the character is still idle at 3.9 seconds and waves the
    // wand at 4.1, when the transformation plays as well.
    Seconds(3.9);
    EXPECT_EQ(State("Canvas/Gameplay/CharacterHolder/Character_0"), "CharacterIdle");
    Seconds(0.2);
    EXPECT_EQ(State("Canvas/Gameplay/CharacterHolder/Character_0"), "CharacterShakeWand");
    EXPECT_EQ(State("Canvas/Gameplay"), "Transformation_Monster");
    ASSERT_EQ(At("Canvas/Gameplay/Monsters").childCount(), 1);
    // Which of the four monsters appears is left open, so its name is read from the scene and then
    // compared with the collection.
    std::string monster = At("Canvas/Gameplay/Monsters").GetChild(0)->name();
    EXPECT_TRUE(monster.starts_with("Monster_")) << monster;
    EXPECT_EQ(GamePrefs::Collection(), monster);
    EXPECT_EQ(Title(), "Oops!");
    // The result is already saved and the title already set while the popup is closed. It opens
    // within the next three seconds.
    EXPECT_FALSE(At("Canvas/PopUps/PopUpGameFinished").activeSelf());
    Seconds(3);
    EXPECT_TRUE(At("Canvas/PopUps/PopUpGameFinished").activeSelf());
}

TEST_F(Cauldron, EveryTaskWonBrewsTheCreatureAndBrewedAgainItTurnsGolden) {
    // The second round brews the same creature while the first result is still in the collection,
    // and that is what turns it golden.
    for (int brew = 0; brew < 2; ++brew) {
        // A name left here together with no last game makes the level show an old result without
        // brewing, as the collection test does, so each round starts with it empty.
        GlobalVariables::lastCreatureUnlocked.clear();
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/Owl"));
        Played({0, 1, 2, 3}, {{0, "P1"}, {0, "P2"}, {1, "F"}, {2, "I"}, {2, "J"}, {3, "K"}});
        Enter();
        Seconds(2);
        // Five pictures from groups 0, 2 and 3, plus the herbs that stand for the flower.
        ASSERT_EQ(Items().childCount(), 6);
        for (int item = 0; item < 6; ++item) {
            Deliver();
            // Just over the four seconds a potion needs, so the next item is out before it is
            // delivered.
            Seconds(4.1);
        }
        Seconds(7);
        EXPECT_EQ(State("Canvas/Gameplay"), "Transformation_Creature");
        EXPECT_NE(At("Canvas/Gameplay/Creatures").Find("CreatureOwl"), nullptr);
        EXPECT_EQ(Title(), "Congratulations!");
        EXPECT_TRUE(At("Canvas/PopUps/PopUpGameFinished").activeSelf());
        // The plain name is expected in both rounds. Only the collection carries the "G" of a
        // golden creature.
        EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "CreatureOwl");
        EXPECT_EQ(At("Canvas/Gameplay/Creatures/CreatureOwl/Look").GetComponent<Image>()->picture,
                  Resources::Load<Picture>(brew == 0 ? "Pics/Plain"
                                                     : "Pictures/Creatures/Golden/CreatureOwl"))
            << "golden at its reveal once brewed again";
    }
    // Two brews leave one entry: the golden name has replaced the plain one instead of being added
    // to it.
    EXPECT_EQ(GamePrefs::Collection(), "CreatureOwlG");
}

TEST_F(Cauldron, BackFromTheCollectionShowsTheResultAgainWithoutABrew) {
    // `saved` is the name as the collection keeps it and `shown` the object expected on the stage.
    // "Monster_2G" must come up as Monster_2, so the golden suffix is dropped to find the
    // template.
    struct Case {
        std::string saved;
        std::string section;
        std::string shown;
        std::string title;
        std::string state;
    } cases[] = {
        {"CreatureOwl", "Creatures", "CreatureOwl", "Congratulations!", "Transformation_Creature"},
        {"Monster_2G", "Monsters", "Monster_2", "Oops!", "Transformation_Monster"},
    };
    for (auto& c : cases) {
        Played({0, 1, 2, 3});
        // Must follow Played, which has just set this to 3. With no last game and a creature name
        // present, the level shows the old result although all four games are played.
        GlobalVariables::lastMiniGamePlayed = -1;
        GlobalVariables::lastCreatureUnlocked = c.saved;
        Enter();
        EXPECT_FALSE(At("Canvas/MenuButtonsHolder").activeSelf()) << c.saved;
        EXPECT_FALSE(At("Canvas/Menus").activeSelf()) << c.saved;
        // The stage as the child left it: the sorceress, the pot and the brew's result.
        EXPECT_NE(At("Canvas/Gameplay/CharacterHolder").Find("Character_0"), nullptr) << c.saved;
        EXPECT_TRUE(At("Canvas/Gameplay/Cauldron").activeSelf()) << c.saved;
        EXPECT_TRUE(At("Canvas/Gameplay/" + c.section).activeSelf()) << c.saved;
        EXPECT_NE(At("Canvas/Gameplay/" + c.section).Find(c.shown), nullptr) << c.saved;
        EXPECT_EQ(State("Canvas/Gameplay"), c.state) << c.saved;
        // The popup opens about half a second after entering, closed at 0.45 and open at 0.55,
        // with no pour or wand to wait for.
        Seconds(0.45);
        EXPECT_FALSE(At("Canvas/PopUps/PopUpGameFinished").activeSelf()) << c.saved;
        Seconds(0.1);
        EXPECT_TRUE(At("Canvas/PopUps/PopUpGameFinished").activeSelf()) << c.saved;
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Items().childCount(), 0) << "no brew: " << c.saved;
        EXPECT_TRUE(level->levelConfig.empty()) << c.saved;
        // The saved name was put only into GlobalVariables, so an empty collection proves that
        // showing a result writes nothing.
        EXPECT_EQ(GamePrefs::Collection(), "") << "nothing saved again: " << c.saved;
    }
}

TEST_F(Cauldron, BadContentIsLoggedWithItsPathAndTheBrewGoesOn) {
    // A valid picture whose digit 7 lies beyond the three entries of potionSprites, indexes 0 to
    // 2.
    engine.WriteFile("resources/Pics/P7.svg", pictures::blank);
    // `potions` is the only picture of group 0, `groups` the number of groups the recipe has,
    // `logged` a piece of the expected message, and `result` the start of the brewed object's
    // name. A missing bottle picture or a missing group still allows the owl, while a missing
    // template or a broken task picture ends in a monster.
    struct Case {
        const char* what;
        std::string potions;
        int groups;
        std::string creature;
        std::string logged;
        std::string result;
    } cases[] = {
        {"fewer than four groups", "P1", 3, "Creatures/CreatureOwl",
         "'PotionRecipes/Creatures/Bad0' has 3 ingredient groups", "CreatureOwl"},
        {"no creature template", "P1", 4, "",
         "'PotionRecipes/Creatures/Bad1' has no creature template", "Monster_"},
        {"a task picture that is not a picture", "Broken", 4, "Creatures/CreatureOwl",
         "Pics/Broken", "Monster_"},
        {"a potion without a final digit", "Herbs", 4, "Creatures/CreatureOwl",
         "No potion bottle for 'Pics/Herbs'", "CreatureOwl"},
        {"a digit past the potion pictures", "P7", 4, "Creatures/CreatureOwl",
         "No potion bottle for 'Pics/P7'", "CreatureOwl"},
    };
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        // The number is the case's place in the table, and the first two expected messages quote
        // Bad0 and Bad1. Reordering the table means changing those texts, and the loop bound has
        // to follow its length.
        std::string name = "Bad" + std::to_string(i);
        // Forgets the earlier cases' messages, so a case passes only on what it logs itself.
        engine.lines.clear();
        engine.WriteFile("resources/" + name + "Potions.yaml", Group({c.potions}));
        std::vector<std::string> recipeGroups{name + "Potions", "G1", "G2", "G3"};
        // With three groups this drops G3; with four it changes nothing. The played groups are cut
        // the same way below, so Played does not index a group the recipe lacks.
        recipeGroups.resize(c.groups);
        engine.WriteFile("resources/PotionRecipes/Creatures/" + name + ".yaml",
                         Recipe(c.creature, recipeGroups));
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/" + name));
        std::vector<int> groups{0, 1, 2, 3};
        groups.resize(c.groups);
        Played(groups, {{0, c.potions}, {1, "F"}, {2, "I"}, {2, "J"}});
        // K belongs to group 3, which the short recipe doesn't have. Calling Played again only
        // adds this task, since it clears none and sets the same last game.
        if (c.groups == 4) Played(groups, {{3, "K"}});
        // As the book does when a recipe is chosen.
        GlobalVariables::lastCreatureUnlocked.clear();
        Enter();
        Seconds(2);
        // The number of items differs between cases, so the loop runs until the queue is empty. It
        // ends because each Deliver takes one item out.
        while (Items().childCount() > 0) {
            Deliver();
            Seconds(4.1);
        }
        Seconds(7);
        EXPECT_TRUE(engine.Logged(c.logged)) << c.what;
        GameObject& shown = At(c.result.starts_with("Monster") ? "Canvas/Gameplay/Monsters"
                                                               : "Canvas/Gameplay/Creatures");
        ASSERT_EQ(shown.childCount(), 1) << c.what;
        EXPECT_TRUE(shown.GetChild(0)->name().starts_with(c.result)) << c.what;
        EXPECT_TRUE(At("Canvas/PopUps/PopUpGameFinished").activeSelf()) << c.what;
    }
}

} // namespace
