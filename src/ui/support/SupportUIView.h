#pragma once

#include "engine/scene/Binder.h"

namespace vantrel {

class ScrollView;
class SupportMessageUIView;
class Text;
class TextField;
class ZButton;

/// The conversation with support, over the whole screen. Its rows mirror the support service's ticket.
class SupportUIView final : public Component {
public:
    void Bind(Binder& scene) override;

    void Begin();
    /// Needs no Begin before it.
    void End();

private:
    void OnActiveTicketUpdated();
    void ClearRows();
    void Send();

    Ref<Text> _txtTitle;
    Ref<Text> _txtInitialMessage;
    Ref<ZButton> _btnBack;
    Ref<ZButton> _btnSend;
    Ref<TextField> _inputMessage;
    Ref<ScrollView> _scroll;
    std::vector<Ref<SupportMessageUIView>> _supportMessageUIViews;
};

} // namespace vantrel
