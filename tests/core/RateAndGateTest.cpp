// The rate popup and the grown-ups' gate, on the real home screen and an in-game menu.
#include "support/GameTest.h"

#include "ads/AdsManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/ParentGate.h"
#include "core/Rate.h"

#include "platform/input/InputSystem.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace platform;

namespace {

constexpr const char* rateButton = "Canvas/MainMenu/AnimationHolder/ButtonsHolder/RateButton";
constexpr const char* popUpRate = "Canvas/PopUps/PopUpRate";

// Drives the popup and the gate by calling their components directly and then reads back scene
// objects, stored preferences and recorded links. The helpers look their objects up anew on each
// call, so they stay valid after a test loads a scene again.
class RateAndGate : public GameTest {
protected:
    RateAndGate() : GameTest(MOONBREW_CONTENT_DIR) {}

    // A failed ASSERT_TRUE returns from this helper only, so the test body carries on after it.
    // The one step gives the new scene a frame before a test looks at it.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine->scenes.LoadNow(scene));
        engine.Step();
    }
    // The flag lets the search find inactive objects too, which the tests need to look at a closed
    // popup. The result is dereferenced unchecked: a wrong path, or an object the loaded scene
    // lacks, crashes instead of failing an expectation.
    GameObject& Object(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    MenuManager& Menus() { return *Object("Canvas").GetComponent<MenuManager>(); }
    Rate& Popup() { return *Object(popUpRate).GetComponent<Rate>(); }
    ParentGate& Gate() { return *Object(ParentGate::path).GetComponent<ParentGate>(); }
    // Asks about the hierarchy rather than the gate's own flag, so a gate under an inactive parent
    // counts as not shown.
    bool GateShown() { return Object(ParentGate::path).activeInHierarchy(); }
    // Stars are numbered from 1 to 5. A star is lit when its Image component is enabled; the
    // object itself is not checked. For star 3 the path ends in StarBG3/Star3.
    bool Lit(int star) {
        std::string n = std::to_string(star);
        return Object(std::string(popUpRate) + "/AnimationHolder/Body/StarsHolder/StarBG" + n +
                      "/Star" + n)
            .GetComponent<Image>()
            ->enabled();
    }
    // The 30 frames, half a second, give the popup time to open before a star is pressed.
    void OpenRate() {
        Menus().ShowPopUpMenu(&Object(popUpRate));
        engine.Step(30);
    }
    // Types the code the gate holds at this moment, in order, so the gate must have been asked
    // first.
    void PassGate() {
        for (int digit : Gate().digits())
            Gate().Press(digit);
    }
    // A reference to the live record, so a test sees new links without asking the engine again,
    // and clearing the record empties this too.
    const std::vector<std::string>& Opened() { return engine->application.openedLinks; }
};

TEST_F(RateAndGate, ThreeStarsLightOneToThreeAreSeenThenTheGateOpensTheStorePageAndCloses) {
    Load("02_HomeScreen");
    OpenRate();
    for (int star = 1; star <= 5; ++star)
        EXPECT_FALSE(Lit(star)) << star;
    Popup().RateClicked(3);
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(Lit(star), star <= 3) << star;
    // The two waits bracket the delay: after 20 frames the gate must still be hidden, after 40 it
    // must be up. At 60 frames a second that puts its arrival between a third and two thirds of a
    // second after the press.
    engine.Step(20);
    EXPECT_FALSE(GateShown()) << "the lit stars are seen first";
    engine.Step(20);
    EXPECT_TRUE(GateShown());
    EXPECT_TRUE(Lit(3)) << "still lit under the gate";
    EXPECT_TRUE(Object(popUpRate).activeSelf());
    EXPECT_TRUE(Opened().empty()) << "nothing leaves before the gate is passed";
    // The default of 0 makes a missing key and a stored 0 look alike, and either one means not yet
    // rated.
    EXPECT_EQ(engine->prefs.GetInt("alreadyRated", 0), 0);

    PassGate();
    EXPECT_FALSE(GateShown());
    // Comparing whole lists proves the address, the store page followed by the application
    // identifier, and also that it was opened once.
    EXPECT_EQ(Opened(),
              std::vector<std::string>{std::string(Rate::storePage) + Application::identifier});
    EXPECT_EQ(engine->prefs.GetInt("alreadyRated", 0), 1);
    EXPECT_FALSE(Object(rateButton).activeSelf());
    // The gate closes within the last key press, but the popup is given half a second before it is
    // expected to be gone.
    engine.Step(30);
    EXPECT_FALSE(Object(popUpRate).activeSelf());
}

TEST_F(RateAndGate, AStarPressTheGrownUpCancelsCountsForNothingAndTheStarsGoOut) {
    Load("02_HomeScreen");
    OpenRate();
    Popup().RateClicked(4);
    engine.Step(40);
    ASSERT_TRUE(GateShown());
    Gate().Cancel();
    EXPECT_EQ(engine->prefs.GetInt("alreadyRated", 0), 0);
    EXPECT_TRUE(Object(rateButton).activeSelf());
    // A rating of 4 lights the first star along with the others, so finding it dark shows that the
    // cancel took the rating back.
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(Object(popUpRate).activeSelf()) << "asked again, or declined";
    EXPECT_TRUE(Opened().empty());
    // A second try goes through.
    Popup().RateClicked(2);
    engine.Step(40);
    PassGate();
    EXPECT_EQ(engine->prefs.GetInt("alreadyRated", 0), 1);
    // Loading the scene again shows that the button stays hidden because of what was stored, not
    // because this instance of the scene hid it.
    Load("02_HomeScreen");
    EXPECT_FALSE(Object(rateButton).activeSelf());
}

TEST_F(RateAndGate, ASecondStarDuringARatingDoesNothing) {
    Load("02_HomeScreen");
    OpenRate();
    Popup().RateClicked(2);
    // Comes while the first rating still waits for the gate; the press further down comes with the
    // gate already up. Both moments must ignore a new star.
    Popup().RateClicked(5);
    engine.Step(40);
    // A copy, so that the later comparison is with the code as first asked even if the gate draws
    // a new one.
    std::array<int, ParentGate::digitCount> asked = Gate().digits();
    Popup().RateClicked(5);
    // As long as the wait that brought the gate up, so a second request would have arrived by now.
    engine.Step(40);
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(3));
    EXPECT_FALSE(Lit(5));
    EXPECT_EQ(Gate().digits(), asked) << "the gate was not asked again";
}

TEST_F(RateAndGate, AfterARatingOrADeclineTheNextHomeScreenHidesItsRateButton) {
    for (bool decline : {true, false}) {
        SCOPED_TRACE(decline ? "no thanks" : "a star");
        // The round before has stored its answer, and with the key still there the button would be
        // hidden from the start. The decline runs first, so the second round also shows that
        // deleting this one key undoes a decline.
        engine->prefs.DeleteKey("alreadyRated");
        Load("02_HomeScreen");
        EXPECT_TRUE(Object(rateButton).activeSelf());
        OpenRate();
        if (decline) {
            Popup().NoThanks();
        } else {
            Popup().RateClicked(1);
            engine.Step(40);
            PassGate();
        }
        // Long enough for the popup to close by either route before it is checked.
        engine.Step(60);
        EXPECT_FALSE(Object(popUpRate).activeSelf());
        Load("02_HomeScreen");
        EXPECT_FALSE(Object(rateButton).activeSelf());
    }
}

TEST_F(RateAndGate, RatingFromTheInGameMenuWhereThereIsNoHomeRateButton) {
    Load("03_CharacterSelection");
    // Invokes the click event directly, without a pointer, then waits half a second so that
    // whatever the button opens is there for the next press.
    auto press = [&](const std::string& button) {
        Object("Canvas/MenuButtons/AnimationHolder/" + button)
            .GetComponent<Button>()
            ->onClick.Invoke();
        engine.Step(30);
    };
    press("ButtonOpenMenu");
    press("ButtonRateUs");
    ASSERT_TRUE(Object(popUpRate).activeSelf());
    Popup().RateClicked(4);
    EXPECT_TRUE(Lit(4));
    EXPECT_FALSE(Lit(5));
    engine.Step(40);
    PassGate();
    EXPECT_EQ(Opened().size(), 1u);
    engine.Step(90);
    EXPECT_FALSE(Object(popUpRate).activeSelf());
}

TEST_F(RateAndGate, TheGateOpensTheLinkOnlyWhenPassedAndOnce) {
    Load("02_HomeScreen");
    const std::string link = "https://moonbrew.org/privacy";
    struct Case {
        const char* what;
        std::function<void()> answer;
        size_t opened;
    };
    const Case cases[] = {
        {"passed", [&] { PassGate(); }, 1},
        {"cancelled", [&] { Gate().Cancel(); }, 0},
        {"a wrong first digit",
         [&] {
             std::array<int, ParentGate::digitCount> code = Gate().digits();
             // Turns a digit into a different one that is still on the keys: 4 becomes 5, and 9
             // becomes 1.
             code[0] = code[0] % 9 + 1;
             for (int digit : code)
                 Gate().Press(digit);
         },
         0},
        {"a wrong last digit",
         [&] {
             std::array<int, ParentGate::digitCount> code = Gate().digits();
             // Everything before this digit is right, so the case fails unless the gate checks the
             // code to its end.
             code.back() = code.back() % 9 + 1;
             for (int digit : code)
                 Gate().Press(digit);
         },
         0},
        {"the back key",
         [&] {
             // The key press is queued as input, so a frame has to run before the gate can answer
             // it.
             engine->input().PressBack();
             engine.Step();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Links from an earlier case would otherwise be counted in this one.
        engine->application.openedLinks.clear();
        OpenRate();
        Menus().OpenURL(link);
        // No frame is stepped since the link was asked for: the gate must come up within the call.
        ASSERT_TRUE(GateShown());
        c.answer();
        EXPECT_FALSE(GateShown());
        EXPECT_EQ(Opened().size(), c.opened);
        // What is left of the gate opens nothing more.
        for (int digit = 1; digit <= 9; ++digit)
            Gate().Press(digit);
        EXPECT_EQ(Opened().size(), c.opened);
        EXPECT_TRUE(Object(popUpRate).activeSelf()) << "the popup below stays";
    }
}

TEST_F(RateAndGate, TheGateSaysItsCodeInWordsOnShuffledKeysAndMarksEachDigitTyped) {
    Load("02_HomeScreen");
    const std::string body = std::string(ParentGate::path) + "/AnimationHolder/Body/";
    // A mark counts when its alpha is exactly 1. The comparison yields 0 or 1, which is added to
    // the sum.
    auto marksLit = [&] {
        int lit = 0;
        for (int i = 1; i <= ParentGate::digitCount; ++i)
            lit +=
                Object(body + "Typed/Mark" + std::to_string(i)).GetComponent<Image>()->color.a == 1;
        return lit;
    };
    // Collected over six rounds and compared at the end. Two different entries are enough, so a
    // chance repeat does no harm.
    std::set<std::array<int, ParentGate::keyCount>> layouts;
    std::set<std::array<int, ParentGate::digitCount>> codes;
    for (int ask = 0; ask < 6; ++ask) {
        Menus().OpenURL("https://moonbrew.org/privacy");
        const auto& code = Gate().digits();
        EXPECT_EQ(Object(body + "Digits").GetComponent<Text>()->text, ParentGate::InWords(code));
        // The keys show each digit once, as their labels say.
        std::array<int, ParentGate::keyCount> keys = Gate().keyDigits();
        for (int place = 0; place < ParentGate::keyCount; ++place)
            EXPECT_EQ(Object(body + "Keys/Key" + std::to_string(place + 1) + "/Digit")
                          .GetComponent<Text>()
                          ->text,
                      std::to_string(keys[place]));
        // Sorts a copy, because the original order is needed below to find the place of a digit.
        std::array<int, ParentGate::keyCount> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        layouts.insert(keys);
        codes.insert(code);
        EXPECT_EQ(marksLit(), 0);
        // Typed by the keys' places, wrong in the last digit: the marks count, then it closes.
        for (int i = 0; i < ParentGate::digitCount; ++i) {
            // Right for each digit but the last, which is shifted within 1 to 9.
            int wanted = i + 1 < ParentGate::digitCount ? code[i] : code[i] % 9 + 1;
            // The check above proved that 1 to 9 are all on the keys, so the search finds its
            // digit. If 7 is third in the list, place is 2 and the key pressed is Key3.
            int place = int(std::find(keys.begin(), keys.end(), wanted) - keys.begin());
            Object(body + "Keys/Key" + std::to_string(place + 1))
                .GetComponent<Button>()
                ->onClick.Invoke();
            // The last press closes the gate, so the marks are compared only before it.
            if (i + 1 < ParentGate::digitCount) {
                EXPECT_EQ(marksLit(), i + 1);
            }
        }
        EXPECT_FALSE(GateShown());
    }
    EXPECT_GT(layouts.size(), 1u) << "shuffled anew each time";
    EXPECT_GT(codes.size(), 1u) << "a new code each time";
    EXPECT_TRUE(Opened().empty());
    // The rounds above compare the text with InWords itself, so this fixed example is what pins
    // down the words and the separator.
    EXPECT_EQ(ParentGate::InWords({4, 2, 5, 4}), "four, two, five, four");
}

TEST_F(RateAndGate, ThePrivacyPolicyLinkOfTheAdsFacadeOpensBehindTheGate) {
    Load("02_HomeScreen");
    AdsManager* ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    // Set before the first step, so the component has its link from its first frame on.
    ads->privacyPolicyLink = "https://moonbrew.org/privacy";
    engine.Step();
    Menus().OpenPrivacyPolicyLink();
    EXPECT_TRUE(Opened().empty());
    PassGate();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://moonbrew.org/privacy"});
}

TEST_F(RateAndGate, ALinkThatIsNotHttpIsRefusedWithoutAGateAndWithoutOneNothingOpens) {
    Load("02_HomeScreen");
    // Two other schemes, an empty string, and an https address with a space in it: the right
    // scheme alone is not enough.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://a b"}) {
        SCOPED_TRACE(bad);
        // Without this, the refusal logged for one address would satisfy the check for the next.
        engine.lines.clear();
        Menus().OpenURL(bad);
        EXPECT_FALSE(GateShown());
        EXPECT_TRUE(engine.Logged("Refused to open a link that is not http or https"));
    }
    Object::Destroy(&Object(ParentGate::path));
    // Lets the destruction take effect before a good link is asked for.
    engine.Step();
    Menus().OpenURL("https://moonbrew.org/privacy");
    EXPECT_TRUE(engine.Logged("No grown-ups' gate in this scene: the link stays closed"));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(RateAndGate, AMinuteOfAChildsRandomTapsOverTheGateOpensNothing) {
    Load("02_HomeScreen");
    int asked = 0;
    int frame = 0;
    // Counts 3600 frames, a minute at 60 a second. Each step adds one, held or released, so the
    // length does not depend on how the taps fall.
    while (frame < 60 * 60) {
        // The child finds a link button again each time the gate closes.
        if (!GateShown()) {
            Menus().OpenURL("https://moonbrew.org/privacy");
            ++asked;
        }
        // Spread over the whole 1920 x 1080 screen, so taps land beside the keys as well as on
        // them.
        Vec2 at{Random::Range(0.0f, 1920.0f), Random::Range(0.0f, 1080.0f)};
        engine->input().PointerDown(at);
        int held = Random::Range(1, 12);
        for (int i = 0; i < held; ++i, ++frame)
            engine.Step();
        engine->input().PointerUp(at);
        engine.Step();
        ++frame;
    }
    // A new request needs the gate to have closed. Had no tap reached it, the count would have
    // stopped at 1.
    EXPECT_GT(asked, 5) << "the taps reached the keys";
    EXPECT_TRUE(Opened().empty());
}

} // namespace
