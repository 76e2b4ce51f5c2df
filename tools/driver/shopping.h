#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quenzel {

class CustomAdProvider;
class Driver;
class IAPScreen;

/// Options for a design that has what the shipped one leaves switched off: daily offers, and offers with adverts.
EngineOptions WithOffersDesign();

/// Becomes a veteran who still sees adverts and has had today's gifts, so that the main menu shows no prompt.
void BecomeShopper(Driver& driver, int gems = 220);

/// Opens the store over the active screen, and lets it settle.
IAPScreen& EnterStore(Driver& driver);
/// Scrolls the open store until the button is in view.
void ScrollStoreTo(Driver& driver, std::string_view button);
/// Shows one of the game's own adverts, and lets it settle.
void Advertise(Driver& driver, const CustomAdProvider& ad);

}  // namespace quenzel
