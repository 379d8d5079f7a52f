// Makes one block of the unblock board draggable: it slides along its long axis (a square one
// along the axis of each drag's first movement), stops at taken cells and the board's edge,
// snaps to the nearest cell when let go and marks its cells taken. The main block at rest on
// the exit cell solves the board.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec2Int.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/RectTransform.h"
#include "platform/objects/Ref.h"

namespace MiniGameUnblock {

class UnblockBoard;

class BlockMovement : public platform::Behaviour,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
public:
    // OnDragEvent runs the movement chosen by the block's shape.
    platform::SceneEvent OnDragEvent;
    platform::SceneEvent OnDragBeginEvent;
    platform::SceneEvent OnDragEndEvent;

    platform::Ref<UnblockBoard> board;
    // The block's own rectangle, which lives as long as the block.
    platform::RectTransform* uiRect = nullptr;
    int blockWidth = 0;
    int blockHeight = 0;
    float boardDistanceZ = 0;
    platform::Vec2 pointerDownPosition;
    platform::Vec2 startAnchoredPosition;
    int fields_left = 0;
    int fields_right = 0;
    int fields_top = 0;
    int fields_bottom = 0;
    platform::Vec2 unrestrictedDirection;
    bool unrestrictedHorizontal = false;
    platform::Vec3 offset;
    platform::Vec3 targetMovePosition;
    float leftoverX = 0;
    float leftoverY = 0;
    bool rePositioned = false;

    // The cell of the block's bottom-left corner.
    platform::Vec2Int BottomLeftCell() const;
    // Marks (true) or frees (false) the block's cells on the board.
    void RePosition(bool state);
    // Counts the free cells beside the block, along its bottom row and left column.
    void AvailablePositions();
    void SnapToNearestPoint();
    void HorizontalBlockMovement();
    void VerticalBlockMovement();
    void UnrestrictedBlockMovement();
    void ClampHorizontalMovement();
    void ClampVerticalMovement();

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    // The anchored position as the block stands now, after a move in world space.
    platform::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(platform::Vec2 position) const;
    platform::Vec3 PointerWorldPoint(platform::Vec2 screen) const;
    int FreeCells(platform::Vec2Int from, platform::Vec2Int step) const;
    platform::Vec2Int CellAt(platform::Vec2 anchoredPosition) const;
};

} // namespace MiniGameUnblock
