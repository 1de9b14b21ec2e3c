#pragma once

#include "engine/assets/Sprite.h"

#include <string>

namespace vantrel {

class Slider;
struct ProductDbo;
struct WorkerDbo;

/// What the screens of the research draw and report alike.
namespace ResearchScreens {

Sprite ProductSprite(const ProductDbo& product, int level);
Sprite WorkerSprite(const WorkerDbo& worker);
/// What a level adds to the price: "+25%".
std::string IncrementText(const ProductDbo& product, int level);

/// Makes the bar as long as this product's running research.
void InitProgress(Slider& bar, const ProductDbo& product);
void RefreshProgress(Slider& bar);

// The tutorial's part Product.

bool IsTutorialAtStep(int step);
void SendStepCompleted(int step, const std::string& stepName);
/// The generic event, which goes out only while that step is in progress.
void SendAtStep(int step, const std::string& nameParam);
/// The lesson's gem skip, told when the backend has confirmed it: however often the player taps while the network
/// loses the calls, the step is told once.
void SendGemSkipped();

} // namespace ResearchScreens

} // namespace vantrel
