#pragma once

namespace quenzel {

class SceneObject;

/// Adds and wakes `OrvAnalyticsManager` and `OrvAdsManager`, and starts the store with the player hearing its reports.
/// In the first scene this follows `AddStateSingletons`.
void AddServiceSingletons(SceneObject& root);

}  // namespace quenzel
