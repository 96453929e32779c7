/*
 * Turns draw lists into GL calls, onto a texture or onto the window. Both ways end in draw(),
 * which fills the ground, uploads the vertices of the whole list once, and then sets shader,
 * textures, scissor and blending for each batch in turn. Colours are premultiplied throughout. The
 * constructor builds the shaders and one index buffer that every batch shares, and
 * prepareNextKind() draws a tiny list for one combination of states per call, so that the driver
 * meets them before the game needs them.
 */
#include "host/graphics/gl_renderer.hpp"

#include "host/graphics/gl_program.hpp"
#include "host/graphics/gl_texture.hpp"

#include <bit>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace tombrelle {

namespace {

// As many as 16-bit indices reach.
constexpr int maxVerticesPerCall = 65536;

// With the shader's lean of half a level towards the larger mipmap, a picture counts as magnified, and its mipmaps go
// unread, up to the square root of two texels per pixel. This leaves room for a driver's rougher estimate.
constexpr double mostTexelsPerPixelWithoutMipmaps = 1.2;

// Without a current context glGetString returns null, which counts as not having the extension.
bool hasExtension(std::string_view name) {
    const auto* const all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

bool hasPowerOfTwoSides(const Bitmap& bitmap) {
    return std::has_single_bit<unsigned>(bitmap.width) && std::has_single_bit<unsigned>(bitmap.height);
}

// Each quad is two triangles along the diagonal from corner 0 to corner 2, so its vertices must go
// around it in order. The second quad gets 4, 5, 6, 4, 6, 7, and the last of the 16384 quads ends
// at index 65535.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (int first = 0; first < maxVerticesPerCall; first += 4)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    return indices;
}

void clear(Color color) {
    // glClear respects the scissor, and an earlier draw() leaves it on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.red * color.alpha, color.green * color.alpha, color.blue * color.alpha, color.alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The same within a viewport, with a colour that is premultiplied already.
void fill(const Viewport& viewport, const std::array<std::uint8_t, 4>& color) {
    constexpr float full = 255;
    // glClear ignores the viewport, so the scissor has to hold it back.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(color[0] / full, color[1] / full, color[2] / full, color[3] / full);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Maps the view onto clip space from -1 to 1. For a view from (0, 0) to (200, 100) the scale is
// (0.01, 0.02) and the shift (-1, -1). Flipped, y has scale -0.02 and shift 1, so that y = 0 lands
// at the top of the window.
Transform projectionOf(const Bounds& view, bool flipped) {
    const Point scale{2 / view.width(), (flipped ? -2 : 2) / view.height()};
    const Point shift = -view.center() * scale;
    return {{scale.x, 0, 0}, {0, scale.y, 0}, {shift.x, shift.y, 1}};
}

// Both edges are rounded and the size is their difference, so that clips sharing an edge leave no
// gap or overlap. In a viewport 400 wide, clip space -0.5 to 0.5 becomes pixels 100 to 300. The
// clamp keeps the box inside the viewport.
void scissorTo(const Bounds& clip, const Transform& projection, const Viewport& viewport) {
    const auto pixel = [](double clipSpace, int extent) {
        return static_cast<int>(std::lround((std::clamp(clipSpace, -1.0, 1.0) + 1) / 2 * extent));
    };
    const Bounds area = clip.isNothing() ? Bounds{} : transformed(projection, clip);
    const int x = pixel(area.xMin, viewport.width);
    const int y = pixel(area.yMin, viewport.height);
    glScissor(viewport.x + x, viewport.y + y, pixel(area.xMax, viewport.width) - x,
              pixel(area.yMax, viewport.height) - y);
}

// GL ES 2.0 has no base vertex, so the attributes themselves are moved to the first quad.
void pointAttributesAt(int firstVertex) {
    // The pointer is a byte offset into whatever GL_ARRAY_BUFFER is bound at this moment, so the
    // vertex buffer has to be bound first. Only the colour bytes are normalized, from 0..255 to
    // 0..1.
    const auto point = [&](GLuint attribute, int count, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + offset));
    };
    point(GlProgram::position, 2, GL_FLOAT, offsetof(Vertex, x));
    point(GlProgram::texel, 2, GL_FLOAT, offsetof(Vertex, u));
    point(GlProgram::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(GlProgram::solid, 1, GL_FLOAT, offsetof(Vertex, solid));
}

// The indices start from 0 in each call, while the attributes move on. 70000 vertices take two
// calls, of 16384 and 1116 quads. No quad is split, since the limit is a multiple of 4.
void drawQuads(const Batch& batch) {
    for (int done = 0; done < batch.vertexCount; done += maxVerticesPerCall) {
        const int quads = std::min(batch.vertexCount - done, maxVerticesPerCall) / 4;
        pointAttributesAt(batch.firstVertex + done);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace

GlRenderer::GlRenderer() : canMipmapAnySize(hasExtension("GL_OES_texture_npot")) {
    // programFor() relies on this order: two programs for each mask count, the solid one first.
    for (int maskCount = 0; maskCount <= maxMaskDepth; ++maskCount)
        for (const auto fill : {GlProgram::Fill::solid, GlProgram::Fill::pictureAndSolid})
            programs.push_back(std::make_unique<GlProgram>(maskCount, fill));
    pictureAlone = std::make_unique<GlProgram>(0, GlProgram::Fill::picture);

    const std::vector<GLushort> indices = quadIndices();
    // The buffers come after the programs, which may throw: the destructor would not run then, and
    // nobody would delete them.
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer);
    glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

std::shared_ptr<Texture> GlRenderer::createTexture(const Bitmap& bitmap, Filtering filtering) {
    // Without the extension, OpenGL ES 2.0 treats a mipmapped texture of, say, 100 by 64 as
    // incomplete and reads it as black. Linear filtering works at any size.
    if (!canMipmapAnySize && !hasPowerOfTwoSides(bitmap))
        filtering = Filtering::linear;
    // A grey picture takes two bytes per pixel instead of four. GL reads luminance back as equal
    // red, green and blue, so the shaders need not know.
    return std::make_shared<GlTexture>(bitmap.width, bitmap.height, bitmap.pixels.data(), filtering, liveTextures,
                                       GlTexture::isGrey(bitmap) ? GL_LUMINANCE_ALPHA : GL_RGBA);
}

// Without pixels the contents are undefined until something is drawn, so the first drawing should
// be render() and not renderOver().
std::shared_ptr<Texture> GlRenderer::createTarget(int width, int height) {
    return std::make_shared<GlTexture>(width, height, nullptr, Filtering::linear, liveTextures);
}

std::shared_ptr<Texture> GlRenderer::createCoverageTexture(int width, int height) {
    auto texture =
        std::make_shared<GlTexture>(width, height, nullptr, Filtering::linear, liveTextures, GL_LUMINANCE_ALPHA);
    // A band at a time, since a whole clear page would take as much room again while it is handed over.
    constexpr int band = 32;
    const Bitmap clear(width, std::min(band, height));
    // A height of 70 takes the shared band at rows 0 and 32, and a bitmap of 6 rows at row 64.
    for (int y = 0; y < height; y += band)
        texture->update(0, y, y + band <= height ? clear : Bitmap(width, height - y));
    return texture;
}

void GlRenderer::render(const DrawList& list, Texture& target, Color background) {
    GlTexture::of(target).bindAsTarget();
    // A ground covers the whole target in draw(), so clearing first would be wasted.
    if (!list.ground)
        clear(background);
    renderOver(list, target);
}

void GlRenderer::renderOver(const DrawList& list, Texture& target) {
    GlTexture::of(target).bindAsTarget();
    // Unflipped, the smallest y goes to GL's row 0, which is the top row of our textures. That is
    // also why readPixels() need not turn its rows around.
    draw(list, {0, 0, target.width, target.height}, FirstRow::top);
}

Bitmap GlRenderer::readPixels(const Texture& target) {
    Bitmap bitmap(target.width, target.height);
    GlTexture::of(target).bindAsTarget();
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Reaches the whole window, including the margins around the viewport, which renderToWindow()
// leaves alone.
void GlRenderer::clearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(Color::black());
}

void GlRenderer::renderToWindow(const DrawList& list, const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(list, viewport, FirstRow::bottom);
}

void GlRenderer::draw(const DrawList& list, const Viewport& viewport, FirstRow firstRow) {
    if (list.ground)
        fill(viewport, *list.ground);
    if (list.batches.empty())
        return;
    const Transform projection = projectionOf(list.view, firstRow == FirstRow::bottom);
    // The axis that is shrunk more decides: a view of 200 by 100 units on 100 by 100 pixels gives
    // 2.
    const double unitsPerPixel = std::max(list.view.width() / viewport.width, list.view.height() / viewport.height);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    // Set each time, since other code may share the context.
    glEnable(GL_BLEND);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (const GLuint attribute : {GlProgram::position, GlProgram::texel, GlProgram::color, GlProgram::solid})
        glEnableVertexAttribArray(attribute);
    // Fresh storage each time spares the driver from waiting for earlier draws that still read the
    // old vertices.
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);

    // Blending depends on what is already there, so batches keep the order of the list.
    for (const Batch& batch : list.batches) {
        const Confinement& confinement = list.confinements[batch.confinement];
        programFor(confinement.maskCount, batch).use(projection, confinement);
        if (batch.texture) {
            const GlTexture& texture = GlTexture::of(*batch.texture);
            // Binding comes first, since readMipmaps() changes the texture bound to the active
            // unit.
            texture.bindToUnit(0);
            texture.readMipmaps(needsMipmaps(batch, unitsPerPixel));
        }
        for (int i = 0; i < confinement.maskCount; ++i) {
            const GlTexture& mask = GlTexture::of(*confinement.masks[i].texture);
            mask.bindToUnit(GlProgram::firstMaskUnit + i);
            mask.readMipmaps(true); // a mask's scale is not measured
        }
        scissorTo(confinement.clip.intersected(list.view), projection, viewport);
        // Normally this is source plus destination times (1 - alpha). Multiplying, an opaque 0.5
        // over 0.8 gives 0.4, and a fully transparent source leaves the destination as it was.
        glBlendFunc(batch.multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawQuads(batch);
    }
}

bool GlRenderer::needsMipmaps(const Batch& batch, double unitsPerPixel) {
    return batch.texelsPerUnit * unitsPerPixel > mostTexelsPerPixelWithoutMipmaps;
}

bool GlRenderer::prepareNextKind() {
    // Each shader, blending either way and, with a picture, reading it with or without its mipmaps.
    constexpr int plainKinds = 2;
    // Kinds 0 and 1 are plain, 2 and 3 read a picture without mipmaps, 4 and 5 with them, and the
    // odd ones multiply. Number 9 is thus one mask with kind 3.
    constexpr int kindsPerShader = plainKinds + 2 * 2;
    constexpr int kindsByMaskCount = (maxMaskDepth + 1) * kindsPerShader;
    constexpr int kinds = kindsByMaskCount + kindsPerShader - plainKinds; // then those of a picture alone
    if (preparedKinds == kinds)
        return false;
    const bool alone = preparedKinds >= kindsByMaskCount;
    const int maskCount = alone ? 0 : preparedKinds / kindsPerShader;
    const int kind = alone ? plainKinds + preparedKinds - kindsByMaskCount : preparedKinds % kindsPerShader;
    ++preparedKinds;

    // Sides of 4 are powers of two, so the picture keeps its mipmaps even without the extension.
    const std::shared_ptr<Texture> picture = createTexture(Bitmap(4, 4), Filtering::mipmapped);
    const std::shared_ptr<Texture> target = createTarget(1, 1);
    const bool textured = kind >= plainKinds;
    DrawList list{.view = {0, 0, 1, 1}};
    for (const Point& corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}})
        list.vertices.push_back({.x = static_cast<float>(corner.x),
                                 .y = static_cast<float>(corner.y),
                                 .color = {255, 255, 255, 255},
                                 .solid = textured ? 0.0F : 1.0F});
    Confinement confinement{.maskCount = maskCount, .clip = list.view};
    for (int i = 0; i < maskCount; ++i)
        confinement.masks.at(i).texture = picture.get();
    list.confinements.push_back(confinement);
    // View and target are both 1 by 1, so there is one unit to a pixel: 4 texels per unit exceed
    // the 1.2 of needsMipmaps(), and 0 does not.
    list.batches.push_back({.texture = textured ? picture.get() : nullptr,
                            .hasSolid = !alone,
                            .multiply = kind % 2 == 1,
                            .texelsPerUnit = kind >= 4 ? 4.0F : 0.0F,
                            .vertexCount = 4});
    render(list, *target, Color::transparent());
    return preparedKinds < kinds;
}

GlProgram::Fill GlRenderer::fillFor(const Batch& batch, int maskCount) {
    if (!batch.texture)
        return GlProgram::Fill::solid;
    // The program for a picture alone knows no masks, so under a mask even a batch without solid
    // quads takes the general one.
    return maskCount == 0 && !batch.hasSolid ? GlProgram::Fill::picture : GlProgram::Fill::pictureAndSolid;
}

const GlProgram& GlRenderer::programFor(int maskCount, const Batch& batch) const {
    const GlProgram::Fill fill = fillFor(batch, maskCount);
    if (fill == GlProgram::Fill::picture)
        return *pictureAlone;
    // Three masks with a picture give index 7.
    return *programs[2 * maskCount + (fill == GlProgram::Fill::pictureAndSolid ? 1 : 0)];
}

} // namespace tombrelle
