#pragma once

#include <string>
#include <string_view>

namespace vantrel::server {

/// Must have run before the rest of this file is used.
void InitSecrets();

/// 256 random bits in hexadecimal.
std::string NewSecret();

/// What is stored in place of a device id, ticket or token. These are long and random, so a fast hash will do.
std::string HashSecret(std::string_view secret);

/// A salted and deliberately slow hash, for what a person made up.
std::string HashPassphrase(std::string_view passphrase);
bool MatchesPassphrase(const std::string& hash, std::string_view passphrase);

} // namespace vantrel::server
