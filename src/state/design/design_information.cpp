/*
 * Takes over the loaded design values on waking, derives lookup tables from them and answers
 * questions about them, mostly by linear search. Waking moves the values out of the shared game
 * data first, because the hook dictionary, the teaser order and the objective index are all built
 * from the moved lists. Fish prices also depend on a purchase counter in `UXState`, and the
 * puzzles are still read from the game data. Word definitions are loaded file by file on request
 * and kept.
 */
#include "state/design/design_information.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/random.h"
#include "engine/resources/assets.h"
#include "engine/resources/localisation.h"
#include "state/game_data.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_logger.h"
#include "state/helpers/zot_time.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// What the next brain level is said to need once the last is reached.
constexpr int XpBeyondLastLevel = 1'000'000;

// Works for any record with a `ProgressionLevel` and keeps the order of the design list. A puzzle
// outside the progression gets nothing, even if its number matches an entry.
template <class Override>
std::vector<Override> OverridesFor(const Puzzle& puzzle, const std::vector<Override>& all) {
    std::vector<Override> overrides;
    std::ranges::copy_if(all, std::back_inserter(overrides), [&](const Override& entry) {
        return puzzle.IsProgressionPuzzle() && entry.ProgressionLevel == puzzle.PuzzleNumber();
    });
    return overrides;
}

/// Null when the file is missing or damaged.
std::shared_ptr<const Json> ReadDefinitions(const std::string& key) {
    const std::string name = "definitions/Wordnik-brokenUp-" + key + ".txt.gz";
    if (!Assets::Get().Find(name)) return nullptr;
    try {
        std::string text = Assets::Get().ReadGzip(name);
        std::ranges::replace_if(
            text, [](unsigned char byte) { return byte > 127; }, '?');
        // The text is plain ASCII by now, so no stray byte can upset the parser. Each byte was
        // replaced on its own: a letter of two UTF-8 bytes has become two question marks.
        return std::make_shared<Json>(ParseJson(text, name));
    } catch (const BadInput& error) {
        // Only `BadInput` becomes a null result; any other exception passes on to the caller.
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

}  // namespace

void DesignInformation::Awake() {
    // A second instance stops here, before it can move from values that the first has already
    // taken.
    if (!BecomeInstance()) return;
    // Only the design part of `data` is emptied; its puzzles stay in place for `Puzzles`. The
    // three steps below read this object's own lists, so they must follow the move.
    static_cast<DesignValues&>(*this) = std::move(data->design);
    InitAdjustEvents();
    SortTeasers();
    InitObjectives();
}

void DesignInformation::Start() {
    Localisation::Get().SetToken("FirstIapBonus", std::to_string(FirstIapConversionAmount));
}

// Groups copies of the hooks by event type, in list order. Clearing first lets it run again after
// `PruneAdjustEvents`; otherwise the remaining hooks would be listed twice.
void DesignInformation::InitAdjustEvents() {
    adjustEventDictionary.clear();
    for (const AdjustTrackingHook& hook : adjustEvents) adjustEventDictionary[hook.eventType].push_back(hook);
}

// The levels are filled in first because they are the sort key. With a daily puzzle requirement of
// 12, that teaser reads "lvl 12" and comes after those of other types, which have level 0. The
// stable sort keeps teasers of equal level in file order.
void DesignInformation::SortTeasers() {
    for (TeaserConfig& teaser : FeatureTeasers) {
        teaser.levelUnlocked = GetTeaserLevel(teaser);
        teaser.teaserText = fmt::format("lvl {}", teaser.levelUnlocked);
    }
    std::ranges::stable_sort(FeatureTeasers, {}, &TeaserConfig::levelUnlocked);
}

// The map points into `Objectives`, so that list must not be resized or reordered afterwards. If
// an id occurs twice, the later objective wins.
void DesignInformation::InitObjectives() {
    for (Objective& objective : Objectives) ObjectivesMap[objective.Id] = &objective;
}

// Regular and premium prices are looked up in separate lists but with the same counter. `ReadFish`
// refuses an empty price list, so a loaded design has a last entry to fall back on.
int DesignInformation::CurrentRegularFishPrice() const {
    return EntryOrLast(FishPriceRegularBucks, UXState::Instance->ConsecutiveGachaBuys);
}

int DesignInformation::CurrentPremiumFishPrice() const {
    return EntryOrLast(FishPricePremiumBucks, UXState::Instance->ConsecutiveGachaBuys);
}

const FishConfig& DesignInformation::GetRandomFishConfig() const {
    return FishConfigs[RandomInt(0, Count(FishConfigs))];
}

const FishConfig* DesignInformation::FishConfigForId(std::string_view id) const {
    return FindBy(FishConfigs, &FishConfig::Id, id);
}

std::optional<Color> DesignInformation::BorderColorFor(const FishConfig& fish) const {
    const FishBorderColor* border = FindBy(FishBorderColors, &FishBorderColor::fishColor, fish.Color);
    return border ? std::optional(border->uiColor) : std::nullopt;
}

std::optional<Color> DesignInformation::LastBorderColorFor(const FishConfig& fish) const {
    const FishBorderColor* border = FindLastBy(FishBorderColors, &FishBorderColor::fishColor, fish.Color);
    return border ? std::optional(border->uiColor) : std::nullopt;
}

const PuzzleCatalogue& DesignInformation::Puzzles() const {
    return data->puzzles;
}

std::vector<Reward> DesignInformation::GetOverriddenLootForPuzzle(const Puzzle& puzzle) const {
    std::vector<Reward> rewards;
    for (const LootOverride& loot : OverridesFor(puzzle, LootOverrides)) rewards.push_back(loot.Reward);
    return rewards;
}

std::vector<HintOverride> DesignInformation::GetOverriddenHintForPuzzle(const Puzzle& puzzle) const {
    return OverridesFor(puzzle, HintOverrides);
}

// The first entry for the group and level decides; a later duplicate is ignored, not merged.
std::vector<BoardFishSpawnOverride> DesignInformation::SpawnsForPuzzle(PuzzleGroupId group, int levelIndex) const {
    for (const BoardFishLevelSpawn& level : BoardFishSpawns) {
        if (level.puzzleGroup == group && level.levelIndex == levelIndex) return level.spawns;
    }
    return {};
}

const Json* DesignInformation::GetDefinition(std::string_view word) {
    if (word.empty()) return nullptr;
    // "crane" gives the key "c_5" and so the file "definitions/Wordnik-brokenUp-c_5.txt.gz", which
    // is shared by the five-letter words starting with c.
    const std::string key = fmt::format("{}_{}", word.front(), word.size());
    auto& entries = wordnikDictionaries[key];
    // `entries` is a reference into the map, so this assignment fills the cache. A failed read
    // leaves null there, and the next request for the same key tries the file again.
    if (!entries) entries = ReadDefinitions(key);
    if (!entries) return nullptr;

    for (const Json& entry : AsArray(*entries)) {
        // The comparison is exact, including case. The returned pointer refers into the cached
        // file, so that cache entry must be kept.
        if (AsText(Member(entry, "word")) == word) return &entry;
    }
    return nullptr;
}

Objective* DesignInformation::ObjectiveForId(std::string_view id) {
    if (const auto found = ObjectivesMap.find(id); found != ObjectivesMap.end()) return found->second;
    Log::Error("Unknown Objective: {}", id);
    return nullptr;
}

std::vector<Reward> DesignInformation::GetRandomObjectiveRewards() const {
    std::vector<Reward> rewards;
    for (const RewardPool& pool : randomObjectiveRewards) rewards.push_back(pool.Draw());
    return rewards;
}

std::string DesignInformation::GetRewardText(const Reward& reward) const {
    // Only an amount of exactly 1 takes the singular, which shows no number; 0 takes the plural.
    // Three bullseye hints give "3 Bullseyes", one gives "Bullseye".
    const auto counted = [&](std::string one, std::string many) {
        return reward.amount == 1 ? one : FillIn(std::move(many), reward.amount);
    };
    using enum Reward::Type;
    switch (reward.type) {
        case Coins: return counted(Tr("Coin"), Tr("Coins"));
        case NormalHint: return counted(Tr("Light"), Tr("Lights"));
        case RocketHint: return counted(Tr("Rocket"), Tr("Rockets"));
        // Bucks read as gems and, below, shells read as coins, so the text alone does not tell
        // these kinds apart.
        case Gem:
        case Buck: return counted("Gem", "{0} Gems");
        case BullseyeHint: return counted("Bullseye", "{0} Bullseyes");
        case Shell: return counted("Coin", "{0} Coins");
        case EarnedHappiness: return counted("Happiness", "{0} Happiness");
        default: return {};
    }
}

std::string DesignInformation::GetLootPullReward(int index) const {
    // An empty list would mean a division by zero below, and a negative index a negative
    // remainder. Past the end the order starts again: with 4 entries, index 5 gives entry 1.
    if (LootPullRewardOrder.empty() || index < 0) return {};
    return LootPullRewardOrder[index % Count(LootPullRewardOrder)];
}

// Gives the last level in list order whose requirement is met, so the list must ascend; nothing
// here sorts it. With requirements 0, 100 and 300, 250 xp gives the second level. The first level
// is taken even if its own requirement is not met, so null means that there are no levels.
const BrainLevelConfig* DesignInformation::GetBrainLevelForXp(int xp) const {
    const BrainLevelConfig* reached = nullptr;
    for (const BrainLevelConfig& level : BrainLevelConfigs) {
        if (!reached || level.RequiredXp <= xp) reached = &level;
    }
    return reached;
}

// The comparison is strict: with requirements 0, 100 and 300, exactly 100 xp already asks for 300.
// At 300 xp the list is used up and the answer is 1,000,300, capped instead of overflowing for
// huge values.
int DesignInformation::GetNextBrainLevelRequirement(int xp) const {
    for (const BrainLevelConfig& level : BrainLevelConfigs) {
        if (level.RequiredXp > xp) return level.RequiredXp;
    }
    return SaturatingAdd(xp, XpBeyondLastLevel);
}

int DesignInformation::GetTeaserLevel(const TeaserConfig& teaser) const {
    return teaser.type == TeaserConfig::TeaserType::DailyPuzzle ? DailyPuzzleLevelRequirement : 0;
}

const EventConfig* DesignInformation::EventConfigForEvent(const EventId& event) const {
    return FindBy(EventConfigs, &EventConfig::EventIdentifier, NameOf(event));
}

const PlayerPortrait* DesignInformation::PortraitForId(std::string_view id) const {
    return FindBy(Portraits, &PlayerPortrait::id, id);
}

std::string DesignInformation::ImageForPlayer(std::string_view portraitId, bool isSmiling) const {
    const PlayerPortrait* portrait = PortraitForId(portraitId);
    if (!portrait) return {};
    return isSmiling ? portrait->portrait : portrait->portraitFrown;
}

std::string DesignInformation::ImageForOpponent(std::string_view name, bool isSmiling) const {
    // The type needs its namespace here because inside the class the bare name means the inherited
    // list.
    const auto* images = FindBy(OpponentImages, &quenzel::OpponentImages::name, name);
    if (!images) return {};
    // An opponent without a frowning picture keeps the smiling one, whereas `ImageForPlayer` gives
    // an empty id in that case.
    return isSmiling || images->frownImage.empty() ? images->image : images->frownImage;
}

const OpponentLogic* DesignInformation::LogicForDifficultyName(std::string_view name) const {
    const OpponentMapping* mapping = FindBy(OpponentLogicMapping, &OpponentMapping::difficultyName, name);
    return mapping ? &mapping->logic : nullptr;
}

const CurrencyBasedIAP* DesignInformation::GetCurrencyIap(std::string_view id) const {
    return FindBy(currencyIaps, &CurrencyBasedIAP::iapId, id);
}

// Ends with the current rotation period, or earlier if the overall end date comes first; an end
// date of 0 or less means none. With an hour left in the period and the end date ten minutes away,
// the end date is returned.
std::int64_t DesignInformation::GetActiveDailyOfferEndTime() const {
    const std::int64_t periodEnd =
        ZotTime::SecondsFromNow(ZotTime::Rotation{SECONDS_PER_DAILYOFFER}.SecondsUntilNext());
    return DailyOffersEndDate > 0 ? std::min<std::int64_t>(DailyOffersEndDate, periodEnd) : periodEnd;
}

const DailyOffer* DesignInformation::GetDailyOfferById(std::string_view id) const {
    return FindBy(DailyOffers, &DailyOffer::DailyOfferId, id);
}

void DesignInformation::PruneAdjustEvents(const std::set<std::string>& tokens) {
    std::erase_if(adjustEvents, [&](const AdjustTrackingHook& hook) { return tokens.contains(hook.adjustEvent); });
    // The dictionary holds copies of the hooks, so without a rebuild the erased ones would still
    // be found there.
    InitAdjustEvents();
}

}  // namespace quenzel
