/*
 * Keeps references to the images found below one object and applies each change to all of them; on
 * an empty list the changes do nothing.
 */
#include "dragdrop/FadedImages.h"

using namespace platform;

void FadedImages::Gather(GameObject& root) {
    images.clear();
    for (Image* image : root.GetComponentsInChildren<Image>(true))
        images.emplace_back(image);
}

// Differences between images remain: alphas 1 and 0.5 lowered by 0.25 become 0.75 and 0.25.
void FadedImages::AddAlpha(float delta) {
    for (auto& image : images)
        image->color.a += delta;
}

void FadedImages::SetAlpha(float alpha) {
    for (auto& image : images)
        image->color.a = alpha;
}

void FadedImages::SetObjectsActive(bool on) {
    for (auto& image : images)
        image->gameObject()->SetActive(on);
}

void FadedImages::EnableImages() {
    for (auto& image : images)
        image->SetEnabled(true);
}
