/*
 * Builds a GL program for one mask count and fill out of a shared pair of shader sources, and sets
 * its matrices for drawing. The constructor puts a few defines in front of both sources, links
 * them and looks the uniforms up once. After that, use() makes the program current and hands over
 * the matrices, while textures and vertex attributes are left to the caller.
 */
#include "host/graphics/gl_program.hpp"

#include <fmt/format.h>
#include <glm/ext/matrix_float3x3.hpp>

#include <stdexcept>

namespace tombrelle {

namespace {

constexpr auto vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    attribute float solid;
    uniform mat3 projection;
    varying vec4 tint;
    #if TEXTURED
        varying vec2 texelAt;
    #endif
    #if SOLID_TOO
        varying float solidness;
    #endif
    #if MASKS > 0
        uniform mat3 toMask[MASKS];
        varying vec2 maskTexel[MASKS];
    #endif

    void main() {
        vec3 place = vec3(position, 1.0);
        gl_Position = vec4((projection * place).xy, 0.0, 1.0);
        tint = color;
        #if TEXTURED
            texelAt = texel;
        #endif
        #if SOLID_TOO
            solidness = solid;
        #endif
        #if MASKS > 0
            for (int i = 0; i < MASKS; ++i)
                maskTexel[i] = (toMask[i] * place).xy;
        #endif
    })";

// A solidness of 1 turns the sampled picture white, so that the tint alone is left, and 0 keeps
// the picture as it is. A mask scales all four channels, which keeps a premultiplied colour
// premultiplied. MASKS has to be a constant, since GLSL ES 1.00 lets a fragment shader index
// samplers only by constants and loop counters.
constexpr auto fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
        precision highp float;
    #else
        precision mediump float;
    #endif

    // Leaning towards the larger mipmap keeps a slightly shrunk picture crisp, and lets the renderer leave the mipmaps
    // unread a little beyond a texel per pixel with no jump in sharpness where it starts reading them.
    // Mesa's software rasteriser charges for it where mipmaps are read: with any lean it picks their levels pixel by
    // pixel, not once for each four pixels, which costs a frame of shrunk sprites a tenth of its time. A level chosen
    // in the shader by other means (given outright, or from gradients) costs the same, and OpenGL ES has no lean in the
    // sampler that would cost nothing.
    const float sharpness = -0.5;

    uniform sampler2D picture;
    varying vec4 tint;
    #if TEXTURED
        varying vec2 texelAt;
    #endif
    #if SOLID_TOO
        varying float solidness;
    #endif
    #if MASKS > 0
        uniform sampler2D mask[MASKS];
        varying vec2 maskTexel[MASKS];
    #endif

    void main() {
        vec4 result = tint;
        #if SOLID_TOO
            result *= max(texture2D(picture, texelAt, sharpness), solidness);
        #elif TEXTURED
            result *= texture2D(picture, texelAt, sharpness);
        #endif
        #if MASKS > 0
            for (int i = 0; i < MASKS; ++i)
                result *= texture2D(mask[i], maskTexel[i], sharpness).r;
        #endif
        gl_FragColor = result;
    })";

// Compile errors are not looked at here: a shader that failed to compile makes link() fail.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // The destructor does not run for a constructor that throws, so the program has to go here.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("the graphics driver rejects our shader: {}", reason.data()));
}

void setMatrix(GLint uniform, const Transform& transform) {
    const glm::mat3 narrowed(transform);
    glUniformMatrix3fv(uniform, 1, GL_FALSE, &narrowed[0].x);
}

} // namespace

GlProgram::GlProgram(int maskCount, Fill fill) : program(glCreateProgram()) {
    // Two masks with Fill::pictureAndSolid give MASKS 2, TEXTURED 1 and SOLID_TOO 1. The :d prints
    // a bool as a number that #if can test.
    const std::string switches = fmt::format("#define MASKS {}\n#define TEXTURED {:d}\n#define SOLID_TOO {:d}\n",
                                             maskCount, fill != Fill::solid, fill == Fill::pictureAndSolid);
    attach(program, GL_VERTEX_SHADER, switches + vertexShader);
    attach(program, GL_FRAGMENT_SHADER, switches + fragmentShader);
    // Locations take effect at linking, so they are bound before it. With the same numbers in
    // every program, one attribute setup serves them all.
    glBindAttribLocation(program, position, "position");
    glBindAttribLocation(program, texel, "texel");
    glBindAttribLocation(program, color, "color");
    glBindAttribLocation(program, solid, "solid");
    link(program);

    // glUniform1i writes to the current program. The units stay stored in it, so use() need not
    // set them again.
    glUseProgram(program);
    projection = glGetUniformLocation(program, "projection");
    for (int i = 0; i < maskCount; ++i) {
        toMask[i] = glGetUniformLocation(program, fmt::format("toMask[{}]", i).c_str());
        glUniform1i(glGetUniformLocation(program, fmt::format("mask[{}]", i).c_str()), firstMaskUnit + i);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

// The confinement must have as many masks as the program was built for.
void GlProgram::use(const Transform& contentToClipSpace, const Confinement& confinement) const {
    glUseProgram(program);
    setMatrix(projection, contentToClipSpace);
    for (int i = 0; i < confinement.maskCount; ++i)
        setMatrix(toMask[i], confinement.masks[i].toTexture);
}

} // namespace tombrelle
