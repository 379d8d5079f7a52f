/*
 * Checks the creature collection from the saved record to the cards on screen, and the helper that
 * turns a card over. The fixture's constructor writes pictures, animators, recipes and templates
 * as resource files; Open then saves a record, names the scene the player came from, loads a scene
 * built in code and steps it. Tests set the global variables before Open, since the focus and the
 * play button depend on them, and then read the cards through small accessors. The last test needs
 * none of that and places a single cell at chosen distances from the middle.
 */
#include "support/GameTest.h"
#include "support/SceneBuilder.h"
#include "support/TestPictures.h"

#include "book/CardFlipHelper.h"
#include "book/CollectionManager.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

build::Object Rect(const std::string& name, Vec2 size) {
    return build::Object(name, {{"rect", build::Map{{"size", size}}}});
}

// Three creatures (CreatureA, CreatureB, CreatureC, each with a picture of its name and a golden
// one) and two monsters, the collection's cell and card, and the collection scene itself with
// cells of 200 and 50 between them.
class CollectionScreen : public GameTest {
protected:
    // Only files are written here, and no scene is loaded. A test can therefore still set global
    // variables before Open brings the manager to life.
    CollectionScreen() {
        // ShowFront has to be declared as a parameter here, as it is the one the flip helper
        // drives on the card's animator.
        engine.WriteFile("resources/Anim/Card.yaml",
                         build::AssetFile(build::Component(
                             "AnimatorController",
                             {{"parameters", {build::Map{{"name", "ShowFront"}, {"type", "Bool"}}}},
                              {"states", {build::Map{{"name", "Back"}}}}})));
        engine.WriteFile("resources/Anim/Still.yaml",
                         build::AssetFile(build::Component(
                             "AnimatorController", {{"states", {build::Map{{"name", "Still"}}}}})));
        engine.WriteFile("resources/Anim/Transition.yaml",
                         build::AssetFile(build::Component(
                             "AnimatorController", {{"states",
                                                     {build::Map{{"name", "Still"}},
                                                      build::Map{{"name", "TransitionShow"}},
                                                      build::Map{{"name", "TransitionHide"}}}}})));
        for (const char* name : {"Frame", "GoldenFrame", "Portrait", "Monster_0", "Monster_1"})
            engine.WriteFile(std::string("resources/Pics/") + name + ".svg", pictures::blank);
        // The plain and the golden picture share a file name and differ only in their folder, so
        // tests tell them apart by resource path and not by picture name.
        for (std::string name : {"CreatureA", "CreatureB", "CreatureC"}) {
            engine.WriteFile("resources/Pics/" + name + ".svg", pictures::blank);
            engine.WriteFile("resources/Pics/Golden/" + name + ".svg", pictures::blank);
            Creature(name, "Creatures");
            engine.WriteFile("resources/PotionRecipes/Creatures/" + name + ".yaml",
                             build::AssetFile(build::Component(
                                 "PotionRecipe", {{"creatureName", "Name of " + name},
                                                  {"creatureDescription", "About " + name},
                                                  {"creatureTemplate", "Creatures/" + name}})));
        }
        // Monster recipes carry neither a name nor a description, which is why the tests expect
        // both texts to be empty on monster cards.
        for (std::string name : {"Monster_0", "Monster_1"}) {
            Creature(name, "Monsters");
            engine.WriteFile("resources/PotionRecipes/Monsters/" + name + ".yaml",
                             build::AssetFile(build::Component(
                                 "PotionRecipe", {{"creatureTemplate", "Monsters/" + name}})));
        }
        engine.WriteFile("resources/T/Cell.yaml", build::TemplateFile(Rect("Cell", {200, 200})));
        // The tests find these children by name. Unknown has to stay the first child of
        // PortraitBG, because it is read there with GetChild(0), and FigureHolder starts empty so
        // that a child in it can only be a creature put there at run time.
        build::Object front("CardFrontHolder");
        front.Add(build::Object("Name").Add(build::Component("Text")))
            .Add(build::Object("Description").Add(build::Component("Text")))
            .Add(build::Object("PortraitBG")
                     .Add(build::Component("Image", {{"color", "#000000FF"}}))
                     .Add(build::Object("Unknown").Add(build::Component("Image"))))
            .Add(build::Object("FigureHolder"))
            .Add(build::Object("CardFrame")
                     .Add(build::Component("Image", {{"picture", "Pics/Frame"}})));
        // The nesting AnimationHolder/CardFrontHolder is the path that Front() follows from the
        // card's root.
        build::Object card("Card");
        card.Add(build::Object("AnimationHolder")
                     .Add(build::Component("Animator", {{"controller", "Anim/Card"}}))
                     .Add(front));
        engine.WriteFile("resources/T/Card.yaml", build::TemplateFile(card));
    }

    // Writes a template of an image and an animator under the given folder. The folder and name
    // must match the creatureTemplate of the recipe, such as Creatures/CreatureA.
    void Creature(const std::string& name, const std::string& folder) {
        build::Object creature(name);
        creature.Add(build::Component("Image", {{"picture", "Pics/" + name}}))
            .Add(build::Component("Animator", {{"controller", "Anim/Still"}}));
        engine.WriteFile("resources/" + folder + "/" + name + ".yaml",
                         build::TemplateFile(creature));
    }

    // Opens the collection with the record saved, as if coming from that scene, and by default
    // lets the carousel come to rest.
    void Open(const std::string& record, const std::string& from, int frames = 30) {
        // The record and the previous scene are in place before the scene is loaded, so the
        // manager finds them as it starts.
        GamePrefs::SaveCollection(record);
        GlobalVariables::previousScene = from;
        // With cells 200 wide and 50 between them, neighbouring cards lie 250 apart: card 2 is 500
        // from card 0. The view below is as wide as one cell.
        build::Object content = Rect("Content", {200, 200});
        content
            .Add(build::Component("GridLayoutGroup",
                                  {{"cellSize", Vec2{200, 200}}, {"spacing", Vec2{50, 0}}}))
            .Add(build::Component("ScrollRectSnapController", {{"lerpingSpeed", 0.5}}));
        build::Object view = Rect("ScrollView", {200, 200});
        view.Add(build::Component("ScrollRect", {{"content", "Collection/ScrollView/Content"}}))
            .Add(content);
        // Objects are named by their path below the canvas and resources by their path below the
        // resources folder, so renaming an object or a file above means changing these strings
        // too.
        build::Object collection("Collection");
        collection
            .Add(build::Component("CollectionManager",
                                  {{"contentHolder", "Collection/ScrollView/Content"},
                                   {"scrollObjectTemplate", "T/Cell"},
                                   {"cardTemplate", "T/Card"},
                                   {"backButton", "Back"},
                                   {"playButton", "Play"},
                                   {"creatureBG", "Pics/Portrait"},
                                   {"goldenCardFrame", "Pics/GoldenFrame"},
                                   {"goldenTextColor", "#FF8000FF"},
                                   {"goldenCreaturePictures", "Pics/Golden"}}))
            .Add(view);
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("MenuManager"))
            .Add(build::Object("TransitionScreenHolder")
                     .Add(build::Object("AnimationHolder")
                              .Add(build::Component("Animator",
                                                    {{"controller", "Anim/Transition"}}))))
            .Add(collection)
            .Add(build::Object("Play")
                     .Add(build::Component("Image"))
                     .Add(build::Component(
                         "Button",
                         {{"onClick",
                           {build::Map{{"target", "Collection"},
                                       {"call", "CollectionManager.SelectCurrentCreature"}}}}})))
            .Add(build::Object("Back")
                     .Add(build::Component("Image"))
                     .Add(build::Component("Button")));
        engine.LoadScene("11_Collection", build::SceneFile({canvas}));
        manager = GameObject::FindInScenes("Canvas/Collection")->GetComponent<CollectionManager>();
        // With 0 frames nothing is stepped here, which leaves a test free to watch the opening
        // from its first frame.
        engine.Step(frames);
    }

    GameObject& Cells() { return *manager->contentHolder; }
    // The cell is the template's empty rectangle; the card is its first child, put there when the
    // collection is filled.
    GameObject& Card(int cell) { return *Cells().GetChild(cell)->GetChild(0); }
    GameObject& Front(int cell) { return *Card(cell).Find("AnimationHolder/CardFrontHolder"); }
    Text& TextOf(int cell, const std::string& name) {
        return *Front(cell).Find(name)->GetComponent<Text>();
    }
    ScrollRectSnapController& Carousel() {
        return *Cells().GetComponent<ScrollRectSnapController>();
    }
    // The second argument lets the lookup find the button while it is hidden, which is just when
    // the answer is false.
    bool PlayShown() { return GameObject::FindInScenes("Canvas/Play", true)->activeSelf(); }
    // Steps the carousel to that card and lets it come to rest there.
    void FocusOn(int cell) {
        // Only moves forward, so a cell at or before the current one leaves the carousel where it
        // is. The cell must exist, because the loop ends only once the carousel has reached it.
        while (Carousel().currentCharacter < cell) {
            Carousel().ForwardButtonPressed();
            engine.Step(30);
        }
    }

    CollectionManager* manager = nullptr;
};

// What a card shows: the recipe it stands for, and whether it is found and golden.
struct Look {
    // For a golden card this is still the plain recipe name, without the G that marks it in the
    // record.
    std::string recipe;
    bool found;
    bool golden;
};

TEST_F(CollectionScreen, CardsFollowTheRecordAndReadingNeverRewritesIt) {
    // Builds Nobody0#Nobody1# and so on, names that match no recipe. The one real name is put
    // after them, so it is found only if the whole record is read.
    std::string crowd;
    for (int i = 0; i < 10000; ++i)
        crowd += "Nobody" + std::to_string(i) + "#";
    struct Case {
        const char* what;
        std::string record;
        std::vector<Look> cards;
        int monstersStartIndex;
    };
    const Look a{"CreatureA", false, false}, b{"CreatureB", false, false},
        c{"CreatureC", false, false};
    // Creatures have a card whether found or not, while monsters have one only once found. A G
    // after a name adds a golden card right after the plain one: CreatureBG makes the cards A, B,
    // golden B, C, so the monsters start at 4 and not at 3. A name listed twice without the G,
    // like CreatureC, stays a single plain card.
    const Case cases[] = {
        {"empty", "", {a, b, c}, 3},
        {"one found", "CreatureB", {a, {"CreatureB", true, false}, c}, 3},
        {"golden and a monster",
         "Monster_1#CreatureBG",
         {a, {"CreatureB", true, false}, {"CreatureB", true, true}, c, {"Monster_1", true, false}},
         4},
        {"a monster brewed twice gets its golden card too",
         "Monster_0G",
         {a, b, c, {"Monster_0", true, false}, {"Monster_0", true, true}},
         3},
        {"unknown names, empty entries, duplicates",
         "##Dragon#CreatureZ#CreatureC#CreatureC#G#",
         {a, b, {"CreatureC", true, false}},
         3},
        {"ten thousand entries", crowd + "CreatureA", {{"CreatureA", true, false}, b, c}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GameStatics statics;
        Open(test.record, "02_HomeScreen");
        // Fatal on a mismatch, because the loop below indexes the expected cards by cell and would
        // run past their end if there were more cells.
        ASSERT_EQ(Cells().childCount(), static_cast<int>(test.cards.size()));
        EXPECT_EQ(manager->monstersStartIndex, test.monstersStartIndex);
        // The record must come back character for character, with its unknown names, empty entries
        // and duplicates.
        EXPECT_EQ(GamePrefs::Collection(), test.record);
        for (int cell = 0; cell < Cells().childCount(); ++cell) {
            const Look& look = test.cards[cell];
            SCOPED_TRACE("card " + std::to_string(cell));
            EXPECT_EQ(manager->creaturesMap.at(cell), look.recipe);
            EXPECT_NE(Cells().GetChild(cell)->GetComponent<CardFlipHelper>(), nullptr);
            // Cards from monstersStartIndex on are monsters. In the golden case that index is 4,
            // so cell 4 is Monster_1 and cells 0 to 3 are creatures.
            bool monster = cell >= test.monstersStartIndex;
            std::string name = monster ? "" : "Name of " + look.recipe;
            EXPECT_EQ(TextOf(cell, "Name").text, name);
            // The name of a creature shows even before it is found, but the description only
            // afterwards.
            EXPECT_EQ(TextOf(cell, "Description").text,
                      look.found && !monster ? "About " + look.recipe : "");
            GameObject& portrait = *Front(cell).Find("PortraitBG");
            // The first child is the Unknown mark, which gives way to a portrait picture once the
            // creature is found.
            EXPECT_EQ(portrait.GetChild(0)->activeSelf(), !look.found);
            EXPECT_EQ(portrait.GetComponent<Image>()->picture.Get() != nullptr, look.found);
            GameObject& figures = *Front(cell).Find("FigureHolder");
            // A card not found holds no figure at all, so the checks on the creature further down
            // are skipped for it. The assertion also guards the GetChild(0) there.
            ASSERT_EQ(figures.childCount(), look.found ? 1 : 0);
            Image& frame = *Front(cell).Find("CardFrame")->GetComponent<Image>();
            EXPECT_EQ(frame.picture->name(), look.golden ? "GoldenFrame" : "Frame");
            EXPECT_EQ(TextOf(cell, "Name").color == manager->goldenTextColor, look.golden);
            if (!look.found) continue;
            GameObject& creature = *figures.GetChild(0);
            float scale = monster ? 0.5f : 0.7f;
            EXPECT_EQ(creature.localScale, (Vec3{scale, scale, scale}));
            // Only the golden card's creature moves.
            EXPECT_EQ(creature.GetComponent<Animator>()->enabled(), look.golden);
            // Golden creatures take the picture from the golden folder, but a golden monster keeps
            // its plain one: the second card of Monster_0G shows Pics/Monster_0 inside the golden
            // frame.
            EXPECT_EQ(creature.GetComponent<Image>()->picture->resourcePath(),
                      std::string(look.golden && !monster ? "Pics/Golden/" : "Pics/") +
                          look.recipe);
        }
        for (auto& line : engine.lines)
            if (!line.starts_with("info")) ADD_FAILURE() << line;
        // Cleared so that a warning in one case is not reported again under the next.
        engine.lines.clear();
    }
}

TEST_F(CollectionScreen, OpensOnTheLastCardOfTheCreatureSavedLast) {
    struct Case {
        const char* last;
        int focus;
    };
    const Case cases[] = {
        {"", 0},                            // not after a brew
        {"CreatureC", 3},                   // after the golden pair of B
        {"CreatureB", 2},                   // just turned golden: its golden card
        {"Monster_1", 4}, {"CreatureZ", 0}, // no card of that name
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.last);
        GameStatics statics;
        // Set after this case's statics are made and before Open, which is when the manager looks
        // for the card to focus on.
        GlobalVariables::lastCreatureUnlocked = test.last;
        // The cards are A, B, golden B, C and Monster_1, at 0 to 4. CreatureB has cards at 1 and 2
        // and the later one wins, so the focus is 2.
        Open("CreatureBG#CreatureC#Monster_1", "06_PotionMaking");
        EXPECT_EQ(Carousel().currentCharacter, test.focus);
        EXPECT_FALSE(Carousel().lerping) << "the carousel is at rest";
    }
}

TEST_F(CollectionScreen, OnlyTheCardInFocusTurnsAsTheCollectionOpens) {
    GlobalVariables::lastCreatureUnlocked = "CreatureC";
    // Four cards result, A, B, C and Monster_0, with CreatureC at 2. No frame is stepped yet, so
    // that the loop below sees each one.
    Open("CreatureA#CreatureC#Monster_0", "05_SpellSelection", 0);
    std::vector<bool> turned;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        // Flags already set survive the resize, and cells that are new start as false. A card that
        // shows its front for even one frame therefore stays marked, which catches cards turning
        // over as the carousel passes them.
        turned.resize(Cells().childCount());
        for (int cell = 0; cell < Cells().childCount(); ++cell)
            if (Cells().GetChild(cell)->GetComponent<CardFlipHelper>()->showFront)
                turned[cell] = true;
    }
    EXPECT_EQ(turned, (std::vector<bool>{false, false, true, false}));
}

TEST_F(CollectionScreen, ThePlayButtonFollowsWhereTheCollectionWasOpenedFrom) {
    struct Case {
        const char* from;
        bool onFirstCard;   // at rest on a creature card
        bool onMonsterCard; // at rest on the monster card after it
    };
    const Case cases[] = {
        {"02_HomeScreen", false, false},
        {"05_SpellSelection", true, false},
        {"06_PotionMaking", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.from);
        GameStatics statics;
        // The record holds only the monster, so cards 0 to 2 are creatures not found yet and card
        // 3 is the monster.
        Open("Monster_0", test.from);
        EXPECT_EQ(PlayShown(), test.onFirstCard) << "a creature not found yet";
        FocusOn(3);
        EXPECT_EQ(PlayShown(), test.onMonsterCard);
        // One step back from the monster rests on card 2, a creature, so the button has to return
        // to what it was on the first card.
        Carousel().BackwardButtonPressed();
        engine.Step(30);
        EXPECT_EQ(PlayShown(), test.onFirstCard);
    }
}

TEST_F(CollectionScreen, AfterABrewThePlayButtonWaitsForTheCarouselToRest) {
    // A single frame leaves the carousel no time to settle, so the button is still hidden; the 30
    // frames stepped below are enough for it to appear.
    Open("CreatureA", "06_PotionMaking", 1);
    EXPECT_FALSE(PlayShown());
    engine.Step(30);
    EXPECT_TRUE(PlayShown());
}

TEST_F(CollectionScreen, BackReturnsToTheSceneItWasOpenedFrom) {
    for (const char* from : {"02_HomeScreen", "05_SpellSelection", "06_PotionMaking"}) {
        SCOPED_TRACE(from);
        GameStatics statics;
        Open("", from);
        // The Back button has no onClick entry in the scene, unlike Play, so this works only if a
        // handler was added to it at run time.
        GameObject::FindInScenes("Canvas/Back")->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(GlobalVariables::sceneToLoad, from);
    }
}

TEST_F(CollectionScreen, PlayBrewsTheRecipeOfTheCardInFocus) {
    GlobalVariables::lastCreatureUnlocked = "CreatureB";
    // The cards are A, B, golden B and C, and CreatureB was saved last, so the focus is its golden
    // card at 2. Play must then select the plain recipe CreatureB.
    Open("CreatureBG", "06_PotionMaking");
    ASSERT_EQ(Carousel().currentCharacter, 2);
    GameObject::FindInScenes("Canvas/Play")->GetComponent<Button>()->onClick.Invoke();
    // Fatal when nothing was selected, as the next line reads the name through it.
    ASSERT_NE(GlobalVariables::selectedPotionRecipe.Get(), nullptr);
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe->name(), "CreatureB");
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    // The name saved last is gone after the press, so it cannot steer the focus of a later
    // opening.
    EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "");
    for (auto& line : engine.lines)
        if (!line.starts_with("info")) ADD_FAILURE() << line;
}

using CardFlip = GameTest;

TEST_F(CardFlip, TheFrontTurnsToThePlayerNearTheMiddleAndAwayFurtherOut) {
    struct Case {
        float x;
        bool before;
        bool after;
    };
    // The two limits differ, so a card between them keeps its side. At 0.5 a hidden front turns to
    // the player, at 1.5 both a hidden and a shown front stay as they are, and at 2.5 a shown
    // front turns away. The sign of x makes no difference.
    const Case cases[] = {
        {0.5f, false, true},  {-0.5f, false, true}, {1.5f, false, false},
        {1.5f, true, true},   {-1.5f, true, true},  {2.5f, true, false},
        {-2.5f, true, false}, {0, true, true},      {3, false, false},
    };
    engine.WriteFile("resources/Anim/Card.yaml",
                     build::AssetFile(build::Component(
                         "AnimatorController",
                         {{"parameters", {build::Map{{"name", "ShowFront"}, {"type", "Bool"}}}},
                          {"states", {build::Map{{"name", "Back"}}}}})));
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.x) + (test.before ? " showing its front" : " back up"));
        build::Object cell("Cell", {{"transform", build::Map{{"position", {test.x, 0, 0}}}}});
        cell.Add(build::Component("CardFlipHelper", {{"showFront", test.before}}))
            .Add(build::Object("Card").Add(
                build::Component("Animator", {{"controller", "Anim/Card"}})));
        engine.LoadScene("Flip", build::SceneFile({cell}));
        GameObject& placed = *GameObject::FindInScenes("Cell");
        Animator& animator = *placed.GetChild(0)->GetComponent<Animator>();
        // The animator has to agree with showFront from the outset. At 1.5 nothing turns, and the
        // check on the animator would otherwise read the parameter's initial value.
        animator.SetBool("ShowFront", test.before);
        engine.Step();
        EXPECT_EQ(placed.GetComponent<CardFlipHelper>()->showFront, test.after);
        EXPECT_EQ(animator.GetBool("ShowFront"), test.after);
    }
}

} // namespace
