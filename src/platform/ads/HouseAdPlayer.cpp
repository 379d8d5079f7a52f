/*
 * Real time adds up each frame and fills the ring; running out and the close button both lead to
 * End, which reports the outcome once.
 */
#include "platform/ads/HouseAdPlayer.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"

namespace platform {

void HouseAdPlayer::OnEnable() {
    if (closeButton) closeButton->SetActive(true);
    Show();
}

void HouseAdPlayer::Update() {
    seconds += static_cast<float>(engine().clock.UnscaledDeltaTime());
    Show();
    if (duration > 0 && seconds >= duration) End(true);
}

void HouseAdPlayer::Show() {
    if (ring && duration > 0) ring->SetFillAmount(seconds / duration);
}

void HouseAdPlayer::Close() {
    // Closed at 3 of 5 seconds this reports false; with duration 0 it is false however long the ad
    // was open.
    End(duration > 0 && seconds >= duration);
}

void HouseAdPlayer::End(bool watched) {
    if (over) return;
    // Set before the report, so a Close made from the callback does nothing.
    over = true;
    Destroy(gameObject());
    if (auto report = std::move(ended)) report(watched);
}

void HouseAdPlayer::Describe(TypeInfo& type) {
    type.Field("duration", &HouseAdPlayer::duration);
    type.Field("ring", &HouseAdPlayer::ring);
    type.Field("closeButton", &HouseAdPlayer::closeButton);
    type.Operation("Close", &HouseAdPlayer::Close);
}

} // namespace platform
