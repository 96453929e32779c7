/*
 * Flattens the display tree into a searchable list of what is visible. The walk goes depth first
 * from the stage, handing down the accumulated alpha and the clipped window, and lists a parent
 * before its children. Later entries therefore lie above earlier ones, and searches run from the
 * back.
 */
#include "playtest/sight.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"

namespace tombrelle {

namespace {

void collect(const DisplayObject& object, double parentAlpha, Bounds window, std::vector<SeenObject>& seen) {
    // The object's own alpha is capped at 1 so it cannot undo a parent's fade: 2 under a parent at
    // 0.5 gives 0.5.
    SeenObject entry{.name = object.name, .alpha = parentAlpha * std::min(object.alpha, 1.0)};
    if (!object.isVisible || entry.alpha <= 0)
        return;
    if (const auto* const text = dynamic_cast<const Text*>(&object))
        entry.text = text->text();
    if (const auto* const image = dynamic_cast<const Image*>(&object))
        entry.image = image->picture().name;

    if (!entry.name.empty() || !entry.text.empty() || !entry.image.empty()) {
        entry.bounds = object.contentBounds();
        entry.drawn = object.drawnBounds().intersected(window);
        if (!window.isNothing() && entry.bounds.overlaps(window))
            seen.push_back(entry);
    }

    if (const auto* const group = dynamic_cast<const Group*>(&object)) {
        // The window is this call's own copy, so a clip narrows it for descendants but not for
        // siblings.
        if (group->clip)
            window = window.intersected(transformed(group->contentTransform(), *group->clip));
        for (const auto& child : group->children())
            collect(*child, entry.alpha, window, seen);
    }
}

template <typename Predicate>
const SeenObject* topmost(const std::vector<SeenObject>& objects, Predicate matches) {
    // The answer points into the list, so it must not outlive the Sight that was searched.
    const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
    return found == objects.rend() ? nullptr : &*found;
}

} // namespace

const SeenObject* Sight::named(std::string_view name) const {
    return topmost(objects, [&](const SeenObject& object) { return object.name == name; });
}

const SeenObject* Sight::withText(std::string_view words) const {
    return topmost(objects, [&](const SeenObject& object) { return object.text.find(words) != std::string::npos; });
}

const SeenObject* Sight::withImage(std::string_view image) const {
    return topmost(objects, [&](const SeenObject& object) { return object.image == image; });
}

Sight lookAt(const Engine& engine) {
    Sight sight;
    collect(engine.stage, 1, engine.screen.bounds(), sight.objects);
    return sight;
}

} // namespace tombrelle
