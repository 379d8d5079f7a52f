// A category tab, named after its category. Every tab and picker hears one announcement of the
// category being selected; the "Wands" tab makes it first, so the scene opens on the wands.
#pragma once

#include "core/GameStatic.h"
#include "core/SceneEventTypes.h"

#include "platform/objects/Behaviour.h"

#include <string>

class SelectCategoryButton : public platform::Behaviour {
public:
    // Lives for the whole run; each listener leaves it when its object is destroyed.
    static inline GameStatic<SceneEventString> categorySelected{};

    void SelectCategory();
    void OnCategorySelected(const std::string& categoryName);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;
    void OnDestroy() override;

private:
    platform::ListenerId categoryListener = 0;
};
