/*
 * Builds the dialog that lists the player's local scores. rowsOf() turns the record into finished
 * strings, and the dialog keeps a callback that draws them with addRow() when it is given a table
 * and its room. The height it asks for is the number of rows times rowHeight, which is also the
 * step between rows.
 */
#include "host/services/leaderboard_dialog.hpp"

#include "core/language/language.hpp"
#include "engine/display/shapes.hpp"
#include "host/dialogs/dialog_style.hpp"
#include "services/game_network/leaderboard_ids.hpp"

#include <fmt/core.h>

namespace tombrelle {

namespace {

constexpr double rowHeight = 84;
constexpr double rowGap = 10;
constexpr double rowRadius = 18;
constexpr double rowPadding = 24;
constexpr double labelSize = 30;
constexpr double valueSize = 42;

struct Row {
    std::string label;
    std::string value;
};

// A board without a score shows "-". When `only` is set, the other boards are skipped, and an
// identifier that matches no board gives no rows at all.
std::vector<Row> rowsOf(const LeaderboardIds& ids, const Language& language, const LocalGameRecord& record,
                        const std::optional<std::string>& only) {
    std::vector<Row> rows;
    const auto add = [&](const std::string& board, TextKey label, auto format) {
        const auto score = record.scores.find(board);
        if (!only || only == board)
            rows.push_back({language.text(label), score == record.scores.end() ? "-" : format(score->second)});
    };
    const auto plain = [](int value) { return std::to_string(value); };
    add(ids.score, texts::leaderboardScoreLabel, plain);
    // Progress is kept in tenths of a percent: 455 is shown as 45.5%.
    add(ids.progress, texts::leaderboardProgressLabel, [](int tenths) { return fmt::format("{}%", tenths / 10.0); });
    add(ids.challenges, texts::leaderboardChallengesLabel, plain);
    return rows;
}

void addRow(Fonts& fonts, Group& table, const Row& row, double y, double width) {
    // The panel is 74 high in a step of 84, which leaves the gap of 10 between rows.
    table.add<Polygon>(roundedRectangle({width, rowHeight - rowGap}, rowRadius), dialogStyle::backdrop).y = y;

    auto& label = table.add<Text>(fonts, TextOptions{.text = row.label, .fontSize = labelSize});
    label.setFillColor(dialogStyle::text);
    label.anchorX = 0;
    // x is measured from the middle of the table. In a width of 600 the label starts at 24 - 300 =
    // -276, and the value ends at 300 - 24 = 276.
    label.moveTo({rowPadding - width / 2, y});

    auto& value = table.add<Text>(fonts, TextOptions{.text = row.value, .fontSize = valueSize});
    value.anchorX = 1;
    value.moveTo({width / 2 - rowPadding, y});
}

} // namespace

Dialog leaderboardDialog(const StandInContext& context, const LocalGameRecord& record,
                         const std::optional<std::string>& board) {
    const Language language(context.folders.resources, context.device);
    const std::vector<Row> rows = rowsOf(LeaderboardIds::of(context.device, context.settings), language, record, board);
    // The rows are captured by value, so the dialog shows the scores as they were when it was
    // built. The fonts are captured by reference and must outlive it.
    const auto illustrate = [rows, &fonts = context.overlay.fonts](Group& table, Size room) {
        // y is the middle of a row, counted from the middle of the room. Three rows in a height of
        // 252 start at (84 - 252) / 2 = -84 and go on to 0 and 84.
        double y = (rowHeight - room.height) / 2;
        for (const Row& row : rows) {
            addRow(fonts, table, row, y, room.width);
            y += rowHeight;
        }
    };
    return {.title = language.text(texts::leaderboardTitle),
            .buttons = {language.text(texts::nativeAlertOKButton)},
            .illustrate = illustrate,
            .illustrationHeight = rowHeight * static_cast<double>(rows.size())};
}

} // namespace tombrelle
