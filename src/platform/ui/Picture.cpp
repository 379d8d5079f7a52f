#include "platform/ui/Picture.h"

#include "platform/Engine.h"

namespace platform {

void FieldCodec<Ref<Picture>>::Load(const YAML::Node& node, Ref<Picture>& value,
                                    LoadContext& context) {
    value = nullptr;
    std::optional<ContentPath> read = ReadPath(node, "a picture path");
    if (!read) return;
    const std::string& path = read->path;
    int line = read->line;
    Asset* asset = context.LoadReferenced(path, line);
    if (!asset) {
        // A picture that cannot be read still shows where it belongs: the renderer draws its
        // placeholder for a file it cannot rasterise.
        auto standIn = std::make_unique<Picture>();
        standIn->SetName(path);
        standIn->file = Engine::Current().content.ResourceFile(path + ".svg");
        value = static_cast<Picture*>(Engine::Current().resources.Keep(std::move(standIn)));
        return;
    }
    auto* picture = dynamic_cast<Picture*>(asset);
    if (!picture) throw ContentError(line, "'" + path + "' is not a picture");
    value = picture;
}

} // namespace platform
