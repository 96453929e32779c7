/*
 * Builds a row once, in the constructor: a background, the title with an optional description, and
 * a round marker on the left. Which marker it is and what percentage it shows is decided by
 * progressMarkerOf; the code here only turns that into shapes. Parts with a shade go into the
 * caller's RecolorList, which can repaint them later, while parts in ink keep their colour.
 */
#include "collection/statistics/achievement_row.hpp"

#include "collection/pie/pie_chart.hpp"
#include "collection/statistics/completion_rules.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {
namespace {

constexpr Color ink = properties::defaultDarkColor;
constexpr Shade emptyPieColor{.brightness = 50};

// Measured from the row's middle. With a width of 540 the text runs from -118.8 to 259.2, inside
// the edge at 270, and the marker from -242.4 to -146.4, so the two never meet.
constexpr double textX = -0.22 * AchievementRow::rowWidth;
constexpr double textWidth = 0.7 * AchievementRow::rowWidth;
constexpr double markerX = -0.36 * AchievementRow::rowWidth;
constexpr int markerRadius = 48;
constexpr Size markerSize{2 * markerRadius, 2 * markerRadius};

void addTexts(const Toolkit& toolkit, RecolorList& colors, Group& row, const AchievementRecord& record) {
    const AchievementTranslation words = toolkit.language.getAchievementTranslation(record.typeId);
    Text& title = toolkit.addText(row, words.title.value_or(""),
                                  {.x = textX, .fontSize = 40, .color = ink, .maxWidth = textWidth, .anchorX = 0});
    // A hidden description is held back until the achievement is won. The title then stays in the
    // middle of the row, as only the lines below move it.
    if (!words.text || (record.descriptionHidden && !record.success))
        return;

    Text& description = toolkit.addText(
        row, *words.text, {.x = textX, .fontSize = 22, .width = textWidth, .align = Align::left, .anchorX = 0});
    colors.add(description, emptyPieColor);
    // Each text moves by half the other's height, which centres the pair as a block. A title 40
    // high and a description 60 high move up 30 and down 20, and meet at -10.
    title.y -= description.height() / 2;
    description.y += title.scaledHeight() / 2;
}

void addProgressPie(const Toolkit& toolkit, RecolorList& colors, Group& marker, int percent) {
    const double done = percent;
    const PieChart& pie =
        createPieChart(toolkit, marker, {.values = {{done, ink}, {.percentage = 100 - done}}, .radius = markerRadius});
    // The last slice is the remainder, the one value given without a colour, so the list has to
    // supply it. At 30 percent it covers the other 70.
    colors.add(*pie.slices.back(), emptyPieColor);
    colors.add(toolkit.addText(marker, fmt::format("{}%", percent), {.fontSize = 42}), shades::menu);
}

void addProgressMarker(const Toolkit& toolkit, RecolorList& colors, Group& row, ProgressMarker progress) {
    auto& marker = row.add<Group>();
    marker.x = markerX;
    switch (progress.kind) {
    case ProgressMarker::Kind::pie: addProgressPie(toolkit, colors, marker, progress.percent); break;
    case ProgressMarker::Kind::emptyDisc: {
        auto& disc = marker.add<Circle>(markerRadius);
        disc.stroke = {.width = 2, .brush = toolkit.engine.pictures.load("graphics/brush.png")};
        colors.add(disc, emptyPieColor);
        break;
    }
    case ProgressMarker::Kind::completed:
        toolkit.addImage(marker, "icon-achievement-completed.png", {.color = ink}).setSize(markerSize);
        break;
    case ProgressMarker::Kind::plainDisc:
        colors.add(toolkit.addImage(marker, "circle-1.png"), emptyPieColor).setSize(markerSize);
        break;
    }
}

} // namespace

AchievementRow::AchievementRow(const Toolkit& toolkit, RecolorList& colors, const AchievementRecord& record,
                               Shade background) {
    colors.add(add<Rectangle>(Size{rowWidth, rowHeight}), background);
    addTexts(toolkit, colors, *this, record);
    addProgressMarker(toolkit, colors, *this, progressMarkerOf(record));
}

} // namespace tombrelle
