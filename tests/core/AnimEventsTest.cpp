/*
 * Exercises the methods that animation clips call on an AnimEvents component: sounds, scene
 * loading, switching objects off, sorting order and the sorceress's cast. The fixture writes two
 * animator controllers and a clip into the engine's files, loads a small scene from text and keeps
 * pointers to the hook object and its component. Most cases call the hook directly, while one lets
 * the animator reach it through clip events. The frame counts given to engine.Step carry the
 * timing checks, at sixty frames to the second.
 */
#include "audio/SoundRig.h"
#include "support/GameTest.h"

#include "core/AnimEvents.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include "platform/animation/Animator.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform;

namespace {

// A hook on Stage/Holder/Hook whose clip "Cues" calls PlaySound at its start, beside the
// sorceress and the selected character that PlaySorceresAnimation drives.
class Hooks : public GameTest {
protected:
    Hooks() {
        engine.WriteFile("resources/Test/Cues.yaml", R"(version: 1
asset:
  type: AnimationClip
  length: 1
  events: [{time: 0, operation: PlaySound, arg: Pop}, {time: 0.5, operation: PlaySound, arg: Pops}]
)");
        engine.WriteFile("resources/Test/Hook.yaml", R"(version: 1
asset:
  type: AnimatorController
  states: [{name: Still}, {name: Cues, clip: Test/Cues}]
)");
        engine.WriteFile("resources/Test/Character.yaml", R"(version: 1
asset:
  type: AnimatorController
  parameters: [{name: CastSpell, type: Trigger}]
  states: [{name: Idle}, {name: CharacterSelectionSpell}]
)");
        engine.LoadScene("Stage", R"(version: 1
objects:
  - name: Stage
    children:
      - name: Holder
        children:
          - name: Hook
            components:
              - {type: Animator, controller: Test/Hook}
              - type: AnimEvents
            children:
              - name: SorceressHolder
                children:
                  - name: Sorceress
                    children:
                      - name: AnimationHolder
                        components: [{type: Animator, controller: Test/Character}]
              - name: SelectedCharacterHolder
                children:
                  - name: Character_1
                    children:
                      - name: AnimationHolder
                        components: [{type: Animator, controller: Test/Character}]
)");
        // The outermost object gets a canvas so that a later check can tell the hook's direct
        // parent from a more distant ancestor; Holder starts without one.
        GameObject::FindInScenes("Stage")->AddComponent<Canvas>();
        hookObject = GameObject::FindInScenes("Stage/Holder/Hook");
        hook = hookObject->GetComponent<AnimEvents>();
    }
    // The path is relative to the hook object, and both the object and its Animator must exist,
    // since nothing here checks for null.
    std::string StateAt(const std::string& path) {
        return hookObject->Find(path)->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    GameObject* hookObject = nullptr;
    AnimEvents* hook = nullptr;
};

TEST_F(Hooks, SoundHooksNeedAManagerAndRespectTheEffectsSwitch) {
    hook->PlaySound(AudioName::Pop);
    hook->StopSound(AudioName::Pop);
    EXPECT_TRUE(engine.lines.empty()) << "no manager: nothing happens";

    SoundRig rig;
    SoundManager::soundOn = 0;
    hook->PlaySound(AudioName::Pop);
    EXPECT_FALSE(rig.Playing("Pop"));
    SoundManager::soundOn = 1;
    hook->PlaySound(AudioName::Pop);
    EXPECT_TRUE(rig.Playing("Pop"));
    hook->StopSound(AudioName::Pop);
    EXPECT_FALSE(rig.Playing("Pop"));
}

TEST_F(Hooks, AClipNamesItsSoundByText) {
    SoundRig rig;
    hookObject->GetComponent<Animator>()->Play("Cues");
    engine.Step(2);
    EXPECT_TRUE(rig.Playing("Pop"));
    // Forty more frames pass the event at 0.5 seconds, which falls near frame 30. Its text matches
    // no sound, so the outcome is a log line.
    engine.Step(40);
    EXPECT_TRUE(engine.Logged("no sound is named 'Pops'"));
}

TEST_F(Hooks, LoadSceneAlwaysGoesToTheLoadingScene) {
    engine.WriteFile("scenes/LoadingScene.yaml", "version: 1\nobjects: []\n");
    // The pending target differs from the scene expected below, so a hook that jumped straight to
    // the target would fail.
    GlobalVariables::sceneToLoad = "04_DressUp";
    hook->LoadScene();
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingScene");
}

TEST_F(Hooks, ObjectHooksActOnTheirOwnObjectOrItsParent) {
    EXPECT_THROW(hook->SetOrderInLayer(), NullReference) << "the parent has no canvas yet";
    Canvas* canvas = GameObject::FindInScenes("Stage/Holder")->AddComponent<Canvas>();
    hook->SetOrderInLayer();
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_EQ(GameObject::FindInScenes("Stage")->GetComponent<Canvas>()->sortingOrder, 0);

    GlobalVariables::paused = true;
    hook->Unpause();
    EXPECT_FALSE(GlobalVariables::paused);

    hook->DeactivateSelf();
    EXPECT_FALSE(hookObject->activeSelf());
    EXPECT_TRUE(hookObject->parent()->activeSelf());
    // Switched on again so that the next hook can be seen to turn off the parent while leaving the
    // hook's own flag alone.
    hookObject->SetActive(true);
    hook->LoadingTurnOffObject();
    EXPECT_TRUE(hookObject->activeSelf());
    EXPECT_FALSE(hookObject->parent()->activeSelf());
}

TEST_F(Hooks, ASorceressAnimationPlayedAgainWithinHalfASecondCastsOnce) {
    hook->PlaySorceresAnimation();
    // The cast comes half a second, or 30 frames, after the call. The second call at frame 15
    // moves it from frame 30 to frame 45: at frame 35 the character is still idle, and at frame 47
    // it has cast. Without the restart, the check at frame 35 would already find the spell.
    engine.Step(15);
    hook->PlaySorceresAnimation();
    engine.Step(20);
    EXPECT_EQ(StateAt("SelectedCharacterHolder/Character_1/AnimationHolder"), "Idle")
        << "the first run was stopped";
    engine.Step(12);
    EXPECT_EQ(StateAt("SelectedCharacterHolder/Character_1/AnimationHolder"),
              "CharacterSelectionSpell");
    EXPECT_TRUE(hookObject->Find("SorceressHolder/Sorceress/AnimationHolder")
                    ->GetComponent<Animator>()
                    ->GetBool("CastSpell"));
}

} // namespace
