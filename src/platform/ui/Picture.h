// A picture asset (what sprites are elsewhere): an SVG or PNG file and its natural size.
#pragma once

#include "platform/content/Asset.h"
#include "platform/content/FieldCodec.h"
#include "platform/math/Vec2.h"
#include "platform/objects/Ref.h"

#include <string>

namespace platform {

class Picture : public Asset {
public:
    // The file it was read from, for the renderer.
    std::string file;
    Vec2 size{100, 100};
};

// A picture that cannot be read leaves the field empty and logs why, rather than failing the
// whole file: the object then shows nothing.
template <>
struct FieldCodec<Ref<Picture>> {
    static std::string Signature() { return "picture"; }
    static void Load(const ContentNode& node, Ref<Picture>& value, LoadContext& context);
    static void Copy(const Ref<Picture>& from, Ref<Picture>& to, const CopyContext&) { to = from; }
    // A stand-in is written as the path it stands for; reading tries that path again.
    static void Write(const Ref<Picture>& value, BinaryWriter& out);
    static void Read(BinaryReader& in, Ref<Picture>& value);
};

} // namespace platform
