// The grown-ups' gate: every link that leaves the game waits behind it. It says four digits in
// words beside a keypad shuffled anew each time, marks how many digits have been typed, and
// opens the link only when all four were typed in order; a wrong code or the close button opens
// nothing and closes it, and the next time asks another code. A child who knows her numerals
// cannot copy the words, and tapping at random gets through about once in 6561 tries.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

#include <array>
#include <functional>
#include <string>

class ParentGate : public platform::Behaviour {
public:
    static constexpr const char* path = "Canvas/ParentGate";
    static constexpr int digitCount = 4;
    static constexpr int keyCount = 9;

    platform::Ref<platform::Text> digitsText;
    // The keypad: keyCount keys in their places, each with a child "Digit" text.
    platform::Ref<platform::GameObject> keys;
    // One mark per digit of the code, lit as the digits are typed.
    platform::Ref<platform::GameObject> typedMarks;

    // Opens an http or https link once a grown-up has passed the gate of the loaded scenes;
    // any other link is refused at once. Without a gate nothing opens. `answered` hears whether
    // the gate was passed, once it closes.
    static void OpenLink(const std::string& url, std::function<void(bool)> answered = {});

    void Ask(const std::string& url, std::function<void(bool)> answered = {});
    // The key at that place of the keypad, from 0.
    void PressKey(int place);
    // A digit, 1 to 9.
    void Press(int digit);
    void Cancel();

    const std::array<int, digitCount>& digits() const { return asked; }
    // The digit each key shows, by place.
    const std::array<int, keyCount>& keyDigits() const { return shownOnKeys; }
    const std::string& waitingLink() const { return link; }
    // "four, two, five, four" for 4 2 5 4.
    static std::string InWords(const std::array<int, digitCount>& code);

    static void Describe(platform::TypeInfo& type);

private:
    void Close(bool passed);
    void ShowTyped() const;

    std::array<int, digitCount> asked{};
    std::array<int, keyCount> shownOnKeys{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int typed = 0;
    bool allRight = true;
    std::string link;
    std::function<void(bool)> onAnswer;
};
