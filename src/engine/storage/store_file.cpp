#include "engine/storage/store_file.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/format.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "store.db";
// Of the files that SQLite opens beside the store, the rollback journal has the longest name: "-wal" and "-shm" are
// shorter. (What is moved aside is renamed by the system, which takes far longer paths.)
constexpr std::string_view kJournalSuffix = "-journal";
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NUMERIC) WITHOUT ROWID";

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string firstColumn(const Database::Statement& row) {
    const unsigned char* text = sqlite3_column_text(row.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

StoreFile::Values readValues(Database database) {
    const auto verdict = database.prepare("PRAGMA quick_check(1)");
    if (!database.step(verdict) || firstColumn(verdict) != "ok") throw DatabaseDamaged("inconsistent pages");

    StoreFile::Values values;
    // A game killed during its very first save leaves a sound file without the table.
    if (!database.step(database.prepare("SELECT 1 FROM sqlite_master"))) return values;
    const auto rows = database.prepare("SELECT key, value FROM settings WHERE typeof(value) IN ('integer', 'real')");
    while (database.step(rows)) values.emplace(firstColumn(rows), sqlite3_column_double(rows.get(), 1));
    return values;
}

// The path by which SQLite opens the file: absolute, and with every link followed. Empty if it cannot be had.
std::string sqlitePath(sqlite3_vfs& files, const std::filesystem::path& file) {
    std::string path(files.mxPathname + PATH_MAX, '\0');
    const int result = files.xFullPathname(&files, file.c_str(), static_cast<int>(path.size()), path.data());
    path.resize(result == SQLITE_OK || result == SQLITE_OK_SYMLINK ? std::strlen(path.c_str()) : 0);
    return path;
}

}  // namespace

// SQLite refuses to open a file whose journal's path would be longer than its files take.
std::optional<std::string> storeFolderFault(const std::string& folder) {
    sqlite3_vfs& files = *sqlite3_vfs_find(nullptr);
    const std::string path = sqlitePath(files, std::filesystem::absolute(folder) / kFileName);
    const std::size_t journalLength = path.size() + kJournalSuffix.size();
    if (path.empty() || journalLength <= static_cast<std::size_t>(files.mxPathname)) return std::nullopt;
    return format(
        "the data folder %s is too long for the store: the path of its journal would be %zu bytes, and "
        "SQLite takes %d at most",
        folder.c_str(), journalLength, files.mxPathname);
}

StoreFile::StoreFile(const std::string& folder) : lock_(folder), path_(std::filesystem::path(folder) / kFileName) {}

StoreFile::Values StoreFile::load() {
    try {
        if (fileExists(path_)) return read();
    } catch (const DatabaseDamaged&) {
        moveAside();
    } catch (const DatabaseError& error) {
        // Starting afresh would later overwrite a game that may be perfectly sound.
        throw std::runtime_error(format("cannot read %s (%s)", path_.c_str(), error.what()));
    }
    return {};
}

// Read-only, so that a damaged file and its journal stay exactly as they were found.
StoreFile::Values StoreFile::read() const {
    try {
        return readValues({path_, Database::Access::ReadOnly});
    } catch (const DatabaseDamaged&) {
        throw;
    } catch (const DatabaseError&) {
        std::error_code noJournal;
        if (std::filesystem::file_size(path_ + "-wal", noJournal) > 0 && !noJournal) throw;
        return readValues({path_, Database::Access::Frozen});
    }
}

void StoreFile::save(const Values& values, const std::set<std::string>& changedKeys) {
    try {
        write(values, changedKeys);
        isComplete_ = true;
    } catch (const DatabaseError& error) {
        writer_.reset();
        isComplete_ = false;
        if (dynamic_cast<const DatabaseDamaged*>(&error)) moveAside();
        throw;
    }
}

void StoreFile::write(const Values& values, const std::set<std::string>& changedKeys) {
    if (!writer_) writer_.emplace(path_, Database::Access::ReadWrite).execute(kSetUp);
    writer_->execute("BEGIN IMMEDIATE");
    const auto replace = writer_->prepare("REPLACE INTO settings VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        if (isComplete_ && !changedKeys.contains(key)) continue;
        sqlite3_bind_text(replace.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_double(replace.get(), 2, value);
        writer_->step(replace);
        sqlite3_reset(replace.get());
    }
    writer_->execute("COMMIT");
}

void StoreFile::moveAside() {
    std::string aside;
    for (int number = 1; aside.empty() || fileExists(aside); ++number) {
        aside = format("%s.damaged-%d", path_.c_str(), number);
    }
    std::error_code failure;
    // The journal goes first: left behind, it would be played into the new file.
    for (const char* suffix : {"-wal", "-shm", ""}) std::filesystem::rename(path_ + suffix, aside + suffix, failure);
    if (failure) {
        warn("%s is damaged and cannot be moved aside (%s)", path_.c_str(), failure.message().c_str());
    } else {
        warn("the saved data is damaged; it is kept as %s and a new store begins", aside.c_str());
    }
}

}  // namespace engine
