// Arrow buttons that move the nearby vertical list one item a press, and on at `scrollSpeed`
// items a second while held, and slide their panel in and out. Each press replaces the running
// repetition, so speed never adds up.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/ScrollRect.h"

class ScrollNavButtons : public platform::Behaviour {
public:
    float scrollSpeed = 1;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Animator> scrollAnimator;

    void ToggleInOut();
    void ScrollUp();
    void ScrollDown();
    void StopScrolling();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    void scrollUpInv();
    void scrollDownInv();
    void Move(float direction);
    float ItemStep() const;
};
