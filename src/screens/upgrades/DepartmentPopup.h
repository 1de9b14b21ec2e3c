#pragma once

#include "framework/ui/ZPopup.h"
#include "screens/upgrades/UpgradeStepControl.h"

namespace vantrel {

class LevelRewardControl;
class Particles;
class SectorCashIconComponent;
class Text;
class ZButton;
enum class DepartmentType;
enum class PopupName;
struct DepartmentDbo;
struct FactoryDbo;

/// What the popups of a worker, a factory and a spaceship share: the choice of a step, its price, the purchase and the
/// level rewards. The department's controller does the paying and levelling. Its template is "DepartmentPopupFrame".
class DepartmentPopup : public IZPopup {
public:
    void Bind(Binder& scene) override;

    /// The chosen step, which outlasts the popup's closing.
    vantrel::UpgradeStepControlStepCount UpgradeStepControlStepCount() const { return _selectedUpgradeStepCount; }

protected:
    /// The popup's part in the Core tutorial: it is opened, used and closed in three steps that follow one another.
    struct Lesson {
        int OpenStep = 0;
        std::string_view Opened; ///< These three name the steps to analytics.
        std::string_view Upgraded;
        std::string_view Closed;
        /// Analytics hears of each opening while the Core part runs, not only of the one that the lesson leads to.
        bool IsEveryOpeningReported = false;
    };

    struct Department {
        DepartmentType Type{};
        vantrel::PopupName PopupName{};
        Shared<DepartmentDbo> Dbo;
        int MaxLevel = 0;
        std::string ButtonId; ///< Ends the names by which the tutorial finds the buttons.
        DepartmentPopup::Lesson Lesson;
        std::function<int()> OnGetMaxUpgradeCount;
        std::function<double(int)> OnGetUpgradePrice;
        Action OnPopupHide;
    };

    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnHide() final;

    /// The whole of a show.
    void Open(Department department);
    void RefreshChilds();
    virtual void OnChangeUpgradeStepCount(vantrel::UpgradeStepControlStepCount step);
    virtual void OnSoftCurrencyChanged() { RefreshChilds(); }

    /// As chosen, even where that passes the last level.
    int GetLevelCount() const { return _upgradeStepControl->GetLevelCount(); }
    bool HasUpgrade() const;
    /// What the chosen step adds to a figure; nothing at the last level.
    double Gain(double atTarget, double now) const { return HasUpgrade() ? atTarget - now : 0; }
    /// Shows which level the supply asks for, or hides the banner that holds the text. `noun` names the department.
    void SetRequiredLevel(Text& warning, int requiredLevel, std::string_view noun) const;

    /// Has the fields that every department reports of a visit.
    template <class Report>
    Report LevelUpReport(const FactoryDbo& factory) const {
        const Visit visit = DescribeVisit(factory);
        Report report;
        report.Level = visit.Level;
        report.LevelUpgraded = visit.LevelUpgraded;
        report.SectorId = visit.SectorId;
        report.SectorCashPrice = _totalUpgradePrice;
        report.ProductionSpeed = visit.ProductionSpeed;
        report.EarningRate = visit.EarningRate;
        report.GemsEarn = visit.GemsEarn;
        return report;
    }

    Ref<Text> _txtTitle;
    double _upgradePrice = 0; ///< Of the chosen step, as last drawn.

private:
    struct Visit {
        std::string Level;
        std::string LevelUpgraded;
        int SectorId = 0;
        double ProductionSpeed = 0;
        double EarningRate = 0;
        double GemsEarn = 0;
    };

    /// Draws what only an upgrade changes.
    virtual void OnInitChilds() = 0;
    /// Draws what the chosen step would bring.
    virtual void OnRefreshChilds(int targetLevel) = 0;
    /// Has the controller buy the levels. False when it refuses.
    virtual bool OnUpgrade(int levelCount) = 0;
    virtual void SendLevelUp() const = 0;

    void InitChilds();
    void OnBtnHideClick();
    void OnBtnUpgradeClick();
    void Upgrade();

    /// `stage` counts from the step that opens the popup.
    bool IsLessonAt(int stage) const;
    void ReportLesson(int stage, std::string_view name) const;
    Visit DescribeVisit(const FactoryDbo& factory) const;

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnUpgrade;
    Ref<vantrel::Node> _imgUpgradeDisable;
    Ref<Image> _imgBg;
    Ref<Text> _txtLevel;
    Ref<Text> _txtUpgradeValue;
    Ref<Text> _txtUpgradeBonus;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<UpgradeStepControl> _upgradeStepControl;
    Ref<LevelRewardControl> _levelReward;
    Ref<Animator> _stageAnimator;
    Ref<Particles> _confetti;

    Department _department;
    vantrel::UpgradeStepControlStepCount _selectedUpgradeStepCount{};
    int _initialLevel = 0;
    double _totalUpgradePrice = 0; ///< Spent since the popup opened.
    bool _isCompleteUpgrade = false;
};

} // namespace vantrel
