// A small memory game built in code: a board of cards, its manager with a timer text and the
// recipe mark, under a canvas with a menu manager. Optional pictures are O0 ..., the recipe's
// group-3 pictures R0 ...
#pragma once

#include "support/GameTest.h"
#include "support/SceneBuilder.h"
#include "support/TestPictures.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "minigames/memory/MemoryGameBoard.h"
#include "minigames/memory/MemoryGameCard.h"
#include "minigames/memory/MemoryGameManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Picture.h"

#include <string>
#include <vector>

// Builds a small memory game scene from a few options and hands tests the pointers and lookups to
// inspect it. Make writes pictures, animators, the card template and optionally a recipe as
// resource files, then loads a scene that refers to them by name and runs one frame. Each call
// works under a new number, and board and manager then point at the scene it has just loaded. The
// lookups go through board, so Make has to run before them.
struct Table {
    // 4 x 3 gives twelve cells, room for six pairs.
    platform::Vec2Int boardSize{4, 3};
    int flashDuration = 3;
    int optionalPictures = 10;
    // How many pictures R0 ... the recipe's group 3 has; -1 chooses no recipe.
    int recipePictures = -1;
    int timer = 20;
    bool withBoard = true;
    // The card template has the "CardFront/Item" image.
    bool withItem = true;
};

class MemoryTable : public GameTest {
protected:
    // Each call writes a scene and a recipe of its own: loaded assets stay cached.
    void Make(const Table& table) {
        // Incremented before use, so the first call gets "1" and writes Card1, Recipe1 and
        // Memory1. Files whose content does not depend on the table, such as CardAnimator and
        // Mark, keep one fixed name.
        std::string n = std::to_string(++made);
        std::vector<build::Value> optional;
        for (int i = 0; i < table.optionalPictures; ++i) {
            engine.WriteFile("resources/Pics/O" + std::to_string(i) + ".svg", pictures::blank);
            optional.emplace_back("Pics/O" + std::to_string(i));
        }
        // Runs zero times for both -1 and 0; the two differ further down, where 0 still makes a
        // recipe.
        for (int i = 0; i < table.recipePictures; ++i)
            engine.WriteFile("resources/Pics/R" + std::to_string(i) + ".svg", pictures::blank);
        engine.WriteFile("resources/CardAnimator.yaml",
                         build::AssetFile(build::Component(
                             "AnimatorController", {{"defaultState", "FaceDown"},
                                                    {"states",
                                                     {build::Map{{"name", "FaceDown"}},
                                                      build::Map{{"name", "RevealCard"}},
                                                      build::Map{{"name", "HideCard"}}}}})));
        engine.WriteFile("resources/Transition.yaml",
                         build::AssetFile(build::Component(
                             "AnimatorController", {{"states",
                                                     {build::Map{{"name", "TransitionHide"}},
                                                      build::Map{{"name", "TransitionShow"}}}}})));
        // The front starts inactive, which matches the animator's FaceDown default state.
        build::Object front("CardFront", {{"active", false}, {"rect", build::Map{}}});
        // Without this child the path "CardFront/Item" finds nothing. It has to be added before
        // the front goes into the card below.
        if (table.withItem)
            front.Add(
                build::Object("Item", {{"rect", build::Map{}}}).Add(build::Component("Image")));
        build::Object card("Card", {{"rect", build::Map{}}});
        // Anchors from 0 to 1 with a zero size stretch the back over the whole card, whatever size
        // the card is given.
        card.Add(build::Component("Animator", {{"controller", "CardAnimator"}}))
            .Add(build::Object("CardBack", {{"rect", build::Map{{"anchorMin", platform::Vec2{0, 0}},
                                                                {"anchorMax", platform::Vec2{1, 1}},
                                                                {"size", platform::Vec2{0, 0}}}}})
                     .Add(build::Component("Image")))
            .Add(front);
        // Numbered because withItem changes the template's content; under a fixed name a second
        // call could get the cached template of the first.
        engine.WriteFile("resources/Card" + n + ".yaml", build::TemplateFile(card));
        engine.WriteFile("resources/Mark.yaml",
                         build::TemplateFile(build::Object("Mark", {{"rect", build::Map{}}})));

        // Zero passes as well and gives a chosen recipe whose group 3 is empty, a different case
        // from no recipe at all.
        if (table.recipePictures >= 0) {
            std::vector<build::Value> tasks;
            for (int i = 0; i < table.recipePictures; ++i)
                tasks.emplace_back(build::Map{{"taskItem", "Pics/R" + std::to_string(i)}});
            engine.WriteFile("resources/Tasks" + n + ".yaml",
                             build::AssetFile(build::Component(
                                 "MiniGameTasks", {{"miniGameTasks", build::Value(tasks)}})));
            // Fills the groups 0 to 2 with an asset that lists no tasks, so the R pictures can
            // come from group 3 alone.
            engine.WriteFile("resources/Other.yaml",
                             build::AssetFile(build::Component("MiniGameTasks")));
            // The numbered task asset is the fourth entry, index 3.
            engine.WriteFile(
                "resources/Recipe" + n + ".yaml",
                build::AssetFile(build::Component(
                    "PotionRecipe", {{"ingredients", {"Other", "Other", "Other", "Tasks" + n}}})));
            // Done before LoadScene, so the recipe is already chosen when the scene's components
            // start.
            GlobalVariables::ChoosePotionRecipe(
                *platform::Resources::Load<PotionRecipe>("Recipe" + n));
        }

        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("CanvasScaler"))
            .Add(build::Component("GraphicRaycaster"))
            .Add(build::Component("MenuManager"))
            .Add(build::Object("TransitionScreenHolder")
                     .Add(build::Object("AnimationHolder")
                              .Add(build::Component("Animator", {{"controller", "Transition"}}))))
            .Add(build::Object("Board", {{"rect", build::Map{{"size", platform::Vec2{1000, 700}}}}})
                     .Add(build::Component(
                         "MemoryGameBoard",
                         {{"boardSize", platform::Vec2{static_cast<float>(table.boardSize.x),
                                                       static_cast<float>(table.boardSize.y)}},
                          {"flashDuration", table.flashDuration},
                          {"cardTemplate", "Card" + n},
                          {"optionalCardSprites", build::Value(optional)}})))
            .Add(
                build::Object("TimerText", {{"rect", build::Map{}}}).Add(build::Component("Text")));
        build::Map fields{
            {"timer", table.timer}, {"timerText", "TimerText"}, {"recipeItemMarkTemplate", "Mark"}};
        // Leaves only the manager's reference unset. The Board object is still in the scene, so
        // the board pointer below is found either way.
        if (table.withBoard) fields.Set("board", "Board");
        canvas.Add(build::Object("Manager").Add(build::Component("MemoryGameManager", fields)));
        build::Object camera("Main Camera", {{"transform", build::Map{{"position", {0, 0, -10}}}}});
        camera.Add(build::Component("Camera", {{"orthographicSize", 5}}));
        build::Object events("EventSystem");
        events.Add(build::Component("EventSystem"));
        // The canvas must be complete here, as the scene text is made from it at this point.
        engine.LoadScene("Memory" + n, build::SceneFile({camera, events, canvas}));
        board = platform::GameObject::FindInScenes("Canvas/Board")
                    ->GetComponent<MiniGameMemoryGame::MemoryGameBoard>();
        manager =
            platform::GameObject::FindInScenes("Canvas/Manager")->GetComponent<MemoryGameManager>();
        // One frame lets the loaded components start before a test looks at them.
        engine.Step();
    }

    // A new list on each call, in allCards order; a list kept from earlier does not follow later
    // changes to the board.
    std::vector<platform::GameObject*> Cards() const {
        std::vector<platform::GameObject*> cards;
        for (auto& card : board->allCards)
            cards.push_back(card.Get());
        return cards;
    }
    static platform::Picture* PictureOf(const platform::GameObject& card) {
        return MiniGameMemoryGame::MemoryGameCard::PictureOf(card);
    }
    // Dereferenced without a check, so the card must already carry the component, which the
    // template in Make does not list.
    static MiniGameMemoryGame::MemoryGameCard& Card(const platform::GameObject& card) {
        return *card.GetComponent<MiniGameMemoryGame::MemoryGameCard>();
    }
    // The state is one of the names written to CardAnimator: FaceDown, RevealCard or HideCard.
    static bool Shows(const platform::GameObject& card, const char* state) {
        return card.GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo().IsName(state);
    }
    // The two cards that show the picture, in board order.
    std::vector<platform::GameObject*> PairOf(const platform::Picture* picture) const {
        // Pictures are compared by address, which works because cards with the same picture path
        // share one cached asset.
        std::vector<platform::GameObject*> pair;
        for (platform::GameObject* card : Cards())
            if (PictureOf(*card) == picture) pair.push_back(card);
        return pair;
    }
    // A card whose picture differs from the card given.
    platform::GameObject* OtherThan(const platform::GameObject& card) const {
        // Inactive cards are skipped, and null comes back when no active card has another picture.
        for (platform::GameObject* other : Cards())
            if (other->activeSelf() && PictureOf(*other) != PictureOf(card)) return other;
        return nullptr;
    }

    // 60 frames make a second, and adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames
    // and runs 20 instead of being cut to 19.
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Null until Make has run, and pointing into the loaded scene from then on.
    MiniGameMemoryGame::MemoryGameBoard* board = nullptr;
    MemoryGameManager* manager = nullptr;

private:
    // Belongs to the fixture object, so it starts again from zero in each test.
    int made = 0;
};
