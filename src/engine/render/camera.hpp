// Takes pictures of the screen and of single objects. They stay on the graphics card until they are saved.
#pragma once

#include "engine/color.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/renderer.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace tombrelle {

class DisplayObject;
class Renderer;

class Camera {
public:
    Camera(Renderer& renderer, const DisplayObject& stage, double pixelsPerUnit)
        : renderer(renderer), stage(stage), screenResolution(pixelsPerUnit) {}

    // What the screen shows inside the rectangle, as sharp as the screen.
    Picture captureScreen(const Bounds& area) { return capture(stage, area, screenResolution); }

    // The object alone, on transparent ground. The area is in the coordinates of its parent, which it need not have.
    Picture capture(const DisplayObject& object, const Bounds& area) { return capture(object, area, screenResolution); }
    Picture capture(const DisplayObject& object, const Bounds& area, double pixelsPerUnit);

    // The same, drawn over whatever a target from `targetFor` held before, or onto a new target when there is none.
    // With a target it makes nothing new, so it may be taken in the middle of an animation.
    Picture capture(const DisplayObject& object, const Bounds& area, std::shared_ptr<Texture> target);

    // A target for captures of an area of this size, as sharp as the screen: the one given, if it has that size.
    std::shared_ptr<Texture> targetFor(Size size, std::shared_ptr<Texture> reusable = {});

    // Readies the graphics driver for taking pictures, a little at each call, so that the first picture of a run does
    // not stall its frame. Answers whether there is more to do.
    bool warmUp() { return renderer.prepareNextKind(); }

    // The picture over the background colour, `pixelsPerUnit` to each unit of its size, brought back from the card.
    Bitmap develop(const Picture& picture, Color background, double pixelsPerUnit);

    // Writes what `develop` gives. Answers if it worked.
    bool saveJpeg(const Picture& picture, const std::filesystem::path& file, Color background, double pixelsPerUnit);

private:
    std::shared_ptr<Texture> photograph(const DisplayObject& object, const Bounds& area, double pixelsPerUnit,
                                        Color background, std::shared_ptr<Texture> target = {});

    Renderer& renderer;
    const DisplayObject& stage;
    double screenResolution;
    // One for each capture under way, since drawing an object can capture another. They keep their memory.
    std::vector<std::unique_ptr<DrawList>> sketches;
    std::size_t depth = 0;
};

} // namespace tombrelle
