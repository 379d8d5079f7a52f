// Prints a scene's objects: paths, active flags and component types.
#pragma once

#include <ostream>

namespace platform {
class Scene;
}

void DumpTree(const platform::Scene& scene, std::ostream& out);
