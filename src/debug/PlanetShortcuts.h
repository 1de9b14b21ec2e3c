#pragma once

/// The debug options that reach into the main screen. An index is a factory's slot, from 0. What needs the planet does
/// nothing while there is none, as in the mini-game.
namespace vantrel::PlanetShortcuts {

/// Up to the first factory that is not unlocked.
void PlayFactoryUnlockAnimation();

void UnLockFactories();
/// Also buys the levels that its supply lacks, if the cash is there.
void UnLockFactory(int index);

/// These hand out the cash for it, and open the factory, since a locked one has no room for workers.
void UnLockWorkers();
void UnLockFactoryWorkers(int index);

/// By one level, up to the last.
void UpgradeFactoryProducts(int index);

void UnlockTutorialAndAllLocks();

} // namespace vantrel::PlanetShortcuts
