// A dotted ring with labels, which marks the ring on which the run reaches one of the player's earlier scores.
#pragma once

#include "core/language/language_text.hpp"
#include "engine/display/actor.hpp"
#include "gameplay/rings/field_context.hpp"
#include "gameplay/rings/ring_layout.hpp"

namespace tombrelle {

struct MarkedScores {
    static MarkedScores of(Player& player);

    // The label of the first of these scores that equals `score`.
    std::optional<TextKey> selectScoreIndicator(int score) const;

    int bestScore = 0;
    int previousScore = 0;
    int todaysBestScore = 0;
    int averageScoreRounded = 0;
};

// Drawn in the units of the pieces' pictures.
class ScoreIndicator : public Actor {
public:
    ScoreIndicator(const FieldContext& context, const RingLayout& layout, TextKey label, Color color);

    // Tints the dots and the texts, but not the plates behind the texts.
    void setFillColor(Color color) override;

    void burst();
    void fadeAway();

private:
    void addDots();
    void addLabel(TextKey label, const RingLayout& layout, int piece);

    const FieldContext& context;
    std::vector<Handle<DisplayObject>> dots;
    std::vector<Handle<DisplayObject>> captions;
};

} // namespace tombrelle
