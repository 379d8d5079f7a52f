// Plays one house ad full screen: fills its ring over `duration` seconds (0: no end of its own),
// with its close button there from the first frame. Counts real time, so a paused game does not
// hold the ad open.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"

#include <functional>

namespace platform {

class HouseAdPlayer : public Behaviour {
public:
    float duration = 0;
    Ref<Image> ring;
    Ref<GameObject> closeButton;

    // Called once, when the ad closes: with true when it was watched to its end.
    std::function<void(bool)> ended;

    void Close();
    float elapsed() const { return seconds; }

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    void End(bool watched);

    float seconds = 0;
    bool over = false;
};

} // namespace platform
