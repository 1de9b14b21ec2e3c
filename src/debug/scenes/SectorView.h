#pragma once

#include "data/config/SectorDataContainer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class Image;
class ResourceService;
class Text;

struct WorkerInfoView final : Component {
    Ref<Image> Icon;

    void Bind(Binder& scene) override;
};

/// A card with the pictures of a factory and its workers.
struct FactoryInfoView final : Component {
    Ref<Text> Header;
    Ref<Image> Icon;
    std::vector<Ref<WorkerInfoView>> Workers;

    void Bind(Binder& scene) override;
};

/// Holds cards, made from the template that `card` names.
class FactoryHolderView final : public Component {
public:
    const std::vector<Ref<FactoryInfoView>>& FactoryInfoViews() const { return _factoryInfoViewList; }

    void Bind(Binder& scene) override;
    void Clear();
    void Create(int num);

private:
    std::string _cardTemplate;
    std::vector<Ref<FactoryInfoView>> _factoryInfoViewList;
};

class MessageBoxView final : public Component {
public:
    Event<> OnOkButtonClicked;
    Ref<Button> OkButton;
    Ref<Text> InfoText;

    void Bind(Binder& scene) override;
    void SetInfoText(std::string_view text);
    void Show(bool isVisible);

private:
    void Start() override;
};

/// The scene "AssetDownloadTest": loads and releases the sectors' asset groups through a resource service of its own.
class SectorView final : public Component {
public:
    Ref<FactoryHolderView> FactoryHolder;

    void Bind(Binder& scene) override;
    void Release(std::string_view mainKey);
    void ReleaseAll();
    /// Replaces the cards with two empty ones.
    void RefreshFactoryView();

private:
    void Awake() override;
    void OnDestroy() override { ReleaseAll(); }

    void SelectSector(const std::string& id);
    Routine FillCards(Shared<SectorData> sector);
    void ShowFailure(std::string_view message);

    Ref<Text> _txtHeader;
    Ref<Button> _btnSector1;
    Ref<Button> _btnSector2;
    Ref<Button> _btnSector3;
    Ref<Button> _btnReleaseSector1;
    Ref<Button> _btnRelease;
    Ref<MessageBoxView> _messageBoxView;
    SectorDataContainer _sectorDataContainer;
    Ref<ResourceService> _resourceService;
    Scheduled _filling;
    bool _isGroupLoaded = false;
};

} // namespace vantrel
