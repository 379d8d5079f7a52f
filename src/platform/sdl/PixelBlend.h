// Arithmetic on premultiplied ARGB pixels, two 8-bit channels at a time in one 32-bit word.
#pragma once

#include <SDL_stdinc.h>

#include <algorithm>
#include <cmath>

namespace platform {

struct PixelBlend {
    // Every channel times k / 255, rounded.
    static Uint32 Scale(Uint32 pixel, Uint32 k) {
        Uint32 rb = (pixel & 0xff00ff) * k + 0x800080;
        rb = (rb + (rb >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
        Uint32 ag = (pixel >> 8 & 0xff00ff) * k + 0x800080;
        ag = (ag + (ag >> 8 & 0xff00ff)) & 0xff00ff00;
        return rb | ag;
    }
    // Each channel times the tint's (a premultiplied colour), rounded.
    static Uint32 Modulate(Uint32 pixel, Uint32 tint) {
        Uint32 out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            Uint32 product = (pixel >> shift & 0xff) * (tint >> shift & 0xff) + 128;
            out |= ((product + (product >> 8)) >> 8) << shift;
        }
        return out;
    }
    // The source over the destination; a premultiplied source cannot overflow a channel.
    static Uint32 Over(Uint32 source, Uint32 destination) {
        return source + Scale(destination, 255 - (source >> 24));
    }
    // Between a and b by weight / 256 of b.
    static Uint32 Mix(Uint32 a, Uint32 b, Uint32 weight) {
        Uint32 rest = 256 - weight;
        Uint32 rb = ((a & 0xff00ff) * rest + (b & 0xff00ff) * weight) >> 8 & 0xff00ff;
        Uint32 ag = ((a >> 8 & 0xff00ff) * rest + (b >> 8 & 0xff00ff) * weight) & 0xff00ff00;
        return rb | ag;
    }
    // A channel of 0..1 as a byte, rounded; outside values clamped.
    static Uint32 Byte(float value) {
        return static_cast<Uint32>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    }
    // A colour of 0..1 channels, premultiplied and packed.
    static Uint32 Pack(float r, float g, float b, float a) {
        a = std::clamp(a, 0.0f, 1.0f);
        return Byte(a) << 24 | Byte(r * a) << 16 | Byte(g * a) << 8 | Byte(b * a);
    }
};

} // namespace platform
