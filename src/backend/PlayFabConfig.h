#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// The backend environment that a build talks to.
enum class PlayFabTitle { Production = 1, Test, Development1, Development2 };

namespace PlayFabTitleId {

constexpr std::string_view Production = "VANTREL";
constexpr std::string_view Test = "VANTREL-TEST";
constexpr std::string_view Development1 = "VANTREL-DEV1";
constexpr std::string_view Development2 = "VANTREL-DEV2";

std::string_view GetTitleId(PlayFabTitle title);

} // namespace PlayFabTitleId

namespace PlayFabConfig {

/// The sends of one request before it has timed out.
constexpr int RequestTryCountMax = 3;
constexpr const char* CatalogVersion = "StoreCatalog_v2";
/// The backend's code for gems.
constexpr const char* HardCurrencyCode = "HC";

std::string TitleId();

} // namespace PlayFabConfig
} // namespace vantrel
