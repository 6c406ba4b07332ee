/*
 * Reads and replaces whole files through POSIX calls, reporting failures as sentences rather than
 * exceptions of its own. A write goes through a ".tmp" neighbour that is flushed and then renamed
 * over the target, and the folder is flushed last so the new name survives a power cut. Copy
 * chains Read into Write, so its target is replaced in the same way. No state is kept between
 * calls.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// "saves/a.txt" gives "saves", "a.txt" gives "." and "/a.txt" gives "/", so the result can always
// be opened as a folder.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A rename changes the folder's entries, which flushing the file itself does not cover. Failures
// are ignored because the rename has already taken effect by then.
void SyncFolder(const std::string& path) {
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Takes the error number as an argument because cleanup calls such as close and unlink may change
// errno before the message is built.
std::string Describe(const char* what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

}  // namespace

// The temporary name depends only on the target, so writes to one path must not overlap. O_TRUNC
// clears whatever an interrupted run left there.
std::string AtomicFile::Write(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Describe("cannot create", temp, errno);
    size_t written = 0;
    // write may accept fewer bytes than asked, so the loop goes on from the first unwritten one; a
    // signal (EINTR) just repeats the call.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return Describe("cannot write", temp, err);
        }
        written += static_cast<size_t>(n);
    }
    // Must come before the rename: otherwise a crash could leave the target's name on data that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Describe("cannot flush", temp, err);
    }
    // Some file systems report a late write error only on close, while the old target can still be
    // kept.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Describe("cannot close", temp, err);
    }
    // rename replaces the target in one step only within one file system, which the shared folder
    // provides.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return Describe("cannot replace", path, err);
    }
    SyncFolder(path);
    return {};
}

std::optional<std::vector<unsigned char>> AtomicFile::Read(const std::string& path,
                                                           std::string* error, size_t maxBytes,
                                                           ReadFailure* failure) {
    // Both outputs are optional; the nullopt returned here becomes the result of Read.
    auto fail = [&](ReadFailure why, std::string message) {
        if (error)
            *error = std::move(message);
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    if (failure)
        *failure = ReadFailure::None;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
        return fail(
            err == ENOENT || err == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable,
            Describe("cannot open", path, err));
    }
    struct stat st {};
    // Examines the open descriptor, not the path, so the checks apply to the very file that is
    // read.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(ReadFailure::Unreadable, Describe("cannot examine", path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadFailure::NotAFile, path + " is not a regular file");
    }
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(ReadFailure::TooLarge, path + ": the file is " + std::to_string(st.st_size) +
                                               " bytes long, more than the " +
                                               std::to_string(maxBytes) + " it may have");
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    unsigned char chunk[64 * 1024];
    // Reads until end of file; the size from fstat only reserves memory and may be out of date.
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            return fail(ReadFailure::Unreadable, Describe("cannot read", path, err));
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);  // grew while being read
            return fail(ReadFailure::TooLarge, path + ": the file is more than the " +
                                                   std::to_string(maxBytes) + " bytes it may have");
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

// Folders and other non-regular files count as absent, and so does a path that stat cannot
// examine.
bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Flushes only the folder of `to`, which is why both names must lie in the same one.
std::string AtomicFile::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return Describe("cannot rename", from, errno);
    SyncFolder(to);
    return {};
}

std::string AtomicFile::Copy(const std::string& from, const std::string& to) {
    std::string error;
    auto bytes = Read(from, &error);
    if (!bytes)
        return error;
    return Write(to, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace engine
