/*
 * Shows a sector's factories and workers on cards, with sprites from asset groups that it loads on
 * demand. A sector button puts up empty cards and starts FillCards, which loads the group, waits
 * for _isGroupLoaded and then sets texts and pictures. The service's events drive the rest:
 * loading sets that flag, and a failure stops the filling and opens the message box. One filling
 * runs at a time, held by _filling.
 */
#include "debug/scenes/SectorView.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerInfoView);
REGISTER_COMPONENT(FactoryInfoView);
REGISTER_COMPONENT(FactoryHolderView);
REGISTER_COMPONENT(MessageBoxView);
REGISTER_COMPONENT(SectorView);

void WorkerInfoView::Bind(Binder& scene) {
    scene("ImgWorker", Icon);
}

void FactoryInfoView::Bind(Binder& scene) {
    scene("TxtName", Header)("ImgFactory", Icon)("Workers", Workers);
}

void FactoryHolderView::Bind(Binder& scene) {
    scene.Value("card", _cardTemplate);
}

void FactoryHolderView::Clear() {
    // The list is emptied before the cards go, so it does not hold a card that is being destroyed.
    // Hiding a card first keeps it from showing beside its successor, should its removal take a
    // while.
    for (const Ref<FactoryInfoView>& card : std::exchange(_factoryInfoViewList, {})) {
        card->Node().SetActive(false);
        card->Node().Destroy();
    }
}

// Adds to the cards that are there, so a caller who wants exactly num must call Clear first.
void FactoryHolderView::Create(int num) {
    for (int i = 0; i < num; ++i)
        _factoryInfoViewList.emplace_back(Instantiate<FactoryInfoView>(_cardTemplate, Node()));
}

void MessageBoxView::Bind(Binder& scene) {
    scene("BtnOk", OkButton)("TxtInfo", InfoText);
}

void MessageBoxView::Start() {
    // Only passes the click on. The box does not close itself; SectorView hides it when it hears
    // the event.
    OkButton->OnClick.Add(this, [this] { OnOkButtonClicked(); });
}

void MessageBoxView::SetInfoText(std::string_view text) {
    InfoText->SetText(text);
}

void MessageBoxView::Show(bool isVisible) {
    Node().SetActive(isVisible);
}

void SectorView::Bind(Binder& scene) {
    scene("TxtTitle", _txtHeader)("FactoryHolder", FactoryHolder)("MessageBox", _messageBoxView);
    scene("BtnSector1", _btnSector1)("BtnSector2", _btnSector2)("BtnSector3", _btnSector3);
    scene("BtnReleaseSector1", _btnReleaseSector1)("BtnRelease", _btnRelease);
}

void SectorView::Awake() {
    _sectorDataContainer.Init();
    // Group by group: the service's own start asks the player's data which sectors are in reach.
    _resourceService = Node().AddComponent<ResourceService>();
    _resourceService->OnResourceLoadingEvent.Add(this, [this] { _isGroupLoaded = true; });
    _resourceService->OnResourceFailedEvent.Add(this,
                                                [this](const ResourceFailedEventArgs& e) { ShowFailure(e.Message); });
    Console::Log("[INFO] Cache path : " + App().AssetPath("groups"));

    _btnSector1->OnClick.Add(this, [this] { SelectSector("Sector_1"); });
    _btnSector2->OnClick.Add(this, [this] { SelectSector("Sector_2"); });
    // Loads nothing: it stops a running filling and leaves two empty cards.
    _btnSector3->OnClick.Add(this, &SectorView::RefreshFactoryView);
    _btnReleaseSector1->OnClick.Add(this, [this] { Release(MainKey::Sector_1); });
    _btnRelease->OnClick.Add(this, &SectorView::ReleaseAll);
    _messageBoxView->OnOkButtonClicked.Add(this, [this] { _messageBoxView->Show(false); });
}

void SectorView::Release(std::string_view mainKey) {
    _resourceService->Release(mainKey);
    Console::Log(fmt::format("[INFO] {} Released", mainKey));
}

void SectorView::ReleaseAll() {
    _resourceService->Release();
}

void SectorView::RefreshFactoryView() {
    // Must come before the cards are replaced, or the old routine would go on to fill the new
    // cards with the previous sector.
    _filling.Stop();
    FactoryHolder->Clear();
    FactoryHolder->Create(2);
}

void SectorView::SelectSector(const std::string& id) {
    _sectorDataContainer.SetCurrentSector(id);
    _txtHeader->SetText(id);
    RefreshFactoryView();
    // An id without data keeps its title and the two empty cards.
    if (const Shared<SectorData> sector = _sectorDataContainer.GetSectorData(id))
        _filling = StartRoutine(FillCards(sector));
}

// Takes the sector by value, so that it stays alive while the routine is suspended; mainKey refers
// into it.
Routine SectorView::FillCards(Shared<SectorData> sector) {
    const std::string& mainKey = sector->Id;
    // Reset before Load, since the event may come during that call. Resetting afterwards would
    // wipe it out, and the loop would wait for good.
    _isGroupLoaded = false;
    _resourceService->Init(mainKey);
    _resourceService->Load(mainKey);
    while (!_isGroupLoaded)
        co_await NextFrame();

    for (size_t i = 0; i < sector->Factories.size(); ++i) {
        const SectorData::FactoryData& factory = sector->Factories[i];
        // There are two cards, and at() throws beyond them, so a sector may have two factories at
        // most. With one factory the second card stays empty. The workers' places on a card set
        // the same kind of limit.
        const FactoryInfoView& card = *FactoryHolder->FactoryInfoViews().at(i);
        card.Header->SetText(factory.Name);
        card.Icon->SetSprite(_resourceService->GetSprite(factory.Name, mainKey));
        for (size_t j = 0; j < factory.WorkerNames.size(); ++j)
            card.Workers.at(j)->Icon->SetSprite(_resourceService->GetSprite(factory.WorkerNames[j], mainKey));
    }
}

void SectorView::ShowFailure(std::string_view message) {
    // The routine waits for a loading event that a failed group does not bring.
    _filling.Stop();
    _messageBoxView->SetInfoText(message);
    _messageBoxView->Show(true);
}

} // namespace vantrel
