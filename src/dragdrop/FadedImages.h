// The images a fade works on: every UI image below an object, hidden ones included, changed in
// alpha together while the first of them decides when the fade is over.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"

#include <vector>

class FadedImages {
public:
    void Gather(platform::GameObject& root);
    bool empty() const { return images.empty(); }
    // The first image's alpha; only call when not empty.
    float FirstAlpha() const { return images.front()->color.a; }
    // Unclamped, so the last step may overshoot a little.
    void AddAlpha(float delta);
    void SetAlpha(float alpha);
    void SetObjectsActive(bool on);
    void EnableImages();

private:
    std::vector<platform::Ref<platform::Image>> images;
};
