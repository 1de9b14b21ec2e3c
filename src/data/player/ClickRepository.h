#pragma once

#include "data/CommonRepository.h"
#include "data/Lookup.h"
#include "engine/core/Ref.h"

namespace vantrel {

class Node;

NAMED_ENUM(WorldClickState, Waiting, Ready, Active, OnCooldown);
NAMED_ENUM(WorkerMalfunctionState, OnCooldown, Active);

namespace ClickId {

constexpr std::string_view WorldClick = "WorldClick";
constexpr std::string_view WorkerMalfunction = "WorkerMalfunction";

} // namespace ClickId

/// The state of one tap event.
struct ClickDbo {
    /// An empty record of the kind that the object's "Id" names; a plain one for an unknown event.
    static Shared<ClickDbo> Create(const Json& json);
    virtual ~ClickDbo() = default;

    std::string Id;

    virtual void Fields(JsonFields& json) { json(FIELDS(Id)); }
};

struct WorldClickDbo final : ClickDbo {
    WorldClickState State{};
    bool DidInitialEventHappen = false;
    DateTime NextEventTime;
    DateTime ActiveEventFinishTime;

    bool InitialStart = false;

    void Fields(JsonFields& json) override;
};

struct WorkerMalfunctionDbo final : ClickDbo {
    bool DidInitialMalfunctionHappen = false;
    int MalfunctionCount = 0;

    WorkerMalfunctionState State{};
    int TapCount = 0;
    Ref<Node> ActiveWorkerMalfunctionPosition;

    void Fields(JsonFields& json) override;
};

struct ClickCollection : EntityCollection {
    SharedList<ClickDbo> ClickDboList;

    void Fields(auto& json) { json(FIELDS(ClickDboList)); }
};

extern template class ZRepository<ClickCollection>;

class ClickRepository final : public CommonRepository<ClickCollection> {
public:
    /// Empty when there is none, or when it is of another kind.
    template <class T>
    Shared<T> GetClickDbo(std::string_view id) const {
        return FindById(DboCollection().ClickDboList, id).template As<T>();
    }

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnMergeData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
