/*
 * Tells an engine which UI types exist and how picture files are loaded. Each type is registered
 * under a text name, and one loader serves both picture extensions. The input types are registered
 * from here as well, so a single call covers both groups.
 */
#include "platform/ui/UiTypes.h"

#include "platform/Engine.h"
#include "platform/input/InputTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureLoader.h"
#include "platform/ui/PressEvents.h"
#include "platform/ui/RaycastTarget.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

void RegisterUiTypes(Engine& engine) {
    // The name is a string of its own, so renaming a class leaves it unchanged, while changing the
    // string breaks content that uses it.
    engine.types.Register<Camera>("Camera");
    engine.types.Register<Canvas>("Canvas");
    engine.types.Register<CanvasScaler>("CanvasScaler");
    engine.types.Register<Image>("Image");
    engine.types.Register<Text>("Text");
    engine.types.Register<RaycastTarget>("RaycastTarget");
    engine.types.Register<Button>("Button");
    engine.types.Register<PressEvents>("PressEvents");
    engine.types.Register<ScrollRect>("ScrollRect");
    engine.types.Register<GridLayoutGroup>("GridLayoutGroup");
    engine.types.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    engine.types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    // Holds a reference to the engine's content, not a copy, so the loader must not be called once
    // that engine is gone.
    auto pictures = [&content = engine.content](const std::string& file, std::string& error) {
        return PictureLoader::Load(content, file, error);
    };
    engine.resources.AddLoader(".svg", pictures);
    engine.resources.AddLoader(".png", pictures);
    RegisterInputTypes(engine);
}

} // namespace platform
