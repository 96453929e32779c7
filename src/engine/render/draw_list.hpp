// One picture as plain data: triangles in content coordinates, cut into batches of one draw call each.
#pragma once

#include "engine/geometry.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tombrelle {

class Texture;

// A fragment's colour is `color` times the texel, times the red channel of each mask.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::array<std::uint8_t, 4> color{}; // premultiplied; additive drawing is simply an alpha of 0
    float solid = 0;                     // 1 takes white in place of the texel, so that shapes can join any batch
};

struct MaskLayer {
    const Texture* texture = nullptr;
    Transform toTexture{1}; // from content coordinates
};

inline constexpr int maxMaskDepth = 3;

// What limits drawing: the masks in force and an upright rectangle.
struct Confinement {
    std::array<MaskLayer, maxMaskDepth> masks{};
    int maskCount = 0;
    Bounds clip;
};

struct Batch {
    const Texture* texture = nullptr; // none when every vertex is solid
    // With a texture, whether some of its vertices may be solid all the same. Only a batch known to have none may
    // clear it, for the leaner shader that reads every fragment from the texture.
    bool hasSolid = true;
    bool multiply = false; // blends (DST_COLOR, ONE_MINUS_SRC_ALPHA) instead of (ONE, ONE_MINUS_SRC_ALPHA)
    // The most texels of its picture that one of its quads lays across a unit of the view. Where a pixel covers more
    // than one texel, the picture is shrunk and needs its mipmaps; elsewhere they are wasted work.
    float texelsPerUnit = 0;
    int confinement = 0;
    int firstVertex = 0;
    int vertexCount = 0;
};

// Its textures are borrowed, so render it before the game steps again.
struct DrawList {
    Bounds view;
    // Premultiplied. An opaque plain rectangle that covers the whole view is kept here, and whatever it hides is not
    // drawn at all: filling the view with one colour costs the graphics card next to nothing.
    std::optional<std::array<std::uint8_t, 4>> ground;
    std::vector<Vertex> vertices; // in fours: corners 0, 1, 2 and 0, 2, 3 make a quad's triangles
    std::vector<Batch> batches;
    std::vector<Confinement> confinements;
};

} // namespace tombrelle
