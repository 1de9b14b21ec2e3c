#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace vantrel {

class PFCommandRequestBase;

/// Owns the one command object of each cloud function. A command is made on first use and lasts as long as the game.
class PlayFabCommandManager {
public:
    static PlayFabCommandManager& Instance();

    PlayFabCommandManager();
    ~PlayFabCommandManager();

    template <class T>
    T& GetCommand() {
        return static_cast<T&>(GetCommand(typeid(T), []() -> PFCommandRequestBase* { return new T; }));
    }

private:
    PFCommandRequestBase& GetCommand(std::type_index type, PFCommandRequestBase* (*create)());

    std::map<std::type_index, std::unique_ptr<PFCommandRequestBase>> _commands;
};

/// The game's one command of that class.
template <class T>
T& Command() {
    return PlayFabCommandManager::Instance().GetCommand<T>();
}

} // namespace vantrel
