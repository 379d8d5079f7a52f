#include "tutorial/FirstPlayHint.h"

#include "core/GamePrefs.h"

#include "platform/content/TypeInfo.h"

void FirstPlayHint::Describe(platform::TypeInfo& type) {
    type.Field("game", &FirstPlayHint::game);
}

void FirstPlayHint::Awake() {
    if (GamePrefs::FirstPlayHintShown(game)) {
        gameObject()->SetActive(false);
        return;
    }
    // Saved at once: a child who leaves in the middle has seen the hint.
    GamePrefs::SaveFirstPlayHintShown(game);
}
