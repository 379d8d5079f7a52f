// A small scene for scripted play: a button "Open" shows "Popup", whose button "Close" hides it
// again; "Gem" is a picture to drag. Positions are in reference-canvas units.
#pragma once

constexpr const char* scriptFixtureScene = R"(version: 1
objects:
  - name: Canvas
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
    components:
      - type: Canvas
      - type: CanvasScaler
      - type: GraphicRaycaster
    children:
      - name: Open
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [200, 100], pos: [100, 100]}
        components:
          - type: Image
          - type: Button
            onClick: [{target: Popup, call: GameObject.SetActive, arg: true}]
      - name: Gem
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [100, 100], pos: [800, 400]}
        components:
          - type: Image
      - name: Popup
        active: false
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        children:
          - name: Message
          - name: Close
            rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [200, 100], pos: [1500, 800]}
            components:
              - type: Image
              - type: Button
                onClick: [{target: Popup, call: GameObject.SetActive, arg: false}]
)";
