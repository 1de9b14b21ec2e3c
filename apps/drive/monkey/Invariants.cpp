/*
 * Compares the running game with rules that should hold at any moment, and throws an Error that
 * names the owner and the value at the first breach. CheckAmounts reads the data behind the game,
 * CheckTexts reads what the player would see, and CheckGems asks the backend. The last also runs
 * the game forward while it waits, so it changes the state it is called in.
 */
#include "Invariants.h"

#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Text.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "platform/backend/BackendClient.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"

namespace vantrel::Invariants {
namespace {

// The test for finite numbers is needed beside the other, since NaN < 0 is false and would pass.
// Zero is allowed.
void CheckAmount(std::string_view owner, std::string_view what, double amount) {
    if (!std::isfinite(amount) || amount < 0)
        throw Error(fmt::format("the {} of {} is {}", what, owner, amount));
}

// Both ends are allowed: level 0 and the highest level. It takes any type with an Id, a Level and
// a MaxLevel, which here are factories, transporters and workers.
void CheckLevel(const auto& department) {
    if (department.Level < 0 || department.Level > department.MaxLevel)
        throw Error(fmt::format("{} is at level {} of {}", department.Id, department.Level, department.MaxLevel));
}

void CheckFactory(const FactoryDbo& factory) {
    CheckLevel(factory);
    CheckLevel(*factory.TransporterDbo);
    CheckAmount(factory.Id, "stock", factory.MineralStorage);
    CheckAmount(factory.Id, "capacity", factory.MineralCapacity);
    CheckAmount(factory.Id, "idle rate", factory.LastIdleCash);
    // The load is the transporter's, but it is reported under the factory's name.
    CheckAmount(factory.Id, "load", factory.TransporterDbo->MineralCapacity);
    for (const Shared<WorkerDbo>& worker : factory.WorkerDboList) {
        CheckLevel(*worker);
        CheckAmount(worker->Id, "price", worker->Price);
        CheckAmount(worker->Id, "need", worker->MineralRequirementPerSecond);
        CheckAmount(worker->Id, "unit price", worker->ProductDbo->UnitPrice);
    }
}

// Looks for broken countdowns and for numbers that are none. "-5:00" and "00:-5" are bad, while
// "-5" and "-20%" pass, as a minus sign alone may be meant. The words for NaN and infinity must
// match whole, so "info" is not taken for "inf". The cast is there because isdigit is undefined
// for negative chars.
bool IsBadNumber(std::string_view word) {
    const bool isNegative = word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1]));
    return (isNegative && word.find(':') != word.npos) || word.find(":-") != word.npos || word == "NaN" ||
           word == "nan" || word == "-nan" || word == "inf" || word == "Infinity";
}

} // namespace

// Returns without a check until the managers are ready, so it may be called while the game is
// starting.
void CheckAmounts() {
    if (!Game::HasInstance() || !Managers().IsAllManagersReady())
        return;
    CheckAmount("the player", "number of gems", Managers().Currency->HardCurrencyValue());
    for (const Shared<SectorDbo>& sector : Repositories().Sector->DboCollection().SectorDboList) {
        CheckAmount(sector->Name, "cash", sector->SoftCurrency);
        CheckAmount(sector->Name, "idle cash", sector->IdleCashValue);
        CheckAmount(sector->Name, "price of a skip", sector->SkipWithHCCount);
    }
    // Cash is checked in each sector, but factories only on the planet of the current one.
    for (const Shared<FactoryDbo>& factory : Repositories().Sector->CurrentSector()->PlanetDbo->FactoryDboList)
        CheckFactory(*factory);
}

// Texts that are not active are passed over. The words are tested one by one, and the message
// quotes the whole text.
void CheckTexts() {
    for (const Ref<Text>& text : App().Scene().Root().GetComponentsInChildren<Text>())
        if (text->IsActiveAndEnabled() && std::ranges::any_of(Split(text->PlainText(), ' '), IsBadNumber))
            throw Error(fmt::format("{} reads \"{}\"", text->Node().Path(), text->PlainText()));
}

// The answer arrives through a callback while RunUntil runs frames. An error leaves `counted`
// empty, so a refusal and a silence both end in the same exception once RunUntil gives up.
void CheckGems(HeadlessHost& game) {
    std::optional<int> counted;
    const Object caller;
    App().Provided<BackendClient>().Send({
        .Name = "request_HardCurrency_Get",
        .Body = Json::Object({}),
        .Id = BackendClient::NewCallId(),
        .OnResult = Callback(
            &caller, [&](const Json& result) { counted = result["responseResult"]["Data"]["HardCurrency"].AsInt(); }),
        .OnError = [](const BackendError&) {},
    });
    if (!game.RunUntil([&] { return counted.has_value(); }))
        throw Error("the backend does not tell the gems");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): RunUntil has waited for it
    if (const int held = Managers().Currency->HardCurrencyValue(), backend = *counted; held != backend)
        throw Error(fmt::format("the player has {} gems, and the backend counts {}", held, backend));
}

} // namespace vantrel::Invariants
