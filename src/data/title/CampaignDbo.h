/*
 * Models seasonal campaigns as title data: when each one runs, whether it is on, and the settings
 * of its kind. The configuration holds one settings object per kind, and PlayFabTitleRepository
 * points the campaigns of that kind to it after loading.
 */
#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

NAMED_ENUM(CampaignType, Halloween, BlackFriday, NewYear);

// Has no fields of its own; the empty Fields lets the derived kinds without settings go through
// JSON too.
struct CampaignInfoData {
    void Fields(auto&) {}
};

struct HalloweenCampaignInfoData : CampaignInfoData {};
struct NewYearCampaignInfoData : CampaignInfoData {};

struct BlackFridayCampaignInfoData : CampaignInfoData {
    int DiscountPercentage = 0;
    int GalaxyGemIncrease = 0;
    int SectorCashIncrease = 0;

    void Fields(auto& json) { json(FIELDS(DiscountPercentage, GalaxyGemIncrease, SectorCashIncrease)); }
};

/// A seasonal campaign. A year of 0 stands for the current one.
struct CampaignDbo {
    // Doubles as the kind: CampaignType() parses it, so it has to match an enumerator's name.
    std::string CampaignId;
    int StartDay = 0;
    int StartMonth = 0;
    int StartYear = 0;
    int EndDay = 0;
    int EndMonth = 0;
    int EndYear = 0;
    bool State = false; ///< Switched on.
    // AttachCampaignSettings sets just the one of these three that fits the campaign's kind.
    Shared<BlackFridayCampaignInfoData> BlackFridayCampaignTitleData;
    Shared<HalloweenCampaignInfoData> HalloweenCampaignTitleData;
    Shared<NewYearCampaignInfoData> NewYearCampaignTitleData;

    DateTime StartDate() const { return Midnight(StartYear, StartMonth, StartDay); }
    /// The first instant of the end day.
    DateTime EndDate() const { return Midnight(EndYear, EndMonth, EndDay); }
    /// Nothing for a campaign that this version of the game does not know.
    std::optional<vantrel::CampaignType> CampaignType() const { return ParseEnum<vantrel::CampaignType>(CampaignId); }

    void Fields(auto& json) {
        json(FIELDS(CampaignId, StartDay, StartMonth, StartYear, EndDay, EndMonth, EndYear, State,
                    BlackFridayCampaignTitleData, HalloweenCampaignTitleData, NewYearCampaignTitleData));
    }

private:
    static DateTime Midnight(int year, int month, int day) {
        // The year is read again at each call. In 2031, year 0 with month 10 and day 31 gives 31
        // October 2031, and the same campaign gives 2032 a year later. With both years 0, start
        // and end fall in the same year.
        return DateTime::FromCalendar(year == 0 ? DateTime::UtcNow().Year() : year, month, day);
    }
};

/// The title value "Campaign_Config".
struct CampaignConfigTitleData {
    SharedList<CampaignDbo> CampaignList;
    Shared<HalloweenCampaignInfoData> HalloweenCampaignInformation;
    Shared<BlackFridayCampaignInfoData> BlackFridayCampaignInformation;
    Shared<NewYearCampaignInfoData> NewYearCampaignInformation;

    void Fields(auto& json) {
        json(FIELDS(CampaignList, HalloweenCampaignInformation, BlackFridayCampaignInformation,
                    NewYearCampaignInformation));
    }
};

} // namespace vantrel
