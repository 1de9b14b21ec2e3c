/*
 * Shows one support message in one of two bubbles, hiding the other, so a row can be initialised
 * again with a message from either side.
 */
#include "ui/support/SupportMessageUIView.h"

#include "backend/support/SupportData.h"
#include "engine/render/Text.h"

namespace vantrel {

REGISTER_COMPONENT(SupportMessageUIView);

void SupportMessageUIView::Bind(Binder& scene) {
    scene("Message", _goMessage)("TxtMessage", _txtMessage)("Response", _goResponse)("TxtResponse", _txtResponse);
}

void SupportMessageUIView::Init(const SupportMessage& message) {
    // Every source other than User counts as a response.
    const bool isPlayers = message.Source == SupportMessageSource::User;
    _goMessage->SetActive(isPlayers);
    _goResponse->SetActive(!isPlayers);
    (isPlayers ? _txtMessage : _txtResponse)->SetText(message.Message);
}

} // namespace vantrel
