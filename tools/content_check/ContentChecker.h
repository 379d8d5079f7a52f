// Loads every scene, template and asset of a content folder and lists every fault.
#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace platform {
class Engine;
class Scene;
} // namespace platform

class ContentChecker {
public:
    // Takes over the engine's log: errors logged while loading are faults too. The game starts
    // in the start scene, which must exist like every scene its types load by name.
    ContentChecker(platform::Engine& engine, std::string startScene);
    // Each fault names the file and, where there is one, the line.
    std::vector<std::string> CheckAll();
    int FilesChecked() const { return files; }
    // What was logged as a warning while checking.
    const std::vector<std::string>& warnings() const { return warned; }

private:
    void CheckScenes(std::vector<std::string>& faults);
    void CheckNamedScenes(std::vector<std::string>& faults);
    void CheckResources(std::vector<std::string>& faults);
    // Creature and monster names as the collection record needs them.
    void CheckRecipeNames(std::vector<std::string>& faults);
    void CheckLookups(const platform::Scene& scene, const std::string& file,
                      std::vector<std::string>& faults);
    // Objects of a scene or template file that share their parent and their name: a path
    // through that name finds only the first.
    void CheckSiblingNames(const std::string& file, std::vector<std::string>& faults);
    void CheckSiblingNames(const YAML::Node& objects, const std::string& file,
                           const std::string& parent, std::vector<std::string>& faults);

    // Moves what was logged since the last call into the faults, leaving out the one fault
    // the load itself reported.
    void TakeLogged(const std::string& reported, std::vector<std::string>& faults);

    platform::Engine& engine;
    std::string startScene;
    int files = 0;
    std::vector<std::string> logged;
    std::vector<std::string> warned;
};
