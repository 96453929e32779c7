// The keys of the texts that the game asks for by name.
#pragma once

#include "core/language/language_text.hpp"

namespace tombrelle::texts {

// The string in a constant is the key of an entry in the language file, compared letter for letter
// by Language::operator[]; the C++ name takes no part. A key without an entry stops a development
// build with a message that names the language and the key, while a release build goes on with an
// empty text. A new constant therefore needs its entry in every language file, and a changed
// string needs the same change there.
inline constexpr TextKey gameplayBestScoreLabel{"gameplayBestScoreLabel"};
inline constexpr TextKey gameplayPreviousScoreLabel{"gameplayPreviousScoreLabel"};
inline constexpr TextKey gameplayAverageScoreLabel{"gameplayAverageScoreLabel"};
inline constexpr TextKey gameplayTodaysBestScoreLabel{"gameplayTodaysBestScoreLabel"};
inline constexpr TextKey tutorialHintText{"tutorialHintText"};
inline constexpr TextKey reviveText{"reviveText"};
inline constexpr TextKey reviveHighscoreText{"reviveHighscoreText"};
// The two numbered labels are independent entries, with a wording, font, size and alignment of
// their own. They are looked up one by one, so a language that has the first must still supply the
// second.
inline constexpr TextKey rewardVideoWidgetTextLabel1{"rewardVideoWidgetTextLabel1"};
inline constexpr TextKey rewardVideoWidgetTextLabel2{"rewardVideoWidgetTextLabel2"};

// Since the constants are inline, the program holds one of each however many sources include this
// header. Their string_views point at string literals, which live as long as the program.
inline constexpr TextKey menuScoreLabel{"menuScoreLabel"};
inline constexpr TextKey mainMenuBestLabel{"mainMenuBestLabel"};
inline constexpr TextKey mainMenuNewLabel{"mainMenuNewLabel"};
inline constexpr TextKey mainMenuPowerupsNewLabel{"mainMenuPowerupsNewLabel"};
// This key begins with the whole of the next one. That does no harm, because a lookup compares
// complete keys and never beginnings.
inline constexpr TextKey dailyRewardsNativeNotificationAskTitle{"dailyRewardsNativeNotificationAskTitle"};
inline constexpr TextKey dailyRewardsNativeNotificationAsk{"dailyRewardsNativeNotificationAsk"};
// The title, the question and the two answers are four lookups. Language::text gives the wording
// alone, where font and size are not needed.
inline constexpr TextKey nativeAlertQuitQuestionTitle{"nativeAlertQuitQuestionTitle"};
inline constexpr TextKey nativeAlertQuitQuestionText{"nativeAlertQuitQuestionText"};
inline constexpr TextKey nativeAlertQuitQuestionButtonYes{"nativeAlertQuitQuestionButtonYes"};
inline constexpr TextKey nativeAlertQuitQuestionButtonNo{"nativeAlertQuitQuestionButtonNo"};
inline constexpr TextKey nativeAlertRateUsTitle{"nativeAlertRateUsTitle"};
inline constexpr TextKey nativeAlertRateUsText{"nativeAlertRateUsText"};
inline constexpr TextKey nativeAlertRateUsRateNow{"nativeAlertRateUsRateNow"};
inline constexpr TextKey nativeAlertRateUsRemindLater{"nativeAlertRateUsRemindLater"};
inline constexpr TextKey nativeAlertRateUsNoThanks{"nativeAlertRateUsNoThanks"};

inline constexpr TextKey menuFreeGiftOpenLabel{"menuFreeGiftOpenLabel"};
inline constexpr TextKey menuShareButtonLabel{"menuShareButtonLabel"};
inline constexpr TextKey menuShareButtonScreenShotText{"menuShareButtonScreenShotText"};
inline constexpr TextKey shareText{"shareText"};
inline constexpr TextKey nativeAlertShareTitle{"nativeAlertShareTitle"};
inline constexpr TextKey nativeAlertShareNoOptionText{"nativeAlertShareNoOptionText"};
inline constexpr TextKey playText{"playText"};
inline constexpr TextKey upgradeWidgetLabel1{"upgradeWidgetLabel1"};
inline constexpr TextKey upgradeWidgetLabel2{"upgradeWidgetLabel2"};
// This key begins with "character", as the keys of the character descriptions do. It still reaches
// the general table, because "UnlockWidgetWinCharacterLabelPart1" is left after that beginning and
// is not a number. A key such as "character7" could not serve as a constant here: the constructor
// files it among the descriptions, where operator[] does not look.
inline constexpr TextKey characterUnlockWidgetWinCharacterLabelPart1{"characterUnlockWidgetWinCharacterLabelPart1"};
inline constexpr TextKey characterUnlockWidgetWinCharacterLabelPart2{"characterUnlockWidgetWinCharacterLabelPart2"};
inline constexpr TextKey challengeRewardWidgetLabelPart1{"challengeRewardWidgetLabelPart1"};
inline constexpr TextKey challengeRewardWidgetLabelPart2{"challengeRewardWidgetLabelPart2"};

inline constexpr TextKey settingsLabel{"settingsLabel"};
inline constexpr TextKey settingsRateLabel{"settingsRateLabel"};
inline constexpr TextKey settingsLikeLabel{"settingsLikeLabel"};
inline constexpr TextKey settingsFollowLabel{"settingsFollowLabel"};
inline constexpr TextKey settingsRemoveAds{"settingsRemoveAds"};
inline constexpr TextKey settingsRestoreIAP{"settingsRestoreIAP"};
// The spelling of this string is the key itself, so it can be altered only together with the
// entries in the language files.
inline constexpr TextKey natvieAlertIAPTransactionRestoreText{"natvieAlertIAPTransactionRestoreText"};
inline constexpr TextKey nativeAlertInfoTitle{"nativeAlertInfoTitle"};

// This label and the next are separate entries, and neither stands in for the other when one is
// missing.
inline constexpr TextKey challengeWidgetChallengeLabel{"challengeWidgetChallengeLabel"};
inline constexpr TextKey newChallengeWidgetChallengeLabel{"newChallengeWidgetChallengeLabel"};
// This entry is read by the same mapping as the others in the general table, so it must have a
// "text" field even where only its font, size or alignment matters.
inline constexpr TextKey challengeWidgetInfoTextProperties{"challengeWidgetInfoTextProperties"};
inline constexpr TextKey skipButtonLabel{"skipButtonLabel"};
inline constexpr TextKey nativeAlertSkipChallengeTitle{"nativeAlertSkipChallengeTitle"};
inline constexpr TextKey nativeAlertSkipChallengeText{"nativeAlertSkipChallengeText"};
inline constexpr TextKey nativeAlertSkipChallengeButtonBuy{"nativeAlertSkipChallengeButtonBuy"};
inline constexpr TextKey nativeAlertSkipChallengeButtonCancel{"nativeAlertSkipChallengeButtonCancel"};
inline constexpr TextKey skipChallengeNotEnoughGoldAlertTitle{"skipChallengeNotEnoughGoldAlertTitle"};
inline constexpr TextKey skipChallengeNotEnoughGoldAlertText{"skipChallengeNotEnoughGoldAlertText"};
inline constexpr TextKey doYouWantToBuyMore{"doYouWantToBuyMore"};
inline constexpr TextKey allChallengesCompletedLabel{"allChallengesCompletedLabel"};
// The general table is flat: this key is an entry like the two that follow, not a parent from
// which they take a font or a size.
inline constexpr TextKey challengesCompleteWidget{"challengesCompleteWidget"};
inline constexpr TextKey challengesCompleteWidgetTopLabel{"challengesCompleteWidgetTopLabel"};
inline constexpr TextKey challengesCompleteWidgetTopLabelIngame{"challengesCompleteWidgetTopLabelIngame"};
// The keys that getAchievementTranslation builds have a number after "achievement", as in
// "achievement3Title", so they cannot coincide with this one. A missing text is also treated
// differently: here it is an inconsistency, there an empty optional.
inline constexpr TextKey achievementCompletedWidgetTitle{"achievementCompletedWidgetTitle"};
inline constexpr TextKey dailyRewardsScreenTitle{"dailyRewardsScreenTitle"};
inline constexpr TextKey dailyRewardsScreenComeBackLabel{"dailyRewardsScreenComeBackLabel"};
// A lookup returns the wording as it stands in the file and fills nothing in, so a part that
// varies has to be added by the caller.
inline constexpr TextKey dailyRewardsScreenDayLabel{"dailyRewardsScreenDayLabel"};
inline constexpr TextKey dailyRewardsScreenTodayLabel{"dailyRewardsScreenTodayLabel"};
inline constexpr TextKey dailyRewardsScreenTomorrowLabel{"dailyRewardsScreenTomorrowLabel"};
inline constexpr TextKey dailyRewardsScreenSecretCharacterLabel{"dailyRewardsScreenSecretCharacterLabel"};
inline constexpr TextKey dailyRewardsNotificationText{"dailyRewardsNotificationText"};

inline constexpr TextKey menuCharactersScreenArrowsText{"menuCharactersScreenArrowsText"};
inline constexpr TextKey menuCharactersScreenWinANewArrowsText{"menuCharactersScreenWinANewArrowsText"};
inline constexpr TextKey charactersScreenToUnlock{"charactersScreenToUnlock"};
// Language::categoryName builds keys of this same form from a category's name, so
// "charactersCategory_" must stay the same here, there and in the language files. Through the
// constant a missing entry is an inconsistency; through categoryName it is an empty string.
inline constexpr TextKey charactersCategory_common{"charactersCategory_common"};
inline constexpr TextKey charactersCategory_rare{"charactersCategory_rare"};
inline constexpr TextKey charactersCategory_epic{"charactersCategory_epic"};
inline constexpr TextKey charactersCategory_challenges{"charactersCategory_challenges"};
inline constexpr TextKey charactersCategory_secret{"charactersCategory_secret"};
// This is a different entry from settingsLikeLabel, and a language needs both.
inline constexpr TextKey settingsLikeLabel1{"settingsLikeLabel1"};

inline constexpr TextKey menuPowerupsText{"menuPowerupsText"};
// What follows "powerup" here is not a number, so the entry goes to the general table. A numbered
// key such as "powerup2" is read as a PowerupText instead and is reached through
// Language::powerup.
inline constexpr TextKey powerupUnlockText{"powerupUnlockText"};
inline constexpr TextKey powerupFullyUpgraded{"powerupFullyUpgraded"};

// An entry may leave out its size, and the one passed to LanguageText::options then applies:
// options(48) gives 48 for such an entry, but 60 for an entry whose own fontSize is 60. Without an
// argument the fallback is 32.
inline constexpr TextKey statsScreenLabel{"statsScreenLabel"};
inline constexpr TextKey statsScreenCompletedTitle{"statsScreenCompletedTitle"};
inline constexpr TextKey statsScreenGamesPlayed{"statsScreenGamesPlayed"};
inline constexpr TextKey statsScreenTotalScore{"statsScreenTotalScore"};
inline constexpr TextKey statsScreenAvScore{"statsScreenAvScore"};
inline constexpr TextKey statsScreenArrowsLabel{"statsScreenArrowsLabel"};
inline constexpr TextKey statsScreenChallengesLabel{"statsScreenChallengesLabel"};
inline constexpr TextKey statsScreenPowerupsLabel{"statsScreenPowerupsLabel"};
inline constexpr TextKey statsScreenAchievementsLabel{"statsScreenAchievementsLabel"};

// Looking up a constant gives a reference into the Language object, so the result must not be kept
// longer than that object.
inline constexpr TextKey leaderboardTitle{"leaderboardTitle"};
inline constexpr TextKey leaderboardScoreLabel{"leaderboardScoreLabel"};
inline constexpr TextKey leaderboardProgressLabel{"leaderboardProgressLabel"};
inline constexpr TextKey leaderboardChallengesLabel{"leaderboardChallengesLabel"};

inline constexpr TextKey iapScreenLabel1{"iapScreenLabel1"};
inline constexpr TextKey iapRemoveAdsLabel{"iapRemoveAdsLabel"};
// Case counts in the comparison, so the capitals at the start of this key and the next must be the
// same in the files, unlike the small letters of the two keys above.
inline constexpr TextKey IAPdoubleStars{"IAPdoubleStars"};
inline constexpr TextKey IAPdoubleStarsDescription{"IAPdoubleStarsDescription"};
inline constexpr TextKey nativeAlertIAPTransactionCompletedTitle{"nativeAlertIAPTransactionCompletedTitle"};
inline constexpr TextKey nativeAlertIAPTransactionCompletedText1{"nativeAlertIAPTransactionCompletedText1"};
inline constexpr TextKey nativeAlertIAPTransactionCompletedText2{"nativeAlertIAPTransactionCompletedText2"};
inline constexpr TextKey nativeAlertIAPTransactionCompletedCharacterUnlockText1{
    "nativeAlertIAPTransactionCompletedCharacterUnlockText1"};
inline constexpr TextKey nativeAlertIAPTransactionCompletedCharacterUnlockText2{
    "nativeAlertIAPTransactionCompletedCharacterUnlockText2"};
// This key has no "IAP" after "nativeAlert", unlike its neighbours, and the entries in the files
// must leave it out too.
inline constexpr TextKey nativeAlertTransactionCompletedDoubleValueText{
    "nativeAlertTransactionCompletedDoubleValueText"};
inline constexpr TextKey nativeAlertIAPNotSavedText{"nativeAlertIAPNotSavedText"};
inline constexpr TextKey nativeAlertTransactionCanceled{"nativeAlertTransactionCanceled"};
inline constexpr TextKey nativeAlertTransactionFailed{"nativeAlertTransactionFailed"};
inline constexpr TextKey nativeAlertIAPNotAvailable{"nativeAlertIAPNotAvailable"};
inline constexpr TextKey nativeAlertIAPUnsupportedStoreText{"nativeAlertIAPUnsupportedStoreText"};
inline constexpr TextKey nativeAlertErrorTitle{"nativeAlertErrorTitle"};
// The place of a constant in this list has no effect on the lookup. An entry that no constant
// names is still loaded without complaint, so a misspelt key in a file shows only when the text it
// was meant for is asked for.
inline constexpr TextKey nativeAlertOKButton{"nativeAlertOKButton"};

} // namespace tombrelle::texts
