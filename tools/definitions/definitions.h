#pragma once

#include <map>
#include <string>

#include "words/wordnet.h"

namespace quenzel {

/// The few senses that the player is shown: the first of each part of speech, then others that are in common use.
std::vector<Sense> ChooseSenses(const std::vector<Sense>& senses, std::string_view word);

/// The gzipped definition files by name, one for each first letter and word length. Unknown words are left out.
std::map<std::string, std::string> MakeDefinitionFiles(const WordSet& words, const WordNet& wordNet);

}  // namespace quenzel
