#pragma once

namespace vantrel {

/// The verbs that views and controllers share. Each calls its hook and nothing else, however often it is repeated.
/// By custom a controller's OnBegin begins its view and calls AddEvents, and its OnEnd undoes both and drops the model.
class ZMvcPart {
public:
    void Begin() { OnBegin(); }
    void End() { OnEnd(); }
    virtual void Refresh() { OnRefresh(); }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    virtual ~ZMvcPart() = default;

    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual void OnRefresh() {}
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}
};

} // namespace vantrel
