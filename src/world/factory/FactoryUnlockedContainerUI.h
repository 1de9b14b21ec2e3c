/*
 * Declares the container for a built factory, which draws on one shared model and leaves most of
 * the display to the components that Bind finds. Those types are only declared ahead, so code that
 * calls their methods has to include their headers.
 */
#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class FactoryCloudsAnimView;
class FactoryModel;
class FactoryPumpAnimView;
class FactorySparkleAnimView;
class FactoryStorageUI;
class FactoryUnlockedAnimView;
class FactoryWindAnimView;
class Image;
class Particles;
class Text;
class ZButton;

struct FactoryUnlockedContainerUIData {
    Shared<FactoryModel> Model;
};

/// What stands above ground once a factory is built: the building, its pump, its storage and its upgrade button.
class FactoryUnlockedContainerUI final : public ZBehaviour<FactoryUnlockedContainerUIData> {
public:
    // FactoryView listens to this and raises an event of its own in turn.
    Event<> OnUpgradeButtonClickEvent;

    void Bind(Binder& scene) override;
    void MoveSlider(double current, double max);
    void PlayPumpAnimation();
    void PlayFactoryUnlockAnimation();

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    void RemoveEvents();
    void SetTexts();
    void OnBtnUpgradeClick();
    void OnUnlockFinished();

    Ref<FactoryStorageUI> _storageUI;
    Ref<Text> _txtFactory;
    Ref<Text> _txtSector;
    Ref<Text> _txtLevel;
    Ref<Image> _imgFactory;
    Ref<ZButton> _btnUpgrade;
    Ref<FactoryCloudsAnimView> _cloudsAnimView;
    Ref<FactoryWindAnimView> _windAnimView;
    Ref<FactoryPumpAnimView> _factoryPumpAnimView;
    Ref<FactoryUnlockedAnimView> _factoryUnlockedAnimView;
    Ref<FactorySparkleAnimView> _sparkleAnimView;
    Ref<Particles> _explodingParticles;
    // Level that the texts were last written with; OnRefresh compares it with the current one to
    // skip needless writing.
    int _shownLevel = 0;
};

} // namespace vantrel
