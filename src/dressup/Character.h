// A playable character: the picture slots of her clothes. She dresses herself from the outfit
// record when created, and each change both shows the item and records it.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

class CapeDataStructure;

namespace platform {
class Image;
class Picture;
} // namespace platform

class Character : public platform::Behaviour {
public:
    platform::Ref<platform::Image> hat;
    platform::Ref<platform::Image> capeCollar;
    platform::Ref<platform::Image> capeSleeveR;
    platform::Ref<platform::Image> capeSleeveL;
    platform::Ref<platform::Image> capeBackRight;
    platform::Ref<platform::Image> capeBackLeft;
    // Its parent is the pose that holds it; the grandparent holds every hand pose.
    platform::Ref<platform::Image> wand;
    platform::Ref<platform::Image> shoeRight;
    platform::Ref<platform::Image> shoeLeft;

    void LoadCharacterDressUpData();
    void ChangeHat(platform::Picture* hatObj);
    void ChangeCape(CapeDataStructure* capeObj);
    void ChangeWand(platform::Picture* wandObj);
    void ChangeShoes(platform::Picture* shoesObj);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
};
