// The bones of a skeleton, the pictures that hang on them and the keys that move them.
#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

struct SkeletonData {
    struct Placement {
        Point position{0, 0};
        double rotation = 0;
        Point scale{1, 1};

        Transform transform() const;
    };

    template <typename Value>
    struct Key {
        double time = 0;
        Value value{};
        bool smooth = false;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; // always an earlier bone
        Placement setup;
        std::vector<Key<double>> rotate;
        std::vector<Key<Point>> translate;
        std::vector<Key<Point>> scale;
    };

    struct Slot {
        std::size_t bone = 0;
        std::string pictureFile;  // a plain file name, beside the skeleton's file
        std::optional<Size> size; // else the picture's own
        Placement placement;
    };

    // Gives each bone its transform in the skeleton's coordinates, at that time into the animation.
    void pose(double time, std::vector<Transform>& transforms) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots; // those that show a picture, bottom first
    double duration = 0;
};

} // namespace tombrelle
