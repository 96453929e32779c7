/*
 * Puts a SQLite VFS in front of the current default one and sends its calls through a shared count
 * before they go on. Opening a file builds a wrapper with the real file behind it, and from then
 * on SQLite's calls on that file land in the method table here. There, the counted methods ask
 * fails() first, while the forwarded ones go straight to the real file. Opening, deleting and
 * checking files draw on the same count, so one number names one step across all files. Open files
 * point back at their FailingVfs, so connections have to be closed before it goes.
 */
#include "support/failing_vfs.hpp"

#include <fmt/format.h>
#include <unistd.h>

namespace tombrelle::test {
namespace {

// A file of the file system below, with the methods below in front of it.
struct Wrapped {
    // Has to stay the first member: SQLite knows only this part, and the casts from sqlite3_file
    // to Wrapped rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
    FailingVfs* owner;
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<Wrapped*>(file)->real;
}

FailingVfs& ownerOf(sqlite3_vfs* vfs) {
    return *static_cast<FailingVfs*>(vfs->pAppData);
}

// Forwards a call to the real file, unless it is the one to fail.
template <auto member, typename... Arguments>
int counted(sqlite3_file* file, Arguments... arguments) {
    FailingVfs& owner = *reinterpret_cast<Wrapped*>(file)->owner;
    // Asked once per call, since asking also counts. A failing call never reaches the real file,
    // so a failed write leaves the disk as it was.
    if (owner.fails())
        return owner.failure;
    return (realOf(file)->pMethods->*member)(realOf(file), arguments...);
}

// Skips the count, so these calls neither fail here nor shift the numbers of the others. The
// return type is deduced because xShmBarrier returns nothing.
template <auto member, typename... Arguments>
auto forwarded(sqlite3_file* file, Arguments... arguments) {
    return (realOf(file)->pMethods->*member)(realOf(file), arguments...);
}

int close(sqlite3_file* file) {
    return forwarded<&sqlite3_io_methods::xClose>(file);
}

// No memory mapping, so that every read and write goes through the calls counted here.
const sqlite3_io_methods methods{
    .iVersion = 2,
    .xClose = close,
    .xRead = counted<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = counted<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
    .xTruncate = counted<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = counted<&sqlite3_io_methods::xSync, int>,
    .xFileSize = counted<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = counted<&sqlite3_io_methods::xLock, int>,
    .xUnlock = forwarded<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = counted<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = forwarded<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = forwarded<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = forwarded<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = counted<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = counted<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = [](sqlite3_file* file) { forwarded<&sqlite3_io_methods::xShmBarrier>(file); },
    .xShmUnmap = forwarded<&sqlite3_io_methods::xShmUnmap, int>,
};

int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<Wrapped*>(file);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until
    // there is a real file to close.
    wrapped->base.pMethods = nullptr;
    if (ownerOf(vfs).fails())
        return SQLITE_CANTOPEN;
    // The real file lives in the same block of memory, right behind the wrapper. The szOsFile set
    // in the constructor makes room for both.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->owner = &ownerOf(vfs);
    sqlite3_vfs* real = ownerOf(vfs).real;
    const int result = real->xOpen(real, name, wrapped->real, flags, outFlags);
    // Goes by the real file's methods and not by the result: an open that fails but sets them
    // still has to be closed.
    if (wrapped->real->pMethods)
        wrapped->base.pMethods = &methods;
    return result;
}

int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    if (ownerOf(vfs).fails())
        return ownerOf(vfs).failure;
    sqlite3_vfs* real = ownerOf(vfs).real;
    return real->xDelete(real, name, syncFolder);
}

int access(sqlite3_vfs* vfs, const char* name, int flags, int* answer) {
    if (ownerOf(vfs).fails())
        return ownerOf(vfs).failure;
    sqlite3_vfs* real = ownerOf(vfs).real;
    return real->xAccess(real, name, flags, answer);
}

} // namespace

bool FailingVfs::fails() {
    // While this is set, calls stays where it is, and failingCall and dyingCall have no effect.
    if (decides)
        return decides();
    // Takes the number and moves the count on in one atomic step, so two threads never get the
    // same one. With failingCall at 2, calls 0 and 1 pass, the third fails and the next pass
    // again.
    const int call = calls++;
    // Ends the process before the call is passed on, without running destructors or exit handlers,
    // so nothing can roll back or tidy up the database first.
    if (call == dyingCall)
        _exit(0);
    return call == failingCall;
}

// Finding with null gives the default VFS, which has to happen before this one is registered in
// its place.
FailingVfs::FailingVfs() : real(sqlite3_vfs_find(nullptr)), name(fmt::format("failing-{}", fmt::ptr(this))) {
    vfs = *real;
    // Version 1 ends at xGetLastError, so SQLite leaves alone the later members copied from the
    // real VFS, which would otherwise be called with this one.
    vfs.iVersion = 1;
    vfs.szOsFile = static_cast<int>(sizeof(Wrapped)) + real->szOsFile;
    // Each under its own name, so that one can be put over another, as a child process does over its parent's.
    vfs.zName = name.c_str();
    vfs.pAppData = this;
    vfs.xOpen = open;
    vfs.xDelete = remove;
    vfs.xAccess = access;
    // The rest (full names, randomness, sleep and time) are the real one's: they pass the vfs on as they are given.
    vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out) {
        sqlite3_vfs* base = ownerOf(self).real;
        return base->xFullPathname(base, name, size, out);
    };
    vfs.xDlOpen = nullptr;
    vfs.xDlError = nullptr;
    vfs.xDlSym = nullptr;
    vfs.xDlClose = nullptr;
    vfs.xRandomness = [](sqlite3_vfs* self, int size, char* out) {
        sqlite3_vfs* base = ownerOf(self).real;
        return base->xRandomness(base, size, out);
    };
    vfs.xSleep = [](sqlite3_vfs* self, int microseconds) {
        sqlite3_vfs* base = ownerOf(self).real;
        return base->xSleep(base, microseconds);
    };
    vfs.xCurrentTime = [](sqlite3_vfs* self, double* now) {
        sqlite3_vfs* base = ownerOf(self).real;
        return base->xCurrentTime(base, now);
    };
    vfs.xGetLastError = [](sqlite3_vfs* self, int size, char* out) {
        sqlite3_vfs* base = ownerOf(self).real;
        return base->xGetLastError(base, size, out);
    };
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&vfs, 1);
}

FailingVfs::~FailingVfs() {
    // Unregistering the default leaves SQLite to choose another, so the earlier one is then made
    // the default by name.
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
}

} // namespace tombrelle::test
