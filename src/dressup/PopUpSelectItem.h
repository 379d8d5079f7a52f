// An item picker: a vertical list of buttons built from a DataHolder, opened when its category
// (the part of its object's name after "_") is announced; a tap raises the DressUpEvent with
// the category and the item. Any list serves: outfit items, seeds.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

class DataHolder;
class DressUpEvent;
struct Item;
class MenuManager;

namespace platform {
class Template;
}

class PopUpSelectItem : public platform::Behaviour {
public:
    platform::Ref<DataHolder> dataHolder;
    float buttonHeight = 150;
    platform::Ref<platform::GameObject> contentHolder;
    platform::Ref<DressUpEvent> dressUpEvent;
    platform::Ref<platform::Template> buttonTemplate;
    platform::Ref<platform::GameObject> item;

    void OnCategorySelected(const std::string& categoryName);
    void ItemSelected();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateButton(const Item& entry, int index);
    static MenuManager& Menus();

    platform::ListenerId categoryListener = 0;
};
