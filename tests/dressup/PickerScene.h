// A small scene for the item pickers and their locks: a canvas with its menu manager and the
// dialog the ads facade asks through, pickers and tabs for the categories given, a listener on
// the dress-up channel, and item buttons made from one template.
#pragma once

#include "support/GameTest.h"
#include "support/SceneBuilder.h"
#include "support/TestPictures.h"

#include "core/DressUpEventListener.h"

#include "platform/input/EventSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"

#include <string>
#include <utility>
#include <vector>

// The constructor writes the shared assets into the test's own content, so a test has to change a
// list or the template before it calls Load, which builds the scene from those files. Afterwards
// it presses buttons with Click and reads what the pickers sent from picked. Load may be called
// again in the same test; the written files and the picks gathered so far are kept.
class PickerScene : public GameTest {
protected:
    // One row of a list: the resource path of the item, and the name of its lock kind. An empty
    // path stands for a row without an item.
    struct Entry {
        std::string item;
        std::string lockedType = "Normal";
    };

    PickerScene() {
        // Written below resources with their extension, but loaded without either: "Pictures/Hat0"
        // is resources/Pictures/Hat0.svg. They share one blank drawing, so tests tell them apart
        // by asset, not by look.
        for (const char* name : {"Hat0", "Hat1", "Hat2", "Collar", "Thumb", "Back", "Sleeve"})
            engine.WriteFile(std::string("resources/Pictures/") + name + ".svg", pictures::blank);
        engine.WriteFile("resources/Items/Cape.yaml",
                         build::AssetFile(build::Component("CapeDataStructure",
                                                           {{"capeThumbnail", "Pictures/Thumb"},
                                                            {"capeCollar", "Pictures/Collar"},
                                                            {"capeSleeve", "Pictures/Sleeve"},
                                                            {"capeBack", "Pictures/Back"}})));
        engine.WriteFile("resources/Events/DressUp.yaml",
                         build::AssetFile(build::Component("DressUpEvent")));
        // Both pickers and popups use this controller, with IsOpen driving it. Close has no way
        // back to Closed, so a menu that was opened and shut rests in Close; the transition from
        // Close to Open is what lets it open a second time.
        engine.WriteFile("resources/Test/PopUp.yaml", R"(version: 1
asset:
  type: AnimatorController
  parameters: [{name: IsOpen, type: Bool}]
  defaultState: Closed
  states: [{name: Closed}, {name: Open}, {name: Close, clip: Test/Close}]
  transitions:
    - {from: Closed, to: Open, conditions: [{parameter: IsOpen}]}
    - {from: Close, to: Open, conditions: [{parameter: IsOpen}]}
    - {from: Open, to: Close, conditions: [{parameter: IsOpen, value: false}]})");
        // The clip has no curves and serves to make closing take a quarter of a second, so tests
        // must step past it before a closed menu is inactive.
        engine.WriteFile("resources/Test/Close.yaml",
                         "version: 1\nasset: {type: AnimationClip, length: 0.25, curves: []}\n");
        engine.WriteFile("resources/Test/Transition.yaml",
                         "version: 1\nasset: {type: AnimatorController, states: [{name: "
                         "TransitionHide}]}\n");
        // There are no transitions, so UnlockItem is entered when code plays it by name; the lock
        // rests in Locked until then.
        engine.WriteFile("resources/Test/Unlock.yaml", R"(version: 1
asset:
  type: AnimatorController
  defaultState: Locked
  states: [{name: Locked}, {name: UnlockItem, clip: Test/UnlockItem}])");
        // The event sits at the very end of the half-second clip and calls UpdateState, so the
        // button changes its look after the animation and not at the reward.
        engine.WriteFile("resources/Test/UnlockItem.yaml", R"(version: 1
asset:
  type: AnimationClip
  length: 0.5
  curves: []
  events: [{time: 0.5, operation: UpdateState, arg: 0}])");
        // Gives a usable template by default; a test that needs another calls WriteButton again
        // before Load.
        WriteButton(true);
    }

    // The item button; with or without its selection mark, its lock shown or hidden, and the
    // lock kind the template itself gives.
    void WriteButton(bool withMark, bool lockShown = false, const std::string& state = "Normal") {
        using build::Component;
        using build::Object;
        Object button("ItemButton", {{"rect", build::Map{{"size", platform::Vec2{300, 150}}}}});
        // The nesting matters as much as the parts: tests reach the lock's animator by the path
        // LockedHolder/Locked_Video/AnimationHolder, and the button and its lock carry separate
        // Button components, so they can be clicked separately.
        button.Add(Component("Image"))
            .Add(Component("Button"))
            .Add(Component("ItemState", {{"stateOfItem", state}}))
            .Add(Object("ItemImage").Add(Component("Image")))
            .Add(Object("LockedHolder", {{"active", lockShown}})
                     .Add(Component("Image"))
                     .Add(Component("Button"))
                     .Add(Object("Locked_Video")
                              .Add(Object("AnimationHolder")
                                       .Add(Component("Animator", {{"controller", "Test/Unlock"}}))
                                       .Add(Component("AnimEvents"))
                                       .Add(Object("Item").Add(Component("Image"))))));
        // The mark is written inactive, so a visible mark in a test was switched on by the running
        // code.
        if (withMark)
            button.Add(Object("SelectedImage", {{"active", false}}).Add(Component("Image")));
        engine.WriteFile("resources/Templates/ItemButton.yaml", build::TemplateFile(button));
    }

    // Writes the list as resources/Items/<name>.yaml, the path Load hands to the picker of the
    // same list. Rows keep their order, which gives the buttons their numbers: the second row of
    // Hats becomes Hats_1.
    void WriteList(const std::string& name, const std::vector<Entry>& entries) {
        std::vector<build::Value> items;
        for (const Entry& entry : entries) {
            build::Map record{{"lockedType", entry.lockedType}};
            // An empty path leaves the key out of the record altogether, instead of writing an
            // empty text.
            if (!entry.item.empty()) record.Set("item", entry.item);
            items.emplace_back(record);
        }
        engine.WriteFile("resources/Items/" + name + ".yaml",
                         build::AssetFile(build::Component("DataHolder", {{"items", items}})));
    }

    // One picker per list, named "PopUpSelectItem_" and the list's name unless a name is given,
    // and a tab per list when tabs are asked for.
    void Load(const std::vector<std::pair<std::string, std::string>>& pickers, bool tabs = true,
              std::vector<build::Object> extra = {}) {
        using build::Component;
        using build::Map;
        using build::Object;
        Object categories("Categories");
        Object tabHolder("Tabs");
        for (const auto& [list, name] : pickers) {
            // The picker is told where its content lies by full path, so this has to match the
            // place in the canvas where the picker is added below. For Hats it gives
            // "/Canvas/Categories/PopUpSelectItem_Hats/Content".
            const std::string path = "Canvas/Categories/" + name;
            categories.Add(
                Object(name)
                    .Add(Component("Animator", {{"controller", "Test/PopUp"}}))
                    .Add(Component("Menu"))
                    .Add(Component("PopUpSelectItem", {{"dataHolder", "Items/" + list},
                                                       {"contentHolder", "/" + path + "/Content"},
                                                       {"dressUpEvent", "Events/DressUp"},
                                                       {"buttonTemplate", "Templates/ItemButton"}}))
                    .Add(Object("Content", {{"rect", Map{{"size", platform::Vec2{300, 40}}}}})
                             .Add(Component("VerticalLayoutGroup",
                                            {{"spacing", 60},
                                             {"padding", Map{{"top", 10}, {"bottom", 30}}}}))));
            // The tab is named after the list, not after the picker, and no category is set on its
            // component.
            if (tabs)
                tabHolder.Add(Object(list, {{"rect", Map{{"size", platform::Vec2{200, 200}}}}})
                                  .Add(Component("Image"))
                                  .Add(Component("Button"))
                                  .Add(Component("SelectCategoryButton")));
        }
        // The message and the dialog through which the ads facade offers a video.
        auto popUp = [](const std::string& name, const char* button) {
            auto texted = [](const char* text) { return Object(text).Add(Component("Text")); };
            // Both popups share this body and differ in name and button. The nesting has to be
            // kept, since tests reach the yes button through AnimationHolder/Body/ButtonsHolder.
            return Object(name)
                .Add(Component("Animator", {{"controller", "Test/PopUp"}}))
                .Add(Component("Menu"))
                .Add(Object("AnimationHolder")
                         .Add(Object("Body")
                                  .Add(Object("HeaderHolder").Add(texted("TextHeader")))
                                  .Add(Object("ContentHolder")
                                           .Add(Object("TextBG").Add(texted("TextMessage"))))
                                  .Add(Object("ButtonsHolder")
                                           .Add(Object(button).Add(Component("Button"))))));
        };
        Object canvas("Canvas");
        // The tabs, categories and popups are added as finished objects, so they have to be
        // complete by this point.
        canvas.Add(Component("Canvas"))
            .Add(Component("MenuManager",
                           {{"disabledObjects", build::Value(std::vector<build::Value>{})}}))
            .Add(Object("TransitionScreenHolder")
                     .Add(Object("AnimationHolder")
                              .Add(Component("Animator", {{"controller", "Test/Transition"}}))))
            .Add(tabHolder)
            .Add(categories)
            .Add(Object("PopUps")
                     .Add(popUp("PopUpMessage", "ButtonOk"))
                     .Add(popUp("PopUpDialog", "ButtonYes")));
        std::vector<Object> objects{
            Object("EventSystem").Add(Component("EventSystem")),
            Object("Listener")
                .Add(Component("DressUpEventListener", {{"dressUpEvent", "Events/DressUp"}})),
            canvas};
        // The extra objects come last and at the root of the scene, beside the canvas; the
        // parameter is a copy owned by Load, so they can be moved out.
        for (Object& object : extra)
            objects.push_back(std::move(object));
        engine.LoadScene("Picker", build::SceneFile(objects));
        // A fresh scene has a fresh listener object, so the subscription is made again at each
        // Load, and before the first frame runs.
        platform::GameObject::FindInScenes("Listener")
            ->GetComponent<DressUpEventListener>()
            ->AddListener("Picked", [this](const std::string& category, platform::Asset* item) {
                picked.emplace_back(category, item);
            });
        engine.Step();
    }

    platform::GameObject& At(const std::string& path) {
        return *platform::GameObject::FindInScenes(path, true);
    }
    // Presses a button as a tap does: it becomes the selected object and its click event runs.
    void Click(platform::GameObject& button) {
        // No pointer, position or frame is involved, so the button need not be on screen, and a
        // test has to step the engine itself to see animations move on. The scene must have an
        // event system, which Load provides.
        platform::EventSystem::current()->SetSelectedGameObject(&button);
        button.GetComponent<platform::Button>()->onClick.Invoke();
    }
    void Click(const std::string& path) { Click(At(path)); }

    // What came through the dress-up channel, category first, in order of arrival. It is not
    // emptied by Load, so counts run over the whole test; a cleared choice would appear with a
    // null item.
    std::vector<std::pair<std::string, platform::Asset*>> picked;
};
