/*
 * Collecting only plays the soft currency animation, as there is nothing left to pay.
 */
#include "screens/rocket/RocketResultPopup.h"

#include "economy/currency/CurrencyManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(RocketResultPopup);

void RocketResultPopup::OnCollect() {
    Managers().Currency->InvokeSoftCurrencyChangedAnimation();
}

} // namespace vantrel
