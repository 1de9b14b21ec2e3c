/*
 * Checks which of the configured campaigns becomes the active one, and when it is announced. The
 * list is put into the title data while the game starts, and the managers' handlers are then
 * called directly in place of real popups and tutorial steps.
 */
#include "data/title/PlayFabTitleRepository.h"
#include "economy/campaigns/CampaignManager.h"
#include "support/game/GameTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

class CampaignTest : public GameTest {
protected:
    /// The campaign runs from today until tomorrow begins.
    static Shared<CampaignDbo> Today(std::string id, bool isOn) {
        // Both dates come from one reading of the clock, so midnight passing between them cannot
        // shift one alone.
        const DateTime today = DateTime::UtcNow();
        const DateTime tomorrow = today.AddSeconds(24 * 3600);
        return Share(
            CampaignDbo{std::move(id), today.Day(), today.Month(), 0, tomorrow.Day(), tomorrow.Month(), 0, isOn});
    }

    void StartCampaigns(const SharedList<CampaignDbo>& campaigns) {
        StartGame({.Prepare = [campaigns] {
            Repositories().PlayFabTitle->DboCollection().Title->Campaign_Config->CampaignList = campaigns;
        }});
    }
};

TEST_F(CampaignTest, TheFirstThatIsOnAndInItsDatesIsTaken) {
    const Shared<CampaignDbo> over = Today("BlackFriday", true);
    // Ending on the day it begins, it is already over although it is switched on.
    over->EndDay = over->StartDay;
    over->EndMonth = over->StartMonth;
    // The first two each fail for one reason, being over or being off. The last two both qualify,
    // and the earlier in the list wins.
    StartCampaigns({over, Today("BlackFriday", false), Today("NewYear", true), Today("Halloween", true)});

    EXPECT_EQ(Managers().Campaign->ActiveCampaign()->CampaignId, "NewYear");
}

TEST_F(CampaignTest, IsAnnouncedOnceAfterTheProductTutorialAndAfterEachIdleCashPopup) {
    StartCampaigns({Today("Halloween", true)});
    int announcements = 0;
    Managers().Campaign->OnInitializeActiveCampaignEvent.Add(this, [&] { ++announcements; });
    // The count starts at 0 for each popup closed, so an earlier announcement is not counted
    // again.
    const auto announcesOnClosing = [&](PopupName name) {
        announcements = 0;
        Managers().Popup->OnHidePopupEvent({.PopupName = name});
        return announcements == 1;
    };

    EXPECT_FALSE(announcesOnClosing(PopupName::WorkerPopup));
    Managers().Tutorial->OnTutorialPartCompleteEvent({.PartId = TutorialPartId::Product});
    EXPECT_FALSE(announcesOnClosing(PopupName::ProductPopup));
    EXPECT_TRUE(announcesOnClosing(PopupName::WorkerPopup));
    EXPECT_FALSE(announcesOnClosing(PopupName::WorkerPopup));
    EXPECT_TRUE(announcesOnClosing(PopupName::IdleCashPopup));
}

} // namespace
} // namespace vantrel
