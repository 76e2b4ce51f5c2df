#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "state/design/design_values.h"
#include "state/design/filter.h"

namespace quenzel {

struct GameData;
struct Puzzle;
struct PuzzleCatalogue;

/// The design values, with lookups over them. Its records stay in place for the whole run, so a pointer to one may be
/// kept. A lookup that finds nothing gives null, or an empty picture id.
class DesignInformation : public Singleton<DesignInformation>, public DesignValues {
public:
    using EventConfig = quenzel::EventConfig;
    using MapNode = quenzel::MapNode;
    using TieredReward = quenzel::TieredReward;
    using AdjustTrackingHook = quenzel::AdjustTrackingHook;
    using TrackingParamValues = quenzel::TrackingParamValues;

    /// The first instance takes the values out of `data` when it wakes.
    explicit DesignInformation(std::shared_ptr<GameData> data) : data(std::move(data)) {}

    void Awake() override;
    void Start() override;

    // Fish

    /// The bucks that the next gacha pull costs.
    int CurrentRegularFishPrice() const;
    int CurrentPremiumFishPrice() const;
    const FishConfig& GetDefaultFishConfig() const { return FishConfigs.front(); }
    const FishConfig& GetRandomFishConfig() const;
    const FishConfig* FishConfigForId(std::string_view id) const;
    /// The colour that the first entry of `FishBorderColors` for the species' colour gives, as any design lookup.
    std::optional<Color> BorderColorFor(const FishConfig& fish) const;
    /// The same where a later entry for the colour overrides an earlier one, as the shop and its cards read them.
    std::optional<Color> LastBorderColorFor(const FishConfig& fish) const;

    // Puzzles

    const PuzzleCatalogue& Puzzles() const;
    std::vector<Reward> GetOverriddenLootForPuzzle(const Puzzle& puzzle) const;
    std::vector<HintOverride> GetOverriddenHintForPuzzle(const Puzzle& puzzle) const;
    std::vector<BoardFishSpawnOverride> SpawnsForPuzzle(PuzzleGroupId group, int levelIndex) const;
    /// The dictionary entry of a word, spelled as in the puzzles.
    const Json* GetDefinition(std::string_view word);

    // Quests and rewards

    /// An unknown id is logged.
    Objective* ObjectiveForId(std::string_view id);
    /// One draw from each pool.
    std::vector<Reward> GetRandomObjectiveRewards() const;
    /// "Gem", "12 Coins"; empty for a kind that has no text.
    std::string GetRewardText(const Reward& reward) const;
    std::string GetLootPullReward(int index) const;
    const BrainLevelConfig* GetBrainLevelForXp(int xp) const;
    int GetNextBrainLevelRequirement(int xp) const;
    int GetTeaserLevel(const TeaserConfig& teaser) const;

    // Events and matches

    const EventConfig* EventConfigForEvent(const EventId& event) const;
    const PlayerPortrait* PortraitForId(std::string_view id) const;
    std::string ImageForPlayer(std::string_view portraitId, bool isSmiling) const;
    std::string ImageForOpponent(std::string_view name, bool isSmiling) const;
    const OpponentLogic* LogicForDifficultyName(std::string_view name) const;

    // Offers and reports

    const CurrencyBasedIAP* GetCurrencyIap(std::string_view id) const;
    const DailyOffer* GetActiveDailyOffer() const { return activeDailyOffer; }
    std::int64_t GetActiveDailyOfferEndTime() const;
    const DailyOffer* GetDailyOfferById(std::string_view id) const;
    const std::string& RateUsURL() const { return RateUsUrlAndroid; }
    /// Drops the hooks that raise one of these attribution events.
    void PruneAdjustEvents(const std::set<std::string>& tokens);

    /// Daily offers are switched off: only tests set this.
    const DailyOffer* activeDailyOffer = nullptr;
    std::map<std::string, Objective*, std::less<>> ObjectivesMap;
    /// The hooks by analytics event name.
    std::map<std::string, std::vector<AdjustTrackingHook>, std::less<>> adjustEventDictionary;
    /// The kinds of filter added with `Filter::AddConstructor`.
    std::map<std::string, Filter::Constructor, std::less<>> filterConstructors;

private:
    void InitAdjustEvents();
    void SortTeasers();
    void InitObjectives();

    std::shared_ptr<GameData> data;
    /// The definition files read so far, by first letter and word length.
    std::map<std::string, std::shared_ptr<const Json>> wordnikDictionaries;
};

}  // namespace quenzel
