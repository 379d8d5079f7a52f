// A small scene for scripted play: a button "Open" shows "Popup", whose button "Close" hides it
// again; "Gem" is a picture to drag. They keep to the middle 1920 x 1080 of the canvas, where
// reference points land on any screen shape.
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
        rect: {pivot: [0, 0], size: [200, 100], pos: [-860, -440]}
        components:
          - type: Image
          - type: Button
            onClick: [{target: Popup, call: GameObject.SetActive, arg: true}]
      - name: Gem
        rect: {pivot: [0, 0], size: [100, 100], pos: [-160, -140]}
        components:
          - type: Image
      - name: Popup
        active: false
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        children:
          - name: Message
          - name: Close
            rect: {pivot: [0, 0], size: [200, 100], pos: [540, 260]}
            components:
              - type: Image
              - type: Button
                onClick: [{target: Popup, call: GameObject.SetActive, arg: false}]
)";
