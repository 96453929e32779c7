// A ring that sweeps up to a percentage while the figure in its middle counts along.
#pragma once

#include "collection/pie/pie_chart.hpp"
#include "collection/statistics/completion_rules.hpp"
#include "presentation/buttons/button.hpp"

namespace tombrelle {

class RecolorList;

struct PieButtonOptions {
    std::string name;
    double percentage = 0;
    Callback callback;
    bool disabled = false; // stays dim and empty
};

class PieButton : public Button {
public:
    static constexpr double disabledAlpha = 0.5;

    // Starts to fill and to count at once.
    PieButton(Toolkit& toolkit, RecolorList& colors, const PieButtonOptions& options);

    // Leaves the sweep where it is.
    void cancelAnimation() { sweep.cancel(); }

private:
    void animateFillUp();
    void sweepQuadrant(int index);

    const int percent;
    const std::vector<SweepQuadrant> quadrants;
    PieChart& chart;
    Transition sweep;
};

} // namespace tombrelle
