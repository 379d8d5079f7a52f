/*
 * Checks how pickers turn a data list into item buttons, how tabs and pickers stay in step, and
 * what a tapped item sends out. Each test writes its lists, loads the small scene and then works
 * by clicks or by announcing a category on the static categorySelected event. Tabs and pickers
 * both listen to that event: the matching picker opens while the others close. A tapped button
 * raises its list's name and its entry on the dress-up channel, where the fixture's listener
 * gathers it in picked. Closing takes some frames, so tests step the engine before they expect a
 * picker to be hidden.
 */
#include "dressup/PickerScene.h"

#include "core/Menu.h"
#include "core/MenuManager.h"
#include "dressup/DataHolder.h"
#include "dressup/PopUpSelectItem.h"
#include "dressup/SelectCategoryButton.h"

#include "platform/content/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

using Picker = PickerScene;

// Returns the common base Object, so the result can be compared with an image's picture as well as
// with the Asset pointers in picked.
const Object* Picture(const std::string& path) {
    return Resources::Load<platform::Picture>(path);
}
// The path is relative to the button, so the same call serves the item's image and the one inside
// the lock.
const Object* PictureOn(GameObject& button, const std::string& path) {
    return button.Find(path)->GetComponent<Image>()->picture.Get();
}

TEST_F(Picker, BuildsAButtonPerEntryNamedAfterItsListInATallEnoughListThenHides) {
    struct Case {
        std::string list;
        std::vector<Entry> entries;
    };
    // Covers no entries, several pictures and a cape. With 40 of padding and 210 per entry, the
    // expected heights are 40 for Empty, 670 for Hats and 250 for Capes.
    const std::vector<Case> cases{
        {"Empty", {}},
        {"Hats", {{"Pictures/Hat0"}, {"Pictures/Hat1"}, {"Pictures/Hat2"}}},
        {"Capes", {{"Items/Cape"}}},
    };
    std::vector<std::pair<std::string, std::string>> pickers;
    for (const Case& c : cases) {
        WriteList(c.list, c.entries);
        pickers.emplace_back(c.list, "PopUpSelectItem_" + c.list);
    }
    Load(pickers, false);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        GameObject& picker = At("Canvas/Categories/PopUpSelectItem_" + c.list);
        // The pickers are hidden once they are built, so their content is looked at while
        // inactive.
        EXPECT_FALSE(picker.activeSelf());
        GameObject& content = *picker.Find("Content");
        ASSERT_EQ(content.childCount(), static_cast<int>(c.entries.size()));
        // Top and bottom padding, and a button with its spacing per entry.
        EXPECT_EQ(content.rect()->sizeDelta.y, 10 + 30 + (150 + 60) * c.entries.size());
        EXPECT_EQ(content.rect()->sizeDelta.x, 300);
        for (int i = 0; i < content.childCount(); ++i)
            EXPECT_EQ(content.GetChild(i)->name(), c.list + "_" + std::to_string(i));
    }
    GameObject& hat = At("Canvas/Categories/PopUpSelectItem_Hats/Content/Hats_1");
    EXPECT_EQ(PictureOn(hat, "ItemImage"), Picture("Pictures/Hat1"));
    EXPECT_EQ(PictureOn(hat, "LockedHolder/Locked_Video/AnimationHolder/Item"),
              Picture("Pictures/Hat1"));
    // A cape has no single picture, so its thumbnail stands on the item and its collar on the
    // lock, where a plain picture would be used for both.
    GameObject& cape = At("Canvas/Categories/PopUpSelectItem_Capes/Content/Capes_0");
    EXPECT_EQ(PictureOn(cape, "ItemImage"), Picture("Pictures/Thumb"));
    EXPECT_EQ(PictureOn(cape, "LockedHolder/Locked_Video/AnimationHolder/Item"),
              Picture("Pictures/Collar"));
}

TEST_F(Picker, AnEntryThatIsNeitherPictureNorCapeIsLoggedAndKeepsTheTemplatePictures) {
    WriteList("Hats", {{"Pictures/Hat0"}});
    // The first entry names a picture that doesn't exist, so nothing is loaded for it. The second
    // names a real asset of the wrong type, the list written just above. The third is good, to
    // show that bad entries do not stop the rest.
    WriteList("Odd", {{"Pictures/Missing"}, {"Items/Hats"}, {"Pictures/Hat2"}});
    Load({{"Hats", "PopUpSelectItem_Hats"}, {"Odd", "PopUpSelectItem_Odd"}}, false);

    EXPECT_TRUE(engine.Logged("Tip nije hendlovan: nothing"));
    EXPECT_TRUE(engine.Logged("Tip nije hendlovan: DataHolder"));
    GameObject& content = At("Canvas/Categories/PopUpSelectItem_Odd/Content");
    // The bad entries still get buttons. If they were skipped, the later buttons would no longer
    // stand at the place of their own entry.
    ASSERT_EQ(content.childCount(), 3);
    // The template's images were written without a picture, so keeping the template's look means
    // null here.
    EXPECT_EQ(PictureOn(*content.GetChild(0), "ItemImage"), nullptr);
    EXPECT_EQ(PictureOn(*content.GetChild(1), "ItemImage"), nullptr);
    EXPECT_EQ(PictureOn(*content.GetChild(2), "ItemImage"), Picture("Pictures/Hat2"));

    // Tapping the bad entries still reaches the channel, with what the entry holds.
    MenuManager& menus = *At("Canvas").GetComponent<MenuManager>();
    menus.ShowPopUpMenu(&At("Canvas/Categories/PopUpSelectItem_Odd"));
    Click(*content.GetChild(1));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, "Odd");
    EXPECT_EQ(picked[0].second, static_cast<Asset*>(Resources::Load<DataHolder>("Items/Hats")));
}

// No tab is clicked before the first checks, so the wands must have been opened by the scene's own
// start, although the hats come first in the list.
TEST_F(Picker, TheWandsTabOpensTheScenesFirstPickerAndEachTabOpensItsOwnAndClosesTheOther) {
    WriteList("Hats", {{"Pictures/Hat0"}});
    WriteList("Wands", {{"Pictures/Hat1"}});
    Load({{"Hats", "PopUpSelectItem_Hats"}, {"Wands", "PopUpSelectItem_Wands"}});
    GameObject& hats = At("Canvas/Categories/PopUpSelectItem_Hats");
    GameObject& wands = At("Canvas/Categories/PopUpSelectItem_Wands");
    // An open tab stands at -20 and is fully opaque; a closed one rests at -50 with an alpha of
    // 180 out of 255, about 0.71.
    auto raised = [&](const std::string& tab, bool on) {
        SCOPED_TRACE(tab);
        GameObject& button = At("Canvas/Tabs/" + tab);
        EXPECT_EQ(button.rect()->anchoredPosition.y, on ? -20 : -50);
        EXPECT_FLOAT_EQ(button.GetComponent<Image>()->color.a, on ? 1 : 180.0f / 255.0f);
    };
    EXPECT_TRUE(wands.activeSelf());
    EXPECT_TRUE(wands.GetComponent<Menu>()->IsOpen());
    EXPECT_FALSE(hats.activeSelf());
    raised("Wands", true);
    raised("Hats", false);

    Click("Canvas/Tabs/Hats");
    EXPECT_TRUE(hats.activeSelf());
    EXPECT_TRUE(hats.GetComponent<Menu>()->IsOpen());
    // The menu reports itself closed at once, while its object stays active until the close clip
    // ends. Both checks are needed to see the two stages.
    EXPECT_FALSE(wands.GetComponent<Menu>()->IsOpen());
    engine.Step(30);
    EXPECT_FALSE(wands.activeSelf()) << "closed once its close animation has played";
    raised("Hats", true);
    raised("Wands", false);

    // Guards against a tab that works as a switch: the second tap must neither close the picker
    // nor bring the other one back.
    Click("Canvas/Tabs/Hats");
    engine.Step(30);
    EXPECT_TRUE(hats.activeSelf()) << "the open tab tapped again stays open";
    EXPECT_TRUE(hats.GetComponent<Menu>()->IsOpen());
    EXPECT_FALSE(wands.activeSelf());
}

// The button's number has to lead to the entry at the same place. The last entry is tapped before
// the first, so a picker that always sent the first one would fail at once.
TEST_F(Picker, ATappedItemReachesTheChannelOnceWithTheEntryAtItsPlace) {
    WriteList("Hats", {{"Pictures/Hat0"}, {"Pictures/Hat1"}, {"Pictures/Hat2"}});
    Load({{"Hats", "PopUpSelectItem_Hats"}}, false);
    // No tabs were built, so the announcement a tab would make is sent by hand to open the picker.
    SelectCategoryButton::categorySelected.Invoke("Hats");
    const std::string content = "Canvas/Categories/PopUpSelectItem_Hats/Content/";

    Click(content + "Hats_2");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, "Hats");
    EXPECT_EQ(picked[0].second, Picture("Pictures/Hat2"));
    EXPECT_TRUE(At(content + "Hats_2/SelectedImage").activeSelf());

    Click(content + "Hats_0");
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].second, Picture("Pictures/Hat0"));
    EXPECT_TRUE(At(content + "Hats_0/SelectedImage").activeSelf());
    EXPECT_FALSE(At(content + "Hats_2/SelectedImage").activeSelf()) << "one mark at a time";
}

// Calls ItemSelected directly to reach two cases a real tap would not produce: nothing selected at
// all, and a selected object while the picker has no entries.
TEST_F(Picker, WithNothingSelectedOrNoEntriesATapRaisesNothing) {
    WriteList("Hats", {{"Pictures/Hat0"}});
    WriteList("Empty", {});
    Load({{"Hats", "PopUpSelectItem_Hats"}, {"Empty", "PopUpSelectItem_Empty"}}, false);

    EventSystem::current()->SetSelectedGameObject(nullptr);
    At("Canvas/Categories/PopUpSelectItem_Hats").GetComponent<PopUpSelectItem>()->ItemSelected();
    EventSystem::current()->SetSelectedGameObject(&At("Canvas"));
    At("Canvas/Categories/PopUpSelectItem_Empty").GetComponent<PopUpSelectItem>()->ItemSelected();
    EXPECT_TRUE(picked.empty());
}

// The plain object name carries no category, yet the buttons and the choice sent out are still
// named after the data list, here "Seeds".
TEST_F(Picker, APickerWithoutACategoryIsOpenedByCodeAndClosedByAnyAnnouncement) {
    WriteList("Seeds", {{"Pictures/Hat0"}, {"Pictures/Hat1"}});
    Load({{"Seeds", "PopUpSelectItem"}}, false);
    GameObject& seeds = At("Canvas/Categories/PopUpSelectItem");
    At("Canvas").GetComponent<MenuManager>()->ShowPopUpMenu(&seeds);

    Click("Canvas/Categories/PopUpSelectItem/Content/Seeds_1");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, "Seeds");
    EXPECT_EQ(picked[0].second, Picture("Pictures/Hat1"));

    // Even the list's own name does not keep this picker open, because the match is made on the
    // category and it has none.
    SelectCategoryButton::categorySelected.Invoke("Seeds");
    EXPECT_FALSE(seeds.GetComponent<Menu>()->IsOpen()) << "a name without a category matches none";
}

// The event is static and outlives every scene, so a listener left behind would be called on an
// object that no longer exists.
TEST_F(Picker, TabsAndPickersOfALeftSceneNoLongerHearTheAnnouncement) {
    WriteList("Hats", {{"Pictures/Hat0"}});
    WriteList("Wands", {{"Pictures/Hat1"}});
    Load({{"Hats", "PopUpSelectItem_Hats"}, {"Wands", "PopUpSelectItem_Wands"}});
    // Two tabs and two pickers each listen once, which makes four.
    EXPECT_EQ(SelectCategoryButton::categorySelected.ListenerCount(), 4);

    engine.LoadScene("Empty", build::SceneFile({build::Object("Nothing")}));
    engine.Step();
    EXPECT_EQ(SelectCategoryButton::categorySelected.ListenerCount(), 0);
    // With no listeners left the announcement should have no effect, and an unchanged number of
    // log lines shows that nothing reacted to it.
    const size_t logged = engine.lines.size();
    SelectCategoryButton::categorySelected.Invoke("Hats");
    EXPECT_EQ(engine.lines.size(), logged);
}

} // namespace
