/*
 * Keeps three poses for each part, before, shown and after, and turns them into delayed
 * transitions that moveTogether runs. Adding a part puts it in its first pose at once. moveIn puts
 * it there again, so that an entrance can be repeated, and sends it to the shown pose; moveOut
 * sends it on to the last.
 */
#include "presentation/motion/stagger.hpp"

#include "core/properties/interface.hpp"

namespace tombrelle {

void Stagger::Pose::put(DisplayObject& object) const {
    if (position)
        object.moveTo(*position);
    if (scale)
        object.setScale(*scale);
    if (alpha)
        object.alpha = *alpha;
}

// Only what the pose sets is animated. With a step time of 50, a part that waits 3 steps starts
// after 150.
Motion Stagger::Pose::motion(int steps, Ease ease) const {
    Motion motion{.scale = scale, .alpha = alpha, .time = moveTime, .delay = steps * stepTime, .ease = ease};
    if (position) {
        motion.x = position->x;
        motion.y = position->y;
    }
    return motion;
}

void Stagger::slide(DisplayObject& part, const Path& path, Turn turn) {
    add({part, {.position = path.from}, {.position = path.rest}, {.position = path.exit.value_or(path.from)}, turn});
}

void Stagger::fade(DisplayObject& part, Turn turn, double alpha) {
    add({part, {.alpha = 0}, {.alpha = alpha}, {.alpha = 0}, turn});
}

void Stagger::grow(DisplayObject& part, Turn turn) {
    const Pose hidden{.scale = properties::tinyScale, .alpha = 0};
    add({part, hidden, {.scale = 1, .alpha = 1}, hidden, turn});
}

void Stagger::add(Part part) {
    std::erase_if(parts, [](const Part& known) { return !known.object; });
    part.before.put(*part.object);
    parts.push_back(std::move(part));
}

void Stagger::moveIn(Scope& scope, Callback onEnded) {
    std::vector<Move> moves;
    for (const Part& part : parts) {
        // A removed part still yields a move, but with an empty handle, which moveTogether leaves
        // out of its count.
        if (part.object)
            part.before.put(*part.object);
        moves.push_back({part.object, part.shown.motion(part.turn.in, part.turn.easeIn)});
    }
    moveTogether(scope, std::move(moves), std::move(onEnded));
}

void Stagger::moveOut(Scope& scope, Callback onEnded) {
    std::vector<Move> moves;
    moves.reserve(parts.size());
    for (const Part& part : parts)
        moves.push_back({part.object, part.after.motion(part.turn.out, part.turn.easeOut)});
    moveTogether(scope, std::move(moves), std::move(onEnded));
}

} // namespace tombrelle
