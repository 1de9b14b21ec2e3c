/*
 * Binds the two support message commands to their backend functions; PFCommandRequest does the
 * sending and the reading.
 */
#include "backend/commands/SupportCommands.h"

namespace vantrel {

PFCommand_SupportMessageGet::PFCommand_SupportMessageGet()
    : PFCommandRequest(PFCommandFunctionNames::SupportMessage_Get) {}

PFCommand_SupportMessagePut::PFCommand_SupportMessagePut()
    : PFCommandRequest(PFCommandFunctionNames::SupportMessage_Put) {}

} // namespace vantrel
