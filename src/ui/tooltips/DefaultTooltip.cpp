/*
 * Puts the text from the tooltip's data into its label on initialisation.
 */
#include "ui/tooltips/DefaultTooltip.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(DefaultTooltip);

void DefaultTooltip::OnInit() {
    _txtInfo->SetText(Data().Info);
}

} // namespace vantrel
