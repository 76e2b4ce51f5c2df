/*
 * Puts together the widgets of the tutorial and prompt overlays and wires their buttons to the
 * overlays' methods. Most builders start from AddLesson, which makes a dialog with a picture over
 * a text, and then add their own contents and buttons below. Plain lessons end in WithOkay, whose
 * button plays the closing animation, while prompts that ask something add their own main button
 * and a way to refuse. Whatever depends on the player's state is left empty or as a placeholder
 * here, and the overlay's Start fills it in.
 */
#include "puzzle/board/target_letter.h"
#include "puzzle/tutorials/tutorial_overlays.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float ShowcaseHeight = 460;

// The parts of a dialog that a builder may still add to. They are references, so a Lesson must not
// outlive the overlay it describes.
template <class T>
struct Lesson {
    T& overlay;
    SceneObject& body;
    /// The window of water that holds the picture.
    SceneObject& showcase;
    Text& text;
};

/// A dialog with a picture over an explanation. Its texts are `key` + "Title" and `key` + "Text".
template <class T = FTUEOverlay>
Lesson<T> AddLesson(SceneObject& parent, const std::string& key, std::string picture, Role role = Role::Navigate) {
    auto [overlay, body] = theme::Dialog<T>(parent, Tr(key + "Title"), {.closable = false, .titleRole = role});
    SceneObject& showcase = theme::Showcase(body, ShowcaseHeight, std::move(picture)).backdrop.Object();
    return {overlay, body, showcase, theme::Paragraph(body, Tr(key + "Text"))};
}

// The button goes in when this is called, so anything meant to stand above it must be in the body
// already. T has to derive from FTUEOverlay, whose closing method is bound here.
template <class T>
T& WithOkay(const Lesson<T>& lesson, std::string_view labelKey) {
    theme::PrimaryButton(lesson.body, "Okay", Tr(labelKey)).OnClick(lesson.overlay, &FTUEOverlay::PlayCloseAnim);
    return lesson.overlay;
}

// The caller says what refusing means: a plain close, a declined survey or a rating put off.
void AddNotNow(SceneObject& body, Action action) {
    theme::LinkButton(body, "NotNow", Tr("PromptNotNow")).OnClick(std::move(action));
}

/// An old currency with an arrow to the one that replaces it.
void AddExchange(SceneObject& row, CurrencyType from, CurrencyType to) {
    theme::Icon(row, theme::CurrencyPicture(from), 150);
    Image& arrow = theme::Icon(row, "glyphs/back", 80);
    // The glyph points back, so it is mirrored to point from the old currency to the new one.
    arrow.Object().scale.x = -1;
    theme::Icon(row, theme::CurrencyPicture(to), 190);
}

}  // namespace

FTUEOverlay& BuildBonusOverlay(SceneObject& parent) {
    return WithOkay(AddLesson(parent, "BonusLesson", "icons/star", Role::Premium), "GotIt");
}

FTUEOverlay& BuildChallengeOverlay(SceneObject& parent) {
    const auto lesson = AddLesson(parent, "ChallengeLesson", "", Role::Premium);
    SceneObject& word = theme::Row(lesson.showcase, TargetLetter::Size, 16);
    // These are the board's real letter cells, used here just as a picture, so they must not react
    // to touch.
    word.touchable = false;
    for (int i = 0; i < 4; ++i) {
        TargetLetter& cell = BuildTargetLetter(word);
        cell.Init(LetterState::Hinted, "?", true);
        cell.StartBloop(i + 2);
    }
    return WithOkay(lesson, "GotIt");
}

FTUEOverlay& BuildShuffleOverlay(SceneObject& parent) {
    const auto lesson = AddLesson(parent, "ShuffleLesson", "");
    auto& button = theme::RoundButton(lesson.showcase, "Shuffle", "glyphs/shuffle", Role::Navigate, 280);
    // The helper sits on the button's own object and so goes away with it. A press both shuffles
    // the real wheel and closes the lesson, while the button below closes it without a shuffle.
    button.OnClick(button.Object().Add<FTUE_ShuffleButtonHelper>(), &FTUE_ShuffleButtonHelper::OnShufflePressed);
    button.OnClick(lesson.overlay, &FTUEOverlay::PlayCloseAnim);
    return WithOkay(lesson, "GotIt");
}

FTUEOverlay& BuildBasicHintOverlay(SceneObject& parent) {
    return WithOkay(AddLesson(parent, "HintLesson", "icons/hint"), "TryItFree");
}

FTUEOverlay& BuildRocketOverlay(SceneObject& parent) {
    return WithOkay(AddLesson(parent, "RocketLesson", "icons/rocket"), "TryItFree");
}

FTUEOverlay& BuildBullseyeOverlay(SceneObject& parent) {
    return WithOkay(AddLesson(parent, "BullseyeLesson", "icons/bullseye"), "TryItFree");
}

FTUEOverlay& BuildOpponentPuzzleOverlay(SceneObject& parent) {
    return WithOkay(AddLesson(parent, "MatchLesson", "icons/trophy"), "GotIt");
}

FTUEOverlay& BuildAdsFreeOverlay(SceneObject& parent) {
    auto [overlay, body, showcase, text] = AddLesson(parent, "AdsFreePrompt", "icons/no_ads");
    // The offer is opened by the scene and not by this overlay, so the second handler checks that
    // a scene is active.
    theme::PrimaryButton(body, "RemoveAds", Tr("RemoveAds")).OnClick(overlay, &FTUEOverlay::Close).OnClick([] {
        if (const auto& window = UIManager::Instance->ActiveScene) window->DoShowAdFree();
    });
    AddNotNow(body, {overlay, &FTUEOverlay::PlayCloseAnim});
    return overlay;
}

FTUEOverlay& BuildSurveyOverlay(SceneObject& parent) {
    auto [overlay, body, showcase, text] = AddLesson(parent, "SurveyPrompt", "portraits/octopus");
    // Neither answer closes the dialog directly from here: both go through methods of FTUEOverlay.
    theme::PrimaryButton(body, "Survey", Tr("TakeSurvey")).OnClick(overlay, &FTUEOverlay::FillOutSurvey);
    AddNotNow(body, {overlay, &FTUEOverlay::DeclineSurvey});
    return overlay;
}

FTUEDictionary& BuildDictionaryOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Sheet<FTUEDictionary>(parent, 0.7f);
    // Tall enough to cover the whole wheel, whose letters would otherwise peek out above and below it.
    const StackStyle column{.spacing = 30, .padding = {70, 160, 70, 150}, .stretches = true, .fitsLength = true};
    SceneObject& card = theme::Panel(AddColumn(body, "Card", column).SetWidth(1200).At(Anchor::Bottom, {0, 500}));
    theme::Icon(card, "icons/book", 230);
    theme::Paragraph(card, Tr("DictionaryLessonText"));

    // These stay put while the body pops in.
    overlay.letterParent = overlay.Object().AddChild("Letters");
    overlay.hand = theme::PointingHand(overlay.Object());
    // An unlabelled button that fills the overlay, so a tap anywhere on it closes the lesson, and
    // no visible button is needed.
    overlay.Object().AddChild("Okay").Fill().Add<Button>().OnClick(overlay, &FTUEOverlay::Close);
    return overlay;
}

FTUE_FreeCoins& BuildFreeCoinsOverlay(SceneObject& parent) {
    const auto lesson =
        AddLesson<FTUE_FreeCoins>(parent, "FreeCoins", theme::CurrencyPicture(CurrencyType::Coin), Role::Reward);
    // Registering the paragraph lets Start put the number of coins into it. The title is not
    // registered, so a placeholder there would stay as it is.
    lesson.overlay.TemplateLabels.emplace_back(lesson.text);
    return WithOkay(lesson, "Collect");
}

RateUsOverlay& BuildRateUsOverlay(SceneObject& parent) {
    auto [overlay, body, showcase, text] = AddLesson<RateUsOverlay>(parent, "RatePrompt", "portraits/seal");
    // Both pictures are needed before the loop, which draws its stars empty.
    overlay.EmptyStar = "icons/star_empty";
    overlay.FilledStar = "icons/star";
    SceneObject& row = theme::Row(body, 190, 16);
    for (int rank = 1; rank <= 5; ++rank) {
        Image& star = theme::Icon(row, overlay.EmptyStar, 190);
        star.Object().name = fmt::format("Star{}", rank);
        // The rank is captured by value, so each star keeps its own number after the loop has
        // ended.
        theme::Tappable(star.Object()).OnClick(overlay, [&asker = overlay, rank] { asker.StarClicked(rank); });
        // Added in rank order, so rank 1 is at index 0, as StarClicked expects when it fills the
        // stars.
        overlay.Stars.emplace_back(star);
    }
    AddNotNow(body, {overlay, &RateUsOverlay::NotNow});
    return overlay;
}

// There is no button to refuse: the dialog cannot be closed otherwise, and the one button leads to
// GrantRewards, so the old balances are converted before it goes.
SaveGameTransitionOverlay& BuildSaveGameTransitionOverlay(SceneObject& parent) {
    auto [overlay, body, showcase, text] = AddLesson<SaveGameTransitionOverlay>(parent, "Conversion", "");
    SceneObject& exchanges = theme::Row(showcase.SetHeight(320), 200, 8);
    AddExchange(exchanges, CurrencyType::Coin, CurrencyType::Shell);
    theme::Gap(exchanges, 90);
    AddExchange(exchanges, CurrencyType::Gem, CurrencyType::Buck);

    // Start hides this text and the row of cells when there are no coins to reward. The row stays
    // empty until then, since the amounts are not known here.
    overlay.HintText = theme::Paragraph(body, Tr("ConversionGift")).Object();
    overlay.RewardCells = theme::Row(body, 330, 60);
    theme::Well(*overlay.RewardCells);
    theme::PrimaryButton(body, "Okay", Tr("Collect")).OnClick(overlay, &SaveGameTransitionOverlay::GrantRewards);
    return overlay;
}

}  // namespace quenzel
