// The floor that the renderer is measured against: the same quads drawn with no more GL than they need. One shader
// samples and tints, the vertices go up once a frame, and there is one draw call for each run of quads that share a
// texture, a filtering and a blending.
#pragma once

#include "engine/geometry.hpp"
#include "host/graphics/gl_texture.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tombrelle {

struct DrawList;

class BareGl {
public:
    struct Vertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
        std::array<std::uint8_t, 4> color{}; // premultiplied
    };

    // Quads of `vertexCount / 4`; plain colour when there is no texture.
    struct Run {
        const GlTexture* texture = nullptr;
        bool mipmaps = false;
        bool multiply = false;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    // The vertices and runs of a picture, at most 65,536 vertices.
    struct Picture {
        std::vector<Vertex> vertices;
        std::vector<Run> runs;
        Bounds view;
        std::array<std::uint8_t, 4> background{0, 0, 0, 255}; // premultiplied
    };

    // A GL context has to be current for as long as it lives.
    BareGl();
    ~BareGl();
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;

    void draw(const Picture& picture, const GlTexture& target);

private:
    GLuint textured;
    GLuint plain;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

// The same quads as the renderer draws for this list onto the target, vertex for vertex and texture for texture, split
// where a batch mixes pictures with plain colour. Masks and clips are left out.
BareGl::Picture replayOf(const DrawList& list, const Texture& target);

} // namespace tombrelle
