/*
 * Loads the game's scenes and resources through the engine and collects what is wrong with them as
 * lines of text. CheckAll runs the checks in turn on one list of faults. Loading errors come in
 * two ways, as the error a load returns and through the log, which the constructor redirects into
 * logged; TakeLogged brings the two together after a load. Lookups are checked on loaded scenes,
 * while the check of sibling names reads the YAML itself so that it can give line numbers.
 */
#include "content_check/ContentChecker.h"

#include "content_check/RecipeNames.h"
#include "content_check/SvgRules.h"

#include "brewing/PotionRecipe.h"

#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/services/ReadFile.h"

#include <iterator>

#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

ContentChecker::ContentChecker(platform::Engine& engine, std::string startScene)
    : engine(engine), startScene(std::move(startScene)) {
    // The sink keeps a pointer to this checker, so the checker has to stay in place for as long as
    // the engine may log. The text is only a view, hence the copies.
    engine.log.SetSink([this](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) logged.emplace_back(text);
        // Warnings are for what content may mean; they are listed and not counted as faults.
        if (level == platform::LogLevel::Warning) warned.emplace_back(text);
    });
}

// Moves the logged errors into the faults, leaving out the one the load also returned, since the
// caller adds that itself when the load fails. With "a" and "b" logged and "b" returned, "a" goes
// in here and "b" once from the caller. Clearing keeps the errors of one load from being listed
// again after the next.
void ContentChecker::TakeLogged(const std::string& reported, std::vector<std::string>& faults) {
    for (auto& line : logged)
        if (line != reported) faults.push_back(line);
    logged.clear();
}

std::vector<std::string> ContentChecker::CheckAll() {
    std::vector<std::string> faults;
    CheckScenes(faults);
    CheckNamedScenes(faults);
    CheckResources(faults);
    CheckRecipeNames(faults);
    return faults;
}

void ContentChecker::CheckNamedScenes(std::vector<std::string>& faults) {
    std::string folder =
        engine.content.DisplayName((fs::path(engine.content.Directory()) / "scenes").string());
    auto missing = [&](const std::string& scene) {
        std::string file = engine.content.SceneFile(scene);
        return file.empty() || !fs::is_regular_file(file);
    };
    if (missing(startScene))
        faults.push_back(folder + ": no scene '" + startScene + "', which the game starts in");
    std::map<std::string, std::string> loadedBy;
    // Gathers the types by scene, so a missing scene gives one fault however many types load it:
    // for types A and B the text ends in "A, B".
    for (auto& [name, type] : engine.types.All())
        for (auto& scene : type->scenes)
            loadedBy[scene] += (loadedBy[scene].empty() ? "" : ", ") + name;
    for (auto& [scene, types] : loadedBy)
        if (missing(scene))
            faults.push_back(folder + ": no scene '" + scene + "', loaded by name by " + types);
}

void ContentChecker::CheckScenes(std::vector<std::string>& faults) {
    fs::path folder = fs::path(engine.content.Directory()) / "scenes";
    // The order of a directory listing is unspecified; the set sorts the files so that the report
    // keeps a steady order.
    std::set<fs::path> sceneFiles;
    std::error_code failure;
    // With the error code, a missing folder gives an empty loop and the fault below instead of an
    // exception.
    for (auto& entry : fs::directory_iterator(folder, failure))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            sceneFiles.insert(entry.path());
    if (failure)
        faults.push_back(engine.content.DisplayName(folder.string()) + ": no scenes folder");
    for (auto& file : sceneFiles) {
        ++files;
        std::string error;
        auto scene = engine.content.LoadScene(file.stem().string(), error);
        TakeLogged(error, faults);
        if (!scene) {
            faults.push_back(error);
            continue;
        }
        CheckLookups(*scene, engine.content.DisplayName(file.string()), faults);
        CheckSiblingNames(file.string(), faults);
    }
}

void ContentChecker::CheckResources(std::vector<std::string>& faults) {
    fs::path root = engine.content.ResourceFile("");
    std::set<std::string> paths;
    std::error_code failure;
    for (auto it = fs::recursive_directory_iterator(root, failure);
         !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
        if (!it->is_regular_file()) continue;
        // Notes for designers live beside the content they describe.
        if (it->path().extension() == ".md") continue;
        if (it->path().extension() == ".yaml") CheckSiblingNames(it->path().string(), faults);
        if (it->path().extension() == ".svg") {
            std::string unreadable;
            std::string text = platform::ReadFile(it->path().string(), unreadable).value_or("");
            for (auto& fault : SvgFaults(text))
                faults.push_back(engine.content.DisplayName(it->path().string()) + ":" + fault);
        }
        // Relative to the root, with forward slashes and no extension, this is the name that
        // LoadAsset is given. Files that differ in their extension alone, such as Owl.svg and
        // Owl.yaml, become one entry, loaded and counted once.
        paths.insert(fs::relative(it->path(), root).replace_extension().generic_string());
    }
    for (auto& path : paths) {
        ++files;
        std::string error;
        bool loaded = engine.resources.LoadAsset(path, &error) != nullptr;
        TakeLogged(error, faults);
        if (!loaded) faults.push_back(error);
    }
}

void ContentChecker::CheckLookups(const platform::Scene& scene, const std::string& file,
                                  std::vector<std::string>& faults) {
    std::function<void(const platform::GameObject&)> visit =
        [&](const platform::GameObject& object) {
            for (auto& component : object.components()) {
                const platform::TypeDescriptor* type = engine.types.Find(*component);
                if (!type) continue;
                for (auto& path : type->lookups) {
                    // Splits off the root: "Canvas/Panel/Icon" becomes the root Canvas and the
                    // rest Panel/Icon, while "Canvas" alone leaves an empty rest.
                    std::string_view rest = path;
                    std::string_view rootName = rest.substr(0, rest.find('/'));
                    const platform::GameObject* root = scene.FindRoot(rootName);
                    rest = rootName.size() < rest.size() ? rest.substr(rootName.size() + 1) : "";
                    // A path that finds an object may still be ambiguous, so shared names are
                    // looked for only once the object is found.
                    if (!root || !root->Find(rest))
                        faults.push_back(file + ": " + type->name + " on " + object.path() +
                                         " looks up '" + path + "', which the scene lacks");
                    else if (std::string shared = platform::LoadContext::SharedName(*root, rest);
                             !shared.empty())
                        faults.push_back(file + ": " + type->name + " on " + object.path() +
                                         " looks up '" + path + "', which passes '" + shared +
                                         "', a name that siblings share: it finds the first");
                }
            }
            for (auto& child : object.children())
                visit(*child);
        };
    for (auto& root : scene.roots())
        visit(*root);
}

namespace {

// The scalar under the key, or empty when there is none.
std::string ScalarAt(const YAML::Node& map, const char* key) {
    YAML::Node value = map[key];
    // IsDefined has to come first: yaml-cpp throws when asked for the type of a node that came
    // from a missing key.
    return value.IsDefined() && value.IsScalar() ? value.Scalar() : "";
}

} // namespace

void ContentChecker::CheckSiblingNames(const std::string& file, std::vector<std::string>& faults) {
    std::string unreadable;
    std::optional<std::string> text = platform::ReadFile(file, unreadable);
    YAML::Node document;
    try {
        if (text) document = YAML::Load(*text);
    } catch (const YAML::Exception&) {
        // Loading the file reports that.
        return;
    }
    // An unreadable file leaves the document null, and it ends here like any other document that
    // is not a map.
    if (!document.IsMap()) return;
    std::string shown = engine.content.DisplayName(file);
    CheckSiblingNames(document["objects"], shown, "", faults);
    YAML::Node root = document["template"];
    // A template has a single root, which has no siblings, so the check begins with its children,
    // under the root's name.
    if (root.IsDefined() && root.IsMap())
        CheckSiblingNames(root["children"], shown, ScalarAt(root, "name"), faults);
}

void ContentChecker::CheckSiblingNames(const YAML::Node& objects, const std::string& file,
                                       const std::string& parent,
                                       std::vector<std::string>& faults) {
    if (!objects.IsDefined() || !objects.IsSequence()) return;
    // Made anew for each list of siblings, as the same name under different parents is no clash.
    std::map<std::string, int> firstLine;
    for (const YAML::Node& object : objects) {
        if (!object.IsMap()) continue;
        // An object placed from a template without a name of its own takes the template's.
        std::string name = ScalarAt(object, "name");
        if (std::string placed = ScalarAt(object, "template"); name.empty() && !placed.empty())
            if (auto* source = platform::Resources::Load<platform::Template>(placed))
                name = source->root().name();
        if (name.empty()) continue;
        int line = object.Mark().line + 1;
        auto [first, fresh] = firstLine.emplace(name, line);
        if (!fresh)
            faults.push_back(file + ":" + std::to_string(line) + ": a second object named '" +
                             name + "' under " +
                             (parent.empty() ? "the scene" : "'" + parent + "'") +
                             " (the first is at line " + std::to_string(first->second) +
                             "): a path finds only the first");
        CheckSiblingNames(object["children"], file, parent.empty() ? name : parent + "/" + name,
                          faults);
    }
}

// Gathers the recipes of both folders before judging them together. Each goes in with its file,
// its own name, the name of its creature template's root, which is empty when there is no
// template, and whether it came from the monsters' folder.
void ContentChecker::CheckRecipeNames(std::vector<std::string>& faults) {
    std::vector<RecipeName> names;
    for (bool monster : {false, true})
        for (PotionRecipe* recipe : platform::Resources::LoadAll<PotionRecipe>(
                 monster ? "PotionRecipes/Monsters" : "PotionRecipes/Creatures")) {
            platform::Template* creature = recipe->creatureTemplate.Get();
            names.push_back({engine.content.DisplayName(
                                 engine.content.ResourceFile(recipe->resourcePath()) + ".yaml"),
                             recipe->name(), creature ? creature->root().name() : "", monster});
        }
    for (auto& fault : RecipeNameFaults(names))
        faults.push_back(fault);
}
