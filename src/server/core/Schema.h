#pragma once

#include <functional>
#include <string>

namespace vantrel::server {

class Database;

/// Makes the tables in a new database, and brings one that an older version wrote up to date. Throws for a database
/// that a newer version wrote. What an update finds that the server's owner should know goes to `report`, once.
void CreateSchema(Database& db, const std::function<void(const std::string&)>& report = nullptr);
/// Sets the version of a database that is up to date to what it is. That changes nothing, but writes its first page.
void RewriteVersion(Database& db);

} // namespace vantrel::server
