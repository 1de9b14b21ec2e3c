#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Image;
class Text;
class ZButton;
struct ProductDbo;
struct WorkerDbo;
struct ZPopupConfig;

/// A research popup's way to pay with gems: one request at a time, with a spinner until it is answered.
struct GemSkipRequest {
    Ref<Node> Spinner;
    bool IsWaiting = false;

    /// The completion popup takes its place in the chain from `config`.
    void Send(const Shared<ProductDbo>& product, const ZPopupConfig& config);
    void Reset();
};

/// The lower sections of the research popup are about the worker for whom it was opened.
struct ProductResearchPopupWorkerUIData {
    Shared<vantrel::WorkerDbo> WorkerDbo;
};

/// Sells the next level of a product that is not being researched.
class ProductResearchPopupUnlockProductUI final : public ZBehaviour<ProductResearchPopupWorkerUIData> {
public:
    Shared<ZPopupConfig> PopupConfig; ///< The popup's own.

    void Bind(Binder& scene) override;
    void CancelSkipWithHC() { _gemSkip.Reset(); }

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override { InitSections(); }
    void InitSections();
    void InitHaveUnlock();
    void OnUnlockButtonClicked();

    Ref<vantrel::Node> _sectionHaveUnlock;
    Ref<vantrel::Node> _sectionUnlockedAll;
    Ref<Text> _txtUnlockInfo;
    Ref<Text> _txtRequiredLevel;
    Ref<Text> _txtPrice;
    Ref<Image> _imgProduct;
    Ref<Image> _imgWorker;
    Ref<ZButton> _btnUnlock;
    GemSkipRequest _gemSkip;
};

/// Previews the level after the one that is being researched.
class ProductResearchPopupNextProductUI final : public ZBehaviour<ProductResearchPopupWorkerUIData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;

    Ref<Text> _txtNextProductInfo;
    Ref<Image> _imgProduct;
    Ref<Image> _imgWorker;
};

class ProductResearchPopupLastProductUI final : public ZBehaviour<ProductResearchPopupWorkerUIData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;

    Ref<Image> _imgWorker;
};

} // namespace vantrel
