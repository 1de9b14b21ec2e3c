/*
 * Takes the amount shown and the reward paid from one manager, and passes the same sector and
 * collect type to both calls.
 */
#include "screens/idlecash/IdleCashResultPopup.h"

#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(IdleCashResultPopup);

double IdleCashResultPopup::Amount() const {
    return Managers().IdleCash->GetTotalIdleCashRewardValue(*Data().SectorDbo, true, Data().IdleCashCollectType);
}

void IdleCashResultPopup::OnCollect() {
    Managers().IdleCash->GiveIdleCashReward(*Data().SectorDbo, Data().IdleCashCollectType,
                                            "IdleCashResultPopup.GiveIdleCash()", true);
}

} // namespace vantrel
