#pragma once

#include "data/CommonRepository.h"
#include "data/tutorial/TutorialDbo.h"

namespace vantrel {

struct ABTutorialPartStartv2Dbo;
struct ABTutorialTextDbo;

struct TutorialCollection : EntityCollection {
    SharedList<TutorialPartDbo> TutorialPartDboList;
    Shared<vantrel::TutorialOrderDbo> TutorialOrderDbo; ///< The oldest documents have none.

    void Fields(auto& json) { json(FIELDS(TutorialPartDboList, TutorialOrderDbo)); }
};

extern template class ZRepository<TutorialCollection>;

/// The player's way through the tutorial. It refuses to save in the middle of a step that is not a save point.
class TutorialRepository final : public CommonRepository<TutorialCollection> {
public:
    Shared<TutorialPartDbo> GetPartDbo(TutorialPartId id) const;
    std::vector<TutorialPartId>& GetOrderList() const;

    /// Ends a part and all its steps without playing them.
    static void MarkComplete(TutorialPartDbo& part);
    /// Whether the stored `document` has come less far than `other`: fewer parts complete, or as many and fewer steps,
    /// or as many of both and fewer parts begun. False when either can't be read.
    static bool IsBehind(const std::string& document, const std::string& other);
    /// Rolls the running part back to its last save point, or to its first step when it has passed none.
    void VerifyRebeginTutorialDataIntegrity();

    /// Takes the A/B tests' start actions, order and texts, unless the Core part is over. Either test may be empty.
    void ApplyABTests(const Shared<ABTutorialPartStartv2Dbo>& starts, const Shared<ABTutorialTextDbo>& texts);

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnLoadData(const Collection& collection) override;
    void OnInjectData(const Collection& /*collection*/) override { VerifyTutorialDataIntegrity(); }
    bool OnAllowSave() override;
    void OnSave(bool isAppQuit) override;

    /// Whatever is in progress becomes Ready, from where the tutorial starts it again.
    void VerifyTutorialDataIntegrity();
    Shared<TutorialPartDbo> GetRunningPart() const;
    void ApplyStartActions(const ABTutorialPartStartv2Dbo& starts);
    void ApplyOrder(const std::vector<std::string>& partNames);
    void ApplyTexts(const ABTutorialTextDbo& texts);
};

} // namespace vantrel
