#include "platform/ui/Picture.h"

#include "platform/Engine.h"

namespace platform {

namespace {

// A picture that cannot be read still shows where it belongs: the renderer draws its
// placeholder for a file it cannot rasterise.
Picture* StandIn(Engine& engine, const std::string& path) {
    auto standIn = std::make_unique<Picture>();
    standIn->SetName(path);
    standIn->file = engine.content.ResourceFile(path + ".svg");
    return static_cast<Picture*>(engine.resources.Keep(std::move(standIn)));
}

} // namespace

void FieldCodec<Ref<Picture>>::Load(const ContentNode& node, Ref<Picture>& value,
                                    LoadContext& context) {
    // Cleared first, so a node without a path leaves the reference null and not at its former
    // value.
    value = nullptr;
    std::optional<ContentPath> read = ReadPath(node, "a picture path");
    if (!read) return;
    const std::string& path = read->path;
    int line = read->line;
    Asset* asset = context.LoadReferenced(path, line);
    if (!asset) {
        value = StandIn(context.engine, path);
        return;
    }
    auto* picture = dynamic_cast<Picture*>(asset);
    if (!picture) throw ContentError(line, "'" + path + "' is not a picture");
    value = picture;
}

void FieldCodec<Ref<Picture>>::Write(const Ref<Picture>& value, BinaryWriter& out) {
    const Picture* picture = value.Get();
    // Null is written as empty text, which Read turns back into null. A picture without a resource
    // path is written by its name, which StandIn sets to the path.
    if (!picture)
        out.Text({});
    else
        out.Text(picture->resourcePath().empty() ? picture->name() : picture->resourcePath());
}

void FieldCodec<Ref<Picture>>::Read(BinaryReader& in, Ref<Picture>& value) {
    value = nullptr;
    std::string path = in.Text();
    if (path.empty()) return;
    Engine& engine = in.engine();
    Asset* asset = engine.resources.LoadAsset(path);
    auto* picture = dynamic_cast<Picture*>(asset);
    if (asset && !picture) throw BinaryReader::Damaged("a picture that is none");
    value = picture ? picture : StandIn(engine, path);
}

} // namespace platform
