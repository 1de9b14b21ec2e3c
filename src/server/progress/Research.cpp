// Product levels, and the one research that each sector may run. A level rises when its research is confirmed.

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Gems.h"
#include "server/progress/Wait.h"

namespace vantrel::server {
namespace {

constexpr std::int64_t MAX_PRODUCT_LEVEL = 6;

struct Research : Wait {
    std::string Product;
};

/// The sector's running research, or else the last that it finished.
std::optional<Research> LatestResearch(const Call& call, const SectorConfig& sector) {
    const auto row =
        call.Db.First("SELECT starts, ends, confirmed, product FROM research WHERE player = ? AND sector = ?",
                      call.Player, sector.Id);
    return row ? std::optional(Research{{row->Int(0), row->Int(1), row->Int(2) != 0}, row->Text(3)}) : std::nullopt;
}

std::optional<Research> RunningResearch(const Call& call, const SectorConfig& sector) {
    const auto research = LatestResearch(call, sector);
    return research && !research->Confirmed ? research : std::nullopt;
}

void Save(const Call& call, const SectorConfig& sector, const Research& research) {
    call.Db.Run("REPLACE INTO research VALUES (?, ?, ?, ?, ?, ?)", call.Player, sector.Id, research.Product,
                research.Starts, research.Ends, research.Confirmed);
}

std::int64_t Level(const Call& call, const SectorConfig& sector, const std::string& product) {
    return std::max<std::int64_t>(
        1, call.Db.Int("SELECT level FROM products WHERE player = ? AND sector = ? AND product = ?", call.Player,
                       sector.Id, product));
}

void RaiseLevel(const Call& call, const SectorConfig& sector, const std::string& product) {
    call.Db.Run("REPLACE INTO products VALUES (?, ?, ?, ?)", call.Player, sector.Id, product,
                Level(call, sector, product) + 1);
}

void Complete(const Call& call, const SectorConfig& sector, Research& research) {
    research.Ends = std::min(research.Ends, call.Now);
    research.Confirmed = true;
    Save(call, sector, research);
    RaiseLevel(call, sector, research.Product);
}

/// How long the product's next level takes; nothing at the top level.
std::optional<Millis> NextDuration(const Call& call, const SectorConfig& sector, const std::string& product) {
    const std::int64_t level = Level(call, sector, product);
    if (level >= MAX_PRODUCT_LEVEL)
        return std::nullopt;
    return sector.ResearchDurations.at(static_cast<std::size_t>(level - 1));
}

std::string NamedProduct(const Call& call, const SectorConfig& sector) {
    std::string product = call.Args.Text("ProductId");
    Require(std::ranges::find(sector.Products, product) != sector.Products.end(), "The sector has no such product");
    return product;
}

/// The test scenes leave the product out of a skip and mean the one under research.
std::string ProductToSkip(const Call& call, const SectorConfig& sector, const std::optional<Research>& research) {
    if (call.Args.Has("ProductId"))
        return NamedProduct(call, sector);
    return research ? research->Product : "";
}

Json Describe(const Call& call, const SectorConfig& sector, const Research& research) {
    Json data = research.Times(call.Now);
    data.update({{"SectorId", sector.Id},
                 {"ProductId", research.Product},
                 {"ProductLevel", std::to_string(Level(call, sector, research.Product))}});
    return data;
}

Json ListProducts(Call& call) {
    Json sectors = Json::array();
    for (const SectorConfig& sector : call.Config.Sectors) {
        Json products = Json::array();
        for (const std::string& product : sector.Products)
            products.push_back({{"Id", product}, {"Level", Level(call, sector, product)}});
        sectors.push_back({{"SectorId", sector.Id}, {"Products", std::move(products)}});
    }
    return {{"SectorProductList", std::move(sectors)}};
}

Json ListResearch(Call& call) {
    Json list = Json::array();
    for (const SectorConfig& sector : call.Config.Sectors)
        if (const auto research = RunningResearch(call, sector))
            list.push_back(Describe(call, sector, *research));
    return {{"ResearchDataList", std::move(list)}};
}

Json StartResearch(Call& call) {
    const SectorConfig& sector = NamedSector(call.Config, call.Args);
    const std::string product = NamedProduct(call, sector);
    // The device takes up whichever research the reply names, so one that it has lost track of goes on.
    if (const auto running = RunningResearch(call, sector))
        return Describe(call, sector, *running);

    const auto duration = NextDuration(call, sector, product);
    Require(duration.has_value(), "The product is at its top level");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): required above
    const Research research{{call.Now, call.Now + *duration}, product};
    Save(call, sector, research);
    return Describe(call, sector, research);
}

Json IsResearchCompleted(Call& call) {
    const SectorConfig& sector = NamedOrFirstSector(call.Config, call.Args);
    auto research = LatestResearch(call, sector);
    if (research && !research->Confirmed && IsOver(research->Ends, call.Now))
        Complete(call, sector, *research);
    return {{"IsCompleted", research && research->Confirmed}};
}

Json SkipResearchWithAd(Call& call) {
    const SectorConfig& sector = NamedOrFirstSector(call.Config, call.Args);
    auto research = LatestResearch(call, sector);
    // An error and not a flag, because the device reads no time left as a finished research.
    Require(research && research->Product == ProductToSkip(call, sector, research),
            "The product is not under research");

    // NOLINTBEGIN(bugprone-unchecked-optional-access): required above
    if (!research->Confirmed) {
        research->Ends -= call.Config.ResearchAdSkip;
        if (IsOver(research->Ends, call.Now))
            Complete(call, sector, *research);
        else
            Save(call, sector, *research);
    }
    Json reply = research->Times(call.Now);
    reply["IsCompleted"] = research->Confirmed;
    // NOLINTEND(bugprone-unchecked-optional-access)
    return reply;
}

/// Finishes the running research, or buys another product's next level outright while that one goes on. With none
/// running nothing is sold: a tap just as a research ends must not buy the level after it.
Json SkipResearchWithGems(Call& call) {
    const SectorConfig& sector = NamedOrFirstSector(call.Config, call.Args);
    auto running = RunningResearch(call, sector);
    const std::string product = ProductToSkip(call, sector, running);
    const auto reply = [&](bool completed, std::int64_t price) {
        Json data = SkipReply(call, completed, price);
        data["ProductId"] = product;
        return data;
    };

    const auto wholeDuration = NextDuration(call, sector, product);
    if (!running || !wholeDuration)
        return reply(false, 0);
    const bool isRunning = product == running->Product;
    const std::int64_t price = ResearchSkipPrice(call.Config, isRunning ? running->Left(call.Now) : *wholeDuration);
    if (!SpendGems(call, price, "research of " + product))
        return reply(false, price);

    if (isRunning)
        Complete(call, sector, *running);
    else
        RaiseLevel(call, sector, product);
    return reply(true, price);
}

} // namespace

void AddResearchCalls(Routes& routes) {
    routes.insert({
        {"request_ProductListData_Get_v2", {CallKind::Repeatable, ListProducts}},
        {"request_GetResearchProduct_v2", {CallKind::Repeatable, ListResearch}},
        {"request_StartResearchProduct_v2", {CallKind::Once, StartResearch}},
        {"request_IsResearchProductCompleted_v2", {CallKind::Once, IsResearchCompleted}},
        {"request_SkipResearchProductWithAd_v2", {CallKind::Once, SkipResearchWithAd}},
        {"request_SkipResearchProductWithHC_v2", {CallKind::Once, SkipResearchWithGems}},
    });
}

} // namespace vantrel::server
