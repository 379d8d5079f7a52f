// The start of a scene file whose root "Canvas" has first a Probe with a field of every kind set;
// the file goes on with more of the Probe's fields or with the Canvas's children. Its references
// need "Canvas/Panel/Button" with a Probe, a root "Other", and the resources "Templates/Lamp"
// and "Recipes/Dragon".
#pragma once

#include <string_view>

constexpr std::string_view probeOfEveryField = R"(version: 1
objects:
  - name: Canvas
    components:
      - type: Probe
        number: -7
        speed: 2.5
        flag: true
        text: "hello: world"
        point: [1, 2]
        place: [1, 2, 3]
        tint: "#FF800080"
        mood: Grumpy
        other: Panel/Button
        peer: Panel/Button
        prefab: Templates/Lamp
        recipe: Recipes/Dragon
        numbers: [3, 1, 2]
        objects: [Panel, ., /Other]
        steps:
          - {label: first, seconds: 0.5, where: Panel}
          - {label: second}
)";
