/*
 * Builds the store's object tree and hands its parts to an `IAPScreen`, which then drives them.
 * `BuildIAPScreen` adds the layers from back to front: backdrop, list, closed notice, shop front,
 * then the notices and purchase panels. Shelves go into the list afterwards, once the delegate
 * exists. The tree is woken only when the fields are filled, because `Awake` reads them at once.
 */
#include "engine/audio/audio.h"
#include "engine/ui/hit_test.h"
#include "services/store/iap_screen.h"
#include "services/store/store_parts.h"
#include "services/store/store_shelves.h"
#include "services/videos/reward_video_popus.h"

namespace quenzel {
namespace {

constexpr float BarHeight = 200, AwningHeight = 190;

void AddBackdrop(SceneObject& root) {
    theme::WaterWell(root, 0);
    root.Add<TouchBlocker>();
    root.AddChild("Reef").Fill().Add<Image>("store/backdrop", Image::Mode::Stretch);
}

void AddList(IAPScreen& screen, SceneObject& content) {
    ScrollView& view = theme::SmoothScrollView(content, "List");
    // The list starts at 200 + 95 = 295, which is 95 above the lower edge of the front at 390, so
    // its content scrolls away under the awning. The top padding of 150 puts the first item at
    // 445, clear of the awning by 55.
    screen.offersScrollView = view.Object().Fill({.top = BarHeight + AwningHeight / 2});
    SceneObject& list = *view.content;
    list.Add<Stack>(Stack::Vertical,
                    StackStyle{.spacing = 52, .padding = {48, 150, 48, 110}, .stretches = true, .fitsLength = true});
    screen.scrollContent = list;

    // The plate starts hidden and without text. `ShowShortfall` fills and shows it, which happens
    // only if the store is ready.
    SceneObject& plate = list.AddChild("NeedMore").SetHeight(130).SetActive(false);
    theme::Glass(plate);
    screen.NeedMoreCoinsTextContainer = plate;
    screen.NeedMoreCoinsText = theme::Heading(plate, "", theme::WaterText(60, theme::Gold));
    screen.DailyOfferPlaceholder = AddColumn(list, "DailyOffer", {.stretches = true, .fitsLength = true});
}

SceneObject& AddUnavailable(SceneObject& content) {
    const StackStyle style{.spacing = 36, .padding = Insets::All(64), .stretches = true, .fitsLength = true};
    SceneObject& panel = theme::Panel(AddColumn(content, "Unavailable", style).SetWidth(1200));
    theme::Showcase(panel, 460, "store/offline");
    theme::Heading(panel, Tr("StoreClosedTitle"));
    theme::Paragraph(panel, Tr("StoreClosed"));
    return panel;
}

/// The shop front: the balances and the way out, over a striped awning.
SceneObject& AddFront(IAPScreen& screen, SceneObject& content) {
    SceneObject& front = content.AddChild("Front").AlongTop(BarHeight + AwningHeight);
    // The front lies over the top of the list, so it stops touches from reaching the items that
    // have scrolled beneath it.
    front.Add<TouchBlocker>();
    front.AddChild("Awning").AlongBottom(AwningHeight).Add<Image>("store/awning", Image::Mode::Stretch);

    // It reaches up past the safe area, to the top of any screen.
    constexpr float Overhang = 400;
    SceneObject& bar = front.AddChild("Bar").AlongTop(BarHeight);
    const theme::FaceColors blue = theme::ColorsOf(theme::Role::Navigate);
    bar.Add<Box>(BoxStyle{.top = blue.top, .bottom = blue.lip, .insets = {-4, -Overhang, -4, 0}});
    theme::CurrencyCounter(bar, "Coins", CurrencyType::Shell).object.Pin(Anchor::Left, {theme::Margin, 0});
    const theme::Counter gems = theme::CurrencyCounter(bar, "Gems", CurrencyType::Buck);
    gems.object.Pin(Anchor::Left, {theme::Margin + 400, 0});
    Button& close = theme::CloseButton(bar).OnClick(screen, &IAPScreen::Close);
    close.Object().Pin(Anchor::Right, {-theme::Margin, 0});
    // `IAPScreen::Close` plays its own sound, so the button's would be heard on top of it.
    close.sound.clear();

    theme::TitlePlate(front, Tr("Store"), theme::Role::Reward).Object().Parent()->At(Anchor::Bottom, {0, 96});
    // The effects are built once here, and the callback keeps references to them to play them
    // again at each purchase. The sparkles burst from the gem counter's icon.
    screen.celebrate = {screen,
                        [&confetti = theme::Confetti(content), &sparkles = theme::SparkleBurst(gems.icon.Object())] {
                            PlaySound("ItemEarned");
                            confetti.Play();
                            sparkles.Play();
                        }};
    return front;
}

void AddNotices(IAPScreen& screen) {
    SceneObject& root = screen.Object();
    // The title and message stay empty until `ShowShortfall` writes the amount and the currency
    // into them.
    const NoticeParts notEnough = AddNotice(root, {"", "store/empty_purse", ""}, {screen, &IAPScreen::CloseNotEnough});
    screen.notEnoughView = notEnough.panel;
    screen.notEnoughTitleText = notEnough.title;
    screen.notEnoughText = notEnough.message;
    screen.TutorialError =
        AddNotice(root, {Tr("Store"), "icons/lock", Tr("StoreTutorialError")}, {screen, &IAPScreen::CloseError}).panel;
    // This comes after the two notices above, so that the purchase panels can cover them.
    // `AddBundlePanels` needs the delegate that it returns.
    screen.iapDelegate = BuildIapDelegate(root);
    AddBundlePanels(*screen.iapDelegate);
}

}  // namespace

IAPScreen& BuildIAPScreen(SceneObject& parent) {
    SceneObject& root = IgnoreLayout(AddCanvas(parent, "Store", theme::Layer::Store));
    auto& screen = root.Add<IAPScreen>();
    AddBackdrop(root);
    SceneObject& content = theme::SafeArea(root);
    AddList(screen, content);
    screen.uninitializedView = AddUnavailable(content);
    SceneObject& front = AddFront(screen, content);
    AddNotices(screen);
    BuildStoreShelves(screen);
    // This is added after the shelves and so ends the list. `OpenForBusiness` hides it while the
    // store is ready.
    screen.RestoreButton = theme::LinkButton(*screen.scrollContent, "Restore", Tr("StoreRestore"), theme::WaterText(54))
                               .OnClick(screen, &IAPScreen::TryRestore)
                               .Object();

    Clip intro(theme::PopSeconds);
    // The whole store fades in within 0.12 seconds, while the front and the list slide in from
    // opposite sides.
    intro.Opacity(root, {{0, 0}, {0.12f, 1}});
    theme::SlideIn(theme::SlideIn(intro, front, {0, 240}), *screen.offersScrollView, {0, -260});
    root.Add<Animator>().AddState("Intro", intro);

    // `Awake` runs here and uses the delegate, the list and the notices, so a part that is added
    // later would still be missing.
    root.Wake();
    // Waking has just decided whether there is a shortfall, so this question has no useful answer
    // any earlier.
    if (screen.notEnoughView->IsActive()) BuildRewardVideoPopus(screen);
    return screen;
}

}  // namespace quenzel
