#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace quenzel {

/// Words in capitals.
using WordSet = std::set<std::string, std::less<>>;

/// The common nouns, verbs and so on of SCOWL, up to a size: 10 is the commonest, 70 a full dictionary.
WordSet ReadScowl(int largestSize, bool withBritishSpellings);

/// Words separated by blanks, with comment lines that start with "#".
WordSet ReadWordList(const std::filesystem::path& path);

/// Whether the list holds the word as it stands, or without its final S.
bool Covers(const WordSet& list, std::string_view word);

}  // namespace quenzel
