#pragma once

namespace vantrel::server {

class Database;

/// Makes the tables in a new database, and brings one that an older version wrote up to date. Throws for a database
/// that a newer version wrote.
void CreateSchema(Database& db);

} // namespace vantrel::server
