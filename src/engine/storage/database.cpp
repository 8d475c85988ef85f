/*
 * Wraps an SQLite connection so that failures come out as exceptions. Opening, executing,
 * preparing and stepping all pass their result codes through check(), which sorts damaged content
 * from other errors. Connection and statements are held by unique pointers that close or finalize
 * them.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

#include <cctype>

#include "engine/core/format.h"

namespace engine {
namespace {

// Long enough for a backup program's glance at the file, too short to be felt in play.
constexpr int kBusyTimeoutMs = 20;

std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    // Escapes everything but letters and digits, so that a `?` or `#` in the path is not read as
    // URI syntax: "a b.db" becomes "a%20b%2Edb". The unsigned type keeps bytes above 127 valid for
    // isalnum().
    for (const unsigned char letter : path) uri += format(std::isalnum(letter) ? "%c" : "%%%02X", letter);
    return uri;
}

}  // namespace

Database::Database(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
    const std::string uri = fileUri(path) + (access == Access::Frozen ? "?immutable=1" : "");
    const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is stored before the
    // check, which reads the message from it, and is closed if the check throws.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

void Database::execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

// The statement must be destroyed before the Database, as sqlite3_close() refuses to close while
// one is left.
Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

int Database::check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // the statements are fixed, so the tables must be wrong
            throw DatabaseDamaged(sqlite3_errmsg(connection_.get()));
        default: throw DatabaseError(sqlite3_errmsg(connection_.get()));
    }
}

}  // namespace engine
