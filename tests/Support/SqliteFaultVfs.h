#pragma once

// A shim over SQLite's default file system layer that lets a test stop a write
// at an exact point: it counts the operations that change files (write,
// truncate, sync, delete) and, at the armed one, either fails it with an SQLite
// error code or writes half of the buffer and kills the process with SIGKILL —
// the torn write a power cut or a crash leaves behind. Installed as the default
// VFS, so code under test opens its databases through it unchanged.

#include <sqlite3.h>

#include <csignal>
#include <stdexcept>

namespace TestSupport {

class SqliteFaultVfs {
public:
    enum class EAction { None, Fail, Kill };

    static void Install()
    {
        if (Installed())
            return;
        Real() = sqlite3_vfs_find(nullptr);
        if (!Real())
            throw std::runtime_error("no default SQLite VFS");
        static sqlite3_vfs vfs = *Real();
        vfs.zName = "qm-fault";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
        vfs.pAppData = nullptr;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK)
            throw std::runtime_error("cannot register the fault VFS");
        Installed() = true;
    }

    // Operation 1 is the first file-changing operation after this call.
    static void Arm(int operation, EAction action, int failCode = SQLITE_FULL)
    {
        State().target = operation;
        State().action = action;
        State().failCode = failCode;
        State().count = 0;
    }
    // Read 1 is the first read after this call; reads read to read + count - 1
    // fail with failCode.
    static void ArmRead(int read, int failCode = SQLITE_IOERR_READ, int count = 1)
    {
        State().readTarget = read;
        State().readCount = count;
        State().readFailCode = failCode;
        State().reads = 0;
    }
    static void Disarm()
    {
        State().action = EAction::None;
        State().readTarget = 0;
    }
    // Reads since the last ArmRead.
    static int Reads() { return State().reads; }
    // File-changing operations since the last Arm.
    static int Operations() { return State().count; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct Armed {
        EAction action = EAction::None;
        int target = 0;
        int failCode = SQLITE_FULL;
        int count = 0;
        int readTarget = 0;
        int readCount = 1;
        int readFailCode = SQLITE_IOERR_READ;
        int reads = 0;
    };

    static Armed& State()
    {
        static Armed state;
        return state;
    }
    static sqlite3_vfs*& Real()
    {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static bool& Installed()
    {
        static bool installed = false;
        return installed;
    }

    // True when this operation is the armed one and must fail.
    static bool Hit()
    {
        Armed& s = State();
        ++s.count;
        return s.action != EAction::None && s.count == s.target;
    }
    static int FailOrKill()
    {
        if (State().action == EAction::Kill)
            std::raise(SIGKILL);
        return State().failCode;
    }

    static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Close(sqlite3_file* f)
    {
        sqlite3_file* real = RealOf(f);
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    }
    static int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
    {
        const Armed& s = State();
        if (++State().reads >= s.readTarget && s.readTarget > 0 && s.reads < s.readTarget + s.readCount)
            return s.readFailCode;
        return RealOf(f)->pMethods->xRead(RealOf(f), buffer, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
    {
        sqlite3_file* real = RealOf(f);
        if (Hit()) {
            if (State().action == EAction::Kill) {
                real->pMethods->xWrite(real, buffer, amount / 2, offset);
                std::raise(SIGKILL);
            }
            return State().failCode;
        }
        return real->pMethods->xWrite(real, buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        if (Hit())
            return FailOrKill();
        return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
    }
    static int Sync(sqlite3_file* f, int flags)
    {
        if (Hit())
            return FailOrKill();
        return RealOf(f)->pMethods->xSync(RealOf(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
    static int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out)
    {
        return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg)
    {
        return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
    static int DeviceCharacteristics(sqlite3_file* f)
    {
        return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
    }

    static const sqlite3_io_methods* Methods()
    {
        // Version 1: no shared memory, so only the rollback journal can be used.
        static const sqlite3_io_methods methods = {
            1,         &Close,       &Read,   &Write,  &Truncate,          &Sync,
            &FileSize, &Lock,        &Unlock, &CheckReservedLock, &FileControl, &SectorSize,
            &DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        return &methods;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->real->pMethods = nullptr;
        int rc = Real()->xOpen(Real(), name, file->real, flags, outFlags);
        file->base.pMethods = file->real->pMethods ? Methods() : nullptr;
        return rc;
    }
    static int Delete(sqlite3_vfs*, const char* name, int syncDir)
    {
        if (Hit())
            return FailOrKill();
        return Real()->xDelete(Real(), name, syncDir);
    }
};

} // namespace TestSupport
