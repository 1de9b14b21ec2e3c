/*
 * Builds tutorial action records from JSON, checks a reported action against a stored one, and
 * tells whether enough of them have been counted. Create picks the concrete class from the stored
 * type, while Fields moves the type and the two counters and hands over to the kind's own
 * OnFields. ToString puts the type first and appends what OnDescribe returns. The comparisons here
 * are reached through IsEqual, which has already compared the types, so they may cast the other
 * record to their own kind.
 */
#include "data/tutorial/TutorialActionData.h"

#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

namespace vantrel {

// Gives a default-built object of the class that belongs to the type; ids and counts are not read
// here. Each enumerator needs a case of its own, since a type without one falls out of the switch
// and ends in the throw.
Shared<TutorialActionData> TutorialActionData::Create(const Json& json) {
    switch (FromJson<TutorialActionType>(json["Type"])) {
        using enum TutorialActionType;
    case Default: return Share<TutorialActionDataDefault>();
    case UnlockDepartment: return Share<TutorialActionDataUnlockDepartment>();
    case UpgradeDepartment: return Share<TutorialActionDataUpgradeDepartment>();
    case PopupShow: return Share<TutorialActionDataPopupShow>();
    case PopupHide: return Share<TutorialActionDataPopupHide>();
    case MenuShow: return Share<TutorialActionDataMenuShow>();
    case MenuHide: return Share<TutorialActionDataMenuHide>();
    case WorkerShown: return Share<TutorialActionDataWorkerShown>();
    case ProductResearchStart: return Share<TutorialActionDataProductResearchStart>();
    case ProductResearchComplete: return Share<TutorialActionDataProductResearchComplete>();
    case FactoryStorageChange: return Share<TutorialActionDataFactoryStorageChange>();
    case TransporterStart: return Share<TutorialActionDataTransporterStart>();
    case TransporterDeploy: return Share<TutorialActionDataTransporterDeploy>();
    case StoreItemBuy: return Share<TutorialActionDataStoreItemBuy>();
    case RewardClaimAdCampaign: return Share<TutorialActionDataRewardClaimAdCampaign>();
    case RewardClaimGem: return Share<TutorialActionDataRewardClaimGem>();
    case WaitDuration: return Share<TutorialActionDataWaitDuration>();
    case PanelChange: return Share<TutorialActionDataPanelChange>();
    case SoftCurrencyChange: return Share<TutorialActionDataSoftCurrencyChange>();
    case SectorUnlockStart: return Share<TutorialActionDataSectorUnlockStart>();
    case SectorUnlockComplete: return Share<TutorialActionDataSectorUnlockComplete>();
    case SectorChange: return Share<TutorialActionDataSectorChange>();
    case SectorDownload: return Share<TutorialActionDataSectorDownload>();
    case VideoShow: return Share<TutorialActionDataVideoShow>();
    }
    throw JsonError(json["Type"].Dump() + " is not a kind of tutorial action");
}

Shared<TutorialActionData> TutorialActionData::Clone() const {
    // The round trip through JSON keeps the concrete kind without a copy method in every class. A
    // member that a kind leaves out of its OnFields would come back with its default value.
    return FromJson<Shared<TutorialActionData>>(ToJson(*this));
}

void TutorialActionData::Fields(JsonFields& json) {
    // Type is const and cannot be read into, so a copy stands in for it. When reading, the value
    // that lands in the copy is dropped, because the constructor has already fixed the type.
    TutorialActionType type = Type;
    json.ByName("Type", type)(FIELDS(ActionCount, ActionCountTarget));
    OnFields(json);
}

bool TutorialActionData::Allow(std::string_view question) const {
    // Going past the target counts as reaching it. With the defaults, 0 of 1 refuses and one
    // increase by 1 gives 1 of 1, which allows; a target of 0 allows at once.
    const bool isAllowed = ActionCount >= ActionCountTarget;
    ZLog::Log(fmt::format("(TutorialActionData - TutorialActionType: {}) - {}: {}", Type, question,
                          vantrel::ToString(isAllowed)),
              ZLogName::Tutorial);
    return isAllowed;
}

TutorialDepartmentAction::TutorialDepartmentAction(TutorialActionType type, vantrel::DepartmentType departmentType,
                                                   std::string id)
    : TutorialActionData(type), DepartmentType(departmentType), DepartmentId(std::move(id)) {}

bool TutorialDepartmentAction::OnIsEqual(const TutorialActionData& other) const {
    // An empty id matches only another empty id; it does not stand for any department of the type.
    return DepartmentType == Like(this, other).DepartmentType && DepartmentId == Like(this, other).DepartmentId;
}

std::string TutorialDepartmentAction::OnDescribe() const {
    return Label("DepartmentType", DepartmentType) + Label("DepartmentId", DepartmentId);
}

TutorialActionDataUnlockDepartment::TutorialActionDataUnlockDepartment(vantrel::DepartmentType type, std::string id)
    : TutorialDepartmentAction(TutorialActionType::UnlockDepartment, type, std::move(id)) {}

TutorialActionDataUpgradeDepartment::TutorialActionDataUpgradeDepartment(vantrel::DepartmentType type, std::string id,
                                                                         int level)
    : TutorialDepartmentAction(TutorialActionType::UpgradeDepartment, type, std::move(id)) {
    // The level travels in the count, where OnIsEqual looks for it in a reported record. The
    // target is left at its default of 1.
    ActionCount = level;
}

bool TutorialActionDataUpgradeDepartment::OnIsEqual(const TutorialActionData& other) const {
    // This side has to be the stored record, because its target is held against the other's count.
    // With a target of 5, a reported level 4 does not match while 5 and 7 do, so a level that was
    // skipped over still counts.
    return TutorialDepartmentAction::OnIsEqual(other) && other.ActionCount >= ActionCountTarget;
}

std::string TutorialActionDataUpgradeDepartment::OnDescribe() const {
    return TutorialDepartmentAction::OnDescribe() + Label("Level", ActionCount);
}

TutorialActionDataWorkerShown::TutorialActionDataWorkerShown(std::string factoryId, std::string workerId)
    : TutorialActionData(TutorialActionType::WorkerShown), FactoryId(std::move(factoryId)),
      WorkerId(std::move(workerId)) {}

bool TutorialActionDataWorkerShown::OnIsEqual(const TutorialActionData& other) const {
    return WorkerId == Like(this, other).WorkerId && FactoryId == Like(this, other).FactoryId;
}

std::string TutorialActionDataWorkerShown::OnDescribe() const {
    // Starts with a comma because ToString places this straight after the type, as Label does for
    // the other kinds.
    return fmt::format(", (WorkerId: {}),(FactoryId:{})", WorkerId, FactoryId);
}

TutorialActionDataFactoryStorageChange::TutorialActionDataFactoryStorageChange(
    std::string factoryId, TutorialActionFactoryStorageChangeState changeState)
    : TutorialActionData(TutorialActionType::FactoryStorageChange), FactoryId(std::move(factoryId)),
      ChangeState(changeState) {}

bool TutorialActionDataFactoryStorageChange::OnIsEqual(const TutorialActionData& other) const {
    // The state is part of the match: Full does not count for a record that waits for Empty, even
    // at the same factory.
    return FactoryId == Like(this, other).FactoryId && ChangeState == Like(this, other).ChangeState;
}

std::string TutorialActionDataFactoryStorageChange::OnDescribe() const {
    return Label("FactoryId", FactoryId) + Label("ChangeState", ChangeState);
}

TutorialActionDataStoreItemBuy::TutorialActionDataStoreItemBuy(int storeItemIndex, bool isFree)
    : TutorialActionData(TutorialActionType::StoreItemBuy), StoreItemIndex(storeItemIndex), IsFree(isFree) {}

bool TutorialActionDataStoreItemBuy::OnIsEqual(const TutorialActionData& other) const {
    return StoreItemIndex == Like(this, other).StoreItemIndex && IsFree == Like(this, other).IsFree;
}

std::string TutorialActionDataStoreItemBuy::OnDescribe() const {
    // The qualification is needed because the member ToString, which takes no arguments, hides the
    // free function inside the class.
    return Label("StoreItemIndex", StoreItemIndex) + Label("IsFree", vantrel::ToString(IsFree));
}

bool TutorialActionDataWaitDuration::OnIsEqual(const TutorialActionData& other) const {
    // Compares the lengths of the two waits and not their progress, so a reported record must
    // carry the same target as the stored one.
    return ActionCountTarget == other.ActionCountTarget;
}

TutorialActionDataPanelChange::TutorialActionDataPanelChange(TutorialActionPanelType panelName)
    : TutorialActionData(TutorialActionType::PanelChange), PanelName(panelName) {}

TutorialActionDataVideoShow::TutorialActionDataVideoShow(std::string videoName)
    : TutorialActionData(TutorialActionType::VideoShow), VideoName(std::move(videoName)) {}

} // namespace vantrel
