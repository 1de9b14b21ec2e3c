#include "shell/Layers.h"

#include "data/player/PlayerRepository.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

void ApplicationLayer::OnBegin() {
    Managers().Build();
    // TODO(#8): Managers().Player->IncreaseGameOpenCount(); Managers().Player->SetGameCountForTag();
    Managers().Begin();
    Initialized = true;
}

void ApplicationLayer::OnReBegin() {
    Managers().ReBegin();
}

void ApplicationLayer::OnEnd() {
    Managers().End();
}

void PresentationLayer::OnBegin() {
    // TODO(#7): StateContainer::Instance().Begin();
    Initialized = true;
}

void PresentationLayer::OnReBegin() {
    // TODO(#7): StateContainer::Instance().ReBegin();
}

void PresentationLayer::OnEnd() {
    // TODO(#7): StateContainer::Instance().End();
}

} // namespace vantrel
