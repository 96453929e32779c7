/*
 * Builds what views need on top of the test engine, and looks up objects on its stage as a player
 * would see them. Searches by name and by text share one walk through the tree, and press turns a
 * found name into a tap.
 */
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

// Each later match replaces an earlier one, so the last in child order wins, and a match inside a
// group wins over the group itself. A hidden or fully transparent group hides all it holds.
DisplayObject* findVisible(const Group& group, const std::function<bool(const DisplayObject&)>& matches) {
    DisplayObject* topmost = nullptr;
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->alpha <= 0)
            continue;
        const auto* inner = dynamic_cast<const Group*>(child.get());
        if (DisplayObject* found = inner ? findVisible(*inner, matches) : nullptr)
            topmost = found;
        else if (matches(*child))
            topmost = child.get();
    }
    return topmost;
}

} // namespace

// Members are made in the order the class declares them: the clock and the folder before the
// options that use them, and the options before the player.
TestToolkit::TestToolkit(const EngineSettings& settings, Device givenDevice)
    : TestEngine(settings), device(std::move(givenDevice)), language(resourceFolder(), device),
      characters(Characters::load(resourceFolder())), powerups(Powerups::load(resourceFolder())),
      options(engine, clock, {documents.path(), "a signing text"}),
      player(options, events, clock, characters, powerups) {}

TestToolkit::~TestToolkit() {
    // The engine belongs to the base class and outlives this class's members, so objects left on
    // the stage would be destroyed after the toolkit they may use.
    engine.stage.removeChildren();
    engine.stage.freeRemoved();
}

DisplayObject* TestToolkit::find(std::string_view name) const {
    return findVisible(engine.stage, [name](const DisplayObject& object) { return object.name == name; });
}

const Text* TestToolkit::findText(std::string_view text) const {
    return dynamic_cast<const Text*>(findVisible(engine.stage, [text](const DisplayObject& object) {
        const auto* label = dynamic_cast<const Text*>(&object);
        return label && label->text() == text;
    }));
}

void TestToolkit::press(std::string_view name) {
    const DisplayObject* object = find(name);
    // A failed assertion returns from press only; the test that called it runs on.
    ASSERT_TRUE(object) << "nothing visible is named " << name;
    tap(object->contentBounds().center());
}

} // namespace tombrelle::test
