#include "harness/fatal_steps.hpp"

#include <unistd.h>

#include <cerrno>

namespace tombrelle::test {

const char* nameOf(StepKind kind) {
    constexpr std::array names{"frame", "disk", "sqlite", "store"};
    return names.at(static_cast<std::size_t>(kind));
}

bool Steps::pass(StepKind kind) {
    if (!armed)
        return false;
    const int number = ++counts.at(static_cast<std::size_t>(kind));
    if (plan.fate == StepPlan::Fate::none && kind != StepKind::frame) {
        const std::scoped_lock lock(mutex);
        frames.at(static_cast<std::size_t>(kind)).push_back(count(StepKind::frame));
    }
    if (plan.fate == StepPlan::Fate::none || kind != plan.kind || number != plan.number)
        return false;
    if (plan.fate == StepPlan::Fate::death)
        die();
    faulted = true;
    return true;
}

void Steps::die() {
    if (lastWords)
        lastWords();
    ::_exit(exitOnDeath);
}

std::vector<std::vector<int>> Steps::framesAtCalls() const {
    const std::scoped_lock lock(mutex);
    return {frames.begin(), frames.end()};
}

bool StepDisk::fails() {
    if (!steps.pass(StepKind::disk))
        return false;
    errno = steps.error();
    return true;
}

int StepDisk::open(const std::filesystem::path& file, int flags) {
    return fails() ? -1 : Disk::open(file, flags);
}

ssize_t StepDisk::read(int descriptor, char* bytes, std::size_t size) {
    return fails() ? -1 : Disk::read(descriptor, bytes, size);
}

ssize_t StepDisk::write(int descriptor, const char* bytes, std::size_t size) {
    return fails() ? -1 : Disk::write(descriptor, bytes, size);
}

int StepDisk::sync(int descriptor) {
    return fails() ? -1 : Disk::sync(descriptor);
}

// A close that fails has still let go of the descriptor, as the system's does.
int StepDisk::close(int descriptor) {
    const bool failed = fails();
    const int result = Disk::close(descriptor);
    if (failed) {
        errno = steps.error();
        return -1;
    }
    return result;
}

int StepDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return fails() ? -1 : Disk::rename(from, to);
}

namespace {

// An open file of the wrapping file system: ours first, then room for the inner one's.
struct File {
    sqlite3_file base;
    SqliteSteps* owner;
    sqlite3_file* inner;
};

File& fileOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

SqliteSteps& ownerOf(sqlite3_vfs* vfs) {
    return *static_cast<SqliteSteps*>(vfs->pAppData);
}

// Each call is one step; a failing one answers SQLite's own error for it.
template <typename Call>
int stepped(SqliteSteps& owner, int failure, const Call& call) {
    return owner.steps.pass(StepKind::sqlite) ? failure : call();
}

int shimClose(sqlite3_file* file) {
    File& self = fileOf(file);
    const bool failed = self.owner->steps.pass(StepKind::sqlite);
    const int result = self.inner->pMethods ? self.inner->pMethods->xClose(self.inner) : SQLITE_OK;
    return failed ? SQLITE_IOERR_CLOSE : result;
}

int shimRead(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_READ,
                   [&] { return self.inner->pMethods->xRead(self.inner, bytes, size, offset); });
}

int shimWrite(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_WRITE,
                   [&] { return self.inner->pMethods->xWrite(self.inner, bytes, size, offset); });
}

int shimTruncate(sqlite3_file* file, sqlite3_int64 size) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_TRUNCATE,
                   [&] { return self.inner->pMethods->xTruncate(self.inner, size); });
}

int shimSync(sqlite3_file* file, int flags) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_FSYNC, [&] { return self.inner->pMethods->xSync(self.inner, flags); });
}

int shimFileSize(sqlite3_file* file, sqlite3_int64* size) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_FSTAT, [&] { return self.inner->pMethods->xFileSize(self.inner, size); });
}

int shimLock(sqlite3_file* file, int level) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_LOCK, [&] { return self.inner->pMethods->xLock(self.inner, level); });
}

int shimUnlock(sqlite3_file* file, int level) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_UNLOCK, [&] { return self.inner->pMethods->xUnlock(self.inner, level); });
}

int shimCheckReservedLock(sqlite3_file* file, int* isReserved) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_CHECKRESERVEDLOCK,
                   [&] { return self.inner->pMethods->xCheckReservedLock(self.inner, isReserved); });
}

// Questions and hints about the file, rather than its bytes, are passed on uncounted.
int shimFileControl(sqlite3_file* file, int operation, void* argument) {
    File& self = fileOf(file);
    return self.inner->pMethods->xFileControl(self.inner, operation, argument);
}

int shimSectorSize(sqlite3_file* file) {
    File& self = fileOf(file);
    return self.inner->pMethods->xSectorSize(self.inner);
}

int shimDeviceCharacteristics(sqlite3_file* file) {
    File& self = fileOf(file);
    return self.inner->pMethods->xDeviceCharacteristics(self.inner);
}

int shimShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_SHMMAP,
                   [&] { return self.inner->pMethods->xShmMap(self.inner, region, size, extend, memory); });
}

int shimShmLock(sqlite3_file* file, int offset, int count, int flags) {
    File& self = fileOf(file);
    return stepped(*self.owner, SQLITE_IOERR_SHMLOCK,
                   [&] { return self.inner->pMethods->xShmLock(self.inner, offset, count, flags); });
}

void shimShmBarrier(sqlite3_file* file) {
    File& self = fileOf(file);
    self.inner->pMethods->xShmBarrier(self.inner);
}

int shimShmUnmap(sqlite3_file* file, int deleteFlag) {
    File& self = fileOf(file);
    return self.inner->pMethods->xShmUnmap(self.inner, deleteFlag);
}

int shimOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    SqliteSteps& owner = ownerOf(vfs);
    File& self = fileOf(file);
    self.base.pMethods = nullptr;
    self.owner = &owner;
    self.inner = reinterpret_cast<sqlite3_file*>(&self + 1);
    if (owner.steps.pass(StepKind::sqlite))
        return SQLITE_CANTOPEN;
    const int result = owner.inner->xOpen(owner.inner, name, self.inner, flags, outFlags);
    // SQLite closes a file that failed to open only when it has methods.
    if (self.inner->pMethods)
        self.base.pMethods = &owner.methods;
    return result;
}

int shimRemove(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    SqliteSteps& owner = ownerOf(vfs);
    return stepped(owner, SQLITE_IOERR_DELETE, [&] { return owner.inner->xDelete(owner.inner, name, syncDirectory); });
}

int shimAccess(sqlite3_vfs* vfs, const char* name, int flags, int* answer) {
    SqliteSteps& owner = ownerOf(vfs);
    return stepped(owner, SQLITE_IOERR_ACCESS, [&] { return owner.inner->xAccess(owner.inner, name, flags, answer); });
}

int shimFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    SqliteSteps& owner = ownerOf(vfs);
    return owner.inner->xFullPathname(owner.inner, name, size, out);
}

} // namespace

SqliteSteps::SqliteSteps(Steps& steps) : steps(steps), inner(sqlite3_vfs_find(nullptr)) {
    const sqlite3_io_methods wrapping{2,
                                      shimClose,
                                      shimRead,
                                      shimWrite,
                                      shimTruncate,
                                      shimSync,
                                      shimFileSize,
                                      shimLock,
                                      shimUnlock,
                                      shimCheckReservedLock,
                                      shimFileControl,
                                      shimSectorSize,
                                      shimDeviceCharacteristics,
                                      shimShmMap,
                                      shimShmLock,
                                      shimShmBarrier,
                                      shimShmUnmap};
    // Without the calls of the second version's successor, SQLite maps no file into memory and reads them all.
    methods = wrapping;
    // The rest is the inner file system's own: loading libraries, randomness, sleep and the time.
    outer = *inner;
    outer.iVersion = 1;
    outer.szOsFile = static_cast<int>(sizeof(File)) + inner->szOsFile;
    outer.zName = "steps";
    outer.pAppData = this;
    outer.xOpen = shimOpen;
    outer.xDelete = shimRemove;
    outer.xAccess = shimAccess;
    outer.xFullPathname = shimFullPathname;
    sqlite3_vfs_register(&outer, 1);
}

SqliteSteps::~SqliteSteps() {
    sqlite3_vfs_unregister(&outer);
    sqlite3_vfs_register(inner, 1);
}

} // namespace tombrelle::test
