/*
 * Holds handles to objects and buttons, paints each when it is added and all of them again at
 * every repaint. Objects get their shade's colour from the toolkit, while buttons recolour
 * themselves.
 */
#include "presentation/recolor_list.hpp"

#include "engine/display/shapes.hpp"
#include "presentation/buttons/button.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

void RecolorList::add(Button& button) {
    if (std::ranges::count(buttons, &button, &Handle<Button>::get) == 0)
        buttons.emplace_back(button);
    button.changeColor();
}

void RecolorList::setShade(DisplayObject& object, Shade shade) {
    // The old entry goes first, so that an object has one shade and an earlier one cannot repaint
    // it.
    std::erase_if(parts, [&](const Part& part) { return part.object.get() == &object; });
    parts.push_back({object, shade});
    paint(parts.back());
}

void RecolorList::repaint() {
    // The loops below use the handles unchecked, so empty ones must be erased before them.
    std::erase_if(parts, [](const Part& part) { return !part.object; });
    std::erase_if(buttons, std::logical_not());
    for (const Part& part : parts)
        paint(part);
    for (const Handle<Button>& button : buttons)
        button->changeColor();
}

void RecolorList::paint(const Part& part) const {
    const Color color = toolkit.colorOf(part.shade);
    part.object->setFillColor(color);
    if (auto* shape = dynamic_cast<Shape*>(part.object.get()))
        shape->stroke.color = color;
}

} // namespace tombrelle
