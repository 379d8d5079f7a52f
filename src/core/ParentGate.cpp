/*
 * Holds a link back until four random digits are tapped in order. OpenLink finds the gate object
 * by its path, even while it is inactive, and passes the link to Ask, which draws the digits and
 * shows the object. Press checks each key against the next digit; a wrong key and the last right
 * one both end in Close.
 */
#include "core/ParentGate.h"

#include "audio/SoundManager.h"

#include "platform/content/TypeInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

void ParentGate::OpenLink(const std::string& url) {
    // Refused with the application's own log line, before any gate is shown.
    if (!platform::Application::IsOpenableLink(url)) {
        platform::Application::OpenURL(url);
        return;
    }
    platform::GameObject* gate = platform::GameObject::FindInScenes(path, true);
    ParentGate* asker = gate ? gate->GetComponent<ParentGate>() : nullptr;
    if (!asker) {
        platform::Log::Warning("No grown-ups' gate in this scene: the link stays closed");
        return;
    }
    asker->Ask(url);
}

void ParentGate::Ask(const std::string& url) {
    link = url;
    entered = 0;
    std::string text;
    for (int& digit : shown) {
        // The upper bound is left out, so the digits run from 1 to 9 like the keys.
        digit = platform::Random::Range(1, 10);
        text += (text.empty() ? "" : "  ") + std::to_string(digit);
    }
    if (digitsText) digitsText->SetText(text);
    gameObject()->SetActive(true);
}

void ParentGate::Press(int digit) {
    // An empty link means nothing waits, so keys after closing are ignored.
    if (link.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
    if (digit != shown[entered]) {
        Close();
        return;
    }
    if (++entered < digitCount) return;
    // Close empties link, so it is copied first.
    std::string passed = link;
    Close();
    platform::Application::OpenURL(passed);
}

void ParentGate::Cancel() {
    Close();
}

void ParentGate::Close() {
    link.clear();
    entered = 0;
    gameObject()->SetActive(false);
}

void ParentGate::Describe(platform::TypeInfo& type) {
    type.Field("digitsText", &ParentGate::digitsText);
    type.Operation("Press", &ParentGate::Press);
    type.Operation("Cancel", &ParentGate::Cancel);
}
