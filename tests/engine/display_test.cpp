/*
 * Checks the display tree from layout to drawing: how content fits a screen, the bounds and
 * stacking of objects, the path of touches, the batches and triangles drawn, text wrapping and the
 * errors of picture files. Tests build a small tree under engine.stage and then read bounds, send
 * touches through the engine or inspect the list that draw returns. Touch handlers write names
 * into the fixture's notes, so the order of delivery can be compared as a list. Removed objects
 * are released in a separate step, freeRemoved, which the tests that reuse a stage call between
 * cases.
 */
#include "engine/display/outline.hpp"
#include "engine/display/shapes.hpp"
#include "engine/loop/scope.hpp"
#include "engine/text/text.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <span>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

// Compares the sum of the four differences with one tolerance and prints the actual bounds when
// they do not match.
MATCHER_P4(HasBounds, xMin, yMin, xMax, yMax, "") {
    *result_listener << arg.xMin << " " << arg.yMin << " " << arg.xMax << " " << arg.yMax;
    return std::abs(arg.xMin - xMin) + std::abs(arg.yMin - yMin) + std::abs(arg.xMax - xMax) +
               std::abs(arg.yMax - yMax) <
           1e-6;
}

struct Display : testing::Test, TestEngine {
    // A square in the middle of the screen that notes its touches and taps.
    Rectangle& square(Group& parent, const std::string& name, bool consumes) {
        auto& shape = parent.add<Rectangle>(Size{100, 100});
        shape.moveTo(middle);
        scope.onTouch(shape, note(name, consumes));
        scope.onTap(shape, note(name + " tapped", false));
        return shape;
    }

    // The name is captured by copy because the handler outlives this call. The returned flag
    // decides whether the touch goes on to what lies below.
    TouchHandler note(const std::string& name, bool consumes) {
        return [this, name, consumes](const Touch&) {
            notes.push_back(name);
            return consumes;
        };
    }

    const Point middle = engine.screen.center;
    // As a member of the fixture it is destroyed before the engine in the base class, so its
    // listeners end while the engine still exists.
    Scope scope{engine};
    std::vector<std::string> notes;
};

TEST(ScreenFit, MarginsAndVariantFollowThePixels) {
    const ContentSettings content{{640, 960}, {{"-hd", 1.4, 2}, {"", 0.95, 1}, {"-hdpi", 0.7, 0.75}}};
    // The smaller of the two scales wins and the spare room is split between both sides. Here 480
    // / 640 = 0.75 makes the height 800 / 0.75 = 1066.7, which is 106.7 more than 960, or 160 / 3
    // at each end. On the next screen the height decides, and 80 spare units in width give 40 on
    // either side.
    EXPECT_THAT(Screen(content, 480, 800).bounds(), HasBounds(0, -160.0 / 3, 640, 960 + 160.0 / 3));
    EXPECT_THAT(Screen(content, 1536, 2048).bounds(), HasBounds(-40, 0, 680, 960));
    // The scale is width / 640, and the first variant whose threshold it reaches is taken: 1080
    // gives 1.69 and -hd, 750 gives 1.17, 480 gives 0.75 and -hdpi. At 320 the scale of 0.5
    // reaches none of them, and the variant without a suffix serves.
    for (const auto& [width, suffix] : {std::pair{1080, "-hd"}, {750, ""}, {480, "-hdpi"}, {320, ""}})
        EXPECT_EQ(Screen(content, width, width * 2).variant.suffix, suffix) << width;
}

TEST_F(Display, BoundsFollowAnchorsAndEveryParent) {
    auto& group = engine.stage.add<Group>();
    auto& box = group.add<Rectangle>(Size{40, 20});
    box.anchorX = box.anchorY = 0;
    box.x = 10;
    group.moveTo({100, 100});
    group.rotation = 90;
    group.setScale(2);
    // In the group the box spans (10, 0) to (50, 20). Doubled and turned by 90 degrees with y
    // pointing down, (x, y) becomes (-2y, 2x), so it covers -40 to 0 across and 20 to 100 down,
    // each then moved by 100.
    EXPECT_THAT(box.contentBounds(), HasBounds(60, 120, 100, 200));
    EXPECT_NEAR(box.contentToLocal({60, 200}).x, 40, 1e-9);

    group.anchorChildren = true;
    // The children keep their size of 40 by 80 but are now centred on the group's own position,
    // (100, 100).
    EXPECT_THAT(group.contentBounds(), HasBounds(80, 60, 120, 140));
}

// A button's reach for touches is an invisible shape, and a text's box holds room above and below its glyphs.
TEST_F(Display, DrawnBoundsLeaveOutWhatIsInvisibleAndHugTheGlyphs) {
    auto& group = engine.stage.add<Group>();
    group.moveTo({100, 100});
    auto& reach = group.add<Rectangle>(Size{300, 300});
    reach.isVisible = false;
    auto& shown = group.add<Rectangle>(Size{40, 20});
    // contentBounds counts the invisible shape: 300 wide around 100 runs from -50 to 250.
    EXPECT_THAT(group.contentBounds(), HasBounds(-50, -50, 250, 250));
    EXPECT_THAT(group.drawnBounds(), HasBounds(80, 90, 120, 110));
    EXPECT_THAT(group.drawnBoundsInParent(), HasBounds(80, 90, 120, 110));

    // Its own visibility is not asked; a clip cuts what is drawn.
    group.isVisible = false;
    // The clip is given in the group's own coordinates, so its corner lies at (100, 100) on the
    // screen.
    group.clip = Bounds{0, 0, 10, 10};
    EXPECT_THAT(group.drawnBounds(), HasBounds(100, 100, 110, 110));
    group.clip.reset();
    shown.isVisible = false;
    EXPECT_TRUE(group.drawnBounds().isNothing());

    const Text& word = group.add<Text>(engine.fonts, TextOptions{.text = "no", .fontSize = 40});
    const Bounds box = word.contentBounds();
    const Bounds glyphs = word.drawnBounds();
    EXPECT_GT(glyphs.yMin, box.yMin + 5) << "a lower-case word has no ascender";
    EXPECT_LT(glyphs.yMax, box.yMax);
    // Both rectangles are hidden by now, so the group's drawn bounds are those of the word alone.
    EXPECT_THAT(group.drawnBounds(), HasBounds(glyphs.xMin, glyphs.yMin, glyphs.xMax, glyphs.yMax));
}

TEST_F(Display, InsertingReparentsAndRaises) {
    auto& left = engine.stage.add<Group>();
    auto& right = engine.stage.add<Group>();
    auto& child = left.add<Group>();
    right.insert(child);
    // Inserting a child that is already there raises it to the top; the list of children runs from
    // bottom to top.
    engine.stage.insert(left);
    EXPECT_EQ(engine.stage.children().back().get(), &left);
    left.toBack();
    EXPECT_EQ(engine.stage.children().front().get(), &left);

    const Handle<Group> handle = child;
    // The child now belongs to right, so removing its former parent leaves the handle valid.
    // Moving it into the removed group takes it off the stage, and the handle turns false although
    // the object still exists.
    left.removeSelf();
    EXPECT_TRUE(handle);
    left.insert(child);
    EXPECT_FALSE(handle);
}

// The stage's children, bottom first.
std::vector<const DisplayObject*> stacking(const Group& group) {
    std::vector<const DisplayObject*> order;
    for (const auto& child : group.children())
        order.push_back(child.get());
    return order;
}

TEST_F(Display, WhatStaysInFrontKeepsAboveLaterSiblings) {
    auto& banner = engine.stage.add<Group>();
    banner.setStaysInFront(true);
    auto& counter = engine.stage.add<Group>();
    auto& screen = engine.stage.add<Group>();
    counter.toFront();
    // Two layers share one list. Ordinary siblings stay below those marked to stay in front, even
    // when added later or sent to the front.
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&screen, &counter, &banner));

    auto& second = engine.stage.add<Group>();
    second.setStaysInFront(true);
    banner.toFront();
    EXPECT_EQ(engine.stage.children().back().get(), &banner);
    // toBack also keeps to the layer: the banner goes below second but not below the ordinary
    // objects.
    banner.toBack();
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&screen, &counter, &banner, &second));
    counter.toBack();
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&counter, &screen, &banner, &second));
}

// A screen may decide that something it already shows must stay in front, or no longer.
TEST_F(Display, StayingInFrontTakesEffectOnAnObjectAlreadyPlaced) {
    auto& banner = engine.stage.add<Group>();
    auto& screen = engine.stage.add<Group>();
    banner.setStaysInFront(true);
    auto& later = engine.stage.add<Group>();
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&screen, &later, &banner));

    auto& second = engine.stage.add<Group>();
    second.setStaysInFront(true);
    banner.toFront();
    // Losing the mark puts the banner at the top of the ordinary objects, directly below second,
    // where a later toFront of a sibling can pass it.
    banner.setStaysInFront(false);
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&screen, &later, &banner, &second));
    later.toFront();
    EXPECT_THAT(stacking(engine.stage), ElementsAre(&screen, &banner, &later, &second));
}

TEST_F(Display, TouchesGoFromTheTopDownUntilConsumed) {
    square(engine.stage, "covered", true);
    auto& catcher = square(engine.stage, "catcher", true);
    catcher.isVisible = false;
    // An invisible object normally gets no touches; this flag lets it take them all the same.
    catcher.isHitTestable = true;
    auto& group = engine.stage.add<Group>();
    scope.onTouch(group, note("group", false));
    square(group, "child", false);
    square(group, "transparent", true).alpha = 0;

    // A tap sends a beginning and an end, hence two rounds of the same three names. The
    // transparent square is passed over although it would consume. The catcher stops the touch, so
    // covered gets neither it nor the tap, even though the catcher's tap handler consumes nothing.
    tap(middle);
    EXPECT_THAT(
        notes, ElementsAre("child", "group", "catcher", "child", "group", "catcher", "child tapped", "catcher tapped"));
}

TEST_F(Display, FocusKeepsADragWhichIsNoTapAndEndsWithItsObject) {
    // Hears the touches that no object has consumed.
    scope.listen(touchEvent, [&] { notes.emplace_back("nobody"); });
    auto& held = square(engine.stage, "held", true);
    engine.touches.send(TouchPhase::began, middle);
    engine.touches.setFocus(held, 0);
    // This point lies outside the square, so without the focus the move would not reach it. Having
    // moved, the touch no longer counts as a tap when it ends.
    engine.touches.send(TouchPhase::moved, {0, 0});
    engine.touches.send(TouchPhase::ended, middle);
    EXPECT_THAT(notes, ElementsAre("held", "held", "held"));

    notes.clear();
    // The object removes itself while it handles the beginning, which it still consumes. The end
    // then finds no focus and nothing under the finger, so nobody is noted once.
    scope.onTouch(held, [&](const Touch& touch) {
        engine.touches.setFocus(held, touch.id);
        held.removeSelf();
        return true;
    });
    tap(middle);
    EXPECT_THAT(notes, ElementsAre("nobody"));
}

TEST_F(Display, ShapesAndTextShareABatchAndWhatIsOutOfSightCostsNothing) {
    engine.stage.add<Rectangle>(Size{50, 50});
    engine.stage.add<Text>(engine.fonts, TextOptions{.text = "Ab"});
    engine.stage.add<Circle>(30).blendMode = BlendMode::add;
    auto& shadow = engine.stage.add<Rectangle>(Size{50, 50});
    shadow.blendMode = BlendMode::multiply;
    // The circle that adds its colour fits into the same batch as normal shapes and text, while
    // multiply needs a batch of its own.
    EXPECT_EQ(engine.draw().batches.size(), 2);
    // The square is anchored at its centre, so it now spans -55 to -5 and lies wholly off the left
    // edge.
    shadow.x = -30;
    EXPECT_EQ(engine.draw().batches.size(), 1);
}

// The area that a shape's opaque quads cover, each quad being its triangles (0, 1, 2) and (0, 2, 3).
double filledArea(const DrawList& list) {
    // Half the cross product of two sides, made positive so that the direction of the corners does
    // not matter.
    const auto triangle = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    };
    double area = 0;
    for (std::size_t first = 0; first + 3 < list.vertices.size(); first += 4) {
        const auto quad = std::span(list.vertices).subspan(first, 4);
        // One corner that is not fully opaque leaves the whole quad out. Areas are added up, so a
        // part filled twice makes the total too large.
        if (std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; }))
            area += triangle(quad[0], quad[1], quad[2]) + triangle(quad[0], quad[2], quad[3]);
    }
    return area;
}

TEST_F(Display, AShapesFillCoversItsOutlineOnce) {
    // A pie slice of 290 degrees, from -90 to 200, whose corner at the centre is therefore
    // concave.
    const std::vector<Point> slice{{0, 0},        polar(-90, 90), polar(-20, 90),
                                   polar(50, 90), polar(120, 90), polar(200, 90)};
    // Its first corner points inward, so that the triangles do not all share it.
    const std::vector<Point> dart{{30, 50}, {0, 0}, {100, 50}, {0, 100}};
    // The dart is a triangle of 100 * 100 / 2 = 5000 less a notch of 100 * 30 / 2 = 1500, which
    // leaves 3500. The circle has a wide tolerance because straight edges only approximate it.
    const struct {
        std::function<DisplayObject&(Group&)> build;
        double area;
        double tolerance;
    } cases[] = {
        {[&](Group& stage) -> DisplayObject& { return stage.add<Polygon>(slice); }, std::abs(signedArea(slice)), 0.1},
        {[&](Group& stage) -> DisplayObject& { return stage.add<Polygon>(dart); }, 3500, 0.1},
        {[](Group& stage) -> DisplayObject& { return stage.add<Circle>(100); }, std::numbers::pi * 100 * 100, 300},
        {[](Group& stage) -> DisplayObject& {
             auto& box = stage.add<Rectangle>(Size{200, 100});
             box.rotation = 30;
             return box;
         },
         20'000, 0.1},
    };
    for (const auto& [build, area, tolerance] : cases) {
        DisplayObject& shape = build(engine.stage);
        shape.moveTo(middle);
        EXPECT_NEAR(filledArea(engine.draw()), area, tolerance) << area;
        // The next case measures everything on the stage, so this shape has to go first.
        shape.removeSelf();
        engine.stage.freeRemoved();
    }
}

TEST_F(Display, AShapeOutOfSightIsDrawnWhileItsStrokeReachesIn) {
    auto& ring = engine.stage.add<Circle>(30, Color::transparent());
    ring.stroke = {.width = 10, .color = Color::white()};
    ring.y = middle.y;
    const double edge = engine.screen.bounds().xMin;
    // With a radius of 30 the fill ends 4 units short of the edge, and just the stroke of width 10
    // reaches in. At 45 even a stroke lying wholly outside the radius, reaching 40, would fall
    // short.
    ring.x = edge - 34;
    EXPECT_FALSE(engine.draw().vertices.empty());
    ring.x = edge - 45;
    EXPECT_TRUE(engine.draw().vertices.empty());
}

TEST_F(Display, AnOpaqueRectangleOverTheWholeScreenHidesWhatLiesBelow) {
    struct Case {
        const char* what;
        Size size;
        Point shift;
        double rotation;
        Color color;
        BlendMode blend;
        bool masked;
        bool hides;
    };
    // Reaches past the 640 by 960 screen by 130 on the left and right and by 120 above and below.
    // A shift of (-100, 50) is therefore still covered, while one of -200 bares a strip 70 wide.
    // Turned by 30 degrees it misses a corner: 320 * 0.87 + 480 * 0.5 is about 517, beyond its
    // half width of 450.
    const Size beyond{900, 1200};
    const Color dark = Color::grey(0.2);
    for (const Case& c :
         {Case{"centred", beyond, {}, 0, dark, BlendMode::normal, false, true},
          Case{"shaken, still over every corner", beyond, {-100, 50}, 0, dark, BlendMode::normal, false, true},
          Case{"exactly the screen", {640, 960}, {}, 0, dark, BlendMode::normal, false, true},
          Case{"a pixel short", {640, 959}, {}, 0, dark, BlendMode::normal, false, false},
          Case{"shaken too far", beyond, {-200, 0}, 0, dark, BlendMode::normal, false, false},
          Case{"turned", beyond, {}, 30, dark, BlendMode::normal, false, false},
          Case{"see-through", beyond, {}, 0, {0.2, 0.2, 0.2, 0.99}, BlendMode::normal, false, false},
          Case{"multiplying", beyond, {}, 0, dark, BlendMode::multiply, false, false},
          Case{"masked", beyond, {}, 0, dark, BlendMode::normal, true, false}}) {
        engine.stage.removeChildren();
        engine.stage.freeRemoved();
        // Lies below the rectangle, so it must vanish from the list when the rectangle hides it.
        engine.stage.add<Circle>(30).moveTo(middle);
        Group& layer = engine.stage.add<Group>();
        // The mask sits on the parent, so the state of the groups above a rectangle counts as well
        // as its own.
        if (c.masked)
            layer.setMask(engine.pictures.load("graphics/masks/mask-share.png"));
        auto& ground = layer.add<Rectangle>(c.size, c.color);
        ground.moveTo(middle + c.shift);
        ground.rotation = c.rotation;
        ground.blendMode = c.blend;
        engine.stage.add<Rectangle>(Size{50, 50}).moveTo(middle);

        const DrawList& list = engine.draw();
        EXPECT_EQ(list.ground.has_value(), c.hides) << c.what;
        // What lay below is gone; what lies above stays.
        int quads = 0;
        for (const Batch& batch : list.batches)
            quads += batch.vertexCount / 4;
        // A hiding rectangle is kept as the list's ground and not as a quad, so just the small
        // square on top is counted. Otherwise the circle, the rectangle and the square are all
        // drawn.
        if (c.hides)
            EXPECT_EQ(quads, 1) << c.what;
        else
            EXPECT_GT(quads, 2) << c.what;
    }
}

TEST(Outline, TrianglesCoverAConcaveShapeExactly) {
    std::vector<Point> slice{{0, 0}, polar(-90, 9), polar(-20, 9), polar(50, 9), polar(120, 9), polar(200, 9)};
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<int> triangles;
        triangulate(slice, triangles);
        double covered = 0;
        // Each three entries are the indices of one triangle's corners in the outline. A triangle
        // reaching across the open 70 degrees of the slice would push the sum above its true area.
        for (std::size_t at = 0; at < triangles.size(); at += 3)
            covered += std::abs(
                signedArea(std::array{slice[triangles[at]], slice[triangles[at + 1]], slice[triangles[at + 2]]}));
        EXPECT_NEAR(covered, std::abs(signedArea(slice)), 1e-9);
        // The second pass gets the same outline in the opposite direction, which flips the sign of
        // signedArea but must not change the area covered.
        std::ranges::reverse(slice);
    }
}

TEST_F(Display, TextWrapsInsideItsBoxAndMeasuresTheSameOnEveryScreen) {
    // Empty text still counts as one line. A single word that is too wide is broken inside, as the
    // eight letters m show, and a character cut short at the end of the text neither fails nor
    // adds a line.
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1}, {"żółć", 1}, {"one\ntwo", 2}, {"three little words", 3}, {"mmmmmmmm", 2}, {"\xe2\x82", 1}};
    // A second engine with more pixels. Widths are in content units and compared exactly, so a
    // text can't wrap differently from one device to another.
    TestEngine tablet(engineSettings(1536, 2048));
    for (const auto& [words, lines] : cases) {
        const TextOptions options{.text = words, .fontSize = 32, .width = 110};
        const Text text(engine.fonts, options);
        EXPECT_EQ(text.lineCount(), lines) << words;
        EXPECT_LE(text.lineWidth(), 110) << words;
        EXPECT_EQ(text.lineWidth(), Text(tablet.engine.fonts, options).lineWidth()) << words;
    }
}

TEST_F(Display, ABrokenPictureOrFrameTableIsNamed) {
    const TemporaryFolder folder;
    folder.write("broken.png", "not a picture");
    folder.write("table.json", R"({"spriteInfo": {}})");
    ASSERT_TRUE(writePng(Bitmap(4, 4), folder.path() / "sheet.png"));
    ASSERT_TRUE(writePng(Bitmap(8, 8), folder.path() / "sheet-hd.png"));
    PictureLibrary library(renderer, folder.path(), {"-hd", 1.4, 2});

    // The -hd file is the one loaded: its 8 pixels divided by the variant's scale of 2 give a size
    // of 4, and the texture keeps the 8.
    EXPECT_EQ(library.load("sheet.png").size.width, 4);
    EXPECT_EQ(library.load("sheet.png").texture->width, 8);
    EXPECT_THAT([&] { library.load("broken.png"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("broken.png")));
    EXPECT_THAT([&] { library.loadSheet("sheet.png", "table.json"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("table.json")));

    // Whatever number a frame is given, and whatever its name holds, the error is one line that says what is wrong.
    for (const auto& [frame, fault] :
         std::vector<std::pair<std::string, std::string>>{{R"("a": 1e71)", "a: is not a whole number"},
                                                          {R"("a": -1)", "a: is not a whole number"},
                                                          {R"("a": 1.5)", "a: is not a whole number"},
                                                          {R"("a": "1")", "a: is not a whole number"},
                                                          {R"("a": 0)", "a: is not the number of a frame"},
                                                          {R"("a": 2)", "a: is not the number of a frame"},
                                                          {R"("a\nb": 1e71)", "a\\nb: is not a whole number"}}) {
        // The table holds a single frame and frames count from 1, so 0 and 2 are both out of
        // range. 1e71 fails earlier, as no whole number the type can hold. In the last case JSON
        // turns \n into a real line break inside the name, which the message must show escaped.
        folder.write("table.json", R"({"spriteInfo": {"sheetContentWidth": 4, "sheetContentHeight": 4, "frames": [
            {"x": 0, "y": 0, "width": 4, "height": 4, "sourceWidth": 4, "sourceHeight": 4, "sourceX": 0, "sourceY": 0}
        ]}, "frameInfo": {)" + frame + "}}");
        // A new library for each table, so that nothing loaded for an earlier case can answer for
        // this one.
        PictureLibrary fresh(renderer, folder.path(), {});
        EXPECT_THAT([&] { fresh.loadSheet("sheet.png", "table.json"); },
                    testing::ThrowsMessage<ResourceError>(testing::AllOf(testing::HasSubstr("table.json: " + fault),
                                                                         testing::Not(testing::HasSubstr("\n")))))
            << frame;
    }
}

} // namespace
} // namespace tombrelle::test
