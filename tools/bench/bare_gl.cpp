/*
 * Replays a renderer's draw list through two small shader programs, one for textured quads and one
 * for plain colour. replayOf copies the list's quads into a Picture on the CPU, merging neighbours
 * that need the same GL state into one run. BareGl::draw then uploads those vertices, sets the
 * view on both programs and walks the runs. The constructor's index buffer, which turns four
 * corners into two triangles, serves every picture, so vertices must come in whole quads.
 */
#include "bench/bare_gl.hpp"

#include "engine/render/draw_list.hpp"
#include "host/graphics/gl_renderer.hpp"

#include <cstddef>
#include <stdexcept>

namespace tombrelle {

namespace {

// Indices are 16-bit, so the highest vertex they can name is 65535, the last corner of the quad
// starting at 65532.
constexpr int maxVertices = 65536;

enum Attribute : GLuint { position, texel, color };

constexpr auto vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    uniform vec4 toClip;
    varying vec2 uv;
    varying vec4 tint;

    void main() {
        gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
        uv = texel;
        tint = color;
    })";

constexpr auto texturedShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 uv;
    varying vec4 tint;

    void main() {
        gl_FragColor = texture2D(picture, uv) * tint;
    })";

constexpr auto plainShader = R"(
    precision mediump float;
    varying vec4 tint;

    void main() {
        gl_FragColor = tint;
    })";

// Compile status is not read here: a stage that fails to compile makes the link fail, which
// program() turns into an exception.
GLuint shader(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint program(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const GLuint stage : {shader(GL_VERTEX_SHADER, vertexShader), shader(GL_FRAGMENT_SHADER, fragmentSource)}) {
        glAttachShader(program, stage);
        // Once attached, a shader is only marked for deletion and lives until its program is
        // deleted.
        glDeleteShader(stage);
    }
    // Locations take effect at the next link, so they are bound before it. Sharing them lets one
    // pointAttributes call serve both programs.
    glBindAttribLocation(program, position, "position");
    glBindAttribLocation(program, texel, "texel");
    glBindAttribLocation(program, color, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the bare shader does not link");
    return program;
}

// Each pointer captures the buffer bound to GL_ARRAY_BUFFER at the time, so the vertex buffer has
// to be bound first. Byte colours are normalised, 255 becoming 1.0.
void pointAttributes() {
    const auto point = [](GLuint attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(BareGl::Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    point(position, 2, GL_FLOAT, offsetof(BareGl::Vertex, x));
    point(texel, 2, GL_FLOAT, offsetof(BareGl::Vertex, u));
    point(color, 4, GL_UNSIGNED_BYTE, offsetof(BareGl::Vertex, color));
    // The renderer's fourth attribute, which these shaders do not read.
    glDisableVertexAttribArray(color + 1);
}

} // namespace

BareGl::BareGl() : textured(program(texturedShader)), plain(program(plainShader)) {
    std::vector<GLushort> indices;
    // The quad at vertex 4 gets 4, 5, 6 and 4, 6, 7: two triangles sharing the diagonal from its
    // first corner to its third.
    for (int first = 0; first < maxVertices; first += 4)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer);
}

BareGl::~BareGl() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(textured);
    glDeleteProgram(plain);
}

void BareGl::draw(const Picture& picture, const GlTexture& target) {
    target.bindAsTarget();
    glViewport(0, 0, target.width, target.height);
    // A scissor left on would also cut the clear below.
    glDisable(GL_SCISSOR_TEST);
    constexpr float full = 255;
    glClearColor(picture.background[0] / full, picture.background[1] / full, picture.background[2] / full,
                 picture.background[3] / full);
    glClear(GL_COLOR_BUFFER_BIT);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(picture.vertices.size() * sizeof(Vertex)),
                 picture.vertices.data(), GL_STREAM_DRAW);
    pointAttributes();
    glEnable(GL_BLEND);

    const Bounds& view = picture.view;
    const float scaleX = static_cast<float>(2 / view.width());
    const float scaleY = static_cast<float>(2 / view.height());
    // Maps the view onto -1 to 1. For a view from 0 to 640, the scale is 2/640 and the offset -320
    // * 2/640 = -1, so 0 lands on -1 and 640 on 1.
    const float toClip[] = {scaleX, scaleY, static_cast<float>(-view.center().x * scaleX),
                            static_cast<float>(-view.center().y * scaleY)};
    // Uniforms belong to a program and are set on the one in use, so each needs its own copy.
    for (const GLuint shader : {textured, plain}) {
        glUseProgram(shader);
        glUniform4fv(glGetUniformLocation(shader, "toClip"), 1, toClip);
    }
    // Zero matches neither program, so the first run always selects its own.
    GLuint inUse = 0;
    for (const Run& run : picture.runs) {
        const GLuint wanted = run.texture ? textured : plain;
        if (wanted != inUse)
            glUseProgram(inUse = wanted);
        if (run.texture) {
            run.texture->bindToUnit(0);
            run.texture->readMipmaps(run.mipmaps);
        }
        // Colours are premultiplied, so the source is added whole; multiply scales it by what is
        // already there.
        glBlendFunc(run.multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Six indices for every four vertices: a run at vertex 8 with 4 vertices draws 6 indices
        // from index 12, byte 24.
        glDrawElements(GL_TRIANGLES, run.vertexCount / 4 * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(run.firstVertex / 4 * 6 * sizeof(GLushort)));
    }
}

// The runs keep bare pointers to the textures, which must outlive the picture.
BareGl::Picture replayOf(const DrawList& list, const Texture& target) {
    BareGl::Picture picture{.view = list.view};
    if (list.ground)
        picture.background = *list.ground;
    const double unitsPerPixel = std::max(list.view.width() / target.width, list.view.height() / target.height);
    for (const Batch& batch : list.batches) {
        for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += 4) {
            // The first corner decides for the whole quad. A solid one drops its batch's texture
            // and mipmaps, so solid quads from different batches can share a run.
            const bool solid = list.vertices[quad].solid > 0;
            const GlTexture* texture = solid ? nullptr : &GlTexture::of(*batch.texture);
            const BareGl::Run run{.texture = texture,
                                  .mipmaps = texture && GlRenderer::needsMipmaps(batch, unitsPerPixel),
                                  .multiply = batch.multiply,
                                  .firstVertex = static_cast<int>(picture.vertices.size())};
            // Fetched anew for each quad, since adding a run may move the others.
            BareGl::Run* last = picture.runs.empty() ? nullptr : &picture.runs.back();
            if (!last || last->texture != run.texture || last->mipmaps != run.mipmaps || last->multiply != run.multiply)
                last = &picture.runs.emplace_back(run);
            last->vertexCount += 4;
            for (int corner = quad; corner < quad + 4; ++corner) {
                const Vertex& from = list.vertices[corner];
                picture.vertices.push_back({from.x, from.y, from.u, from.v, from.color});
            }
        }
    }
    return picture;
}

} // namespace tombrelle
