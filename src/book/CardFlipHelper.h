// Turns a carousel cell's card to the front near the middle of the screen and away again
// further out; the two borders keep a card at the edge of both from flapping.
#pragma once

#include "platform/objects/Behaviour.h"

class CardFlipHelper : public platform::Behaviour {
public:
    bool showFront = false;
    // World units from x = 0.
    float borderHide = 2;
    float borderShow = 1;

    static void Describe(platform::TypeInfo& type);

protected:
    void Update() override;

private:
    void Show(bool front);
};
