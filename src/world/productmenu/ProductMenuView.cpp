/*
 * Lists the workers of the factory in the model's slot and follows the tab bar and the research
 * events. RefreshContent fills the rows from the sector's data, at the start and again when
 * research starts or completes. A tab change is only passed on to the listeners: the slot in the
 * model is not written here. The hide button asks the main screen for another menu and does not
 * end the view itself.
 */
#include "world/productmenu/ProductMenuView.h"

#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerDbo.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/research/ResearchProductManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZScrollRectExtension.h"
#include "screens/research/ProductMenuItemView.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "world/productmenu/ProductMenuTabMenuView.h"

namespace vantrel {

REGISTER_COMPONENT(ProductMenuView);

void ProductMenuView::Bind(Binder& scene) {
    scene("Tabs", _tabMenuView)("List", _list)("Content", _itemViewList)("BtnHide", _btnHide);
    scene("NoWorkers", _noWorkersHint);
}

void ProductMenuView::OnBegin() {
    Node().SetActive(true);
    // Listening starts before the tabs do, so a tab change raised while they begin is already
    // passed on.
    AddEvents();
    _tabMenuView->Begin();
    RefreshContent();
    ScrollToTop();
}

void ProductMenuView::OnEnd() {
    // Listeners hear this while the model is still set; it is cleared last.
    ZEventExtension::Raise(OnProductMenuHideEvent, this, {.MenuId = GameMenuId::Product});
    RemoveEvents();
    _tabMenuView->End();
    Node().SetActive(false);
    _model = nullptr;
}

void ProductMenuView::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &ProductMenuView::OnBtnHideClick);
    _tabMenuView->OnSelectedTabChangedEvent.Add(this, &ProductMenuView::OnSelectedTabChanged);
    Managers().Research->OnResearchStartedEvent.Add(this, &ProductMenuView::RefreshContent);
    Managers().Research->OnResearchCompleteEvent.Add(this, &ProductMenuView::RefreshContent);
}

void ProductMenuView::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    _tabMenuView->OnSelectedTabChangedEvent.RemoveAll(this);
    Managers().Research->OnResearchStartedEvent.RemoveAll(this);
    Managers().Research->OnResearchCompleteEvent.RemoveAll(this);
}

void ProductMenuView::RefreshContent() {
    const auto& workers = Repositories().Sector->GetCurrentSectorFactoryDbo(_model->FactorySlotIndex)->WorkerDboList;
    // Row i belongs to worker i, and at() throws if there are more workers than rows. With workers
    // open, open, locked, rows 0 and 1 begin and row 2 ends.
    for (size_t i = 0; i < workers.size(); ++i) {
        ProductMenuItemView& row = *_itemViewList.at(i);
        if (workers[i]->Locked) {
            row.End();
        } else {
            row.SetData(workers[i]);
            row.Begin();
        }
    }
    // The first worker alone decides on the hint, so the list must not be empty.
    _noWorkersHint->SetActive(workers.at(0)->Locked);
    _tabMenuView->RefreshContent();
}

/// The tutorial counts on finding the first row in view.
void ProductMenuView::ScrollToTop() {
    _list->StopMovement();
    _list->Content().AnchoredPosition.Y = 0;
}

void ProductMenuView::OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e) {
    OnSelectedTabChangedEvent(e);
    // Comes last, so that the jump to the top follows whatever the listeners do to the list.
    ScrollToTop();
}

void ProductMenuView::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Analytics().SendEvent(ProductScreenCloseExitButtonAnalyticEvent{.ScreenType = AnalyticHelper::ScreenType()});
    MainScreen().ChangeMenu(GameMenuId::Home);
}

} // namespace vantrel
