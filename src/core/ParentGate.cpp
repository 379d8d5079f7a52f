/*
 * Holds a link back until a four-digit code, shown in words, is typed on the keypad. OpenLink
 * finds the gate's object in the loaded scenes and hands the link to Ask, which resets the state
 * and shows the object; presses then run through Press until Close hides it and answers. The
 * stored link doubles as the state: while it is empty no question is open and presses are ignored.
 */
#include "core/ParentGate.h"

#include "audio/SoundManager.h"

#include "platform/content/TypeInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"

#include <utility>

namespace {

constexpr const char* digitWords[] = {"zero", "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight", "nine"};
constexpr float unlitMark = 0.3f;

} // namespace

void ParentGate::OpenLink(const std::string& url, std::function<void(bool)> answered) {
    // Refused with the application's own log line, before any gate is shown.
    if (!platform::Application::IsOpenableLink(url)) {
        platform::Application::OpenURL(url);
        if (answered) answered(false);
        return;
    }
    // Inactive objects are searched too, since Close leaves the gate's object inactive between
    // questions.
    platform::GameObject* gate = platform::GameObject::FindInScenes(path, true);
    ParentGate* asker = gate ? gate->GetComponent<ParentGate>() : nullptr;
    if (!asker) {
        platform::Log::Warning("No grown-ups' gate in this scene: the link stays closed");
        if (answered) answered(false);
        return;
    }
    asker->Ask(url, std::move(answered));
}

std::string ParentGate::InWords(const std::array<int, digitCount>& code) {
    std::string words;
    for (int digit : code)
        words += (words.empty() ? "" : ", ") + std::string(digitWords[digit]);
    return words;
}

void ParentGate::Ask(const std::string& url, std::function<void(bool)> answered) {
    link = url;
    onAnswer = std::move(answered);
    typed = 0;
    allRight = true;
    // Digits are drawn separately from 1 to 9, so they may repeat; zero has no key.
    for (int& digit : asked)
        digit = platform::Random::Range(1, 10);
    if (digitsText) digitsText->SetText(InWords(asked));
    // Shuffled, so that the keys' places tell nothing either.
    for (int i = keyCount - 1; i > 0; --i)
        std::swap(shownOnKeys[i], shownOnKeys[platform::Random::Range(0, i + 1)]);
    // The labels only display the shuffle: PressKey reads shownOnKeys, so both must come from the
    // same array.
    if (keys)
        for (int place = 0; place < keyCount && place < keys->childCount(); ++place)
            if (platform::GameObject* label = keys->GetChild(place)->Find("Digit"))
                if (auto* text = label->GetComponent<platform::Text>())
                    text->SetText(std::to_string(shownOnKeys[place]));
    ShowTyped();
    // Shown last, when the new code, key labels and unlit marks are all in place.
    gameObject()->SetActive(true);
}

void ParentGate::PressKey(int place) {
    if (place >= 0 && place < keyCount) Press(shownOnKeys[place]);
}

void ParentGate::Press(int digit) {
    // Close empties the link, so a late press stops here and typed never indexes past the end of
    // asked.
    if (link.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
    // The code is judged whole, so the marks tell nothing of which digit was wrong.
    allRight = allRight && digit == asked[typed];
    ++typed;
    ShowTyped();
    // For the code 4 2 5 4, typing 4 2 6 4 clears allRight at the third press, yet the gate closes
    // only after the fourth.
    if (typed < digitCount) return;
    if (!allRight) {
        Close(false);
        return;
    }
    // Opened before Close, which clears the link.
    platform::Application::OpenURL(link);
    Close(true);
}

void ParentGate::Cancel() {
    Close(false);
}

void ParentGate::ShowTyped() const {
    if (!typedMarks) return;
    for (int i = 0; i < typedMarks->childCount(); ++i)
        if (auto* mark = typedMarks->GetChild(i)->GetComponent<platform::Image>())
            mark->color.a = i < typed ? 1 : unlitMark;
}

void ParentGate::Close(bool passed) {
    // Read before the link is cleared; closing a gate that asks nothing must not answer.
    bool wasAsking = !link.empty();
    link.clear();
    typed = 0;
    gameObject()->SetActive(false);
    // The callback is moved out of the member and run last, so it can ask again without its new
    // question being wiped.
    if (auto answered = std::exchange(onAnswer, nullptr); answered && wasAsking) answered(passed);
}

void ParentGate::Describe(platform::TypeInfo& type) {
    type.Field("digitsText", &ParentGate::digitsText);
    type.Field("keys", &ParentGate::keys);
    type.Field("typedMarks", &ParentGate::typedMarks);
    type.Operation("PressKey", &ParentGate::PressKey);
    type.Operation("Press", &ParentGate::Press);
    type.Operation("Cancel", &ParentGate::Cancel);
}
