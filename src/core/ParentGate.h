// The grown-ups' gate: every link that leaves the game waits behind it. It shows four digits and
// a keypad; tapping the digits in order opens the link, and a wrong key or the close button opens
// nothing. A child tapping at random gets through about once in 6561 tries, a parent in seconds.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

class ParentGate : public platform::Behaviour {
public:
    static constexpr const char* path = "Canvas/ParentGate";
    static constexpr int digitCount = 4;

    platform::Ref<platform::Text> digitsText;

    // Opens an http or https link once a grown-up has passed the gate of the loaded scenes;
    // any other link is refused at once. Without a gate nothing opens.
    static void OpenLink(const std::string& url);

    void Ask(const std::string& url);
    // A key of the keypad, 1 to 9.
    void Press(int digit);
    void Cancel();

    const std::array<int, digitCount>& digits() const { return shown; }
    const std::string& waitingLink() const { return link; }

    static void Describe(platform::TypeInfo& type);

private:
    void Close();

    std::array<int, digitCount> shown{};
    int entered = 0;
    std::string link;
};
