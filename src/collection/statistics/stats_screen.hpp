// Shows how much of the game is done. Each of its four pies leads to the part of the game that it measures.
#pragma once

#include "collection/statistics/achievements_screen.hpp"
#include "collection/statistics/pie_button.hpp"
#include "core/language/language_text.hpp"
#include "presentation/motion/stagger.hpp"

namespace tombrelle {

class Player;

struct StatsScreenNeeds {
    Toolkit& toolkit;
    const Player& player;

    // Each of these puts a screen on the stage, not yet shown.
    using AddScreen = std::function<PopupScreen&(PopupOptions)>;
    AddScreen addCharactersScreen;
    AddScreen addPowerupsScreen;
};

class StatsScreen : public PopupScreen {
public:
    explicit StatsScreen(StatsScreenNeeds needs);

private:
    struct Topic {
        PieButtonOptions pie;
        TextKey caption;
        TextKey captionSize;
    };

    void moveIn(Callback onEnded) override;
    void moveOut(Callback onEnded) override;
    bool mayClose() const override { return !achievementsList; }
    void onClosing() override;

    double heightAt(double share) const;
    void addHeader();
    void addAchievementsButton();
    Text& addFigureLine(TextKey label, int line);
    void generatePiecharts();
    PieButton& generatePieChart(const Topic& topic, int place);
    void writeFigures();

    void handOverTo(const StatsScreenNeeds::AddScreen& addScreen, ButtonsMeanwhile buttons);
    void openPowerups();
    void openAchievements();
    void previewChallenge();
    void endPreview(Callback onBarDown);

    StatsScreenNeeds needs;
    const bool powerupsLive;
    const double usableHeight; // above the banner
    RecolorList colors{toolkit};
    Stagger parts;
    Group& pieGrid = add<Group>();
    std::vector<Handle<PieButton>> pies;
    Handle<Text> totalLine;
    Text& averageScore;
    Text& totalScore;
    Text& gamesPlayed;
    Handle<AchievementsScreen> achievementsList;
    Handle<Rectangle> previewTouchArea;
    Scope& preview = makeScope();
};

} // namespace tombrelle
