/*
 * Builds a list of item buttons from a DataHolder and shows it when its category is chosen. Awake
 * subscribes to the category event, sizes the content, creates one button per entry and hides the
 * picker. ItemSelected finds the entry again by the tapped button's sibling index and raises
 * dressUpEvent with it. The content must therefore hold the buttons in entry order, with nothing
 * in front of them.
 */
#include "dressup/PopUpSelectItem.h"

#include "audio/SoundManager.h"
#include "core/DressUpEvent.h"
#include "core/EventChannelListener.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "dressup/CapeDataStructure.h"
#include "dressup/DataHolder.h"
#include "dressup/ItemState.h"
#include "dressup/SelectCategoryButton.h"

#include "platform/Engine.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Template.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

constexpr const char* itemImage = "ItemImage";
constexpr const char* lockedItemImage = "LockedHolder/Locked_Video/AnimationHolder/Item";

void SetPicture(platform::GameObject& button, const char* path, platform::Picture* picture) {
    SceneLookup::Below<platform::Image>(button, path).picture = picture;
}

} // namespace

void PopUpSelectItem::Awake() {
    // The picker is inactive while closed and must still hear its category to open, so the
    // subscription lasts from here to OnDestroy and does not follow its visibility.
    categoryListener = SelectCategoryButton::categorySelected.AddListener(
        *this, [this](const std::string& categoryName) { OnCategorySelected(categoryName); });
    DataHolder& items = SceneLookup::Required(dataHolder.Get(), "dataHolder");
    platform::GameObject& content = SceneLookup::Required(contentHolder.Get(), "contentHolder");
    auto& layout = SceneLookup::On<platform::VerticalLayoutGroup>(content, content.path());
    platform::RectTransform& rect = SceneLookup::Required(content.rect(), content.path());
    const float count = static_cast<float>(items.items.size());
    // Each button counts with one spacing. With padding of 20 above and below, a buttonHeight of
    // 150, a spacing of 10 and 4 entries the height is 20 + 20 + 160 * 4 = 680; an empty list
    // keeps just the padding of 40.
    rect.sizeDelta.y =
        layout.padding.top + layout.padding.bottom + (buttonHeight + layout.spacing) * count;
    for (int i = 0; i < static_cast<int>(items.items.size()); ++i)
        CreateButton(items.items[i], i);
    gameObject()->SetActive(false);
}

void PopUpSelectItem::CreateButton(const Item& entry, int index) {
    platform::Template& button = SceneLookup::Required(buttonTemplate.Get(), "buttonTemplate");
    // The member is overwritten for each entry, so after Awake it refers to the last button made.
    item = platform::Instantiate(button, contentHolder.Get());
    platform::GameObject& created = *item;
    // ItemState keeps an unlock under this name, so it must be set before StateOfItem is called
    // below. The entry at index 3 of "Hats" becomes "Hats_3"; reordering the entries or renaming
    // the list would attach saved unlocks to other items.
    created.SetName(dataHolder->name() + "_" + std::to_string(index));
    created.localPosition = {0, 0, 0};
    created.localScale = {1, 1, 1};
    platform::Asset* asset = entry.item.Get();
    if (auto* picture = dynamic_cast<platform::Picture*>(asset)) {
        SetPicture(created, itemImage, picture);
        SetPicture(created, lockedItemImage, picture);
    } else if (auto* cape = dynamic_cast<CapeDataStructure*>(asset)) {
        // A cape is shown by its thumbnail in the list but by its collar on the lock, where a
        // plain picture serves for both.
        SetPicture(created, itemImage, cape->capeThumbnail.Get());
        SetPicture(created, lockedItemImage, cape->capeCollar.Get());
    } else {
        // The button is still created and wired, with the template's own pictures, so the sibling
        // indexes go on matching the entries.
        platform::Log::Info("Tip nije hendlovan: " +
                            (asset ? engine().types.NameOf(*asset) : "nothing"));
    }
    SceneLookup::On<platform::Button>(created, created.path()).onClick.AddListener(*this, [this] {
        ItemSelected();
    });
    SceneLookup::On<ItemState>(created, created.path()).StateOfItem(entry.lockedType);
}

void PopUpSelectItem::OnDestroy() {
    // The event is static and outlives this picker; a listener left behind would call into a
    // destroyed object.
    SelectCategoryButton::categorySelected.RemoveListener(categoryListener);
}

void PopUpSelectItem::OnCategorySelected(const std::string& categoryName) {
    const std::string& name = gameObject()->name();
    const size_t split = name.find('_');
    // "PopUpSelectItem_Wands" answers to "Wands". Only the first underscore splits, so a category
    // may contain one itself, and a name without any never opens. Another category closes the
    // picker only if it is showing.
    if (split != std::string::npos && name.substr(split + 1) == categoryName)
        Menus().ShowPopUpMenu(gameObject());
    else if (gameObject()->activeSelf())
        Menus().ClosePopUpMenu(gameObject());
}

void PopUpSelectItem::ItemSelected() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* tapped = events ? events->currentSelectedGameObject() : nullptr;
    if (!tapped) return;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
    DataHolder& items = SceneLookup::Required(dataHolder.Get(), "dataHolder");
    if (items.items.empty()) return;
    // Buttons were created in entry order, so the third one has index 2 and stands for items[2].
    const int index = tapped->GetSiblingIndex();
    // Only the list's own buttons stand for entries.
    if (index < 0 || index >= static_cast<int>(items.items.size())) return;
    // The category sent is the list asset's name, not the part of this object's name that opens
    // the picker. DressUpLevelManager compares it with its own category names.
    SceneLookup::Required(dressUpEvent.Get(), "dressUpEvent")
        .Rise(items.name(), items.items[index].item.Get());
}

MenuManager& PopUpSelectItem::Menus() {
    return SceneLookup::At<MenuManager>("Canvas");
}

void PopUpSelectItem::Describe(platform::TypeInfo& type) {
    type.Field("dataHolder", &PopUpSelectItem::dataHolder);
    type.Field("buttonHeight", &PopUpSelectItem::buttonHeight);
    type.Field("contentHolder", &PopUpSelectItem::contentHolder);
    type.Field("dressUpEvent", &PopUpSelectItem::dressUpEvent);
    type.Field("buttonTemplate", &PopUpSelectItem::buttonTemplate);
    type.Operation("OnCategorySelected", &PopUpSelectItem::OnCategorySelected);
    type.Operation("ItemSelected", &PopUpSelectItem::ItemSelected);
    type.Lookup("Canvas");
}
