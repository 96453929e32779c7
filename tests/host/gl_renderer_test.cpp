/*
 * Draws small scenes with the OpenGL renderer into an offscreen target, reads the pixels back and
 * compares them with levels worked out by hand. Tests put nodes on the fixture's stage, and
 * screen() turns the whole stage into a draw list, renders it on black and returns the bitmap.
 * Nodes stay on the stage from one call of screen() to the next, so a test that draws several
 * scenes has to clear the stage or cover what was there. A few tests also look at the batches of
 * the draw list, the shader chosen for them or the renderer's count of textures.
 */
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/text.hpp"
#include "host/graphics/gl_renderer.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/graphics/gl_texture.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace tombrelle::test {

namespace {

using Rgb = std::array<int, 3>;

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

// Leaves out alpha, so expectations speak of the three colour channels alone.
Rgb pixel(const Bitmap& bitmap, int x, int y) {
    return {bitmap.at(x, y)[0], bitmap.at(x, y)[1], bitmap.at(x, y)[2]};
}

// Allows each channel 3 levels either way, for rounding in blending and filtering: looksLike(128,
// 0, 0) takes a red from 125 to 131 and up to 3 of green and blue.
auto looksLike(int r, int g, int b) {
    const auto near = [](int level) { return testing::AllOf(testing::Ge(level - 3), testing::Le(level + 3)); };
    return testing::ElementsAre(near(r), near(g), near(b));
}

const auto isBlack = looksLike(0, 0, 0);

class Drawing : public testing::Test {
protected:
    // An opaque picture of 100 by 100, with one grey level in its top half and another in its bottom half.
    Picture halves(int top, int bottom) {
        Bitmap bitmap(100, 100);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                std::fill_n(bitmap.at(x, y), 3, y < 50 ? top : bottom);
                bitmap.at(x, y)[3] = 255;
            }
        return {renderer.createTexture(bitmap, Filtering::mipmapped), {100, 100}};
    }

    static Rectangle& addSquare(Group& parent, Point center, Color color) {
        auto& square = parent.add<Rectangle>(Size{100, 100}, color);
        square.moveTo(center);
        return square;
    }

    // The target has 640 by 960 pixels, and the tests read a point of the stage at the pixel with
    // the same coordinates.
    Bitmap screen() {
        const auto target = renderer.createTarget(640, 960);
        renderer.render(engine.draw(), *target, Color::black());
        return renderer.readPixels(*target);
    }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The surface is there before the renderer and outlasts it, and the engine, which
    // is handed the renderer and the audio device, comes after both.
    GlSurface surface = GlSurface::offscreen();
    GlRenderer renderer;
    RecordingAudioDevice audio;
    Engine engine{renderer, audio, engineSettings()};
    Group& stage = engine.stage;
};

} // namespace

TEST_F(Drawing, BlendModesCombineWithWhatLiesBelow) {
    struct Case {
        BlendMode mode;
        double alpha;
        Rgb expected;
    };
    // The ground of 0.4 is level 102. Normal at half alpha gives red 0.5 + 0.2 = 0.7, or 179. Add
    // gives 0.4 + 0.5 = 0.9, or 230. Multiply gives green 0.4 * 0.4 = 0.16, or 41, and at half
    // alpha it lies midway between ground and product: 0.28, or 71.
    for (const auto& [mode, alpha, expected] :
         {Case{BlendMode::normal, 0.5, {179, 102, 51}}, Case{BlendMode::add, 0.5, {230, 153, 102}},
          Case{BlendMode::multiply, 1, {102, 41, 0}}, Case{BlendMode::multiply, 0.5, {102, 71, 51}}}) {
        // This opaque square hides what the earlier cases left in the same place, so the stage
        // need not be cleared between them.
        addSquare(stage, {100, 100}, Color::grey(0.4));
        addSquare(stage, {100, 100}, {1, 0.4, 0, alpha}).blendMode = mode;
        EXPECT_THAT(pixel(screen(), 100, 100), looksLike(expected[0], expected[1], expected[2]));
    }
}

TEST_F(Drawing, AGroundOverTheWholeScreenShowsOnlyWhatLiesAboveIt) {
    addSquare(stage, {100, 100}, red);
    // Centred on the screen, it reaches from -30 to 670 across and from -20 to 980 down, past all
    // four edges. The red square was added before it and has to vanish; the blue one comes after
    // it and stays.
    addSquare(stage, {320, 480}, Color::grey(0.4)).setSize({700, 1000});
    addSquare(stage, {300, 300}, blue);

    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 100, 100), looksLike(102, 102, 102));
    EXPECT_THAT(pixel(shown, 300, 300), looksLike(0, 0, 255));
    EXPECT_THAT(pixel(shown, 639, 959), looksLike(102, 102, 102));

    // Drawn over a picture that is there already, the ground still covers it.
    const auto target = renderer.createTarget(640, 960);
    // An empty list leaves the target filled with the red it is cleared to. Were the ground left
    // out of the next drawing, that red would show at 10, 10.
    renderer.render(DrawList{}, *target, red);
    renderer.renderOver(engine.draw(), *target);
    EXPECT_THAT(pixel(renderer.readPixels(*target), 10, 10), looksLike(102, 102, 102));
}

TEST_F(Drawing, APictureReadsItsMipmapsOnlyWhereItIsShrunk) {
    // Black and white texels in turn: shrunk, they average to grey; at their own size or larger, they stay apart.
    Bitmap checks(64, 64);
    for (int y = 0; y < checks.height; ++y)
        for (int x = 0; x < checks.width; ++x) {
            std::fill_n(checks.at(x, y), 3, (x + y) % 2 == 0 ? 255 : 0);
            checks.at(x, y)[3] = 255;
        }
    const Picture picture{renderer.createTexture(checks, Filtering::mipmapped), {64, 64}};
    // The gap between the lightest and the darkest level of the first channel, which is enough for
    // grey pictures. The upper bounds of the area are not read themselves.
    const auto spread = [](const Bitmap& shown, Bounds area) {
        int darkest = 255;
        int lightest = 0;
        for (int y = static_cast<int>(area.yMin); y < area.yMax; ++y)
            for (int x = static_cast<int>(area.xMin); x < area.xMax; ++x) {
                darkest = std::min<int>(darkest, shown.at(x, y)[0]);
                lightest = std::max<int>(lightest, shown.at(x, y)[0]);
            }
        return lightest - darkest;
    };

    // Two and a half texels to a pixel puts the pixels off the texels' centres, where no mipmaps would show stripes.
    constexpr double shrink = 0.4;
    auto& natural = stage.add<Image>(picture);
    natural.moveTo({100, 100});
    auto& shrunk = stage.add<Image>(picture);
    shrunk.moveTo({300, 100});
    shrunk.setScale(shrink);
    const Bitmap shown = screen();
    // Both areas keep clear of the pictures' edges, where the black around them would widen the
    // spread. The natural one covers 68 to 132; the shrunk one is 64 * 0.4 = 25.6 wide and covers
    // about 287 to 313.
    EXPECT_GT(spread(shown, {80, 80, 120, 120}), 200);
    EXPECT_LT(spread(shown, {294, 94, 306, 106}), 40);

    // A capture less sharp than the screen shrinks even the picture of natural size.
    const Picture capture = engine.camera.capture(natural, {68, 68, 132, 132}, shrink);
    EXPECT_LT(spread(renderer.readPixels(*capture.texture), {4, 4, 20, 20}), 100);
}

TEST_F(Drawing, APictureShrinkingPastWhereItsMipmapsAreReadStaysAsSharp) {
    // Stripes a texel wide, shrunk to just before and just after the renderer starts reading the mipmaps, where the
    // smaller levels are an even grey. Read without a lean, the second would take a quarter of that grey at once.
    Bitmap stripes(64, 64);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) {
            std::fill_n(stripes.at(x, y), 3, x % 2 == 0 ? 255 : 0);
            stripes.at(x, y)[3] = 255;
        }
    const Picture picture{renderer.createTexture(stripes, Filtering::mipmapped), {64, 64}};
    std::array<int, 2> spreads{};
    for (const int side : {0, 1}) {
        stage.removeChildren();
        engine.stage.freeRemoved();
        auto& image = stage.add<Image>(picture);
        image.moveTo({100, 100});
        // These scales put 1.19 and 1.21 texels on a pixel, one on each side of the point where
        // mipmaps come into use.
        image.setScale(side == 0 ? 1 / 1.19 : 1 / 1.21);
        const Bitmap shown = screen();
        int darkest = 255;
        int lightest = 0;
        // The stripes run from top to bottom, so one row tells all. At the smaller scale the
        // picture is still 64 / 1.21, or about 53 pixels wide, and covers 74 to 126, more than the
        // columns read here.
        for (int x = 80; x < 120; ++x) {
            darkest = std::min<int>(darkest, shown.at(x, 100)[0]);
            lightest = std::max<int>(lightest, shown.at(x, 100)[0]);
        }
        spreads[side] = lightest - darkest;
    }
    EXPECT_GT(spreads[0], 200);
    EXPECT_NEAR(spreads[1], spreads[0], 4);
    // Asks the renderer itself about the two scales. If its threshold moved out from between them,
    // the two pictures above would be drawn the same way and their likeness would say nothing.
    const auto mipmapped = [&](double scale) {
        Batch batch{.texture = picture.texture.get(), .texelsPerUnit = static_cast<float>(1 / scale)};
        return GlRenderer::needsMipmaps(batch, 1);
    };
    EXPECT_FALSE(mipmapped(1 / 1.19));
    EXPECT_TRUE(mipmapped(1 / 1.21));
}

TEST_F(Drawing, AHollowPictureLeavesOutItsClearMiddleAndLooksTheSame) {
    // A band between 0.8 and 0.9 of the radius, drawn whole and with its middle left out, turned and shrunk a little.
    Bitmap band(128, 128);
    for (int y = 0; y < band.height; ++y)
        for (int x = 0; x < band.width; ++x) {
            // Measured from the middle of the bitmap to the centre of the pixel, hence the 0.5,
            // and divided by the radius of 64.
            const double distance = std::hypot(x + 0.5 - 64, y + 0.5 - 64) / 64;
            std::fill_n(band.at(x, y), 4, distance > 0.8 && distance < 0.9 ? 255 : 0);
        }
    const Picture picture{renderer.createTexture(band, Filtering::mipmapped), {128, 128}};
    std::array<Bitmap, 2> shown;
    // 0.7 stays below the band's inner edge at 0.8, so what is left out is clear. A value above
    // 0.8 would cut into the band and change the picture.
    for (const double hollow : {0.0, 0.7}) {
        stage.removeChildren();
        engine.stage.freeRemoved();
        auto& image = stage.add<Image>(picture);
        image.moveTo({200, 200});
        image.rotation = 20;
        image.setScale(0.8);
        image.hollow = hollow;
        // The comparison serves as the index: 0 holds the whole picture, 1 the hollow one.
        shown[hollow > 0] = screen();
    }
    int unlike = 0;
    for (std::size_t i = 0; i < shown[0].pixels.size(); ++i)
        unlike += std::abs(shown[0].pixels[i] - shown[1].pixels[i]) > 1;
    EXPECT_EQ(unlike, 0);
    // The radius on the screen is 64 * 0.8 = 51.2, so 44 to the right is at 0.86 of it, within the
    // band. This rules out that the two match because nothing was drawn.
    EXPECT_THAT(pixel(shown[1], 200 + 44, 200), looksLike(255, 255, 255));

    // The stage still holds the hollow picture from the last pass. Equal pixels would also come
    // from a renderer that ignores hollow, so the count of quads, at four vertices each, has to
    // show that the picture was split up around its middle.
    int quads = 0;
    for (const Batch& batch : engine.draw().batches)
        quads += batch.vertexCount / 4;
    EXPECT_GT(quads, 8);
}

TEST_F(Drawing, AMaskCanBeMovedAndItsEdgeContinues) {
    auto& square = addSquare(stage, {100, 100}, red);
    // The mask works by its grey level, as both halves are opaque: 255 keeps the square as it is
    // and 128 halves it.
    square.setMask(halves(255, 128));
    square.maskY = 20;
    // At a fifth of its size and 20 lower, the mask covers 90 to 110 across and 110 to 130 down,
    // and its halves meet at 120. So 116 is in the full half and 124 in the dim one, while 55, 55
    // lies outside and takes the level of the nearest edge, 255.
    square.maskScaleX = square.maskScaleY = 0.2;

    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 55, 55), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(shown, 100, 116), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(shown, 100, 124), looksLike(128, 0, 0));
}

TEST_F(Drawing, NestedMasksMultiplyAndEndWithTheirGroup) {
    auto& outer = stage.add<Group>();
    outer.moveTo({100, 100});
    outer.setMask(halves(255, 128));
    auto& inner = outer.add<Group>();
    // A quarter turn brings the top half of the inner mask to the right, so what lies left of 100
    // is hidden.
    inner.rotation = 90;
    inner.setMask(halves(255, 0));
    inner.add<Image>(halves(255, 255)).setMask(halves(128, 128));
    addSquare(stage, {100, 300}, blue);

    const Bitmap shown = screen();
    // The white image is halved by its own mask to 128 wherever it shows. Below the middle the
    // outer mask halves it again, to 64, and on the left the inner mask takes it to 0. The blue
    // square is no child of the masked group and keeps its full colour.
    EXPECT_THAT(pixel(shown, 125, 75), looksLike(128, 128, 128));
    EXPECT_THAT(pixel(shown, 125, 125), looksLike(64, 64, 64));
    EXPECT_THAT(pixel(shown, 75, 75), isBlack);
    EXPECT_THAT(pixel(shown, 100, 300), looksLike(0, 0, 255));
}

TEST_F(Drawing, AClipCutsOnThePixel) {
    auto& group = stage.add<Group>();
    // The lower bounds are inside and the upper ones outside: columns 60 to 89 and rows 70 to 79
    // show. The square reaches from 50 to 150 both ways, so at each point read below the clip
    // alone decides, and each black point is one pixel beyond one edge.
    group.clip = Bounds{60, 70, 90, 80};
    addSquare(group, {100, 100}, red);

    const Bitmap shown = screen();
    for (const auto& [x, y] : {std::pair{60, 70}, {89, 79}})
        EXPECT_THAT(pixel(shown, x, y), looksLike(255, 0, 0));
    for (const auto& [x, y] : {std::pair{59, 70}, {60, 69}, {90, 79}, {89, 80}})
        EXPECT_THAT(pixel(shown, x, y), isBlack);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceInItsSource) {
    Picture frame = halves(255, 100);
    // The area picks the lower half of the texture, level 100, and covered places it in the upper
    // right quarter of the 100 by 100 source. Centred on 100, 100 it fills 100 to 150 across and
    // 50 to 100 down, and the rest of the source stays clear.
    frame.area = {0, 0.5, 1, 1};
    frame.covered = {0.5, 0, 1, 0.5};
    stage.add<Image>(frame).moveTo({100, 100});

    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 125, 60), looksLike(100, 100, 100));
    EXPECT_THAT(pixel(shown, 75, 60), isBlack);
    EXPECT_THAT(pixel(shown, 125, 125), isBlack);
}

TEST_F(Drawing, TextIsUprightTintedAndInsideItsBox) {
    // This letter has a foot at its lower right and nothing at its upper right, so a picture that
    // is upside down or mirrored fails the two pixel checks at the end.
    auto& letter = stage.add<Text>(engine.fonts, TextOptions{.text = "Ł", .fontSize = 120});
    letter.moveTo({200, 200});
    letter.setFillColor(red);

    const Bitmap shown = screen();
    Bounds ink = Bounds::nothing();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (shown.at(x, y)[0] > 200)
                ink = ink.united(Point(x, y));
    // The pixels read below are found from the ink's box, so the test has to stop here if too
    // little ink was found.
    ASSERT_GT(ink.height(), 70);
    // Cutting the ink down to the letter's box changes nothing only if the ink lies wholly inside
    // it.
    EXPECT_EQ(ink.intersected(letter.contentBounds()), ink);
    const int footEnd = static_cast<int>(ink.xMax) - 6;
    EXPECT_THAT(pixel(shown, footEnd, static_cast<int>(ink.yMax) - 5), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(shown, footEnd, static_cast<int>(ink.yMin) + 5), isBlack);
}

TEST_F(Drawing, TextLinesAlignInTheirBox) {
    const Bounds box{100, 300, 500, 400};
    const std::pair<Align, double> cases[] = {{Align::left, box.xMin}, {Align::center, 300}, {Align::right, box.xMax}};
    for (const auto& [align, expectedEdge] : cases) {
        // Text left from the last alignment would widen the ink and shift the edge that is
        // measured.
        stage.removeChildren();
        engine.stage.freeRemoved();
        auto& text = stage.add<Text>(engine.fonts,
                                     TextOptions{.text = "HH", .fontSize = 60, .width = box.width(), .align = align});
        text.moveTo(box.center());

        const Bitmap shown = screen();
        Bounds ink = Bounds::nothing();
        for (int y = static_cast<int>(box.yMin); y < box.yMax; ++y)
            for (int x = 0; x < 640; ++x)
                if (shown.at(x, y)[0] > 128)
                    ink = ink.united(Point(x, y));
        // Measures the side that the alignment pins down: the left edge near 100, the middle near
        // 300 or the right edge near 500. The 8 pixels allowed leave room for the space that a
        // glyph keeps at its sides.
        const double edge = align == Align::left ? ink.xMin : align == Align::right ? ink.xMax : ink.center().x;
        EXPECT_NEAR(edge, expectedEdge, 8) << static_cast<int>(align);
    }
}

TEST_F(Drawing, AStrokeStraddlesTheOutline) {
    auto& square = addSquare(stage, {100, 100}, blue);
    square.stroke = {.width = 10, .color = red};
    auto& ring = stage.add<Circle>(50, blue);
    ring.moveTo({300, 100});
    ring.stroke = {.width = 10, .color = red};

    const Bitmap shown = screen();
    for (const Point& center : {Point{100, 100}, Point{300, 100}}) {
        // Goes left from the centre. Both outlines lie 50 away, the square's as half its side and
        // the ring's as its radius, so a stroke of 10 covers 45 to 55 on each: 48 and 52 are red,
        // 40 is still fill and 60 is outside.
        const auto at = [&](double offset) {
            return pixel(shown, static_cast<int>(center.x - offset), static_cast<int>(center.y));
        };
        EXPECT_THAT(at(0), looksLike(0, 0, 255));
        EXPECT_THAT(at(40), looksLike(0, 0, 255));
        EXPECT_THAT(at(48), looksLike(255, 0, 0));
        EXPECT_THAT(at(52), looksLike(255, 0, 0));
        EXPECT_THAT(at(60), isBlack);
    }
}

TEST_F(Drawing, ASnapshotFadesAsOneFlatPicture) {
    auto& snapshot = stage.add<Snapshot>(engine.camera, Size{200, 200});
    snapshot.moveTo({100, 100});
    snapshot.alpha = 0.5;
    // The two squares overlap from 75 to 125 on the screen, with blue on top. Were each faded by
    // itself, a quarter of the red would show through the blue at 100, 100; fading the finished
    // picture leaves 0, 0, 128 there.
    addSquare(snapshot.group(), {0, -25}, red);
    addSquare(snapshot.group(), {0, 25}, blue);

    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 100, 50), looksLike(128, 0, 0));
    EXPECT_THAT(pixel(shown, 100, 100), looksLike(0, 0, 128));
}

// Drawing the outer snapshot captures the inner one in the middle of it.
TEST_F(Drawing, ASnapshotInsideASnapshotKeepsWhatSurroundsIt) {
    auto& outer = stage.add<Snapshot>(engine.camera, Size{200, 200});
    outer.moveTo({100, 100});
    // This square is drawn before the inner snapshot and ends up at 0 to 100 down the screen. It
    // would be lost if capturing the inner one cleared the outer target or left the drawing
    // pointed elsewhere.
    addSquare(outer.group(), {0, -50}, red);
    auto& inner = outer.group().add<Snapshot>(engine.camera, Size{100, 100});
    inner.moveTo({0, 50});
    addSquare(inner.group(), {}, blue);

    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 100, 50), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(shown, 100, 150), looksLike(0, 0, 255));
}

// The second snapshot leaves the left half clear, where the first one had drawn.
TEST_F(Drawing, ATargetHandedOnShowsOnlyTheNewSnapshot) {
    const std::shared_ptr<Texture> target = engine.camera.targetFor({200, 200});
    auto& first = stage.add<Snapshot>(engine.camera, Size{200, 200}, target);
    first.moveTo({100, 100});
    addSquare(first.group(), {-50, 0}, red);
    EXPECT_THAT(pixel(screen(), 50, 100), looksLike(255, 0, 0));
    first.removeSelf();

    // Counted while the first target is still held here, so that an equal count at the end means
    // the second snapshot took over that texture and made none of its own.
    const int textures = renderer.textureCount();
    auto& second = stage.add<Snapshot>(engine.camera, Size{200, 200}, engine.camera.targetFor({200, 200}, target));
    second.moveTo({100, 100});
    addSquare(second.group(), {50, 0}, blue);
    const Bitmap shown = screen();
    // Red here would mean that the target was not cleared before the second snapshot was drawn
    // into it.
    EXPECT_THAT(pixel(shown, 50, 100), isBlack);
    EXPECT_THAT(pixel(shown, 150, 100), looksLike(0, 0, 255));
    EXPECT_EQ(renderer.textureCount(), textures);
}

TEST_F(Drawing, ACaptureOutlastsItsSubjectAndIsSavedUpright) {
    addSquare(stage, {300, 450}, red);
    addSquare(stage, {300, 550}, blue);
    // The area takes in the two squares exactly, red in its upper half and blue in its lower half.
    Picture capture = engine.camera.captureScreen({250, 400, 350, 600});
    // The stage is emptied before the capture is saved, so the file can only be right if the
    // capture holds its own pixels.
    stage.removeChildren();

    const TemporaryFolder folder;
    ASSERT_TRUE(engine.camera.saveJpeg(capture, folder.path() / "capture.jpg", Color::black(), 0.5));
    const Bitmap saved = readBitmap(folder.path() / "capture.jpg").value_or(Bitmap());
    // The area of 100 by 200 at a sharpness of 0.5 gives 50 by 100. A file that cannot be read
    // becomes an empty bitmap, and the test stops here before it reads pixels out of it.
    ASSERT_EQ(std::pair(saved.width, saved.height), std::pair(50, 100));
    // Rows 20 and 80 lie well away from the seam at 50, where JPEG may blur the colours. If the
    // picture were saved upside down, they would change places.
    EXPECT_THAT(pixel(saved, 25, 20), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(saved, 25, 80), looksLike(0, 0, 255));

    const int textures = renderer.textureCount();
    // Letting go of the picture has to free its texture, so no one else may have kept a hold on
    // it.
    capture = {};
    EXPECT_EQ(renderer.textureCount(), textures - 1);
}

TEST_F(Drawing, ReadyingTheDriverComesToAnEndAndKeepsNoTexture) {
    const int textures = renderer.textureCount();
    // Starts at 1 to count the last call too, the one that returns false: 27 calls that return
    // true make 28. The limit of 100 ends the test if warmUp never finishes.
    int kinds = 1;
    while (engine.camera.warmUp())
        ASSERT_LT(++kinds, 100);
    EXPECT_EQ(kinds, 4 * 6 + 4);
    EXPECT_FALSE(engine.camera.warmUp());
    EXPECT_EQ(renderer.textureCount(), textures);
}

// Glyph pages and grey pictures keep two channels of the four. They have to draw exactly as a full texture of the same
// pixels: tinted, turned, scaled up and down, and blended over something, with an odd width and at an odd column.
TEST_F(Drawing, GreyTexturesDrawAsFullOnesDo) {
    Bitmap shape(37, 21);
    Bitmap page(64, 64);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            // Gives neighbours quite different shades, so that a shift by one texel shows: along
            // the first row 0, 37, 74, 111 and so on, starting over past 255.
            const int shade = (x * 37 + y * 91) % 256;
            std::fill_n(shape.at(x, y), 3, shade);
            // Alpha runs from 128 to 255 and is at no point below the shade: shade 0 has 128,
            // shade 255 has 128 + 127 = 255.
            shape.at(x, y)[3] = 128 + shade / 2;
            std::copy_n(shape.at(x, y), 4, page.at(x + 13, y + 21));
        }
    const std::shared_ptr<Texture> glyphs = renderer.createCoverageTexture(page.width, page.height);
    // The same place at which the loop above copied the shape into the page, so the two textures
    // hold the same texels.
    glyphs->update(13, 21, shape);
    int census = 0;
    const auto full = [&](Filtering filtering) {
        // Built directly and not by the renderer, which would keep this grey page in two channels
        // as well.
        return std::make_shared<GlTexture>(page.width, page.height, page.pixels.data(), filtering, census);
    };

    const auto shown = [&](std::shared_ptr<Texture> texture, double scale) {
        stage.removeChildren();
        addSquare(stage, {300, 300}, Color::grey(0.3));
        auto& image = stage.add<Image>(Picture{.texture = std::move(texture), .size = {64, 64}});
        image.moveTo({300, 300});
        image.rotation = 30;
        image.setScale(scale);
        image.alpha = 0.8;
        image.setFillColor({1, 0.5, 0.2});
        return screen();
    };
    struct Case {
        std::shared_ptr<Texture> grey;
        std::shared_ptr<Texture> full;
        double scale;
    };
    for (const auto& [grey, twin, scale] :
         {Case{glyphs, full(Filtering::linear), 3.3}, Case{glyphs, full(Filtering::linear), 0.7},
          Case{renderer.createTexture(page, Filtering::mipmapped), full(Filtering::mipmapped), 0.3},
          Case{renderer.createTexture(page, Filtering::mipmapped), full(Filtering::mipmapped), 2.1}}) {
        const Bitmap fromGrey = shown(grey, scale);
        // Compares each byte with no tolerance, unlike the other tests here.
        EXPECT_EQ(fromGrey.pixels, shown(twin, scale).pixels) << "at a scale of " << scale;
        // The ground of 0.3 is level 77. Two pictures that both failed to draw would be equal too,
        // so the middle must differ from the ground. It falls on texel 32, 32 of the page, inside
        // the shape, which covers 13 to 49 across and 21 to 41 down.
        EXPECT_THAT(pixel(fromGrey, 300, 300), testing::Not(looksLike(77, 77, 77))) << "at a scale of " << scale;
    }
}

// A shape joins the batch of a picture on either side of it, and keeps its plain colour there.
TEST_F(Drawing, ShapesInAPicturesBatchKeepTheirOwnColour) {
    addSquare(stage, {100, 100}, red);
    stage.add<Image>(halves(100, 100)).moveTo({300, 100});
    addSquare(stage, {500, 100}, blue);
    // The colours below tell something only if the three share one batch. A shape that then read
    // the picture's texture would come out at 100 and not at 255.
    ASSERT_EQ(engine.draw().batches.size(), 1);
    const Bitmap shown = screen();
    EXPECT_THAT(pixel(shown, 100, 100), looksLike(255, 0, 0));
    EXPECT_THAT(pixel(shown, 300, 100), looksLike(100, 100, 100));
    EXPECT_THAT(pixel(shown, 500, 100), looksLike(0, 0, 255));
}

// Only a batch known to hold pictures alone may skip the test for solid quads; one whose maker says nothing of them
// is drawn as if it held some.
TEST_F(Drawing, EachKindOfBatchDrawsWithTheShaderItNeeds) {
    using Fill = GlProgram::Fill;
    const Picture grey = halves(100, 100);
    const struct {
        const char* kind;
        std::function<void()> build;
        Fill fill;
    } cases[] = {
        {"a shape",
         [&] {
             addSquare(stage, {100, 100}, red);
         },
         Fill::solid},
        {"a picture",
         [&] {
             stage.add<Image>(grey).moveTo({100, 100});
         },
         Fill::picture},
        {"a shape after a picture",
         [&] {
             stage.add<Image>(grey).moveTo({100, 100});
             addSquare(stage, {300, 100}, red);
         },
         Fill::pictureAndSolid},
        {"a picture after a shape",
         [&] {
             addSquare(stage, {300, 100}, red);
             stage.add<Image>(grey).moveTo({100, 100});
         },
         Fill::pictureAndSolid},
        {"a masked picture", [&] { stage.add<Image>(grey).setMask(halves(255, 0)); }, Fill::pictureAndSolid},
    };
    for (const auto& [kind, build, fill] : cases) {
        stage.removeChildren();
        engine.stage.freeRemoved();
        build();
        const DrawList& list = engine.draw();
        ASSERT_EQ(list.batches.size(), 1) << kind;
        const Batch& batch = list.batches.front();
        // The masks are not kept in the batch but in the confinement it points to by index, so
        // their count has to be looked up in the list.
        EXPECT_EQ(GlRenderer::fillFor(batch, list.confinements[batch.confinement].maskCount), fill) << kind;
    }

    // A batch made by hand, of a picture's quad and a solid red one beside it.
    DrawList list{.view = {0, 0, 2, 1}};
    // left serves twice, as the quad's position and as its solid flag: the quad at 0 is a picture
    // and the one at 1 is solid.
    for (const float left : {0.0F, 1.0F})
        for (const auto& [x, y] : {std::pair{0.0F, 0.0F}, {1.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 1.0F}})
            list.vertices.push_back({.x = left + x, .y = y, .u = x, .v = y, .color = {255, 0, 0, 255}, .solid = left});
    list.confinements.push_back({.clip = list.view});
    // Says nothing about solid quads, so the renderer has to expect some. The eight vertices are
    // two quads of four.
    list.batches.push_back({.texture = grey.texture.get(), .vertexCount = 8});
    EXPECT_EQ(GlRenderer::fillFor(list.batches.front(), 0), Fill::pictureAndSolid);
    const auto target = renderer.createTarget(2, 1);
    renderer.render(list, *target, Color::black());
    const Bitmap shown = renderer.readPixels(*target);
    // The picture's quad multiplies its red by the texture's 100, while the solid one ignores the
    // texture and stays at 255.
    EXPECT_THAT(pixel(shown, 0, 0), looksLike(100, 0, 0));
    EXPECT_THAT(pixel(shown, 1, 0), looksLike(255, 0, 0));
}

TEST_F(Drawing, ABatchMayHoldMoreQuadsThanOneCallCanIndex) {
    const Picture white = halves(255, 255);
    // 17,000 quads have 68,000 vertices, more than the 65,536 that a 16-bit index can tell apart.
    // The small pictures stay at the origin, so the pixel at 300, 300 is white only if the last
    // quad of all is drawn in its right place.
    for (int i = 0; i < 17'000; ++i)
        stage.add<Image>(white, Size{2, 2});
    stage.add<Image>(white).moveTo({300, 300});
    EXPECT_THAT(pixel(screen(), 300, 300), looksLike(255, 255, 255));
}

} // namespace tombrelle::test
