#pragma once

#include <string>

namespace vantrel {

/// What a saved game holds, in the player's words, so that two games can be told apart: when it was last played, the
/// cash of the sector played last, the furthest sector unlocked and the time played, a line each.
namespace SavedGameSummary {

/// The keys of the documents that it reads.
inline constexpr std::string_view SECTORS_KEY = "Data.Common.Sector";
inline constexpr std::string_view PLAYER_KEY = "Data.Common.Player";

/// From the texts of those documents, as stored; a document that is missing or can't be read says nothing.
std::string Describe(const std::string& sectors, const std::string& player);
/// The game that this device holds, from its own documents.
std::string DescribeThisDevice();

} // namespace SavedGameSummary
} // namespace vantrel
