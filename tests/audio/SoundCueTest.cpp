/*
 * Tests a sound played by a button's click event through a cue component, with the scene's event
 * data naming the method and the sound. The sound rig supplies the manager, and the second test
 * leaves it out.
 */
#include "audio/SoundRig.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include "audio/SoundManager.h"

#include "platform/ui/Button.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A button whose click plays the manager's "Pop" through a cue in its own scene.
class Cue : public GameTest {
protected:
    void Load() {
        build::Object button("Button", {{"rect", build::Map{}}});
        // The cue sits on the button's own object, which is what the target "." refers to.
        button.Add(build::Component("SoundCue"))
            .Add(build::Component("Button", {{"onClick",
                                              {build::Map{{"target", "."},
                                                          {"call", "SoundCue.Play_SoundFX"},
                                                          {"arg", "Pop"}}}}}));
        engine.LoadScene("Cue", build::SceneFile({button}));
    }
    void Click() { GameObject::FindInScenes("Button")->GetComponent<Button>()->onClick.Invoke(); }
};

TEST_F(Cue, AnEventPlaysTheManagersSoundByNameAsTheSwitchAllows) {
    Load();
    // Made after the scene, so the cue has to find the manager when clicked.
    SoundRig rig;
    Click();
    EXPECT_TRUE(rig.Playing("Pop"));
    // Stopped first, or the earlier playing would hide whether the second click was blocked.
    rig.Source("Pop").Stop();
    SoundManager::soundOn = 0;
    Click();
    EXPECT_FALSE(rig.Playing("Pop"));
}

TEST_F(Cue, WithoutAManagerNothingPlaysAndNothingFails) {
    Load();
    Click();
    // Leaves out the first letter to match both "Error" and "error".
    EXPECT_FALSE(engine.Logged("rror"));
}

} // namespace
