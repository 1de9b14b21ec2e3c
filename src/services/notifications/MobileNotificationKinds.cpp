/*
 * Defines the kinds of notification and the function that creates one of each. Each kind's
 * OnSendInit reads the game's repositories, refuses with a reason for the log when there is
 * nothing to announce, and otherwise hands a time and texts to OnSend of the base class. The claw
 * machine and ad-free kinds share a middle class that fetches and checks their data first and then
 * calls OnSendFor. Except for the marks that the instant offer kind puts on offers, the kinds only
 * read game data.
 */
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/store/OfferRepository.h"
#include "services/notifications/MobileNotification.h"

namespace vantrel {
namespace {

using namespace MobileNotificationConfig;
using Type = MobileNotificationType;
using Tests = MobileNotificationHelper;
namespace Id = MobileNotificationId;

constexpr std::string_view NO_OFFERS = " (Return -> activeOfferNotificationList Count is Zero!)\n";

DateTime In(double seconds) {
    return DateTime::UtcNow().AddSeconds(seconds);
}

// Puts the starter offer, if there is one, before the super deals. It compares no dates and no
// states, so callers do their own filtering.
SharedList<TimedOfferDbo> LiveOffers() {
    SharedList<TimedOfferDbo> offers;
    if (const Shared<StarterOfferDbo> starter = Repositories().Offer->GetStarterOfferDbo())
        offers.push_back(starter);
    // A missing list of deals is treated as an empty one.
    for (const Shared<SuperDealOfferDbo>& deal :
         Repositories().Offer->GetSuperDealOfferDboList().value_or(SharedList<SuperDealOfferDbo>()))
        offers.push_back(deal);
    return offers;
}

// An offer without an entry for this kind counts as not notified. The lookup uses find because the
// offer is const and operator[] would add an entry.
bool IsNotified(const TimedOfferDbo& offer, Type type) {
    const auto state = offer.NotificationStateList.find(type);
    return state != offer.NotificationStateList.end() && state->second == OfferNotificationState::Notified;
}

struct MobileNotification_OfflineCashReady final : MobileNotification {
    // The values are given by position, so they have to follow the order of the fields in
    // MobileNotificationConfigData. Fields left out at the end keep their defaults, here the
    // default channel.
    MobileNotification_OfflineCashReady()
        : MobileNotification({Type::OfflineCashReady, Id::OfflineCashReady, &Tests::OfflineCashReady, "cash"}) {}

    void OnSendInit() override {
        if (!FactoryDataHelper::HasUnlockedWorker(0))
            return Refuse(" (Return -> No Unlocked Worker)\n");
        // The delay runs from the moment of sending, so the message comes once the longest offline
        // time has passed since then.
        OnSend(In(OfflineCashReadyDuration), "Your offline cash is ready!",
               "Collect your cash now and upgrade workers!");
    }
};

struct MobileNotification_ProductResearchReady final : MobileNotification {
    MobileNotification_ProductResearchReady()
        : MobileNotification(
              {Type::ProductResearchReady, Id::ProductResearchReady, &Tests::ProductResearchReady, "product"}) {}

    void OnSendInit() override {
        const SectorRepository& sectors = *Repositories().Sector;
        // Looks only in the current sector and takes the first product under research. The result
        // is null when there is none.
        const Shared<ProductDbo> product =
            FirstWhere(sectors.GetProductDboList(sectors.CurrentSector()->Id), std::mem_fn(&ProductDbo::IsResearching));
        if (!product)
            return Refuse(" (Return -> productDbo is NULL!)");
        // The research leads to the next level, so the name is taken from that level and not from
        // the present one.
        const std::string& name = product->GetProductName(product->GetNextLevel());
        // The end time is not checked here: OnSend refuses it if it has passed.
        OnSend(product->ResearchEndTime, "Awesome! New Product Unlocked!", name + " is ready! Let's make some money!",
               "ProductName: " + name);
    }
};

struct MobileNotification_OfferShowInstantly final : MobileNotification {
    // Named fields allow the icon to be skipped, which keeps its default, while the channel after
    // it is set.
    MobileNotification_OfferShowInstantly()
        : MobileNotification({.Type = Type::OfferShowInstantly,
                              .Id = Id::OfferShowInstantly,
                              .TestSwitch = &Tests::OfferShowInstantly,
                              .ChannelId = MobileNotificationChannelId::Offers}) {}

    // An offer is worth announcing if this kind has not marked it yet and the player has not seen
    // it in the popup.
    static bool IsUnseen(const TimedOfferDbo& offer) {
        return !IsNotified(offer, Type::OfferShowInstantly) && offer.SeenState != OfferSeenState::SeenFromPopup;
    }

    void OnSendInit() override {
        const SharedList<TimedOfferDbo> offers = LiveOffers();
        if (offers.empty())
            return Refuse(NO_OFFERS);
        // One unseen offer is enough to go on, because the message names no offer in particular.
        if (!FirstWhere(offers, IsUnseen))
            return Refuse(" (Return -> unSeenOfferData is NULL)");
        // Marks all offers, also those already seen, since the one message stands for the whole
        // list. After a Clear, only an offer that is new to the list and unseen brings this
        // message again.
        for (const Shared<TimedOfferDbo>& offer : offers)
            offer->NotificationStateList[Type::OfferShowInstantly] = OfferNotificationState::Notified;
        OnSend(In(OfferShowInstantlyDuration), "Don't miss your opportunity!",
               "Last chance to get a limited offer! Come back now!");
    }
};

struct MobileNotification_OfferFinishing final : MobileNotification {
    MobileNotification_OfferFinishing()
        : MobileNotification({.Type = Type::OfferFinishing,
                              .Id = Id::OfferFinishing,
                              .TestSwitch = &Tests::OfferFinishing,
                              .ChannelId = MobileNotificationChannelId::Offers}) {}

    // Each offer replaces the one before, which leaves the one that ends last.
    void OnSendInit() override {
        SharedList<TimedOfferDbo> offers = LiveOffers();
        if (offers.empty())
            return Refuse(NO_OFFERS);
        // Sorting by end date makes the offer that ends last the last one to be scheduled. Offers
        // with equal dates keep their order from LiveOffers.
        std::ranges::stable_sort(offers, [](const auto& a, const auto& b) { return a->EndDate < b->EndDate; });
        for (const Shared<TimedOfferDbo>& offer : offers) {
            // A refusal here only writes the log, and the loop goes on to the next offer. A failed
            // Remind ends the loop.
            if (IsNotified(*offer, Type::OfferFinishing))
                Refuse(fmt::format(" (Return -> NotificationState is Notified: {}!)\n", offer->Id));
            else if (!Remind(*offer))
                return;
        }
    }

    bool Remind(const TimedOfferDbo& offer) {
        // The warning comes two minutes before the end. For an offer that ends at 12:10:00 it is
        // due at 12:08:00. If it is 12:09:00 already, that time has passed and the message is set
        // for 12:09:03 instead.
        const DateTime warning = offer.EndDate.AddSeconds(-OfferFinishingDuration);
        const bool isInTime = warning > DateTime::UtcNow();
        Note(fmt::format(" (offerData.EndDate: {})\n ({})\n", offer.EndDate.ToString(), isInTime ? "IF" : "ELSE"));
        // Passes on whether the notification was accepted, which decides if the loop in OnSendInit
        // continues.
        return OnSend(isInTime ? warning : In(OfferFinishingDurationForLessThenNormalDuration), "Time is running out!",
                      "Hurry up! Last seconds to get your exclusive offer!");
    }
};

struct MobileNotification_SectorUnlocked final : MobileNotification {
    // Gives neither icon nor channel, so the rocket icon and the default channel apply.
    MobileNotification_SectorUnlocked()
        : MobileNotification({Type::SectorUnlocked, Id::SectorUnlocked, &Tests::SectorUnlocked}) {}

    void OnSendInit() override {
        const SharedList<SectorDbo> sectors = Repositories().Sector->GetAllProcessingSectorDbo();
        if (sectors.empty())
            return Refuse(" (Return -> sectorProcessingDboList is EMPTY!)");
        for (const Shared<SectorDbo>& sector : sectors) {
            // Compares the time that FireTime gives, as OnSend does, so the test switch also works
            // for a sector whose unlock time has passed. This way out writes no log line.
            if (FireTime(sector->UnLockEndTime) <= DateTime::UtcNow())
                return;
            // All sectors are scheduled under the one id of this kind, so they do not add up to
            // several notifications.
            OnSend(sector->UnLockEndTime, "Wow! New Sector Discovered!", sector->Name + " is ready! Explore it now!",
                   "SectorName: " + sector->Name);
        }
    }
};

// Common part of the two claw machine kinds. Both use the MiniGame test switch, so turning it on
// affects both.
struct ClawMachineNotification : MobileNotification {
    ClawMachineNotification(Type type, int id) : MobileNotification({type, id, &Tests::MiniGame}) {}

    virtual void OnSendFor(const ClawMachineMiniGameData& machine) = 0;

    // Final, so that a derived kind cannot bypass the null checks. OnSendFor can rely on the game
    // and its data being there.
    void OnSendInit() final {
        const Shared<MiniGameDbo> game = Repositories().MiniGame->GetMiniGameDbo(ClawMachineMiniGameData::ID);
        if (!game)
            return Refuse(" (Return -> miniGameDbo is NULL!)");
        const Shared<ClawMachineMiniGameData> machine = game->MiniGameData.As<ClawMachineMiniGameData>();
        if (!machine)
            return Refuse(" (Return -> clawMachineData is NULL!)");
        OnSendFor(*machine);
    }
};

struct MobileNotification_ClawBarReady final : ClawMachineNotification {
    MobileNotification_ClawBarReady()
        : ClawMachineNotification(Type::MiniGame_ClawMachine_ClawReady, Id::MiniGame_ClawMachine_ClawReady) {}

    void OnSendFor(const ClawMachineMiniGameData& machine) override {
        const Shared<MiniGameConfigDbo> config = Repositories().MiniGameConfig->GetMiniGameConfigDbo(machine.Id);
        const int claws = machine.TicketData->RemainingTicket;
        // With a full bar there is no next claw to wait for.
        if (claws == config->MaxTicketCount)
            return Refuse(" (Return -> clawMachineData.TicketData.RemainingTicket is Max!)");
        // This worker stands for the mini game's own lock: while it is locked, the mini game
        // counts as not unlocked.
        const Shared<WorkerDbo> unlocker = Repositories().Worker->GetWorkerDbo("Meat_Worker_Pork");
        if (!unlocker)
            return Refuse("(Return -> worker dbo is null!");
        if (unlocker->Locked)
            return Refuse("(Return -> Mini Game Not Unlocked Yet!");
        const int gain = config->TicketIncreaseCount;
        // The text tells what the bar will hold after the gain. With a maximum of 10 and a gain of
        // 2, 5 claws become 7 and the text is "You Received +2 Claws!", while 8 claws become 10
        // and the text says the bar is full.
        OnSend(machine.TicketData->TicketGainEndTime(),
               claws + gain < config->MaxTicketCount ? fmt::format("You Received +{} Claws!", gain)
                                                     : "Your Claw Bar is FULL!",
               "Come collect new prizes!", "TicketGain");
    }
};

struct MobileNotification_PrizeItemRenewedReady final : ClawMachineNotification {
    MobileNotification_PrizeItemRenewedReady()
        : ClawMachineNotification(Type::MiniGame_ClawMachine_PrizeItemRenewedReady,
                                  Id::MiniGame_ClawMachine_PrizeItemRenewedReady) {}

    void OnSendFor(const ClawMachineMiniGameData& machine) override {
        if (!machine.PrizeData->IsActive)
            return Refuse(" (Return -> (clawMachineData.PrizeData.IsActive: False)");
        const DateTime renewal = machine.PrizeData->DropEndTime;
        // Tests the same condition as OnSend, with the test switch taken into account, but refuses
        // with a log text of its own.
        if (const double seconds = (FireTime(renewal) - DateTime::UtcNow()).TotalSeconds(); seconds <= 0)
            return Refuse(fmt::format(" (Return -> (fireDuration is less than 0: {})", seconds));
        OnSend(renewal, "Your Prizes Reneved!", "Let's collect new prizes!", "TicketGain");
    }
};

// Common part of the two ad-free kinds: OnSendFor is called only with a record that exists and is
// active.
struct RemoveAdsNotification : MobileNotification {
    static constexpr char TEXT[] = "Come back and enjoy your ad-free mode!";

    using MobileNotification::MobileNotification;

    virtual void OnSendFor(const RemoveAdsDbo& adFree) = 0;

    void OnSendInit() final {
        const Shared<RemoveAdsDbo> adFree = Repositories().RemoveAds->GetRemoveAdsDbo();
        if (!adFree)
            return Refuse(" (Return -> removeAdsDbo is NULL!)\n");
        if (!adFree->IsActive)
            return Refuse(" (Return -> removeAdsDbo.IsActive is false!)\n");
        OnSendFor(*adFree);
    }
};

struct MobileNotification_RemoveAdsFinishing final : RemoveAdsNotification {
    MobileNotification_RemoveAdsFinishing()
        : RemoveAdsNotification({Type::RemoveAdsFinishing, Id::RemoveAdsFinishing, &Tests::RemoveAdsFinishing}) {}

    void OnSendFor(const RemoveAdsDbo& adFree) override {
        // A durable record is refused before its end date is used, since this warning is only for
        // ad-free time that runs out.
        if (adFree.IsDurable())
            return Refuse(" (Return -> removeAdsDbo.Type is Durable!)\n");
        Note(fmt::format(" (removeAdsDbo.EndDate: {})\n", adFree.EndDate.ToString()));
        const DateTime warning = adFree.EndDate.AddSeconds(-RemoveAdsFinishingDuration);
        // There is no shorter delay to fall back on, unlike for offers: with ten minutes or less
        // remaining, nothing is sent. The check uses the real time and not FireTime, so even with
        // the test switch on the ad-free time needs more than ten minutes left.
        if (warning <= DateTime::UtcNow())
            return Refuse(
                fmt::format(" (Return: Less than {} seconds to notificationSetDate)", RemoveAdsFinishingDuration));
        OnSend(warning, "Time is running out!", TEXT);
    }
};

struct MobileNotification_RemoveAdsAdCounterRenewed final : RemoveAdsNotification {
    MobileNotification_RemoveAdsAdCounterRenewed()
        : RemoveAdsNotification(
              {Type::RemoveAdsAdCounterRenewed, Id::RemoveAdsAdCounterRenewed, &Tests::RemoveAdsAdCounterRenewed}) {}

    void OnSendFor(const RemoveAdsDbo& adFree) override {
        // Date drops the time of day, so this is the next midnight in UTC and not in the player's
        // time zone. At 22:00 UTC it is two hours away.
        const DateTime midnight = DateTime::UtcNow().Date().AddDays(1);
        // The message promises ad-free play, so that has to last beyond midnight. An end at 23:30
        // or at exactly 00:00 is refused, and one at 00:30 passes. Durable records skip the
        // comparison.
        if (!adFree.IsDurable() && adFree.EndDate <= midnight)
            return Refuse(" (Return -> removeAdsRemainingTime is less than adCounterResetTimeLeft!)\n");
        OnSend(midnight, "Boosts are ready to use!", TEXT);
    }
};

struct MobileNotification_WorldClickReady final : MobileNotification {
    MobileNotification_WorldClickReady()
        : MobileNotification({Type::WorldClickReady, Id::WorldClickReady, &Tests::WorldClickReady}) {}

    void OnSendInit() override {
        // Nothing in the game data is checked, so each Send that reaches this point schedules the
        // message for 2700 seconds, or 45 minutes, later.
        OnSend(In(WorldClickEventThreshold), "Disco Planet Appeared!", "Come and collect your reward!");
    }
};

// The fold over the comma operator runs from left to right, so the result has the order of the
// template arguments. The objects are pushed one at a time because an initializer list would have
// to copy the unique_ptrs.
template <class... Kinds>
std::vector<std::unique_ptr<MobileNotification>> OneOfEach() {
    std::vector<std::unique_ptr<MobileNotification>> kinds;
    (kinds.push_back(std::make_unique<Kinds>()), ...);
    return kinds;
}

} // namespace

// The order has to match MobileNotificationType. A new kind is created only once it is added to
// this list, and the caller owns the objects.
std::vector<std::unique_ptr<MobileNotification>> CreateMobileNotifications() {
    return OneOfEach<MobileNotification_OfflineCashReady, MobileNotification_ProductResearchReady,
                     MobileNotification_OfferShowInstantly, MobileNotification_OfferFinishing,
                     MobileNotification_SectorUnlocked, MobileNotification_ClawBarReady,
                     MobileNotification_PrizeItemRenewedReady, MobileNotification_RemoveAdsFinishing,
                     MobileNotification_RemoveAdsAdCounterRenewed, MobileNotification_WorldClickReady>();
}

} // namespace vantrel
