#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

namespace vantrel {

struct ZMiniGameData;

/// A game of its own, with its saved record and its own screen, that runs in place of the planet.
///
/// A visit is StartGame, Begin, SaveData, CompleteGame, End. The managers are made anew before Begin, so StartGame goes
/// to another object than the rest.
class ZMiniGame : public Object {
public:
    virtual std::string GetId() const = 0;

    void SetData(const Shared<ZMiniGameData>& data) { OnSetData(data); }
    /// Where Begin builds the screen.
    void SetParent(Node& parent) { _parent = parent; }

    void StartGame() { OnStartGame(); }
    void Begin() {
        OnInitializeMVC(*_parent);
        OnBegin();
    }
    void ReBegin() { OnReBegin(); }
    /// The player is going: pays what has been won, and brings the record up to date.
    void SaveData() { OnSaveData(); }
    void CompleteGame() { OnCompleteGame(); }
    void End() { OnEnd(); }

private:
    virtual void OnSetData(const Shared<ZMiniGameData>& data) = 0;
    virtual void OnStartGame() = 0;
    virtual void OnInitializeMVC(Node& parent) = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnSaveData() = 0;
    virtual void OnCompleteGame() = 0;
    virtual void OnEnd() = 0;

    Ref<Node> _parent;
};

} // namespace vantrel
