/*
 * Scrolls a row or column of items so that one of them comes to rest in focus, scales the items
 * around it and switches the step buttons. Initialize fills snapPositions with the content
 * positions at which items rest, from highest to lowest; the other methods count on that order.
 * Update then handles a hold, picks a target when the list is slow, slides towards it and raises
 * characterInFocus on arrival. The step buttons only set a target and use the same slide. Points
 * and items count in opposite directions in a column, which ItemOf and RestingPosition translate.
 */
#include "dressup/ScrollRectSnapController.h"

#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace {

// How slow the scroll view must glide before the list settles on an item.
constexpr float settleSpeed = 100;
// How close a slide must come to its target to end there.
constexpr float slideEnd = 10;
// How long after a step further steps are refused and a press does not cut the slide.
constexpr float stepBlockSeconds = 0.4f;
// Nearer its item than this, a list is at rest.
constexpr float restTolerance = 0.01f;

float Length(platform::Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

void ScrollRectSnapController::Initialize() {
    platform::GameObject* self = gameObject();
    auto& grid = SceneLookup::On<platform::GridLayoutGroup>(*self, "the carousel's grid layout");
    platform::GameObject& view =
        SceneLookup::Required(self->parent(), "the carousel's scroll view");
    scroll = &SceneLookup::On<platform::ScrollRect>(view, "the carousel's scroll view");
    platform::RectTransform& content =
        SceneLookup::Required(self->rect(), "the carousel's rectangle");

    // The state is reset so that Initialize can be called again; an empty list takes running back
    // below.
    running = true;
    settled = false;
    buttonPressed = false;
    lerping = false;

    // The grid's own cell size wins and is copied to the fields; only a grid with no size at all
    // takes theirs.
    if (grid.cellSize != platform::Vec2{0, 0}) {
        cellSizeX = grid.cellSize.x;
        cellSizeY = grid.cellSize.y;
    } else {
        grid.cellSize = {cellSizeX, cellSizeY};
    }
    if (platform::RectTransform* viewRect = view.rect())
        viewRect->sizeDelta = {cellSizeX, cellSizeY};

    scroll->horizontal = horizontalList;
    scroll->vertical = !horizontalList;
    // Spacing works the same way: a grid without any takes the field's value, and one with spacing
    // along the list overrides the field.
    float gridSpacing = horizontalList ? grid.spacing.x : grid.spacing.y;
    if (grid.spacing == platform::Vec2{0, 0})
        grid.spacing = horizontalList ? platform::Vec2{spacing, 0} : platform::Vec2{0, spacing};
    else if (gridSpacing != 0)
        spacing = gridSpacing;
    if (horizontalList) {
        grid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid.startAxis = platform::GridLayoutGroup::Axis::Vertical;
    } else {
        grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.startAxis = platform::GridLayoutGroup::Axis::Horizontal;
    }
    // A single row or column, however many items there are; the length and the snap positions
    // below depend on it.
    grid.constraintCount = 1;

    float cell = horizontalList ? cellSizeX : cellSizeY;
    // Half the distance between two resting positions: a cell of 200 with a spacing of 20 gives
    // 110. WindowIndex uses it as the reach to either side of a point, ScaleNeighbours doubles it
    // back to the full distance.
    currentCharCheckTemp = (cell + spacing) * 0.5f;

    snapPositions.clear();
    listOfCharacters.clear();
    for (const auto& child : self->children())
        listOfCharacters.emplace_back(child.get());
    int n = static_cast<int>(listOfCharacters.size());
    if (n == 0) {
        // Nothing to show: the carousel stays inert rather than snap to no item.
        platform::Log::Warning("ScrollRectSnapController: no items in " + self->path());
        // Update and OnDisable return early on this flag. Without it UpdateButtons would read the
        // first and last of an empty snapPositions.
        running = false;
        return;
    }

    float length = spacing * static_cast<float>(n - 1) + cell * static_cast<float>(n);
    // The content is placed by its first slide, from where it is.
    content.sizeDelta =
        horizontalList ? platform::Vec2{length, cellSizeY} : platform::Vec2{cellSizeX, length};

    // Three cells of 200 with a spacing of 20 are 640 long, so the first point is 320 - 100 = 220
    // and the next ones are 0 and -220. The points lie symmetrically around 0, which
    // ScaleNeighbours uses for columns.
    snapPositions.push_back(length * 0.5f - cell * 0.5f);
    listOfCharacters[0]->localScale = {focusedElementScale, focusedElementScale, 1};
    for (int i = 1; i < n; ++i) {
        snapPositions.push_back(snapPositions.back() - (cell + spacing));
        listOfCharacters[i]->localScale = {unfocusedElementsScale, unfocusedElementsScale, 1};
    }

    // The starting item is a field that content can set, so it may lie outside the list.
    currentCharacter = std::clamp(currentCharacter, 0, n - 1);
    float rest = RestingPosition(currentCharacter);
    newLerpPosition = horizontalList ? platform::Vec3{rest, 0, 0} : platform::Vec3{0, rest, 0};
    // As settled was cleared above, the end of this first slide announces an item too.
    lerping = true;
}

void ScrollRectSnapController::Update() {
    if (!running) return;
    platform::GameObject* self = gameObject();

    // The mouse is read directly, so a press anywhere on the screen counts as holding the list.
    // During the block after a step it is ignored, so that a quick second tap does not stop the
    // slide.
    if ((platform::Input::GetMouseButtonDown(0) || platform::Input::GetMouseButton(0)) &&
        !buttonPressed) {
        // A hold ends a running slide where it is, unannounced: the list settles on an item
        // once it is let go, whatever stopped it.
        holdingRect = true;
        SetCurrentCharacter();
        newLerpPosition = self->localPosition;
        lerping = false;
    }
    // Not tied to buttonPressed: a release during the block must still end the hold, or the list
    // would never settle.
    if (platform::Input::GetMouseButtonUp(0)) holdingRect = false;

    platform::Vec2 velocity = scroll->velocity();
    float speed = std::fabs(horizontalList ? velocity.x : velocity.y);
    // Slow and let go, the list slides to the nearest item whatever moved it there (a hold that
    // cut a slide short, the scroll view pulling it back from past an end); it announces the
    // item once per rest, not again when it is merely put back.
    if (holdingRect || speed >= settleSpeed) settled = false;
    // AtRest keeps a list that is already in place from starting a new slide every frame.
    // Otherwise only the index follows the position, so currentCharacter passes through the items
    // on the way while a slide runs.
    if (!lerping && !holdingRect && speed < settleSpeed && !AtRest())
        SetLerpPositionToClosestSnapPoint();
    else
        SetCurrentCharacter();

    ScaleNeighbours();

    if (lerping) {
        platform::Vec3 at = self->localPosition;
        // Each frame covers the same share of what is left: at a lerpingSpeed of 0.1 a distance of
        // 220 shrinks to 198, then to about 178. That alone would creep towards the target without
        // quite arriving, so the last stretch below slideEnd is jumped, which also satisfies the
        // much finer tolerance of AtRest.
        at += (newLerpPosition - at) * lerpingSpeed;
        self->localPosition = at;
        if (Length(newLerpPosition - at) < slideEnd) {
            self->localPosition = newLerpPosition;
            // Speed left in the scroll view would carry the list off its item again.
            scroll->SetVelocity({0, 0});
            lerping = false;
            if (!settled) characterInFocus.Invoke(currentCharacter);
            settled = true;
            // ScaleNeighbours touches only the current item and the ones beside it, so items
            // passed earlier may still have a size from the slide.
            for (int j = 0; j < static_cast<int>(listOfCharacters.size()); ++j)
                if (j != currentCharacter && listOfCharacters[j])
                    listOfCharacters[j]->localScale = {unfocusedElementsScale,
                                                       unfocusedElementsScale, 1};
        }
    }

    UpdateButtons();
}

void ScrollRectSnapController::ScaleNeighbours() {
    float x = gameObject()->localPosition.x;
    float y = gameObject()->localPosition.y;
    float f = focusedElementScale;
    float u = unfocusedElementsScale;
    int n = static_cast<int>(listOfCharacters.size());
    for (int j = std::max(currentCharacter - 1, 0); j <= std::min(currentCharacter + 1, n - 1);
         ++j) {
        if (!listOfCharacters[j]) continue;
        // Item j of a column rests at the negative of snapPositions[j], since the points are
        // symmetric and counted from the other end. Adding y therefore gives 0 when that item is
        // in focus, as subtracting x does in a row.
        float d = horizontalList ? snapPositions[j] - x : snapPositions[j] + y;
        // The scale falls evenly from f in focus to u one item away and is held at u beyond that.
        // With f = 1, u = 0.5 and 220 between items, a distance of 0 gives 1, 110 gives 0.75, and
        // 220 or more gives 0.5.
        float s = std::max(std::fabs(std::fabs(d) * (f - u) / (2 * currentCharCheckTemp) - f), u);
        listOfCharacters[j]->localScale = {s, s, 1};
    }
}

void ScrollRectSnapController::UpdateButtons() {
    float p = Along();
    int n = static_cast<int>(snapPositions.size());
    // Half a spacing of tolerance lets a button change shortly before the slide ends: with a
    // lowest point of -220 and a spacing of 20, the low end counts from -210 down.
    bool atLowEnd = p <= snapPositions[n - 1] + spacing * 0.5f;
    bool atHighEnd = p >= snapPositions[0] - spacing * 0.5f;
    // Item 0 rests at the high end of a row and at the low end of a column.
    SetButton(forwardButton.Get(), horizontalList ? !atLowEnd : !atHighEnd);
    SetButton(backwardButton.Get(), horizontalList ? !atHighEnd : !atLowEnd);
}

void ScrollRectSnapController::SetButton(platform::GameObject* button, bool active) {
    // Both step buttons are optional.
    if (!button) return;
    if (active)
        SetButtonActive(button);
    else
        SetButtonInactive(button);
}

bool ScrollRectSnapController::AtRest() const {
    // Measured against the nearest point and not the slide's target, so a list resting on any item
    // counts.
    return std::fabs(Along() - snapPositions[WindowIndex()]) < restTolerance;
}

float ScrollRectSnapController::Along() const {
    return horizontalList ? gameObject()->localPosition.x : gameObject()->localPosition.y;
}

int ScrollRectSnapController::WindowIndex() const {
    float p = Along();
    float h = currentCharCheckTemp;
    int n = static_cast<int>(snapPositions.size());
    // Each window reaches 1 further down than half the distance, so rounding leaves no gap between
    // neighbours. With points 220 and 0 and h = 110 the windows run from 109 to 330 and from -111
    // to 110; a position of 109.5 is in both, and the first one found, the higher point, wins.
    for (int i = 0; i < n; ++i)
        if (snapPositions[i] - h - 1 < p && p <= snapPositions[i] + h) return i;
    // Pulled past either end: the end item is the nearest.
    return p > snapPositions[0] ? 0 : n - 1;
}

int ScrollRectSnapController::ItemOf(int point) const {
    // In a column of three, point 0 is item 2 and point 2 is item 0. The mapping is its own
    // inverse, so RestingPosition uses the same subtraction the other way round.
    return horizontalList ? point : static_cast<int>(snapPositions.size()) - 1 - point;
}

float ScrollRectSnapController::RestingPosition(int item) const {
    // The item must lie within the list: Initialize clamps it, and the button handlers check their
    // end before they call Step.
    return snapPositions[horizontalList ? item : snapPositions.size() - 1 - item];
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
    // Registered as an operation, so it can be called while the list is empty, and WindowIndex
    // needs at least one point.
    if (snapPositions.empty()) return;
    int i = WindowIndex();
    newLerpPosition = horizontalList ? platform::Vec3{snapPositions[i], 0, 0}
                                     : platform::Vec3{0, snapPositions[i], 0};
    lerping = true;
    currentCharacter = ItemOf(i);
}

void ScrollRectSnapController::SetCurrentCharacter() {
    if (!snapPositions.empty()) currentCharacter = ItemOf(WindowIndex());
}

void ScrollRectSnapController::BackwardButtonPressed() {
    if (currentCharacter < 1) return;
    Step(-1);
}

void ScrollRectSnapController::ForwardButtonPressed() {
    // The size is made an int before 1 is taken off. An empty list then gives -1 and returns here,
    // where an unsigned size would wrap to a huge number.
    if (currentCharacter >= static_cast<int>(snapPositions.size()) - 1) return;
    Step(1);
}

void ScrollRectSnapController::Step(int by) {
    if (buttonPressed || !gameObject()->activeInHierarchy()) return;
    // This index lasts only until the next Update, which derives it from the position again and so
    // names the old item until the list is about halfway. The target set below is what carries the
    // step through.
    currentCharacter += by;
    buttonPressed = true;
    // Cleared so that the item a step arrives at is announced, even if the list was at rest
    // before.
    settled = false;
    platform::Vec3 at = gameObject()->localPosition;
    float rest = RestingPosition(currentCharacter);
    // Only the coordinate along the list changes; the other keeps its present value.
    newLerpPosition =
        horizontalList ? platform::Vec3{rest, at.y, 0} : platform::Vec3{at.x, rest, 0};
    lerping = true;
    StartRoutine(ButtonPressed());
}

platform::Routine ScrollRectSnapController::ButtonPressed() {
    co_await platform::Seconds(stepBlockSeconds);
    buttonPressed = false;
}

void ScrollRectSnapController::SetButtonActive(platform::GameObject* button) {
    SceneLookup::On<platform::Image>(*button, "a step button's image").color = {1, 1, 1, 1};
    SceneLookup::On<platform::Button>(*button, "a step button").SetInteractable(true);
}

void ScrollRectSnapController::SetButtonInactive(platform::GameObject* button) {
    SceneLookup::On<platform::Image>(*button, "a step button's image").color = {1, 1, 1, 0.3f};
    SceneLookup::On<platform::Button>(*button, "a step button").SetInteractable(false);
}

void ScrollRectSnapController::OnDisable() {
    // A hidden list cannot be stepped: its buttons say so until it shows again.
    if (!running) return;
    SetButton(backwardButton.Get(), false);
    SetButton(forwardButton.Get(), false);
}

void ScrollRectSnapController::OnDestroy() {
    characterInFocus.RemoveAllListeners();
}

void ScrollRectSnapController::Describe(platform::TypeInfo& type) {
    type.Field("characterInFocus", &ScrollRectSnapController::characterInFocus);
    type.Field("cellSizeX", &ScrollRectSnapController::cellSizeX);
    type.Field("cellSizeY", &ScrollRectSnapController::cellSizeY);
    type.Field("spacing", &ScrollRectSnapController::spacing);
    type.Field("lerpingSpeed", &ScrollRectSnapController::lerpingSpeed);
    type.Field("focusedElementScale", &ScrollRectSnapController::focusedElementScale);
    type.Field("unfocusedElementsScale", &ScrollRectSnapController::unfocusedElementsScale);
    type.Field("horizontalList", &ScrollRectSnapController::horizontalList);
    type.Field("backwardButton", &ScrollRectSnapController::backwardButton);
    type.Field("forwardButton", &ScrollRectSnapController::forwardButton);
    type.Field("currentCharacter", &ScrollRectSnapController::currentCharacter);
    type.Operation("Initialize", &ScrollRectSnapController::Initialize);
    type.Operation("BackwardButtonPressed", &ScrollRectSnapController::BackwardButtonPressed);
    type.Operation("ForwardButtonPressed", &ScrollRectSnapController::ForwardButtonPressed);
    type.Operation("SetLerpPositionToClosestSnapPoint",
                   &ScrollRectSnapController::SetLerpPositionToClosestSnapPoint);
    type.Operation("SetCurrentCharacter", &ScrollRectSnapController::SetCurrentCharacter);
}
