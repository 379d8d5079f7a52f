// A canvas with an unblock board in a frame at its centre, small block templates of 100-unit
// cells, levels written on the fly, and a pointer that presses, drags and lets go one frame per
// event. Canvas units are screen pixels.
#pragma once

#include "game/GameTypes.h"
#include "minigames/unblock/BlockMovement.h"
#include "minigames/unblock/UnblockBoard.h"

#include "core/GameStatics.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

struct Cell {
    int x = 0;
    int y = 0;
};

struct Piece {
    std::string templateName;
    Cell cell;
};

// A level of 100-unit cells; walls are given as cells and written row after row from the bottom.
struct LevelText {
    int columns = 4;
    int rows = 4;
    Cell exit{2, 0};
    std::string edge = "Right";
    std::vector<Cell> walls{};
    std::vector<Piece> pieces{};
    float scale = 1;

    std::string Yaml() const {
        std::string taken;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                bool wall = false;
                for (Cell w : walls)
                    wall = wall || (w.x == x && w.y == y);
                taken += std::string(taken.empty() ? "" : ", ") + (wall ? "true" : "false");
            }
        std::string text = "version: 1\nasset:\n  type: UnblockLevelData\n  unitSize: 100\n"
                           "  boardSize: [" +
                           std::to_string(columns) + ", " + std::to_string(rows) +
                           "]\n  boardScale: [" + std::to_string(scale) + ", " +
                           std::to_string(scale) + "]\n  exitCoords: [" + std::to_string(exit.x) +
                           ", " + std::to_string(exit.y) + "]\n  exitPosition: " + edge +
                           "\n  takenPositions: [" + taken + "]\n  blocksOnBoard:\n";
        for (const Piece& piece : pieces)
            text += "    - {templateName: " + piece.templateName + ", onBoardPosition: [" +
                    std::to_string(piece.cell.x * 100) + ", " + std::to_string(piece.cell.y * 100) +
                    "]}\n";
        return text;
    }
};

class BoardScene {
public:
    static void WriteTemplates(TestEngine& engine) {
        auto block = [&](const std::string& name, int width, int height,
                         const std::string& children = "") {
            engine.WriteFile("resources/MiniGameUnblock/UnblockBlocks/" + name + ".yaml",
                             "version: 1\ntemplate:\n  name: " + name +
                                 "\n  rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], "
                                 "size: [" +
                                 std::to_string(width) + ", " + std::to_string(height) +
                                 "]}\n  components: [{type: Image}]\n" + children);
        };
        block("H2", 200, 100);
        block("H3", 300, 100);
        block("V2", 100, 200);
        block("S", 100, 100);
        const std::string slide =
            "  children:\n    - name: Slide\n      rect: {anchorMin: [0, 0], anchorMax: [1, 1], "
            "pivot: [0, 0], size: [0, 0]}\n      components: [{type: Animator, controller: "
            "Exits}]\n";
        block("MainBlock", 200, 100, slide);
        block("MainBlockVertical", 100, 200, slide);
        engine.WriteFile("resources/Exits.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  states:\n"
                         "    - {name: Idle}\n    - {name: Exit_Top}\n    - {name: Exit_Bottom}\n"
                         "    - {name: Exit_Left}\n    - {name: Exit_Right}\n");
        engine.WriteFile("resources/MiniGameUnblock/Wall.yaml",
                         "version: 1\ntemplate:\n  name: Wall\n  rect: {anchorMin: [0, 0], "
                         "anchorMax: [0, 0], pivot: [0, 0]}\n  components: [{type: Image}]\n");
        engine.WriteFile("resources/MiniGameUnblock/ExitMarker.yaml",
                         "version: 1\ntemplate:\n  name: ExitMarker\n  rect: {anchorMin: [0, 0], "
                         "anchorMax: [0, 0], pivot: [0, 0]}\n");
    }

    // The scene's camera and canvas with "Canvas/Frame/Board"; `more` adds children to the
    // canvas and `canvasComponents` components to it.
    static std::string SceneYaml(const std::string& more = "",
                                 const std::string& canvasComponents = "") {
        return "version: 1\nobjects:\n"
               "  - name: Main Camera\n    transform: {position: [0, 0, -10]}\n"
               "    components: [{type: Camera}]\n"
               "  - name: Canvas\n"
               "    components: [{type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}" +
               canvasComponents +
               "]\n"
               "    children:\n"
               "      - name: Frame\n        rect: {size: [100, 100]}\n        children:\n"
               "          - name: Board\n            rect: {size: [100, 100]}\n"
               "            components: [{type: UnblockBoard}]\n" +
               more;
    }

    // `write` adds content before the scene loads.
    explicit BoardScene(const std::string& scene = SceneYaml(),
                        const std::function<void(TestEngine&)>& write = {}) {
        RegisterGameTypes(engine->types);
        WriteTemplates(engine);
        if (write) write(engine);
        engine.LoadScene("Board", scene);
        board = Find("Canvas/Frame/Board")->GetComponent<MiniGameUnblock::UnblockBoard>();
        solved = 0;
        board->boardSolved.AddListener([this] { ++solved; });
    }

    // Writes the level as a new asset, loads it onto the board and lets the blocks start.
    void Load(const LevelText& level) {
        std::string path = "Levels/Level" + std::to_string(++loaded);
        engine.WriteFile("resources/" + path + ".yaml", level.Yaml());
        auto* data = platform::Resources::Load<MiniGameUnblock::UnblockLevelData>(path);
        ASSERT_NE(data, nullptr) << (engine.lines.empty() ? "" : engine.lines.back());
        board->LoadLevel(*data);
        engine.Step(2);
    }

    platform::GameObject* Find(const std::string& path) {
        return platform::GameObject::FindInScenes(path, true);
    }
    // The board's live children of that name, in order.
    std::vector<platform::GameObject*> Named(const std::string& name) {
        std::vector<platform::GameObject*> found;
        for (auto& child : board->gameObject()->children())
            if (!child->isDestroyPending() && child->name() == name) found.push_back(child.get());
        return found;
    }
    // The board's blocks in level order (the exit marker is not one).
    std::vector<platform::GameObject*> Blocks() {
        std::vector<platform::GameObject*> blocks;
        for (auto& child : board->gameObject()->children())
            if (!child->isDestroyPending() && child->GetComponent<MiniGameUnblock::BlockMovement>())
                blocks.push_back(child.get());
        return blocks;
    }
    platform::GameObject* Block(int index) { return Blocks().at(static_cast<size_t>(index)); }
    static platform::Vec2 At(platform::GameObject* block) {
        return block->rect()->anchoredPosition;
    }

    // Screen pixels of a point in the board's units, from its bottom-left corner.
    platform::Vec2 Screen(platform::Vec2 onBoard) {
        platform::GameObject& object = *board->gameObject();
        platform::Vec2 size = object.rect()->sizeDelta;
        platform::Vec3 world =
            object.TransformPoint({onBoard.x - size.x / 2, onBoard.y - size.y / 2, 0});
        // Whole pixels, as a finger gives them: equal moves stay equal after the conversions.
        platform::Vec2 screen = platform::Camera::main()->WorldToScreenPoint(world).xy();
        return {std::round(screen.x), std::round(screen.y)};
    }

    void Press(platform::Vec2 onBoard) {
        engine->input().PointerDown(Screen(onBoard));
        engine.Step();
    }
    void MoveTo(platform::Vec2 onBoard) {
        engine->input().PointerMove(Screen(onBoard));
        engine.Step();
    }
    void Release(platform::Vec2 onBoard) {
        engine->input().PointerUp(Screen(onBoard));
        engine.Step();
    }
    // Presses at the block's centre, moves a little along the first step to start the drag (the
    // block stays behind the finger by that much, as the drag starts there), then by the path's
    // steps, one a frame, and lets go.
    void Drag(platform::GameObject* block, const std::vector<platform::Vec2>& path) {
        platform::Vec2 at = At(block) + block->rect()->sizeDelta / 2;
        Press(at);
        if (!path.empty()) at += path[0] * (startDrag / path[0].Length());
        MoveTo(at);
        for (platform::Vec2 step : path) {
            at += step;
            MoveTo(at);
        }
        Release(at);
    }
    // A drag along a straight line in ten even steps.
    void Slide(platform::GameObject* block, platform::Vec2 by) {
        Drag(block, std::vector<platform::Vec2>(10, by / 10));
    }

    static constexpr float startDrag = 12; // beyond the drag threshold of 10 pixels

    GameStatics statics;
    TestEngine engine;
    MiniGameUnblock::UnblockBoard* board = nullptr;
    int solved = 0;

private:
    int loaded = 0;
};
