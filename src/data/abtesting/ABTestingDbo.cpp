/*
 * Chooses the record type for an A/B test from the "Id" in its JSON, and maps the fields that all
 * the types share. Create reads nothing but the id, so the record it returns still has its default
 * values until Fields fills it.
 */
#include "data/abtesting/ABTestingDbo.h"

namespace vantrel {

Shared<ABTestingDbo> ABTestingDbo::Create(const Json& json) {
    const std::string id = json["Id"].AsString();
    if (id == ABTestingId::Intro)
        return Share<ABIntroDbo>();
    if (id == ABTestingId::TutorialArrow)
        return Share<ABTutorialArrowDbo>();
    if (id == ABTestingId::TutorialPartStartv2)
        return Share<ABTutorialPartStartv2Dbo>();
    if (id == ABTestingId::TutorialText)
        return Share<ABTutorialTextDbo>();
    if (id == ABTestingId::Rocket)
        return Share<ABRocketDbo>();
    if (id == ABTestingId::WorkerUnlockCost)
        return Share<ABWorkerCostDbo>();
    if (id == ABTestingId::OfferDelay)
        return Share<ABOfferDelayDbo>();
    if (id == ABTestingId::Tutorial)
        return Share<ABTutorialDbo>();
    if (id == ABTestingId::ExplodingAnimation)
        return Share<ABExplodingAnimationDbo>();
    if (id == ABTestingId::SectorTutorial)
        return Share<ABSectorTutorialDbo>();
    if (id == ABTestingId::ClawMachinev2)
        return Share<ABClawMachinev2Dbo>();
    if (id == ABTestingId::RemoveAdsv2)
        return Share<ABRemoveAdsv2Dbo>();
    if (id == ABTestingId::WorkerClickv2)
        return Share<ABWorkerClickv2Dbo>();
    // The plain record adds no fields of its own, so only the four shared ones are mapped for an
    // unknown test, and a lookup that asks for a specific kind comes back empty.
    return Share<ABTestingDbo>();
}

void ABTestingDbo::Fields(JsonFields& json) {
    json(FIELDS(Id)).ByName("Variant", Variant)(FIELDS(Update)).ByName("Status", Status);
    OnFields(json);
}

} // namespace vantrel
