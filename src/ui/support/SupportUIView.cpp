/*
 * Runs the support conversation: Begin fills in the texts, asks the service for messages and
 * attaches the listeners, and End takes rows and listeners away. Each ticket update rebuilds the
 * rows from the service's ticket. Send passes text to the service and adds no row itself; the
 * message appears with a later update.
 */
#include "ui/support/SupportUIView.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "framework/widgets/ZButton.h"
#include "shell/AppConfig.h"
#include "ui/support/SupportMessageUIView.h"

namespace vantrel {

REGISTER_COMPONENT(SupportUIView);

void SupportUIView::Bind(Binder& scene) {
    scene("TxtTitle", _txtTitle)("TxtInitialMessage", _txtInitialMessage)("Messages", _scroll);
    scene("BtnBack", _btnBack)("BtnSend", _btnSend)("InputMessage", _inputMessage);
}

void SupportUIView::Begin() {
    // Clears an earlier Begin, so that a second one does not leave doubled listeners or old rows.
    End();
    _inputMessage->CharacterLimit = AppConfig::SupportInputCharacterLimit;
    // Without a configuration, the title and first message stay as they are.
    if (const auto& config = Repositories().PlayFabTitle->DboCollection().Title->SupportSystemConfig) {
        _txtTitle->SetText(config->Title);
        _txtInitialMessage->SetText(config->InitialMessage);
    }
    Services().Support->GetMessages();

    Services().Support->OnActiveTicketUpdated.Add(this, &SupportUIView::OnActiveTicketUpdated);
    _btnSend->AddOnClickListener(this, &SupportUIView::Send);
    _inputMessage->OnSubmit.Add(this, &SupportUIView::Send);
    _btnBack->AddOnClickListener(this, [] { Services().Support->HideConversation(); });
}

void SupportUIView::End() {
    ClearRows();
    Services().Support->OnActiveTicketUpdated.RemoveAll(this);
    _btnSend->RemoveOnClickListener();
    _inputMessage->OnSubmit.RemoveAll(this);
    _btnBack->RemoveOnClickListener();
}

void SupportUIView::OnActiveTicketUpdated() {
    // Taken before the rows go, to compare with the new number: 5 rows rebuilt as 5 keep the
    // scroll position, 5 rebuilt as 6 reset it to 0.
    const size_t countBefore = _supportMessageUIViews.size();
    ClearRows();
    for (const SupportMessage& message : Services().Support->ActiveTicket()->Messages) {
        auto& row = Instantiate<SupportMessageUIView>("SupportMessage", _scroll->Content());
        row.Init(message);
        _supportMessageUIViews.emplace_back(&row);
    }
    // A poll that brings nothing new leaves the reader where they are.
    if (_supportMessageUIViews.size() != countBefore)
        _scroll->SetVerticalNormalizedPosition(0);
}

void SupportUIView::ClearRows() {
    // The exchange empties the member first, so it never holds rows that are being destroyed.
    for (const Ref<SupportMessageUIView>& row : std::exchange(_supportMessageUIViews, {})) {
        row->Node().SetActive(false);
        row->Node().Destroy();
    }
}

void SupportUIView::Send() {
    const std::string text = _inputMessage->Text();
    // Text of nothing but blanks and line breaks is not sent and stays in the field; other text
    // goes out untrimmed.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    SupportService& support = *Services().Support;
    // Until the ticket has been read the service would drop the message, so it stays in the field.
    if (!support.ActiveTicket())
        return support.GetMessages();
    support.SendMessage(text);
    _inputMessage->SetText("");
}

} // namespace vantrel
