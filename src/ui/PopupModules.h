#pragma once

#include "framework/ui/ZPopupModule.h"

namespace vantrel {

/// Queues its popup while another is current.
class DefaultPopupModule final : public ZPopupModule {
public:
    using ZPopupModule::ZPopupModule;

private:
    bool OnShow() override;
};

/// Opens its popup over whatever is open.
class ModalPopupModule final : public ZPopupModule {
public:
    using ZPopupModule::ZPopupModule;

private:
    bool OnShow() override { return true; }
};

/// Closes everything and switches the menu for its popup.
class MasterPopupModule final : public ZPopupModule {
public:
    using ZPopupModule::ZPopupModule;

private:
    bool OnShow() override;
};

/// Replaces whatever is open, and keeps the chain along which its popups lead back to one another.
class ForcePopupModule final : public ZPopupModule {
public:
    using ZPopupModule::ZPopupModule;

private:
    bool OnShow() override;
    void OnHide() override;

    SharedList<ZPopupConfig> _popupChain;
};

} // namespace vantrel
