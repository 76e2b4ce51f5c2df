/*
 * Builds the prize box overlay and the one clip that opens it. The closed box and the opener
 * button both call OpenReward, whose trigger starts the clip. The clip swaps the closed box for
 * the open one, brings out the prize and at last shows the collect button, which leads to
 * PlayCloseAnim. The parts that appear later therefore start inactive.
 */
#include "progression/daily/daily_box_overlay.h"
#include "ui/cells/loot_cell.h"
#include "ui/theme/theme.h"

namespace quenzel {

DailyBoxOverlay& BuildDailyBoxOverlay(SceneObject& parent) {
    constexpr float BoxSize = 640, BurstTime = 0.7f;
    auto [overlay, body] = theme::Sheet<DailyBoxOverlay>(parent, 0.75f);
    overlay.HideWhatsBelow = true;
    theme::TitlePlate(body, Tr("PrizeBox"), theme::Role::Reward).Object().Parent()->At(Anchor::Center, {0, 820});

    SceneObject& stage = body.AddChild("Stage").At(Anchor::Center, {0, -140});
    SceneObject& light = theme::Radiance(stage, 1300).Object().At(Anchor::Center, {0, 140});
    SceneObject& closed = theme::Bob(theme::Icon(stage, "icons/gift", BoxSize).Object());
    closed.name = "Box";
    closed.Add<Button>().OnClick(overlay, &DailyBoxOverlay::OpenReward);
    SceneObject& open = theme::Icon(stage, "icons/gift_open", BoxSize).Object().SetActive(false);
    overlay.LootCell = BuildLootCell(stage, 340);
    SceneObject& prize = overlay.LootCell->Object().At(Anchor::Center, {0, 540}).SetActive(false);

    auto& opener = theme::PillButton(body, "Continue", Tr("OpenBox"), theme::Role::Reward, theme::LargeButton);
    opener.OnClick(overlay, &DailyBoxOverlay::OpenReward).Object().At(Anchor::Center, {0, -760});
    auto& collect = theme::PrimaryButton(body, "Collect", Tr("Collect"));
    collect.OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    // Stands in the opener's place, so it stays hidden until the clip shows it at 1.2 s, when the
    // opener has long gone.
    theme::PopsIn(collect.Object()).At(Anchor::Center, {0, -760}).SetActive(false);

    Clip opening(BurstTime + 0.6f);
    theme::Wiggle(opening, closed);
    theme::PopIn(opening, prize, BurstTime, 0.2f);
    // All turns on the burst at 0.7 s, when the boxes change places under the sound and the
    // particles. The prize belongs at 540 and starts 460 lower, at 80, so it seems to rise out of
    // the box.
    theme::Bump(opening, open, BurstTime)
        .Scale(closed, {{0, 1}, {BurstTime, 1.18f, Ease::In}})
        .Scale(light, {{BurstTime, 1}, {BurstTime + 0.4f, 1.4f, Ease::Out}})
        .ShiftY(prize, {{BurstTime, -460}, {BurstTime + 0.45f, 0, Ease::OutBack}})
        .Hide(0, opener.Object())
        .Event(0, {overlay, &DailyBoxOverlay::BoxShake})
        .Event(BurstTime, {overlay, &DailyBoxOverlay::BoxOpened})
        .Event(BurstTime, {theme::SparkleBurst(stage, 520, 28), &ParticleSystem::Play})
        .Event(BurstTime, {theme::Confetti(overlay.Object()), &ParticleSystem::Play})
        .Hide(BurstTime, closed)
        .Show(BurstTime, open)
        .Show(BurstTime, prize)
        .Show(BurstTime + 0.5f, collect.Object());
    // The trigger's name has to match the one that OpenReward sets.
    overlay.Animator->AddState("Opening", opening).On("ShowReward", {"Shown"});
    return overlay;
}

}  // namespace quenzel
