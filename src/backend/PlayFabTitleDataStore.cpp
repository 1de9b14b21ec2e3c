/*
 * Copies the backend's title texts into typed fields, one key at a time, so that a bad value costs
 * only its own field. A JsonError from the lookup or from ParseTitleValue ends in the log and in
 * SkippedKeys, and the reading goes on with the next key.
 */
#include "backend/PlayFabTitleDataStore.h"

#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

/// Every title value comes as text: a record as its JSON, a number as its digits.
template <class T>
T ParseTitleValue(const std::string& text) {
    if constexpr (detail::IS_A<T, Shared>) {
        // The text "null" can give an empty record, which is refused so that the field keeps its
        // previous one.
        T record = FromJson<T>(Json::Parse(text));
        if (!record)
            throw JsonError("The value is null");
        return record;
    } else {
        // The text is wrapped as a JSON string, not parsed.
        return FromJson<T>(Json(text));
    }
}

} // namespace

void PlayFabTitleDataStore::Save(const std::optional<std::map<std::string, std::string>>& titleData) {
    // An empty map still counts as arrived: each key is then skipped.
    UpdateRepository = titleData.has_value();
    if (!titleData)
        return;
    ZLog::Log("PlayFabTitleDataStore: PlayFabTitleData: Save:\n" + ToJson(*titleData).Dump(), ZLogName::Initializer);

    SkippedKeys.clear();
    const auto readOne = [&]<class T>(std::string_view key, T& field) {
        try {
            const auto text = titleData->find(std::string(key));
            if (text == titleData->end())
                throw JsonError("It is missing");
            // Assigned only once parsing has returned, so a throw leaves the field untouched.
            field = ParseTitleValue<T>(text->second);
        } catch (const JsonError& error) {
            Console::Error(fmt::format("The title key {} keeps its previous value: {}", key, error.what()));
            SkippedKeys.emplace_back(key);
        }
    };
    // The comma fold runs from left to right, which pairs each name taken with its own field.
    const auto read = [&](FieldNames keys, auto&... fields) { (readOne(keys.TakeFirst(), fields), ...); };

    read(FIELDS(Reward_Config, Campaign_Config));
    // Read by hand, as the key differs from the field's name.
    readOne("SupportSystem_Config", SupportSystemConfig);
    read(FIELDS(AdCampaign_Multiplier, AdCampaign_Duration, AdCampaign_Duration_Max, InfoBox_Title, InfoBox_SubTitle));
    read(
        FIELDS(RateBox_Title, ReviewBox_Title, ReviewBox_SubTitle, ReviewBox_Placeholder, ReviewPopup_Reward_Duration));
    read(FIELDS(GemRewardPopup_Title, GemRewardPopup_Amount, ProductResearch_SkipAd_Duration));
    read(FIELDS(StorePurchaseSuccessPopup_Title, StorePurchaseFailPopup_IAP_Reason, StorePurchaseFailPopup_VCP_Reason));
    readOne("NewFeatureConfig", WorkerNewFeatureTitleData);
    read(FIELDS(AdImpressionBasicRevenue));
}

} // namespace vantrel
