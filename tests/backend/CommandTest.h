#pragma once

#include "backend/protocol/PFCommandRequest.h"
#include "shell/ManagerContainer.h"
#include "support/game/BackendTest.h"

namespace vantrel {

constexpr bool FORCE = true;
constexpr double MINUTE = 60;
constexpr double HOUR = 3600;

/// Sends the game's own commands to the real backend. The managers exist but have not begun, so they send nothing.
class CommandTest : public BackendTest {
protected:
    CommandTest() {
        Root().AddChild("ManagerContainer").AddComponent<ManagerContainer>();
        Managers().Build();
    }

    /// Takes the arguments of the command's Request, and runs until it is over.
    template <class T, class... Arguments>
    bool Succeeds(const Arguments&... arguments) {
        Command<T>().Request(arguments...);
        return Await(Command<T>());
    }

    /// The same for a request that must succeed. Returns the reply's data.
    template <class T, class... Arguments>
    typename T::Reply Ask(const Arguments&... arguments) {
        EXPECT_TRUE(Succeeds<T>(arguments...)) << Command<T>().FunctionName();
        return Command<T>().ResponseData();
    }

    /// The same, with this data in place of the backend's.
    template <class T, class... Arguments>
    bool SucceedsWith(std::string_view data, const Arguments&... arguments) {
        Network.ReplyWithData(Command<T>().FunctionName(), data);
        const bool succeeded = Succeeds<T>(arguments...);
        Network.Heal();
        return succeeded;
    }

    void Buy(std::string_view itemId) {
        CallBackend("RedeemPurchase", fmt::format(R"({{"ItemId": "{}", "TransactionId": "{}"}})", itemId, ++_payments));
    }

    /// Returns the new balance.
    int BuyGems() {
        Buy("iap_hc_6");
        return BackendGems();
    }

    static double SecondsUntil(DateTime time) { return (time - DateTime::UtcNow()).TotalSeconds(); }

private:
    int _payments = 0;
};

} // namespace vantrel
