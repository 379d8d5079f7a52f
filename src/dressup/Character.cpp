/*
 * Puts pictures into the character's clothing slots and keeps the global outfit record in step.
 * Awake replays that record through the same Change methods that are registered as operations, so
 * a newly created character wears what was recorded last. The wand goes its own way, because it
 * also decides which hand pose is shown.
 */
#include "dressup/Character.h"

#include "core/GlobalVariables.h"
#include "core/SceneLookup.h"
#include "dressup/CapeDataStructure.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

namespace {

void Dress(const platform::Ref<platform::Image>& slot, const char* name,
           platform::Picture* picture) {
    platform::Image& image = SceneLookup::Required(slot.Get(), name);
    image.picture = picture;
    // A slot whose object was switched off would not show its new picture without this.
    image.gameObject()->SetActive(true);
}

} // namespace

void Character::Awake() {
    LoadCharacterDressUpData();
}

void Character::LoadCharacterDressUpData() {
    // A copy: each change writes the record back while it is read.
    const DressUpData outfit = GlobalVariables::characterDressUpData;
    // A piece missing from the record leaves its slot as the scene has it; nothing is taken off.
    if (outfit.hat) ChangeHat(outfit.hat.Get());
    if (outfit.cape) ChangeCape(outfit.cape.Get());
    if (outfit.wand) ChangeWand(outfit.wand.Get());
    if (outfit.shoes) ChangeShoes(outfit.shoes.Get());
}

void Character::ChangeHat(platform::Picture* hatObj) {
    Dress(hat, "hat", hatObj);
    GlobalVariables::characterDressUpData.hat = hatObj;
}

void Character::ChangeCape(CapeDataStructure* capeObj) {
    CapeDataStructure& cape = SceneLookup::Required(capeObj, "the cape");
    Dress(capeCollar, "capeCollar", cape.capeCollar.Get());
    Dress(capeSleeveR, "capeSleeveR", cape.capeSleeve.Get());
    Dress(capeSleeveL, "capeSleeveL", cape.capeSleeve.Get());
    Dress(capeBackRight, "capeBackRight", cape.capeBack.Get());
    Dress(capeBackLeft, "capeBackLeft", cape.capeBack.Get());
    // The whole asset is recorded, not its pictures, because LoadCharacterDressUpData hands it
    // back to this method.
    GlobalVariables::characterDressUpData.cape = capeObj;
}

void Character::ChangeWand(platform::Picture* wandObj) {
    platform::Image& slot = SceneLookup::Required(wand.Get(), "wand");
    // Dress is not used here: the slot's parent, the pose, is switched on below, while the slot's
    // own active state stays as it is.
    slot.picture = wandObj;
    GlobalVariables::characterDressUpData.wand = wandObj;
    platform::GameObject& pose =
        SceneLookup::Required(slot.gameObject()->parent(), "the wand's pose");
    platform::GameObject& poses = SceneLookup::Required(pose.parent(), "the hand poses");
    // All poses go off before the wand's own goes on, which leaves just that one shown. In the
    // opposite order the loop would switch off the chosen pose too.
    for (const auto& other : poses.children())
        other->SetActive(false);
    pose.SetActive(true);
}

void Character::ChangeShoes(platform::Picture* shoesObj) {
    Dress(shoeLeft, "shoeLeft", shoesObj);
    Dress(shoeRight, "shoeRight", shoesObj);
    // One picture serves both feet, so one entry in the record is enough to restore the pair.
    GlobalVariables::characterDressUpData.shoes = shoesObj;
}

void Character::Describe(platform::TypeInfo& type) {
    type.Field("hat", &Character::hat);
    type.Field("capeCollar", &Character::capeCollar);
    type.Field("capeSleeveR", &Character::capeSleeveR);
    type.Field("capeSleeveL", &Character::capeSleeveL);
    type.Field("capeBackRight", &Character::capeBackRight);
    type.Field("capeBackLeft", &Character::capeBackLeft);
    type.Field("wand", &Character::wand);
    type.Field("shoeRight", &Character::shoeRight);
    type.Field("shoeLeft", &Character::shoeLeft);
    type.Operation("ChangeHat", &Character::ChangeHat);
    type.Operation("ChangeCape", &Character::ChangeCape);
    type.Operation("ChangeWand", &Character::ChangeWand);
    type.Operation("ChangeShoes", &Character::ChangeShoes);
}
