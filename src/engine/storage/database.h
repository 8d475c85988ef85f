#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's content is at fault, rather than the disk or the permissions.
struct DatabaseDamaged : DatabaseError {
    using DatabaseError::DatabaseError;
};

// An SQLite connection that throws its errors. Closing it rolls back an open transaction.
class Database {
public:
    enum class Access {
        ReadWrite,
        ReadOnly,
        Frozen,  // the main file alone, for a folder in which not even a journal can be made
    };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Database(const std::string& path, Access access);

    void execute(const char* sql);
    Statement prepare(const char* sql);
    // Runs the statement up to its next row, and tells whether there is one.
    bool step(const Statement& statement);

private:
    int check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
