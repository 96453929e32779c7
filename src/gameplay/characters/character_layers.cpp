/*
 * Stacks a character's pictures and moves the animated ones along their keyframe tracks. A frame
 * listener passes the time since the start to the pose step, which looks up each track and applies
 * the result to its image. Pictures without a track are placed once and then left alone.
 */
#include "gameplay/characters/character_layers.hpp"

#include "core/events/board_events.hpp"
#include "core/log.hpp"
#include "engine/engine.hpp"
#include "gameplay/characters/keyframes.hpp"

namespace tombrelle {
namespace {

void strike(const ImageKeyframe& pose, Point home, Image& image) {
    // Track positions are offsets from the layer's own place. Values that a pose leaves out keep
    // what the image has.
    if (pose.position)
        image.moveTo(home + *pose.position);
    if (pose.color)
        image.setFillColor(convertHsvToRgb(*pose.color));
    // Set before the single axes, so that a pose with both a scale and an xScale ends with the
    // xScale.
    if (pose.scale)
        image.setScale(*pose.scale);
    image.xScale = pose.xScale.value_or(image.xScale);
    image.yScale = pose.yScale.value_or(image.yScale);
    image.alpha = pose.alpha.value_or(image.alpha);
    image.rotation = pose.rotation.value_or(image.rotation);
}

} // namespace

CharacterLayers::CharacterLayers(Engine& engine, const std::vector<CharacterImageLayer>& layers, bool goQuietly)
    : Actor(engine), goQuietly(goQuietly) {
    for (const CharacterImageLayer& layer : layers) {
        const std::optional<Picture> picture = engine.pictures.tryLoad("graphics/characters/" + layer.image);
        if (!picture) {
            log::debug("character small image {} not found!", layer.image);
            continue;
        }
        auto& image = add<Image>(*picture, layer.size);
        image.anchorX = layer.anchor.x;
        image.anchorY = layer.anchor.y;
        image.moveTo(layer.position);
        if (layer.imageAnimation)
            animated.push_back({&*layer.imageAnimation, layer.position, &image});
    }
}

void CharacterLayers::animate() {
    if (animated.empty())
        return;
    startTime = scope.now();
    // Posed at once, so that the pictures need not wait for the next frame to take their first
    // pose.
    pose(0);
    scope.listen(enterFrame, [this] { pose(scope.now() - startTime); });
    isMoving = true;
}

void CharacterLayers::stopAnimation() {
    // Ends the frame listener, and the pictures stay in the pose they had.
    scope.clear();
    isMoving = false;
}

void CharacterLayers::finalize() {
    if (isMoving && !goQuietly)
        events.dispatch(eventTypeStopCharacterAnimations);
}

void CharacterLayers::freeze() {
    pose(0);
    // The list is emptied because it holds plain pointers to images that may be removed here. A
    // later `animate` then finds nothing to move and returns.
    for (const AnimatedLayer& layer : std::exchange(animated, {})) {
        if (layer.image->alpha == 0)
            layer.image->removeSelf();
    }
}

void CharacterLayers::pose(double elapsed) {
    for (const AnimatedLayer& layer : animated)
        strike(poseOf(keyframeStepAt(*layer.track, elapsed)), layer.home, *layer.image);
}

} // namespace tombrelle
