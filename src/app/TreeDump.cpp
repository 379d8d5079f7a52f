#include "app/TreeDump.h"

#include "platform/Engine.h"

namespace {

void DumpObject(const platform::GameObject& object, std::ostream& out) {
    out << object.Path() << (object.activeSelf() ? "" : " (inactive)");
    const char* separator = " [";
    for (auto& component : object.components()) {
        out << separator << platform::Engine::Current().types.NameOf(*component);
        separator = ", ";
    }
    out << (object.components().empty() ? "" : "]") << "\n";
    for (auto& child : object.children())
        DumpObject(*child, out);
}

} // namespace

void DumpTree(const platform::Scene& scene, std::ostream& out) {
    out << "scene " << scene.name() << "\n";
    for (auto& root : scene.roots())
        DumpObject(*root, out);
}
