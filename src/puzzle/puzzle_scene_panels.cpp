/*
 * Opens and closes the dictionary, the bonus-word list and the loot list. The dictionary leaves
 * the gameplay active behind it, while the two lists take its place: ShowList switches
 * GameplayState off and HideLists switches it on again, so that one object tells whether a list is
 * open.
 */
#include "engine/audio/audio.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/panels/dictionary_panel.h"
#include "puzzle/panels/word_lists.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/turns/match_header.h"
#include "puzzle/turns/match_turns.h"
#include "services/ads/orv_ads_manager.h"

namespace quenzel {

void PuzzleScene::OnToggleDictionary() {
    PlaySound("Click");
    RecordTimeSpent();
    if (dictionary->DictionaryState->IsActive()) {
        dictionary->DictionaryState->SetActive(false);
    } else {
        ShowDictionary(LastWordSubmitted);
    }
}

void PuzzleScene::LetterWasTapped(TargetLetter& letter) {
    if (state->IsComplete) return;
    // A cell can belong to crossing words. The first of them already found is looked up; if none
    // is, the tap does nothing.
    for (const LetterIndex place : board->Locate(letter)) {
        if (state->FoundWords[place.word]) return ShowDictionary(state->Puzzle->Targets[place.word]);
    }
}

void PuzzleScene::BonusWordWasTapped(const std::string& word) {
    if (!state->IsComplete) ShowDictionary(word);
}

void PuzzleScene::ShowDictionary(const std::string& word) {
    PlaySound("Click");
    dictionary->DictionaryState->SetActive(true);
    dictionary->SetupDictionary(state->GetAllFoundWords(), word);
}

void PuzzleScene::ToggleBonusList() {
    // Closing is tested before completion, so a list still open when the puzzle completes can be
    // closed.
    if (lists->BonusWordsState->IsActive()) return HideLists();
    if (state->IsComplete) return;
    lists->SetBonusWords(state->OtherFoundWords);
    ShowList(*lists->BonusWordsState);
}

void PuzzleScene::ToggleLootList() {
    if (lists->LootState->IsActive()) return HideLists();
    if (state->IsComplete) return;
    lists->UpdateRewards(false);
    ShowList(*lists->LootState);
}

void PuzzleScene::ShowList(SceneObject& list) {
    PlaySound("ToggleSwitch");
    board->Settle();
    list.SetActive(true);
    GameplayState->SetActive(false);
    turns->ClearBoardFishVisuals();
    OrvAdsManager::Instance->SetCurrentUISupportsAds(false);
}

void PuzzleScene::HideLists() {
    // Without an open list this does nothing, so DoHintFTUEFlow can call it unchecked.
    if (GameplayState->IsActive()) return;
    PlaySound("ToggleSwitch");
    lists->BonusWordsState->SetActive(false);
    lists->LootState->SetActive(false);
    GameplayState->SetActive(true);
    matchHeader->ShowTurn(state->isPlayersTurn);
    // Puts back the fish that ShowList cleared.
    turns->UpdateBoardFishVisuals();
    DelayPulses();
    OrvAdsManager::Instance->SetCurrentUISupportsAds(true);
}

}  // namespace quenzel
