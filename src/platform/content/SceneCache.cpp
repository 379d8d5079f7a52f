/*
 * Keeps built scenes as binary files and hands them back while the source, the files read for it
 * and the registered types are unchanged. Keep encodes a scene and writes it to the cache
 * directory; Find tries the cooked folder first, then that directory, and has Check test what it
 * finds. Check returns only the part from the list of files read onwards, which is what Decode
 * expects. Encode, Check and Decode must agree on the order of values, so a change of layout needs
 * a new formatVersion.
 */
#include "platform/content/SceneCache.h"

#include "platform/Engine.h"
#include "platform/content/Content.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/TypeRegistry.h"

#include "platform/services/ReadFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view magic = "MBSC";
// The magic, the format, the payload's size and its hash.
constexpr size_t headerSize = 4 + 4 + 8 + 8;
// Deeper trees are refused when built from YAML; a cache file claiming one is damaged.
constexpr int deepest = 200;

// 64-bit FNV-1a. The cast keeps the result the same whether char is signed or not: a byte of 0xE9
// would otherwise be sign-extended and flip the upper bits too. The results are stored in cache
// files and name them, so changing this function makes existing ones useless.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Zero stands for a missing file: a file of any content hashing to it only costs a rebuild.
std::uint64_t FileHash(const std::string& file) {
    std::string unreadable;
    std::optional<std::string> bytes = ReadFile(file, unreadable);
    // Setting the lowest bit keeps the hash of a readable file from being zero. A file that was
    // missing when the scene was built therefore matches while it stays missing and stops matching
    // once it appears.
    return bytes ? Hash(*bytes) | 1 : 0;
}

// What the binary form of every type's fields depends on.
std::uint64_t TypesHash(const TypeRegistry& types) {
    // Each type adds text such as "Door{speed:float;}", so adding, removing, renaming, reordering
    // or retyping a field changes the hash and puts older cache files out of date.
    std::string text;
    for (auto& [name, type] : types.All()) {
        text += name + "{";
        for (auto& field : type->fields)
            text += field.name + ":" + field.signature + ";";
        text += "}";
    }
    return Hash(text);
}

void WriteStructure(const GameObject& object, BinaryWriter& out, std::uint32_t& count,
                    const TypeRegistry& types) {
    // Numbers follow the walk, parent before children, and the count runs on across roots: a root
    // with children A and C, where A has a child B, gives 0, 1, 2 and 3 to root, A, B and C.
    // ReadStructure must visit objects in the same order, as it identifies them by position alone.
    out.Number(&object, count++);
    out.Text(object.name());
    out.U8(object.activeSelf() ? 1 : 0);
    FieldCodec<Vec3>::Write(object.localPosition, out);
    WriteNumber(out, object.localRotation);
    FieldCodec<Vec3>::Write(object.localScale, out);
    const RectTransform* rect = object.rect();
    out.U8(rect ? 1 : 0);
    if (rect)
        for (const Vec2* value : {&rect->anchorMin, &rect->anchorMax, &rect->pivot,
                                  &rect->sizeDelta, &rect->anchoredPosition})
            FieldCodec<Vec2>::Write(*value, out);
    out.U32(static_cast<std::uint32_t>(object.components().size()));
    // Find is not tested for null here; Encode has already refused, through Describable, a scene
    // with an unregistered component type.
    for (auto& component : object.components())
        out.Text(types.Find(*component)->name);
    out.U32(static_cast<std::uint32_t>(object.children().size()));
    for (auto& child : object.children())
        WriteStructure(*child, out, count, types);
}

// A second walk, made once all structures are written, so every object of every root has its
// number before the first field goes out. No lengths or names are written here between components;
// reading depends on the same order of objects and components.
void WriteFieldsOf(const GameObject& object, BinaryWriter& out, const TypeRegistry& types) {
    for (auto& component : object.components()) {
        const TypeDescriptor* type = types.Find(*component);
        type->WriteFields(type->fromObject(component.get()), out);
    }
    for (auto& child : object.children())
        WriteFieldsOf(*child, out, types);
}

// True when every component in the tree has a registered type that can be created again. One that
// does not is enough for Encode to give up on the whole scene.
bool Describable(const GameObject& object, const TypeRegistry& types) {
    for (auto& component : object.components()) {
        const TypeDescriptor* type = types.Find(*component);
        if (!type || !type->create) return false;
    }
    for (auto& child : object.children())
        if (!Describable(*child, types)) return false;
    return true;
}

std::unique_ptr<GameObject> ReadStructure(BinaryReader& in, const TypeRegistry& types, int depth) {
    // Bounds the recursion on damaged input. Roots start at depth 0, so depth 200 is still read
    // and 201 is refused.
    if (depth > deepest) throw BinaryReader::Damaged("objects nested too deep");
    auto object = std::make_unique<GameObject>(in.Text());
    // Added before any child is read, so the object's index equals the number WriteStructure gave
    // it.
    in.objects.push_back(object.get());
    object->SetActive(in.Bool());
    FieldCodec<Vec3>::Read(in, object->localPosition);
    ReadNumber(in, object->localRotation);
    FieldCodec<Vec3>::Read(in, object->localScale);
    if (in.Bool()) {
        RectTransform& rect = object->AddRect();
        for (Vec2* value : {&rect.anchorMin, &rect.anchorMax, &rect.pivot, &rect.sizeDelta,
                            &rect.anchoredPosition})
            FieldCodec<Vec2>::Read(in, *value);
    }
    for (std::uint32_t i = 0, count = in.Count(); i < count; ++i) {
        const TypeDescriptor* type = types.Find(in.Text());
        // The cast to Component below is unchecked, so a type name from the file has to pass these
        // tests first. GameObject is a registered name that is no component.
        if (!type || !type->create || !type->findOn || type->name == "GameObject")
            throw BinaryReader::Damaged("a component of no known type");
        std::unique_ptr<Object> made = type->create();
        object->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }
    for (std::uint32_t i = 0, count = in.Count(); i < count; ++i)
        object->AdoptChild(ReadStructure(in, types, depth + 1));
    return object;
}

} // namespace

// An empty result means there is no place for a cache; with an empty directory Find skips that
// lookup and Keep does nothing. With only HOME set to /home/me, the result is /home/me/.cache,
// then the app id, then scenes.
std::string SceneCache::DefaultDirectory(std::string_view appId) {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    // A relative XDG_CACHE_HOME is invalid and to be ignored.
    if (cacheHome && fs::path(cacheHome).is_absolute())
        base = cacheHome;
    else if (home && *home)
        base = fs::path(home) / ".cache";
    else
        return {};
    return (base / appId / "scenes").string();
}

// The name comes from the source's path, not its content, so a rebuilt scene replaces its older
// file instead of adding another. If two paths share a hash, Check tells them apart by the
// relative path stored inside. Sixteen hex digits and ".scene" fit the buffer with room to spare.
std::string SceneCache::CacheFile(const std::string& source) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.scene",
                  static_cast<unsigned long long>(Hash(source)));
    return (fs::path(directory) / name).string();
}

// Keeps the folders and swaps the extension: "scenes/cave.yaml" becomes "scenes/cave.scene".
std::string SceneCache::CookedName(const std::string& relative) {
    return fs::path(relative).replace_extension(".scene").generic_string();
}

std::string SceneCache::Root() const {
    std::error_code failure;
    fs::path root = fs::weakly_canonical(content, failure);
    return failure ? std::string() : root.string();
}

// Gives the path below the content folder, or nothing when the file lies outside it. With the root
// /g/content, /g/content/a/b.yaml gives "a/b.yaml", while /g/other/c gives "../other/c" and is
// refused. The root has its links resolved but the file is only compared as text, so it must be
// given in resolved form to match. Storing relative paths keeps a cache usable when the content
// folder is moved.
std::string SceneCache::Relative(const std::string& file) const {
    std::string root = Root();
    if (root.empty()) return {};
    fs::path relative = fs::path(file).lexically_normal().lexically_relative(root);
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) return {};
    return relative.generic_string();
}

// Returns an empty string when the scene cannot be cached: a component cannot be created again, or
// the source or a file read lies outside the content folder. The types are checked before anything
// is written because the writing functions rely on it.
std::string SceneCache::Encode(const std::string& source, const BuiltScene& scene,
                               const TypeRegistry& types) const {
    for (auto& root : scene.roots)
        if (!Describable(*root, types)) return {};
    std::string relative = Relative(source);
    if (relative.empty()) return {};
    BinaryWriter out;
    out.Text(relative);
    out.U64(FileHash(source));
    out.U64(TypesHash(types));
    out.U32(static_cast<std::uint32_t>(scene.read.size()));
    for (const std::string& file : scene.read) {
        std::string read = Relative(file);
        if (read.empty()) return {};
        out.Text(read);
        out.U64(FileHash(file));
    }
    // The lines logged while building travel with the scene, so one that comes from the cache
    // still carries them.
    out.U32(static_cast<std::uint32_t>(scene.logged.size()));
    for (const Log::Line& line : scene.logged) {
        out.U8(static_cast<std::uint8_t>(line.level));
        out.Text(line.text);
    }
    out.U32(static_cast<std::uint32_t>(scene.roots.size()));
    std::uint32_t count = 0;
    for (auto& root : scene.roots)
        WriteStructure(*root, out, count, types);
    for (auto& root : scene.roots)
        WriteFieldsOf(*root, out, types);
    // Made last because it holds the size and hash of the finished payload. The header itself is
    // not covered by the hash.
    BinaryWriter header;
    for (char c : magic)
        header.U8(static_cast<std::uint8_t>(c));
    header.U32(formatVersion);
    header.U64(out.data().size());
    header.U64(Hash(out.data()));
    return header.data() + out.data();
}

std::optional<std::string> SceneCache::Check(std::string_view file, const std::string& source,
                                             const TypeRegistry& types, std::string& why) const {
    // Also guards the substr at headerSize further down, which would throw on a shorter file.
    if (file.size() < headerSize) {
        why = "is truncated";
        return std::nullopt;
    }
    if (file.substr(0, magic.size()) != magic) {
        why = "is not a scene cache";
        return std::nullopt;
    }
    // Covers the 20 bytes after the magic: 4 for the format, then 8 for the size and 8 for the
    // hash.
    BinaryReader header(file.substr(magic.size(), headerSize - magic.size()));
    if (header.U32() != formatVersion) {
        why = "is of another format";
        return std::nullopt;
    }
    std::uint64_t size = header.U64();
    std::uint64_t hash = header.U64();
    std::string_view payload = file.substr(headerSize);
    if (size != payload.size() || Hash(payload) != hash) {
        // A stated size above what is there means the end was cut off. Surplus bytes, or the right
        // size with a wrong hash, count as damage.
        why = size > payload.size() ? "is truncated" : "is damaged";
        return std::nullopt;
    }
    try {
        BinaryReader in(payload);
        std::string relative = Relative(source);
        if (relative.empty() || in.Text() != relative) {
            why = "belongs to another file";
            return std::nullopt;
        }
        std::uint64_t sourceHash = in.U64();
        std::uint64_t typesHash = in.U64();
        // What Decode reads starts at the list of files read.
        std::string_view rest = payload.substr(payload.size() - in.remaining());
        bool current = sourceHash == FileHash(source) && typesHash == TypesHash(types);
        // Stops at the first file whose hash differs. That leaves the reader partway through the
        // list, which does not matter because rest was taken before the loop.
        for (std::uint32_t i = 0, count = in.Count(); current && i < count; ++i) {
            std::string read = in.Text();
            std::string unsafe;
            // The path is taken from the cache file and is about to be opened, so it is checked
            // before it is joined to the content folder.
            if (!Content::IsSafePath(read, unsafe))
                throw BinaryReader::Damaged("a file outside the content folder");
            current = in.U64() == FileHash(content + "/" + read);
        }
        if (!current) {
            why = outOfDate;
            return std::nullopt;
        }
        return std::string(rest);
    } catch (const BinaryReader::Damaged& failure) {
        why = std::string("is damaged: ") + failure.what();
    }
    return std::nullopt;
}

// Expects the bytes Check returned, not a whole cache file. Everything is built in a local scene
// and moved out at the end, so on failure the caller's scene is unchanged and why says what was
// wrong.
bool SceneCache::Decode(std::string_view bytes, Engine& engine, BuiltScene& scene,
                        std::string& why) const {
    const TypeRegistry& types = engine.types;
    try {
        BinaryReader in(bytes, &engine);
        BuiltScene made;
        fs::path root = Root();
        for (std::uint32_t i = 0, count = in.Count(); i < count; ++i) {
            made.read.push_back((root / in.Text()).string());
            // Read only to move past it; Check has already compared this hash with the file.
            in.U64();
        }
        for (std::uint32_t i = 0, count = in.Count(); i < count; ++i) {
            std::uint8_t level = in.U8();
            // Checked before the cast, so that no value above Error becomes a LogLevel.
            if (level > static_cast<std::uint8_t>(LogLevel::Error))
                throw BinaryReader::Damaged("a line of no level");
            made.logged.push_back({static_cast<LogLevel>(level), in.Text()});
        }
        for (std::uint32_t i = 0, count = in.Count(); i < count; ++i)
            made.roots.push_back(ReadStructure(in, types, 0));
        // Runs only when all roots are complete, so every object and component exists before the
        // first field is read. in.objects lists parents before their children, the order in which
        // WriteFieldsOf wrote the fields.
        for (GameObject* object : in.objects)
            for (auto& component : object->components()) {
                const TypeDescriptor* type = types.Find(*component);
                type->ReadFields(type->fromObject(component.get()), in);
            }
        // Bytes left over mean the fields read were not the ones written, even though nothing ran
        // past the end.
        if (in.remaining() != 0) throw BinaryReader::Damaged("more than it should hold");
        scene = std::move(made);
        return true;
    } catch (const BinaryReader::Damaged& failure) {
        why = std::string("is damaged: ") + failure.what();
    }
    return false;
}

std::optional<std::string> SceneCache::FindIn(const std::string& file, const std::string& source,
                                              const TypeRegistry& types, std::string& why) const {
    std::string unreadable;
    std::optional<std::string> bytes = ReadFile(file, unreadable);
    if (!bytes) {
        // A missing file is the ordinary case of a scene not cached yet, so why stays untouched;
        // only other read errors are reported.
        if (unreadable != "no such file") why = "cannot be read: " + unreadable;
        return std::nullopt;
    }
    return Check(*bytes, source, types, why);
}

// A cooked file is used first when it passes Check; otherwise the cache directory is tried. Each
// place has its own fault text, so a bad cooked file is still reported when the cache then
// supplies the scene.
SceneCache::Lookup SceneCache::Find(const std::string& source, const TypeRegistry& types) const {
    Lookup found;
    std::string relative = cooked.empty() ? std::string() : Relative(source);
    if (!relative.empty()) {
        found.bytes = FindIn((fs::path(cooked) / CookedName(relative)).string(), source, types,
                             found.cookedFault);
        found.cooked = found.bytes.has_value();
    }
    if (!found.bytes && !directory.empty())
        found.bytes = FindIn(CacheFile(source), source, types, found.cacheFault);
    return found;
}

// Failing to store a scene is not reported: the function just returns, and the scene has to be
// built again next time.
void SceneCache::Keep(const std::string& source, const BuiltScene& scene,
                      const TypeRegistry& types) const {
    if (directory.empty()) return;
    std::string bytes = Encode(source, scene, types);
    if (bytes.empty()) return;
    std::error_code failure;
    fs::create_directories(directory, failure);
    std::string file = CacheFile(source);
    // Written aside and moved in place, so a reader never sees half a file.
    std::string aside = file + "." + std::to_string(getpid()) + ".new";
    // The process id in the name keeps two running processes from writing into the same file. The
    // e flag stops programs started from this one from inheriting the open file.
    std::FILE* out = std::fopen(aside.c_str(), "wbe");
    if (!out) return;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose writes out what is still buffered, so a full disk may show only here. It stands first
    // in the test so that the file is closed even after a short write.
    if (std::fclose(out) != 0 || !written) {
        fs::remove(aside, failure);
        return;
    }
    // Whatever took the file's place, a folder too, gives way to the new file.
    if (fs::is_directory(fs::symlink_status(file, failure))) fs::remove_all(file, failure);
    // Both names are in the same directory, so the rename stays on one file system and replaces an
    // existing file in a single step.
    fs::rename(aside, file, failure);
    if (failure) fs::remove(aside, failure);
}

} // namespace platform
