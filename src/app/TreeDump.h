// Prints a scene's objects: paths, active flags, component types, rectangles in canvas
// units and the main state of widgets.
#pragma once

#include <ostream>

namespace platform {
class Scene;
}

void DumpTree(const platform::Scene& scene, std::ostream& out);
