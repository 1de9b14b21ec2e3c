#pragma once

#include "backend/commands/StorageCommands.h"
#include "backend/commands/StoreCommands.h"
#include "shell/startup/Initializer.h"

#include <set>

// The steps that ask the backend. Without an answer each goes on with what the device has.
namespace vantrel {

/// Base of the steps that send several commands at once, and go on after the last answer, good or bad.
class BatchInitializer : public Initializer {
protected:
    using Initializer::Initializer;

    /// Names them all before any is sent, since a refused one answers at once.
    void Await(std::set<std::string_view> functionNames) { _unanswered = std::move(functionNames); }
    void SetAnswered(std::string_view functionName);
    /// Stops listening and goes on.
    virtual void Ready() = 0;

private:
    std::set<std::string_view> _unanswered;
};

/// Stops the start-up of a version that is too old, and tags the player with their variant of the remove-ads test.
class PlayFabConfigInitializer final : public Initializer {
public:
    PlayFabConfigInitializer() : Initializer("PlayFabConfigInitializer") {}

    /// Once the player's tags are known; before, it does nothing.
    static void AddTag();

private:
    void OnInit() override;
    void RemoveEvents();
};

/// Runs before the player's repositories load, which take the title data in.
class PlayFabTitleDataInitializer final : public Initializer {
public:
    PlayFabTitleDataInitializer() : Initializer("PlayFabTitleDataInitializer") {}

private:
    void OnInit() override;
    void OnRequestSuccess(const PFCommand_TitleDataGet::SuccessEventArgs& args);
    void OnRequestFail(const PFCommand_TitleDataGet::FailEventArgs& args);
    void OnRequestTimeOut();

    PFCommand_TitleDataGet _command_TitleDataGet;
};

/// Fetches the tuning of the game, the mini-game, the advertisements and the free trial without them.
class ConfigInitializer final : public BatchInitializer {
public:
    ConfigInitializer() : BatchInitializer("ConfigInitializer") {}

private:
    void OnInit() override;
    void Ready() override;
    template <class TCommand>
    void Request(std::string_view name, bool reportsMissingData);
    void RequestFreeRemoveAdsConfig();
};

class OfferInitializer final : public BatchInitializer {
public:
    OfferInitializer() : BatchInitializer("OfferInitializer") {}

private:
    void OnInit() override;
    void Ready() override;
    void OnAnswer(std::string_view functionName, std::string_view handler);
};

/// Writes all of the player's documents to the cloud, and reads them back. Where it takes the account's game in their
/// place instead, the start goes on again from the load of the documents.
class CloudDataInitializer final : public Initializer {
public:
    CloudDataInitializer() : Initializer("CloudDataInitializer") {}

private:
    void OnInit() override;
    void RemoveEvents();
    void Finish(std::string_view log);

    bool _hasLoadedAgain = false; ///< The documents have been loaded anew while this step ran.
};

/// Reads the gem balance and the owned items.
class InventoryInitializer final : public Initializer {
public:
    InventoryInitializer() : Initializer("InventoryInitializer") {}

    /// Keeps the balance, where the answer has one, and the items, for the managers to read when they begin.
    static void Keep(const GetUserInventoryResult& result);

private:
    void OnInit() override;
    void OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args);
    void OnGetUserInventoryFail();

    PFCommand_GetUserInventory _command_GetUserInventory;
};

} // namespace vantrel
