// The shader that draws a batch. There is one for each number of masks, with and without a picture, so that no pixel
// pays for what its batch does not use; and, since most pixels are drawn without masks and without shapes among the
// pictures, one more for those that spares each pixel the test for a solid quad.
#pragma once

#include "engine/render/draw_list.hpp"

#include <GLES2/gl2.h>

namespace tombrelle {

class GlProgram {
public:
    enum Attribute : GLuint { position, texel, color, solid };

    // Plain colour, a picture with perhaps some solid quads among its own, or a picture alone.
    enum class Fill { solid, pictureAndSolid, picture };

    // The picture is read from texture unit 0, and the masks from the units after it.
    static constexpr int firstMaskUnit = 1;

    // Throws when the driver rejects the shader.
    GlProgram(int maskCount, Fill fill);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use(const Transform& contentToClipSpace, const Confinement& confinement) const;

private:
    GLuint program;
    GLint projection = -1;
    std::array<GLint, maxMaskDepth> toMask{};
};

} // namespace tombrelle
