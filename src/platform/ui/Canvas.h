// A root of UI drawing: its sorting order decides which canvas is drawn (and hit) on top.
#pragma once

#include "platform/Behaviour.h"

namespace platform {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    // A nested canvas that overrides sorting forms its own layer; otherwise it draws with its parent.
    bool overrideSorting = false;
    float planeDistance = 100;

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.Field("sortingOrder", &Canvas::sortingOrder);
        type.Field("overrideSorting", &Canvas::overrideSorting);
        type.Field("planeDistance", &Canvas::planeDistance);
    }
};

} // namespace platform
