/*
 * Lets the player slide a block along a row or column and keeps the board's taken cells in step
 * with it. A press stores the start position, counts the free cells on each side and gives up the
 * block's own cells. Drag events move the block along one axis and clamp it to those counts.
 * Release snaps it to a cell, takes its cells again, counts a move and reports the board solved at
 * the exit. rePositioned is true while the block's cells are marked taken.
 */
#include "minigames/unblock/BlockMovement.h"

#include "core/PlayProgress.h"
#include "core/SceneLookup.h"
#include "minigames/unblock/UnblockBoard.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

#include <cmath>

using namespace platform;

namespace MiniGameUnblock {

namespace {

// Drops the fraction, rounding toward zero.
int Truncate(float value) {
    return static_cast<int>(value);
}

} // namespace

// Added by the board to each block; content sets nothing on it.
void BlockMovement::Describe(platform::TypeInfo&) {}

void BlockMovement::Awake() {
    board = gameObject()->GetComponentInParent<UnblockBoard>();
    uiRect = &gameObject()->AddRect();
    Canvas& canvas = SceneLookup::At<Canvas>("Canvas");
    Camera& camera = SceneLookup::Required(Camera::main(), "the main camera");
    boardDistanceZ = canvas.planeDistance + camera.gameObject()->position().z;
    // The board adds blocks only to levels whose cells have a size.
    float unit = static_cast<float>(
        SceneLookup::Required(board.Get(), "an UnblockBoard above the block").unitSize);
    blockWidth = Truncate(uiRect->sizeDelta.x / unit);
    blockHeight = Truncate(uiRect->sizeDelta.y / unit);
}

Routine BlockMovement::Start() {
    RePosition(true);
    Vec2 size = uiRect->sizeDelta;
    // The shape picks the movement listener once, at the start; a difference under 1 still counts
    // as square, which absorbs small rounding in the sizes.
    if (std::abs(size.x - size.y) < 1)
        OnDragEvent.AddListener(*this, [this] { UnrestrictedBlockMovement(); });
    else if (size.x > size.y)
        OnDragEvent.AddListener(*this, [this] { HorizontalBlockMovement(); });
    else
        OnDragEvent.AddListener(*this, [this] { VerticalBlockMovement(); });
    co_return;
}

Vec2Int BlockMovement::BottomLeftCell() const {
    return CellAt(uiRect->anchoredPosition);
}

// Integer division gives the cell: with cells of 100, an anchored position of (230, 300) is in
// cell (2, 3).
Vec2Int BlockMovement::CellAt(Vec2 anchored) const {
    return {Truncate(anchored.x) / board->unitSize, Truncate(anchored.y) / board->unitSize};
}

void BlockMovement::RePosition(bool state) {
    Vec2Int origin = BottomLeftCell();
    for (int i = 0; i < blockWidth; ++i)
        for (int j = 0; j < blockHeight; ++j)
            board->BoardPosition(origin.x + i, origin.y + j, state);
    rePositioned = state;
}

// Counts from the given cell up to the first taken one. The loop has no other end, so the board
// must report cells past its edge as taken.
int BlockMovement::FreeCells(Vec2Int from, Vec2Int step) const {
    int count = 0;
    for (Vec2Int cell = from; !board->CheckTakenBoardPosition(cell.x, cell.y); cell = cell + step)
        ++count;
    return count;
}

// The scans start just outside the block, so its own cells do not stop them. A block 2 wide at
// column 1 starts its right scan at column 3; with 3 and 4 free and 5 taken, fields_right is 2.
void BlockMovement::AvailablePositions() {
    Vec2Int origin = BottomLeftCell();
    fields_left = FreeCells(origin + Vec2Int{-1, 0}, {-1, 0});
    fields_bottom = FreeCells(origin + Vec2Int{0, -1}, {0, -1});
    fields_right = FreeCells(origin + Vec2Int{blockWidth, 0}, {1, 0});
    fields_top = FreeCells(origin + Vec2Int{0, blockHeight}, {0, 1});
}

void BlockMovement::OnPointerDown(PointerEventData& data) {
    pointerDownPosition = data.position;
    startAnchoredPosition = uiRect->anchoredPosition;
    AvailablePositions();
    // Must run before the block moves, since the cells to free are worked out from its current
    // position.
    RePosition(false);
}

void BlockMovement::OnPointerUp(PointerEventData& data) {
    // Let go off the block without a drag there is no click: the block still takes its cells.
    if (!data.dragging) SnapToNearestPoint();
}

void BlockMovement::OnPointerClick(PointerEventData&) {
    // Does nothing when the release has already snapped the block, as rePositioned is then set.
    SnapToNearestPoint();
}

void BlockMovement::OnBeginDrag(PointerEventData& data) {
    unrestrictedDirection = data.position - pointerDownPosition;
    // With this offset the block moves by the pointer's travel instead of jumping to the pointer.
    offset = gameObject()->position() - PointerWorldPoint(data.position);
    // A square block's axis is fixed here for the whole drag: a pull of (12, -5) is horizontal,
    // and a tie goes vertical.
    unrestrictedHorizontal = std::abs(unrestrictedDirection.x) > std::abs(unrestrictedDirection.y);
    OnDragBeginEvent.Invoke();
}

void BlockMovement::OnDrag(PointerEventData& data) {
    targetMovePosition = PointerWorldPoint(data.position) + offset;
    targetMovePosition.z = boardDistanceZ;
    OnDragEvent.Invoke();
}

void BlockMovement::OnEndDrag(PointerEventData&) {
    SnapToNearestPoint();
    OnDragEndEvent.Invoke();
}

Vec3 BlockMovement::PointerWorldPoint(Vec2 screen) const {
    return SceneLookup::Required(Camera::main(), "the main camera")
        .ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vec2 BlockMovement::AnchoredPosition() const {
    RectLayout::Apply(*gameObject());
    return uiRect->anchoredPosition;
}

void BlockMovement::SetAnchoredPosition(Vec2 position) const {
    uiRect->anchoredPosition = position;
    RectLayout::Apply(*gameObject());
}

void BlockMovement::HorizontalBlockMovement() {
    targetMovePosition.y = gameObject()->position().y;
    gameObject()->SetPosition(targetMovePosition);
    ClampHorizontalMovement();
}

void BlockMovement::VerticalBlockMovement() {
    targetMovePosition.x = gameObject()->position().x;
    gameObject()->SetPosition(targetMovePosition);
    ClampVerticalMovement();
}

void BlockMovement::UnrestrictedBlockMovement() {
    if (unrestrictedHorizontal)
        HorizontalBlockMovement();
    else
        VerticalBlockMovement();
}

// The limits count from where the press began: from x 200 with cells of 100 and fields_right 2, a
// drag to 470 is put back to 400. With no free cell the block stays where it was.
void BlockMovement::ClampHorizontalMovement() {
    float u = static_cast<float>(board->unitSize);
    Vec2 s = startAnchoredPosition;
    Vec2 p = AnchoredPosition();
    if (p.x <= s.x - fields_left * u)
        SetAnchoredPosition({Truncate(s.x) - fields_left * u, static_cast<float>(Truncate(p.y))});
    p = AnchoredPosition();
    if (p.x >= s.x + fields_right * u)
        SetAnchoredPosition({Truncate(s.x) + fields_right * u, static_cast<float>(Truncate(p.y))});
}

void BlockMovement::ClampVerticalMovement() {
    float u = static_cast<float>(board->unitSize);
    Vec2 s = startAnchoredPosition;
    Vec2 p = AnchoredPosition();
    if (p.y >= s.y + fields_top * u) SetAnchoredPosition({p.x, s.y + fields_top * u});
    p = AnchoredPosition();
    if (p.y <= s.y - fields_bottom * u) SetAnchoredPosition({p.x, s.y - fields_bottom * u});
}

// Rounds each axis to the nearer cell edge: with cells of 100, x 240 has 40 left over and goes to
// 200, while 260 goes to 260 + 100 - 60 = 300.
void BlockMovement::SnapToNearestPoint() {
    if (rePositioned) return;
    int u = board->unitSize;
    float half = u * 0.5f;
    Vec2 p = AnchoredPosition();
    leftoverX = static_cast<float>(Truncate(p.x) % u);
    leftoverY = static_cast<float>(Truncate(p.y) % u);
    float y = static_cast<float>(Truncate(p.y));
    if (leftoverX < half)
        SetAnchoredPosition({static_cast<float>(Truncate(p.x - leftoverX)), y});
    else
        SetAnchoredPosition({static_cast<float>(Truncate(p.x + u - leftoverX)), y});
    // Read again so that writing y keeps the x just snapped.
    p = AnchoredPosition();
    float x = static_cast<float>(Truncate(p.x));
    if (leftoverY < half)
        SetAnchoredPosition({x, static_cast<float>(Truncate(p.y - leftoverY))});
    else
        SetAnchoredPosition({x, static_cast<float>(Truncate(p.y + u - leftoverY))});
    // The cells to take follow from the snapped position, so this comes after both writes. It also
    // sets rePositioned, which blocks a further snap until the next press.
    RePosition(true);
    // Put down on other cells than it was picked up from: a move made.
    if (BottomLeftCell() != CellAt(startAnchoredPosition)) PlayProgress::Step();

    p = AnchoredPosition();
    // The exit is compared with the block's bottom left cell.
    if (gameObject()->name().find("MainBlock") != std::string::npos &&
        Truncate(p.x / u) == board->exitCoords.x && Truncate(p.y / u) == board->exitCoords.y) {
        // The block leaves through the exit: a second touch must not solve the board again.
        SetEnabled(false);
        board->boardSolved.Invoke();
    }
}

} // namespace MiniGameUnblock
