/*
 * Turns content files into scenes, templates and data assets. A scene is built once into trees
 * held in built beside its file's time and size, and each load copies those trees. Building tries
 * the bytes the scene cache finds, then the YAML, whose result is given back to the cache. Files
 * looked at meanwhile are gathered through reading, so that a built form knows what it rests on.
 * Faults in a document are thrown as ContentError and turned into error texts by LoadLocated.
 */
#include "platform/content/Content.h"

#include "platform/Engine.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/DataAsset.h"
#include "platform/content/ObjectCopier.h"
#include "platform/content/ObjectTreeLoader.h"
#include "platform/content/ReadScalar.h"
#include "platform/content/Template.h"
#include "platform/services/ReadFile.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A line of 0 or less means the place is unknown, and it is left out: a.yaml:12: text, or just
// a.yaml: text.
std::string Located(const std::string& file, int line, const std::string& message) {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

void CheckVersion(const ContentNode& document) {
    const ContentNode& version = document["version"];
    if (!version) throw ContentError(1, "no format version");
    int number = ReadScalar<int>(version, "a version number");
    if (number != Content::formatVersion)
        throw ContentError(version.line(),
                           "format version " + std::to_string(number) + " is not supported");
}

// One body is allowed per file: checked for "template", a file that also has "asset" is refused at
// that key's line.
void CheckTopKeys(const ContentNode& document, std::string_view body) {
    for (auto entry : document) {
        const std::string& key = entry.first.Scalar();
        if (key != "version" && key != body)
            throw ContentError(entry.first.line(), "unknown key '" + key + "'");
    }
    if (!document[std::string(body)]) throw ContentError(1, "no '" + std::string(body) + "'");
}

// Runs a load; a fault becomes the error, placed in the file, and the result is null.
template <class Load>
auto LoadLocated(const LoadContext& context, std::string& error, Load load) -> decltype(load()) {
    // Other exceptions pass through. The empty result is null or false, depending on what the load
    // returns.
    try {
        return load();
    } catch (const ContentError& failure) {
        error = Located(context.file, failure.line, failure.what());
    }
    return {};
}

} // namespace

// The cache gets this->directory because the parameter of that name has been moved from. This
// relies on directory being declared before sceneCache, as members are initialised in that order.
Content::Content(Engine& engine, std::string directory, std::string cacheDirectory,
                 std::string cookedDirectory)
    : engine(engine), directory(std::move(directory)),
      sceneCache(this->directory, std::move(cacheDirectory), std::move(cookedDirectory)) {}

void Content::NoteRead(const std::string& file) const {
    if (!reading) return;
    reading->push_back(file);
    // A file built from others brings their names along, so an outer build depends on them as
    // well, even when this one is not built anew.
    if (auto found = readBy.find(file); found != readBy.end())
        reading->insert(reading->end(), found->second.begin(), found->second.end());
}

bool Content::NoteResource(std::string_view path) const {
    // True once for each path within a recording. Outside one, the test stops before the path is
    // put in the set.
    return reading && notedResources.emplace(path).second;
}

void Content::ForgetBuiltScenes() const {
    std::lock_guard lock(builtLock);
    built.clear();
}

// The error-code forms do not throw; a missing file gives their fixed failure values, so its
// stamps compare equal.
Content::Stamp Content::StampOf(const std::string& file) {
    std::error_code failure;
    return {fs::last_write_time(file, failure), fs::file_size(file, failure)};
}

bool Content::IsSafePath(std::string_view path, std::string& error) {
    // The comma sets the error and then returns false.
    if (path.empty()) return error = "empty path", false;
    if (path.size() > 512) return error = "path too long", false;
    if (path.front() == '/') return error = "absolute path", false;
    for (char c : path)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < ' ')
            return error = "a character paths may not hold", false;
    size_t start = 0;
    // The end itself counts as a start, so a trailing slash is caught: in "a/" the second part
    // starts at 2, the path's size, and is empty.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return error = "a path part that is empty, '.' or '..'", false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string Content::Within(const std::string& base, std::string_view relative) const {
    std::error_code failure;
    // Resolves links and dots in the part that exists and accepts a missing rest, so a file that
    // is not there still gets a path. An empty string is the refusal here and in the callers.
    fs::path root = fs::weakly_canonical(fs::path(directory) / base, failure);
    if (failure) return {};
    if (relative.empty()) return root.string();
    fs::path file = fs::weakly_canonical(root / fs::path(relative), failure);
    if (failure) return {};
    // Links must not lead out of the folder either.
    auto [end, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // Whole path parts are compared, not letters: for the root /c/resources, the file
    // /c/resources2/a differs at the second part and is refused, though its text begins alike.
    if (end != root.end()) return {};
    return file.string();
}

// An empty path is allowed and gives the resources folder itself.
std::string Content::ResourceFile(std::string_view path) const {
    std::string error;
    if (!path.empty() && !IsSafePath(path, error)) return {};
    return Within("resources", path);
}

std::string Content::SceneFile(std::string_view name) const {
    std::string error;
    // Scenes lie directly in their folder, so a name with a slash is refused even where it would
    // be a good resource path.
    if (!IsSafePath(name, error) || name.find('/') != std::string_view::npos) return {};
    return Within("scenes", std::string(name) + ".yaml");
}

std::string Content::DisplayName(const std::string& file) const {
    std::error_code failure;
    fs::path root = fs::weakly_canonical(directory, failure);
    fs::path relative = fs::relative(file, root, failure);
    // A file outside the content folder is shown as given. One inside is shown under "content",
    // whatever the folder is really called: with the directory /g/data, /g/data/scenes/a.yaml
    // becomes content/scenes/a.yaml.
    if (failure || relative.empty() || *relative.begin() == "..") return file;
    return (fs::path("content") / relative).generic_string();
}

std::shared_ptr<const ContentDocument> Content::Parse(const std::string& file,
                                                      std::string& error) const {
    std::string shown = DisplayName(file);
    std::string unreadable;
    std::optional<std::string> text = ReadFile(file, unreadable);
    if (!text) {
        error = shown + ": " + unreadable;
        return nullptr;
    }
    auto document = std::make_shared<ContentDocument>();
    int line = 0;
    // The parser fills in both the text and the line, and the text is then replaced by its located
    // form.
    if (!document->Parse(*text, error, line)) {
        error = Located(shown, line, error);
        return nullptr;
    }
    // Callers look up top-level keys in the root without testing it again.
    if (!document->root().IsMap()) {
        error = Located(shown, 1, "expected a map with a version");
        return nullptr;
    }
    return document;
}

// Looks up the cache and parses now, but leaves building, and the report of any fault, to the
// returned function. That function keeps this, so the content must outlive it. For a scene already
// built nothing is prepared; should its file change before the call, Build does the missing lookup
// and parsing itself.
std::function<std::unique_ptr<Scene>()> Content::PrepareScene(const std::string& name) const {
    std::string file = SceneFile(name);
    Prepared prepared;
    if (file.empty())
        prepared.error = "bad scene name '" + name + "'";
    else if (!IsBuilt(file))
        prepared = Prepare(file);
    // The parsed document goes with the building: the built scene covers every later load.
    return [this, name, file, prepared = std::move(prepared)]() mutable -> std::unique_ptr<Scene> {
        std::string fault = prepared.error;
        std::unique_ptr<Scene> scene;
        if (fault.empty()) scene = MakeScene(name, file, std::move(prepared), fault);
        if (!scene)
            engine.log.Write(LogLevel::Error, "Scene '" + name + "' could not be loaded: " + fault);
        return scene;
    };
}

std::unique_ptr<Scene> Content::LoadScene(const std::string& name, std::string& error) const {
    std::string file = SceneFile(name);
    if (file.empty()) {
        error = "bad scene name '" + name + "'";
        return nullptr;
    }
    return MakeScene(name, file, {}, error);
}

Content::Prepared Content::Prepare(const std::string& file) const {
    Prepared prepared;
    prepared.kept = sceneCache.Find(file, engine.types);
    // Parsing is spared when bytes were found. If they fail to decode later, Build parses then.
    if (!prepared.kept->bytes) prepared.document = Parse(file, prepared.error);
    return prepared;
}

bool Content::IsBuilt(const std::string& file) const {
    Stamp stamp = StampOf(file);
    std::lock_guard lock(builtLock);
    auto found = built.find(file);
    return found != built.end() && found->second.stamp == stamp;
}

std::unique_ptr<Scene> Content::MakeScene(const std::string& name, const std::string& file,
                                          Prepared prepared, std::string& error) const {
    // Taken before the building: a file changed while it is built is kept under the old stamp, so
    // the next load sees a difference and builds again.
    Stamp stamp = StampOf(file);
    const BuiltScene* source = nullptr;
    {
        std::lock_guard lock(builtLock);
        auto found = built.find(file);
        if (found != built.end() && found->second.stamp == stamp) source = &found->second.scene;
    }
    if (!source) {
        // Built outside the lock, which is taken again just to store the result, so IsBuilt need
        // not wait for a whole build.
        BuiltScene made;
        if (!Build(file, prepared, made, error)) return nullptr;
        std::lock_guard lock(builtLock);
        source = &(built[file] = {stamp, std::move(made)}).scene;
    } else {
        // Repeated for copies of an earlier build alone; in the other branch the lines belong to
        // the build itself.
        for (const Log::Line& line : source->logged)
            engine.log.Write(line.level, line.text);
    }
    auto scene = std::make_unique<Scene>(name, engine);
    for (auto& root : ObjectCopier::CopyTrees(engine.types, source->roots))
        scene->AddRoot(std::move(root));
    return scene;
}

bool Content::Build(const std::string& file, Prepared& prepared, BuiltScene& scene,
                    std::string& error) const {
    // Empty when the caller came through LoadScene or the scene counted as built at preparation.
    if (!prepared.kept) prepared.kept = sceneCache.Find(file, engine.types);
    if (FromKept(file, *prepared.kept, scene)) return true;
    if (!prepared.document) prepared.document = Parse(file, error);
    if (!prepared.document) return false;
    const ContentNode& document = prepared.document->root();
    if (!BuildRecorded(scene, [&] { return BuildRoots(file, document, scene.roots, error); }))
        return false;
    // Reached after a full build from YAML; a failed one returns above and leaves nothing in the
    // cache.
    sceneCache.Keep(file, scene, engine.types);
    return true;
}

bool Content::FromKept(const std::string& file, SceneCache::Lookup& kept, BuiltScene& built) const {
    std::string shown = DisplayName(file);
    // A fault of the cooked file is reported but does not end the attempt, since the bytes may
    // have come from the cache instead. An outdated file is a mere debug line, other faults are
    // warnings.
    if (kept.cookedFault == SceneCache::outOfDate)
        engine.log.Write(LogLevel::Debug,
                         "The cooked file of " + shown + " is out of date; it is not used");
    else if (!kept.cookedFault.empty())
        engine.log.Write(LogLevel::Warning, "The cooked file of " + shown + " " + kept.cookedFault +
                                                "; it is not used");
    std::string fault;
    if (kept.bytes && sceneCache.Decode(*kept.bytes, engine, built, fault)) {
        engine.log.Write(LogLevel::Debug,
                         shown + " is read from " +
                             (kept.cooked ? "the cooked folder" : "the scene cache"));
        Log& log = engine.log;
        for (const Log::Line& line : built.logged)
            log.Write(line.level, line.text);
        // A build that was read back counts for an outer build just as one made from YAML does.
        for (const std::string& read : built.read)
            NoteRead(read);
        return true;
    }
    if (kept.cooked)
        engine.log.Write(LogLevel::Warning,
                         "The cooked file of " + shown + " " + fault + "; it is not used");
    else if (!fault.empty())
        kept.cacheFault = fault;
    if (!kept.cacheFault.empty())
        engine.log.Write(LogLevel::Info, "The scene cache of " + shown + " " + kept.cacheFault +
                                             "; it is built again");
    if (sceneCache.enabled()) engine.log.Write(LogLevel::Debug, shown + " is read from its YAML");
    return false;
}

// Points the log's recording and the reading list at this build, runs it, then puts back what the
// outer build had. The saved pointers are null for an outermost build.
bool Content::BuildRecorded(BuiltScene& built, const std::function<bool()>& build) const {
    Log& log = engine.log;
    std::vector<Log::Line>* outerLog = log.Recording();
    std::vector<std::string>* outerReading = reading;
    // Starts with an empty set, so a resource the outer build has already noted is still noted for
    // this one.
    std::set<std::string, std::less<>> outerNoted = std::exchange(notedResources, {});
    log.Record(&built.logged);
    reading = &built.read;
    bool ok = build();
    log.Record(outerLog);
    reading = outerReading;
    // A build inside another, a template's in a scene's, read its files for the outer one too.
    if (reading) outerNoted.merge(notedResources);
    notedResources = std::move(outerNoted);
    // Sorting brings equal names together, which unique needs to drop the repeats.
    std::sort(built.read.begin(), built.read.end());
    built.read.erase(std::unique(built.read.begin(), built.read.end()), built.read.end());
    // By now reading is the outer list again, so the files are passed outward, after a failed
    // build too; without an outer build this does nothing.
    for (const std::string& read : built.read)
        NoteRead(read);
    return ok;
}

bool Content::BuildRoots(const std::string& file, const ContentNode& document,
                         std::vector<std::unique_ptr<GameObject>>& roots,
                         std::string& error) const {
    LoadContext context(engine, DisplayName(file));
    return LoadLocated(context, error, [&] {
        CheckVersion(document);
        CheckTopKeys(document, "objects");
        const ContentNode& objects = document["objects"];
        if (!objects.IsSequence()) ThrowBadValue(objects, "a list of objects");
        ObjectTreeLoader loader(context);
        for (auto node : objects) {
            roots.push_back(loader.Build(node));
            context.roots.push_back(roots.back().get());
        }
        // Run after the loop, when context.roots holds every tree, so what was deferred can
        // concern objects further down the list.
        context.ResolveDeferred();
        return true;
    });
}

bool Content::BuildTemplate(const std::string& file, const ContentNode& document, BuiltScene& built,
                            std::string& error) const {
    LoadContext context(engine, DisplayName(file));
    return BuildRecorded(built, [&] {
        return LoadLocated(context, error, [&] {
            CheckVersion(document);
            CheckTopKeys(document, "template");
            ObjectTreeLoader loader(context);
            // Adds exactly one root, the number LoadResourceFile demands of a kept template.
            built.roots.push_back(loader.Build(document["template"]));
            context.roots.push_back(built.roots.back().get());
            context.ResolveDeferred();
            return true;
        });
    });
}

namespace {

// Needs a root in built and takes it over, leaving a null pointer there. The name is read through
// the asset because the tree has moved into it.
std::unique_ptr<Asset> MakeTemplate(BuiltScene& built) {
    auto asset = std::make_unique<Template>(std::move(built.roots.front()));
    asset->SetName(asset->root().name());
    return asset;
}

} // namespace

std::unique_ptr<Asset> Content::LoadResourceFile(const std::string& file,
                                                 std::string& error) const {
    const TypeRegistry& types = engine.types;
    // Only templates are kept built.
    SceneCache::Lookup kept = sceneCache.Find(file, types);
    BuiltScene built;
    // FromKept is skipped when the lookup gave neither bytes nor a fault to report, as for a plain
    // data asset. A kept form without exactly one root is not used as a template.
    if ((kept.bytes || !kept.cookedFault.empty() || !kept.cacheFault.empty()) &&
        FromKept(file, kept, built) && built.roots.size() == 1) {
        // Lets NoteRead add these files when a scene or another template uses this one.
        readBy[file] = built.read;
        return MakeTemplate(built);
    }
    std::shared_ptr<const ContentDocument> parsed = Parse(file, error);
    if (!parsed) return nullptr;
    ContentNode document = parsed->root();
    if (document["template"]) {
        // Drops anything the kept form left behind, so the new root is the first.
        built = {};
        if (!BuildTemplate(file, document, built, error)) return nullptr;
        sceneCache.Keep(file, built, types);
        readBy[file] = built.read;
        return MakeTemplate(built);
    }
    LoadContext context(engine, DisplayName(file));
    return LoadLocated(context, error, [&]() -> std::unique_ptr<Asset> {
        CheckVersion(document);
        CheckTopKeys(document, "asset");
        const ContentNode& body = document["asset"];
        if (!body.IsMap() || !body["type"] || !body["type"].IsScalar())
            throw ContentError(body.line(), "an asset needs a type");
        const TypeDescriptor* type = types.Find(body["type"].Scalar());
        std::unique_ptr<Object> made = type && type->create ? type->create() : nullptr;
        // An unknown type, one that cannot be created and one that is no data asset all give null
        // here and share one error.
        auto* asset = dynamic_cast<DataAsset*>(made.get());
        if (!asset)
            throw ContentError(body["type"].line(),
                               "unknown data asset type '" + body["type"].Scalar() + "'");
        // Ownership passes on after the cast has succeeded; until then made still destroys the
        // object when the error is thrown.
        made.release();
        std::unique_ptr<Asset> owned(asset);
        type->LoadFields(type->fromObject(asset), body, context);
        context.ResolveDeferred();
        // Checked once the deferred work is done. A fault is logged but the asset is still
        // returned; it is placed at the named field if the file sets it, or else at the body.
        if (std::optional<DataAsset::Fault> fault = asset->Check()) {
            const ContentNode& where = body[fault->field] ? body[fault->field] : body;
            engine.log.Write(LogLevel::Error, Located(context.file, where.line(), fault->message));
        }
        return owned;
    });
}

std::string Content::Cook(const std::string& file, std::string& error) const {
    // Works from the YAML without looking for kept bytes, so the result reflects the file as it is
    // now.
    std::shared_ptr<const ContentDocument> parsed = Parse(file, error);
    if (!parsed) return {};
    const ContentNode& document = parsed->root();
    BuiltScene built;
    bool ok = false;
    if (document["objects"]) {
        ok = BuildRecorded(built, [&] { return BuildRoots(file, document, built.roots, error); });
    } else if (document["template"]) {
        ok = BuildTemplate(file, document, built, error);
    } else {
        // Neither a scene nor a template, so there is no built form: the result is empty and error
        // stays as the caller passed it, unlike in the failures.
        return {};
    }
    if (!ok) return {};
    std::string bytes = sceneCache.Encode(file, built, engine.types);
    if (bytes.empty())
        error = DisplayName(file) +
                ": its built form cannot be kept (a component that cannot be made, or a file "
                "read outside the content folder)";
    return bytes;
}

} // namespace platform
