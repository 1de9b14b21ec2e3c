#pragma once

#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

/// How a command takes a reply that has no data, or whose state is Fail.
struct ReplyRules {
    bool RequiresData = false;     ///< Going without is a failure.
    bool IgnoresFailState = false; ///< Nothing of such a reply is applied.
    // What the two errors say after the command's class name.
    std::string_view NoDataInReply = ".OnDeSerializeResponse: _response.Data is null!";
    std::string_view NoDataToUpdate = ".OnUpdateData: data is null!";
};

constexpr ReplyRules DATA_OPTIONAL{};
constexpr ReplyRules DATA_REQUIRED{.RequiresData = true};
constexpr ReplyRules DATA_REQUIRED_UNLESS_FAILED{.RequiresData = true, .IgnoresFailState = true};

/// A command whose reply takes effect as it arrives, and in the same way again when an update is asked for.
template <class TResponseData, class TRequestData = EmptyRequestData>
class PFCommandApplied : public PFCommandRequest<TResponseData, TRequestData> {
protected:
    using Data = TResponseData;

    PFCommandApplied(std::string_view functionName, const ReplyRules& rules)
        : PFCommandRequest<TResponseData, TRequestData>(functionName), _rules(rules) {}

    virtual void Apply(Data& /*data*/) {}

private:
    void OnDeSerializeResponse() final {
        if (!_rules.IgnoresFailState || this->Response().State != PFCommandResponseState::Fail)
            Take(this->ResponseData(), _rules.NoDataInReply);
    }

    void OnUpdateData(const Shared<Data>& data) final { Take(data, _rules.NoDataToUpdate); }

    void Take(const Shared<Data>& data, std::string_view complaint) {
        if (data)
            Apply(*data);
        else if (_rules.RequiresData)
            throw Error(fmt::format("{}{}", TypeName(typeid(*this)), complaint));
    }

    ReplyRules _rules;
};

} // namespace vantrel
