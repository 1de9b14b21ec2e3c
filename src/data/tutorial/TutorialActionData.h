/*
 * Defines the record of one tutorial action and the kinds it comes in. Callers use the non-virtual
 * methods of the base, which handle type, count and target and leave to private hooks what differs
 * between kinds: how to count, what else must match, what to describe and which fields to store. A
 * reported record is passed to IsEqual of the stored one, IncreaseActionCount moves the stored
 * count, and AllowStart or AllowComplete holds that count against the target. Matching does not
 * count by itself, so the caller has to do both.
 */
#pragma once

#include "data/DepartmentType.h"
#include "engine/core/JsonFields.h"
#include "shell/GameMenuId.h"
#include "ui/PopupName.h"

namespace vantrel {

// Create switches on these names, so a new kind takes an enumerator here, a class or alias below
// and a case there. Records carry the name in their "Type" field, so renaming an enumerator
// affects documents already stored.
NAMED_ENUM(TutorialActionType, Default, UnlockDepartment, UpgradeDepartment, PopupShow, PopupHide, MenuShow, MenuHide,
           WorkerShown, ProductResearchStart, ProductResearchComplete, FactoryStorageChange, TransporterStart,
           TransporterDeploy, StoreItemBuy, RewardClaimAdCampaign, RewardClaimGem, WaitDuration, PanelChange,
           SoftCurrencyChange, SectorUnlockStart, SectorUnlockComplete, SectorChange, SectorDownload, VideoShow);
// Normal comes first and is therefore the state of a record built without arguments.
NAMED_ENUM(TutorialActionFactoryStorageChangeState, Normal, Empty, Full);
NAMED_ENUM(TutorialActionPanelType, Factory, Buildings);

/// Something that happens in the game and that the tutorial may wait for. A stored record counts the happenings that
/// match it; the game reports one with a fresh record, such as `TutorialActionDataPopupShow(PopupName::WorkerPopup)`.
class TutorialActionData {
public:
    /// An empty record of the kind that the object's "Type" names. Throws when it names none.
    static Shared<TutorialActionData> Create(const Json& json);
    virtual ~TutorialActionData() = default;

    // Being const, it ties a record to its kind for life and rules out assigning one record to
    // another. Use Clone for a copy.
    const TutorialActionType Type;
    // An increase adds to it by default; the upgrade and wait kinds set it outright instead.
    int ActionCount = 0;
    // With the default, a single matching action is enough.
    int ActionCountTarget = 1;

    // The type is compared first and ends the test when it differs, which is what makes the casts
    // in the OnIsEqual overrides valid. Call it on the stored record and pass the reported one:
    // the upgrade kind compares its own target with the other's count, so swapping them can change
    // the answer.
    bool IsEqual(const TutorialActionData& reported) const { return Type == reported.Type && OnIsEqual(reported); }
    // AllowStart and AllowComplete make the same test, and the text only labels the log entry.
    // Whether a record guards a start or a completion is decided by the member its owner keeps it
    // in.
    bool AllowStart() const { return Allow("AllowStart"); }
    bool AllowComplete() const { return Allow("AllowComplete"); }
    // The value is not added in every kind: an upgrade takes it as the level reached, and a wait
    // ignores it.
    void IncreaseActionCount(int value) { OnIncreaseActionCount(value); }

    Shared<TutorialActionData> Clone() const;
    std::string ToString() const { return fmt::format("(Type: {}){}", Type, OnDescribe()); }
    void Fields(JsonFields& json);

protected:
    explicit TutorialActionData(TutorialActionType type) : Type(type) {}

    /// A record that is known to be of the same kind as `self`, as that kind.
    template <class Kind>
    static const Kind& Like(const Kind* /*self*/, const TutorialActionData& other) {
        // The cast is unchecked, and a record of another kind would be undefined behaviour here.
        // The unused pointer only lets the compiler deduce Kind from the caller's this.
        return static_cast<const Kind&>(other);
    }

    // The leading comma lets labels be joined to one another and to the type in ToString. A level
    // of 3, for instance, gives ", (Level: 3)".
    static std::string Label(std::string_view label, const auto& value) {
        return fmt::format(", ({}: {})", label, value);
    }

private:
    virtual void OnIncreaseActionCount(int value) { ActionCount += value; }
    // A kind that does not override this matches on its type alone.
    virtual bool OnIsEqual(const TutorialActionData& /*reported*/) const { return true; }
    virtual std::string OnDescribe() const { return {}; }
    // A kind with members of its own has to list them here, as Clone and the stored document both
    // go through these fields.
    virtual void OnFields(JsonFields& /*json*/) {}

    bool Allow(std::string_view question) const;
};

// Kinds that differ only in their type share a template.

template <TutorialActionType TYPE>
struct TutorialPlainAction final : TutorialActionData {
    // No hook is overridden, so two records of the same TYPE match each other and increases add
    // up.
    TutorialPlainAction() : TutorialActionData(TYPE) {}
};

// Showing and hiding become two separate classes with their own type, so hiding a popup cannot
// count as showing the same one.
template <TutorialActionType TYPE>
struct TutorialPopupAction final : TutorialActionData {
    // The default argument lets Create build a record before its popup is known. The other kinds
    // have defaults for the same reason.
    explicit TutorialPopupAction(vantrel::PopupName popupName = {}) : TutorialActionData(TYPE), PopupName(popupName) {}

    // The member takes the name of its type and hides it inside the class, hence the qualified
    // spelling. DepartmentType further down is written the same way.
    vantrel::PopupName PopupName;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return PopupName == Like(this, other).PopupName; }
    std::string OnDescribe() const override { return Label("Popup", PopupName); }
    void OnFields(JsonFields& json) override { json(FIELDS(PopupName)); }
};

template <TutorialActionType TYPE>
struct TutorialMenuAction final : TutorialActionData {
    // Without an argument the id is value-initialised, and an empty record matches reports that
    // carry that same value.
    explicit TutorialMenuAction(GameMenuId menuId = {}) : TutorialActionData(TYPE), MenuId(menuId) {}

    GameMenuId MenuId;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return MenuId == Like(this, other).MenuId; }
    std::string OnDescribe() const override { return Label("GameMenu", MenuId); }
    void OnFields(JsonFields& json) override { json(FIELDS(MenuId)); }
};

template <TutorialActionType TYPE>
struct TutorialProductAction final : TutorialActionData {
    explicit TutorialProductAction(std::string id = {}) : TutorialActionData(TYPE), ProductId(std::move(id)) {}

    // Compared as plain text. An empty id matches only another empty id and does not mean any
    // product.
    std::string ProductId;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return ProductId == Like(this, other).ProductId; }
    std::string OnDescribe() const override { return Label("ProductId", ProductId); }
    void OnFields(JsonFields& json) override { json(FIELDS(ProductId)); }
};

template <TutorialActionType TYPE>
struct TutorialTransporterAction final : TutorialActionData {
    explicit TutorialTransporterAction(std::string id = {}) : TutorialActionData(TYPE), FactoryId(std::move(id)) {}

    // Transporter actions are told apart by factory alone, so two of them from the same factory
    // match each other.
    std::string FactoryId;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return FactoryId == Like(this, other).FactoryId; }
    std::string OnDescribe() const override { return Label("FactoryId", FactoryId); }
    void OnFields(JsonFields& json) override { json(FIELDS(FactoryId)); }
};

// Each sector alias is a class of its own, so the start of an unlock does not count as its
// completion, even for the same SectorId.
template <TutorialActionType TYPE>
struct TutorialSectorAction final : TutorialActionData {
    explicit TutorialSectorAction(std::string id = {}) : TutorialActionData(TYPE), SectorId(std::move(id)) {}

    std::string SectorId;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return SectorId == Like(this, other).SectorId; }
    std::string OnDescribe() const override { return Label("SectorId", SectorId); }
    void OnFields(JsonFields& json) override { json(FIELDS(SectorId)); }
};

using TutorialActionDataDefault = TutorialPlainAction<TutorialActionType::Default>;
using TutorialActionDataRewardClaimAdCampaign = TutorialPlainAction<TutorialActionType::RewardClaimAdCampaign>;
using TutorialActionDataRewardClaimGem = TutorialPlainAction<TutorialActionType::RewardClaimGem>;
using TutorialActionDataSoftCurrencyChange = TutorialPlainAction<TutorialActionType::SoftCurrencyChange>;
using TutorialActionDataPopupShow = TutorialPopupAction<TutorialActionType::PopupShow>;
using TutorialActionDataPopupHide = TutorialPopupAction<TutorialActionType::PopupHide>;
using TutorialActionDataMenuShow = TutorialMenuAction<TutorialActionType::MenuShow>;
using TutorialActionDataMenuHide = TutorialMenuAction<TutorialActionType::MenuHide>;
using TutorialActionDataProductResearchStart = TutorialProductAction<TutorialActionType::ProductResearchStart>;
using TutorialActionDataProductResearchComplete = TutorialProductAction<TutorialActionType::ProductResearchComplete>;
using TutorialActionDataTransporterStart = TutorialTransporterAction<TutorialActionType::TransporterStart>;
using TutorialActionDataTransporterDeploy = TutorialTransporterAction<TutorialActionType::TransporterDeploy>;
using TutorialActionDataSectorUnlockStart = TutorialSectorAction<TutorialActionType::SectorUnlockStart>;
using TutorialActionDataSectorUnlockComplete = TutorialSectorAction<TutorialActionType::SectorUnlockComplete>;
using TutorialActionDataSectorChange = TutorialSectorAction<TutorialActionType::SectorChange>;
using TutorialActionDataSectorDownload = TutorialSectorAction<TutorialActionType::SectorDownload>;

// Matching and describing are shared by the two department kinds. Storing is left to them, because
// one passes the department type to JSON through ByName and the other through plain FIELDS.
struct TutorialDepartmentAction : TutorialActionData {
    vantrel::DepartmentType DepartmentType;
    std::string DepartmentId;

protected:
    TutorialDepartmentAction(TutorialActionType type, vantrel::DepartmentType departmentType, std::string id);

    // This and OnDescribe are protected and not private because the upgrade kind calls both from
    // its own overrides.
    bool OnIsEqual(const TutorialActionData& other) const override;
    std::string OnDescribe() const override;
};

struct TutorialActionDataUnlockDepartment final : TutorialDepartmentAction {
    explicit TutorialActionDataUnlockDepartment(vantrel::DepartmentType type = {}, std::string id = {});

private:
    void OnFields(JsonFields& json) override { json.ByName("DepartmentType", DepartmentType)(FIELDS(DepartmentId)); }
};

/// Its count is the level reached, and its target the level to reach.
struct TutorialActionDataUpgradeDepartment final : TutorialDepartmentAction {
    explicit TutorialActionDataUpgradeDepartment(vantrel::DepartmentType type = {}, std::string id = {}, int level = 0);

private:
    // The level replaces the count, so reaching level 3 and then level 4 leaves 4 and not 7. A
    // lower level passed later would bring the count down again.
    void OnIncreaseActionCount(int level) override { ActionCount = level; }
    bool OnIsEqual(const TutorialActionData& other) const override;
    std::string OnDescribe() const override;
    void OnFields(JsonFields& json) override { json(FIELDS(DepartmentType, DepartmentId)); }
};

/// Its ids are numbers as text: the factory's, and the worker's within the sector.
struct TutorialActionDataWorkerShown final : TutorialActionData {
    explicit TutorialActionDataWorkerShown(std::string factoryId = {}, std::string workerId = {});

    std::string FactoryId;
    std::string WorkerId;

private:
    bool OnIsEqual(const TutorialActionData& other) const override;
    std::string OnDescribe() const override;
    void OnFields(JsonFields& json) override { json(FIELDS(FactoryId, WorkerId)); }
};

struct TutorialActionDataFactoryStorageChange final : TutorialActionData {
    explicit TutorialActionDataFactoryStorageChange(std::string factoryId = {},
                                                    TutorialActionFactoryStorageChangeState changeState = {});

    std::string FactoryId;
    TutorialActionFactoryStorageChangeState ChangeState;

private:
    bool OnIsEqual(const TutorialActionData& other) const override;
    std::string OnDescribe() const override;
    void OnFields(JsonFields& json) override { json(FIELDS(FactoryId)).ByName("ChangeState", ChangeState); }
};

struct TutorialActionDataStoreItemBuy final : TutorialActionData {
    // The defaults are ordinary values and not markers: a record left empty matches a purchase of
    // item 0 that was not free.
    explicit TutorialActionDataStoreItemBuy(int storeItemIndex = 0, bool isFree = false);

    int StoreItemIndex;
    bool IsFree;

private:
    bool OnIsEqual(const TutorialActionData& other) const override;
    std::string OnDescribe() const override;
    void OnFields(JsonFields& json) override { json(FIELDS(StoreItemIndex, IsFree)); }
};

/// Its target is the wait in seconds.
struct TutorialActionDataWaitDuration final : TutorialActionData {
    // Takes no duration, so the target stays 1 until it is set or read from JSON.
    TutorialActionDataWaitDuration() : TutorialActionData(TutorialActionType::WaitDuration) {}

private:
    // One increase ends the wait whatever the value: with a target of 5 the count goes from 0
    // straight to 5. The time itself has to be measured before the call.
    void OnIncreaseActionCount(int /*value*/) override { ActionCount = ActionCountTarget; }
    bool OnIsEqual(const TutorialActionData& other) const override;
    // The duration is the target, which the base already stores, so this kind needs no OnFields.
    std::string OnDescribe() const override { return Label("Duration", ActionCountTarget); }
};

struct TutorialActionDataPanelChange final : TutorialActionData {
    // A record built without arguments holds the first panel type, Factory, and so matches a
    // change to that panel.
    explicit TutorialActionDataPanelChange(TutorialActionPanelType panelName = {});

    TutorialActionPanelType PanelName;

private:
    bool OnIsEqual(const TutorialActionData& other) const override { return PanelName == Like(this, other).PanelName; }
    std::string OnDescribe() const override { return Label("PanelType", PanelName); }
    void OnFields(JsonFields& json) override { json.ByName("PanelName", PanelName); }
};

/// Any video matches any other.
struct TutorialActionDataVideoShow final : TutorialActionData {
    explicit TutorialActionDataVideoShow(std::string videoName = {});

    // Stored but neither compared nor described, as this kind overrides neither OnIsEqual nor
    // OnDescribe. ToString therefore shows the type alone.
    std::string VideoName;

private:
    void OnFields(JsonFields& json) override { json(FIELDS(VideoName)); }
};

} // namespace vantrel
