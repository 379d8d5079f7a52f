// Registers the drag-and-drop kit's types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterDragDropTypes(platform::TypeRegistry& types);
