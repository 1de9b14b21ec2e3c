/*
 * Gives the scene names that are handed to the scene loader.
 */
#pragma once

namespace vantrel::SceneName {

constexpr char INIT[] = "01-Init";
constexpr char INTRO[] = "02-Intro";
constexpr char MAIN[] = "03-Main";

} // namespace vantrel::SceneName
